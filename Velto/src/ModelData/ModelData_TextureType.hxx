#ifndef _ModelData_TextureType_HeaderFile
#define _ModelData_TextureType_HeaderFile

#include <cstdint>

namespace velto {

//! The appearance channel a texture applies to. The numbers are stored by
//! the native binary format and must not change.
enum class ModelData_TextureType : int32_t
{
    Undefined    = 0, //!< made without a type: applies to no channel
    Diffuse      = 1, //!< base colour
    Specular     = 2,
    Emissive     = 3,
    Bump         = 4, //!< height map
    Normal       = 5, //!< normal map
    Displacement = 6,
    Reflection   = 7  //!< environment reflection, used with sphere mapping
};

} // namespace velto

#endif
