#ifndef _ModelPrs_SceneNodeState_HeaderFile
#define _ModelPrs_SceneNodeState_HeaderFile

namespace velto {
namespace internal {

//! Bits of a scene node's change state.
enum ModelPrs_SceneNodeState
{
    ModelPrs_SNS_None           = 0,
    ModelPrs_SNS_VisibilityMode = 1,
    ModelPrs_SNS_DisplayMode    = 2,
    ModelPrs_SNS_SelectionMode  = 4,
    ModelPrs_SNS_Appearance     = 8,
    ModelPrs_SNS_Transformation = 16,
    ModelPrs_SNS_Geometry       = 32,
    ModelPrs_SNS_AllChanges     = 0x3f,
    ModelPrs_SNS_Removed        = 128
};

} // namespace internal
} // namespace velto

#endif
