#ifndef _ModelData_TextureMagnificationFilter_HeaderFile
#define _ModelData_TextureMagnificationFilter_HeaderFile

#include <cstdint>

namespace velto {

//! Texel lookup when a texture is magnified (stored by number in files).
enum class ModelData_TextureMagnificationFilter : int32_t
{
    Nearest = 0,
    Linear  = 1
};

} // namespace velto

#endif
