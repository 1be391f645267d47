#ifndef _ModelData_TextureMinificationFilter_HeaderFile
#define _ModelData_TextureMinificationFilter_HeaderFile

#include <cstdint>

namespace velto {

//! The OpenGL minification filters in their usual order (stored by number in files).
enum class ModelData_TextureMinificationFilter : int32_t
{
    Nearest              = 0,
    NearestMipmapNearest = 1,
    NearestMipmapLinear  = 2,
    Linear               = 3,
    LinearMipmapNearest  = 4,
    LinearMipmapLinear   = 5
};

} // namespace velto

#endif
