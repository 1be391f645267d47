#ifndef _ModelData_TextureWrapMode_HeaderFile
#define _ModelData_TextureWrapMode_HeaderFile

#include <cstdint>

namespace velto {

//! What a texture does outside 0..1 (stored by number in files).
enum class ModelData_TextureWrapMode : int32_t
{
    Clamp          = 0, //!< clamp to edge
    Repeat         = 1,
    MirroredRepeat = 2
};

} // namespace velto

#endif
