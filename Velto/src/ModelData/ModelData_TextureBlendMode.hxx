#ifndef _ModelData_TextureBlendMode_HeaderFile
#define _ModelData_TextureBlendMode_HeaderFile

#include <cstdint>

namespace velto {

//! How a texture meets the surface colour (stored by number in files).
enum class ModelData_TextureBlendMode : int32_t
{
    Add      = 0,
    Modulate = 1, //!< multiplied with the surface colour
    Over     = 2  //!< laid over the surface colour
};

} // namespace velto

#endif
