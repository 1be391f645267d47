#ifndef _ModelData_TextureMappingMode_HeaderFile
#define _ModelData_TextureMappingMode_HeaderFile

#include <cstdint>

namespace velto {

//! Where texture coordinates come from (stored by number in files).
enum class ModelData_TextureMappingMode : int32_t
{
    UV     = 0, //!< the shape's texture coordinates
    Sphere = 1  //!< spherical environment mapping
};

} // namespace velto

#endif
