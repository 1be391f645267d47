/*
 * Sends the highlighting of one manipulator part through its selectable object. The part's mode
 * serves as the presentation mode to ask about, and drawing passes this owner along so the
 * selectable can tell which part is meant. Outside the mode 0 path, a missing selectable makes the
 * calls do nothing or answer false.
 */
#include <ModelPrs_AISManipulatorOwner.hxx>

#include <PrsMgr_PresentationManager.hxx>
#include <SelectMgr_SelectableObject.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::ModelPrs_AISManipulatorOwner, SelectMgr_EntityOwner)

namespace velto {
namespace internal {

ModelPrs_AISManipulatorOwner::ModelPrs_AISManipulatorOwner (const Handle(SelectMgr_SelectableObject)& theSelectable,
                                                            int theAxisIndex, ModelPrs_AISManipulatorMode theMode,
                                                            int thePriority)
    : SelectMgr_EntityOwner (theSelectable, thePriority), myIndex (theAxisIndex), myMode (theMode)
{}

Standard_Boolean ModelPrs_AISManipulatorOwner::IsHilighted (const Handle(PrsMgr_PresentationManager)& thePM,
                                                            const Standard_Integer) const
{
    // The mode passed in is ignored: a rotation part asks about mode 2 whatever the caller names.
    return HasSelectable() && thePM->IsHighlighted (Selectable(), static_cast<int> (myMode));
}

void ModelPrs_AISManipulatorOwner::HilightWithColor (const Handle(PrsMgr_PresentationManager)& thePM,
                                                     const Handle(Prs3d_Drawer)& theStyle,
                                                     const Standard_Integer theMode)
{
    // Mode 0 keeps the base class's own highlighting.
    if (theMode == 0) {
        SelectMgr_EntityOwner::HilightWithColor (thePM, theStyle, theMode);
        return;
    }
    if (HasSelectable()) {
        Selectable()->HilightOwnerWithColor (thePM, theStyle, this);
    }
}

void ModelPrs_AISManipulatorOwner::Unhilight (const Handle(PrsMgr_PresentationManager)& thePM, const Standard_Integer)
{
    if (HasSelectable()) {
        // Clears the highlight of the whole selectable, not just of this part.
        thePM->Unhighlight (Selectable());
    }
}

} // namespace internal
} // namespace velto
