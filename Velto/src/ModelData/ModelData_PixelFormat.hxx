#ifndef _ModelData_PixelFormat_HeaderFile
#define _ModelData_PixelFormat_HeaderFile

#include <cstdint>

namespace velto {

//! Pixel layout of a pixmap; any value outside 1..5 has no bytes per pixel.
enum class ModelData_PixelFormat : int32_t
{
    Undefined = 0,
    RGB       = 1, //!< 3 bytes
    RGBA      = 2, //!< 4 bytes
    Alpha     = 3, //!< 1 byte
    Gray      = 4, //!< 1 byte
    GrayAlpha = 5  //!< 2 bytes
};

} // namespace velto

#endif
