#ifndef _ModelPrs_RenderingType_HeaderFile
#define _ModelPrs_RenderingType_HeaderFile

namespace velto {
namespace internal {

//! Where a renderer that has no host window draws.
enum ModelPrs_RenderingType
{
    ModelPrs_RT_Window    = 0,
    ModelPrs_RT_Offscreen = 1
};

} // namespace internal
} // namespace velto

#endif
