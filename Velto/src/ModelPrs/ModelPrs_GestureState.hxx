#ifndef _ModelPrs_GestureState_HeaderFile
#define _ModelPrs_GestureState_HeaderFile

namespace velto {
namespace internal {

enum ModelPrs_GestureState
{
    ModelPrs_GS_Begin  = 0,
    ModelPrs_GS_Update = 1,
    ModelPrs_GS_End    = 2
};

//! 0 normal (drags move the camera), 1 fit area (a left drag draws a
//! rectangle that the view is then fitted to).
enum ModelPrs_MouseMode
{
    ModelPrs_MM_Normal  = 0,
    ModelPrs_MM_FitArea = 1
};

//! Cursors the viewport asks its host for; 4 and 6 are never asked.
enum ModelPrs_CursorType
{
    ModelPrs_CT_Arrow  = 0,
    ModelPrs_CT_Zoom   = 1,
    ModelPrs_CT_Area   = 2,
    ModelPrs_CT_Pan    = 3,
    ModelPrs_CT_Busy   = 4,
    ModelPrs_CT_Rotate = 5,
    ModelPrs_CT_Other  = 6
};

//! Keyboard modifiers and buttons as the host toolkit delivers them.
enum ModelPrs_InputFlags
{
    ModelPrs_IF_LeftButton  = 1,
    ModelPrs_IF_RightButton = 2,
    ModelPrs_IF_Shift       = 0x2000000,
    ModelPrs_IF_Control     = 0x4000000
};

} // namespace internal
} // namespace velto

#endif
