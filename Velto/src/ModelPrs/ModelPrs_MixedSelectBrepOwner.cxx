/*
 * Keeps two shapes in one selection owner and swaps them between the inherited myShape and
 * myOtherShape when the mode changes, so that base class code works on the shape of the current
 * mode. Highlight calls go to SelectMgr_EntityOwner for the whole object or to StdSelect_BRepOwner
 * for the face. The choice rests on the current mode and, in some calls, also on the mode noted
 * for the last highlight. TempMode leaves that second mode behind for the next Unhilight, which
 * makes the two equal again.
 */
#include <ModelPrs_MixedSelectBrepOwner.hxx>

#include <TopAbs_ShapeEnum.hxx>

#include <utility>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_MixedSelectBrepOwner, StdSelect_BRepOwner)

ModelPrs_MixedSelectBrepOwner::ModelPrs_MixedSelectBrepOwner (const TopoDS_Shape& theMainShape,
                                                              const TopoDS_Shape& theFace,
                                                              const Handle (SelectMgr_SelectableObject) & theSelectable,
                                                              int  thePriority,
                                                              bool theFromDecomposition)
: StdSelect_BRepOwner (theMainShape, theSelectable, thePriority, theFromDecomposition),
  myMode (TopAbs_SHAPE),
  myHighlightMode (TopAbs_SHAPE),
  myOtherShape (theFace)
{
}

// The swap depends on the mode changing, not on its value, so shapes and mode stay in step only
// while callers alternate between TopAbs_SHAPE and TopAbs_FACE. Without the early return, setting
// the same mode twice would swap the shapes back.
void ModelPrs_MixedSelectBrepOwner::ActivateMode (int theMode)
{
    if (theMode == myMode) {
        return;
    }
    myMode = theMode;
    std::swap (myShape, myOtherShape);
}

// Decides by the type of the stored shape, not by the mode: with a solid and its face, myShape is
// the solid in shape mode, and in face mode the solid is found in myOtherShape.
TopoDS_Shape ModelPrs_MixedSelectBrepOwner::GetMainShape() const
{
    return (!myShape.IsNull() && myShape.ShapeType() == TopAbs_FACE) ? myOtherShape : myShape;
}

TopoDS_Shape ModelPrs_MixedSelectBrepOwner::GetFaceShape() const
{
    return (!myShape.IsNull() && myShape.ShapeType() == TopAbs_FACE) ? myShape : myOtherShape;
}

Standard_Boolean ModelPrs_MixedSelectBrepOwner::IsHilighted (const Handle (PrsMgr_PresentationManager) & thePM,
                                                             const Standard_Integer theMode) const
{
    if (myMode == TopAbs_SHAPE || myHighlightMode == TopAbs_SHAPE) {
        return SelectMgr_EntityOwner::IsHilighted (thePM, theMode);
    }
    if (myMode == TopAbs_FACE || myHighlightMode == TopAbs_FACE) {
        return StdSelect_BRepOwner::IsHilighted (thePM, theMode);
    }
    return false;
}

void ModelPrs_MixedSelectBrepOwner::HilightWithColor (const Handle (PrsMgr_PresentationManager) & thePM,
                                                      const Handle (Prs3d_Drawer) & theStyle,
                                                      const Standard_Integer theMode)
{
    if (myMode == TopAbs_SHAPE || myHighlightMode == TopAbs_SHAPE) {
        SelectMgr_EntityOwner::HilightWithColor (thePM, theStyle, theMode);
    } else if (myMode == TopAbs_FACE || myHighlightMode == TopAbs_FACE) {
        StdSelect_BRepOwner::HilightWithColor (thePM, theStyle, theMode);
    }
}

void ModelPrs_MixedSelectBrepOwner::Unhilight (const Handle (PrsMgr_PresentationManager) & thePM,
                                               const Standard_Integer theMode)
{
    if (myMode == TopAbs_SHAPE || myHighlightMode == TopAbs_SHAPE) {
        SelectMgr_EntityOwner::Unhilight (thePM, theMode);
    }
    if (myMode == TopAbs_SHAPE || myHighlightMode == TopAbs_FACE) {
        StdSelect_BRepOwner::Unhilight (thePM, theMode);
    }
    myHighlightMode = myMode;
}

void ModelPrs_MixedSelectBrepOwner::Clear (const Handle (PrsMgr_PresentationManager) & thePM, const Standard_Integer theMode)
{
    // Only the current mode counts here; the highlight mode is not consulted.
    if (myMode == TopAbs_SHAPE) {
        SelectMgr_EntityOwner::Clear (thePM, theMode);
    } else if (myMode == TopAbs_FACE) {
        StdSelect_BRepOwner::Clear (thePM, theMode);
    }
}

void ModelPrs_MixedSelectBrepOwner::UpdateHighlightTrsf (const Handle (V3d_Viewer) & theViewer,
                                                         const Handle (PrsMgr_PresentationManager) & theManager,
                                                         const Standard_Integer theDispMode)
{
    if (myMode == TopAbs_SHAPE) {
        SelectMgr_EntityOwner::UpdateHighlightTrsf (theViewer, theManager, theDispMode);
    } else if (myMode == TopAbs_FACE) {
        StdSelect_BRepOwner::UpdateHighlightTrsf (theViewer, theManager, theDispMode);
    }
}

ModelPrs_MixedSelectBrepOwner::TempMode::TempMode (Handle (ModelPrs_MixedSelectBrepOwner) & theOwner, int theMode)
: myOwner (theOwner), mySavedMode (theMode), myMode (theMode)
{
    if (!myOwner.IsNull()) {
        mySavedMode = myOwner->myMode;
        myOwner->ActivateMode (theMode);
    }
}

// The mode is restored first, then the highlight mode is set to the guard's. A face guard on an
// owner in shape mode thus ends with myMode at TopAbs_SHAPE and myHighlightMode at TopAbs_FACE,
// highlighted or not.
ModelPrs_MixedSelectBrepOwner::TempMode::~TempMode()
{
    if (!myOwner.IsNull()) {
        myOwner->ActivateMode (mySavedMode);
        myOwner->myHighlightMode = myMode;
    }
}

} // namespace internal
} // namespace velto
