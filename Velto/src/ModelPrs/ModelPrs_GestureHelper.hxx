#ifndef _ModelPrs_GestureHelper_HeaderFile
#define _ModelPrs_GestureHelper_HeaderFile

#include <Base_Macro.hxx>
#include <ModelData_Point2d.hxx>

namespace velto {
namespace internal {

//! The rules that classify buttons and modifiers, and the drag threshold.
class VELTO_EXPORT ModelPrs_GestureHelper
{
public:
    //! More than 6 pixels in x or in y.
    static bool DragOverThreshold (const ModelData_Point2d& theDelta);

    //! theTo - theFrom.
    static ModelData_Point2d Delta (const ModelData_Point2d& theFrom, const ModelData_Point2d& theTo)
    {
        return ModelData_Point2d (theTo.X() - theFrom.X(), theTo.Y() - theFrom.Y());
    }

    static bool IsPanModifiers (int theButtons, int theModifiers);
    static bool IsZoomModifiers (int theButtons, int theModifiers);
    static bool IsRotationModifiers (int theButtons, int theModifiers);
    static bool IsSelectionModifiers (int theButtons, int theModifiers);
    static bool IsTapModifiers (int theButtons, int theModifiers);
    static bool IsContextMenuModifiers (int theButtons, int theModifiers);
    static bool IsMoveToModifier (int theButtons, int theModifiers);
    static bool IsEmptyModifier (int theModifiers) { return theModifiers == 0; }
};

} // namespace internal
} // namespace velto

#endif
