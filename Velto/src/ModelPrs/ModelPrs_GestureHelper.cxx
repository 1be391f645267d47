/*
 * Stateless tests that the detector applies to both the stored and the new input flags to see
 * whether a gesture goes on.
 */
#include <ModelPrs_GestureHelper.hxx>

#include <ModelPrs_GestureState.hxx>

#include <cmath>

namespace velto {
namespace internal {

bool ModelPrs_GestureHelper::DragOverThreshold (const ModelData_Point2d& theDelta)
{
    // Each axis is tested alone and the limit is exclusive: (6, 6) is still a click, (7, 0) a
    // drag.
    return std::abs (theDelta.X()) > 6. || std::abs (theDelta.Y()) > 6.;
}

bool ModelPrs_GestureHelper::IsPanModifiers (int, int theModifiers)
{
    // Equality, not a bit test, so any further modifier held with Control makes this false.
    return theModifiers == ModelPrs_IF_Control;
}

bool ModelPrs_GestureHelper::IsZoomModifiers (int, int theModifiers)
{
    return theModifiers == ModelPrs_IF_Shift;
}

bool ModelPrs_GestureHelper::IsRotationModifiers (int, int theModifiers)
{
    return theModifiers == 0;
}

bool ModelPrs_GestureHelper::IsSelectionModifiers (int theButtons, int theModifiers)
{
    return theButtons == ModelPrs_IF_LeftButton && theModifiers == 0;
}

bool ModelPrs_GestureHelper::IsTapModifiers (int theButtons, int)
{
    return theButtons == ModelPrs_IF_LeftButton;
}

bool ModelPrs_GestureHelper::IsContextMenuModifiers (int theButtons, int)
{
    return theButtons == ModelPrs_IF_RightButton;
}

bool ModelPrs_GestureHelper::IsMoveToModifier (int theButtons, int)
{
    return theButtons == 0;
}

} // namespace internal
} // namespace velto
