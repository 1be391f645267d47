/*
 * Ties a selectable entity to an axis index and a manipulator mode, so that a pick can be turned
 * into an action. Both values are set by the constructor and have no setters, so they hold for the
 * owner's life. The selectable and the priority are kept by the base class.
 */
#ifndef _ModelPrs_AISManipulatorOwner_HeaderFile
#define _ModelPrs_AISManipulatorOwner_HeaderFile

#include <Base_Macro.hxx>
#include <ModelPrs_AISManipulatorMode.hxx>

#include <SelectMgr_EntityOwner.hxx>

namespace velto {
namespace internal {

class ModelPrs_AISManipulatorOwner;
DEFINE_STANDARD_HANDLE (ModelPrs_AISManipulatorOwner, SelectMgr_EntityOwner)

//! The owner of one manipulator part: which axis and what it does. Its
//! highlighting goes back to the manipulator, which draws the part itself.
class VELTO_EXPORT ModelPrs_AISManipulatorOwner : public SelectMgr_EntityOwner
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_AISManipulatorOwner, SelectMgr_EntityOwner)

public:
    ModelPrs_AISManipulatorOwner (const Handle(SelectMgr_SelectableObject)& theSelectable, int theAxisIndex,
                                  ModelPrs_AISManipulatorMode theMode, int thePriority);

    Standard_Boolean IsHilighted (const Handle(PrsMgr_PresentationManager)& thePM,
                                  const Standard_Integer theMode) const override;
    void HilightWithColor (const Handle(PrsMgr_PresentationManager)& thePM,
                           const Handle(Prs3d_Drawer)& theStyle,
                           const Standard_Integer theMode) override;
    void Unhilight (const Handle(PrsMgr_PresentationManager)& thePM, const Standard_Integer theMode) override;

    int Index() const { return myIndex; }
    ModelPrs_AISManipulatorMode Mode() const { return myMode; }

private:
    // Stored as given, without a range check.
    int                          myIndex;
    // IsHilighted casts this to a presentation mode number, so the enum's values must keep
    // matching those modes.
    ModelPrs_AISManipulatorMode  myMode;
};

} // namespace internal
} // namespace velto

#endif
