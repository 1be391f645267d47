#ifndef _ModelPrs_CameraProjectionType_HeaderFile
#define _ModelPrs_CameraProjectionType_HeaderFile

#include <cstdint>

namespace velto {

//! 0 is orthographic; any other value is perspective.
enum ModelPrs_CameraProjectionType : std::int32_t
{
    ModelPrs_CPT_Orthographic = 0,
    ModelPrs_CPT_Perspective  = 1
};

} // namespace velto

#endif
