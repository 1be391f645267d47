/*
 * Presents a single shape, taking its appearance from the representation it belongs to. The
 * constructor keeps both and sets up the highlight; Compute then rebuilds the presentation for the
 * requested display mode.
 */
#include <ModelPrs_ShapeInteractiveObject.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelPrs_BRepRepresentationHelper.hxx>
#include <ModelPrs_BRepRepresentationObjectBase.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_ShapeInteractiveObject, AIS_InteractiveObject)

ModelPrs_ShapeInteractiveObject::ModelPrs_ShapeInteractiveObject (const ModelData_BRepRepresentation& theRep,
                                                                  const ModelData_Shape&              theShape)
: AIS_InteractiveObject (PrsMgr_TOP_AllView), myRepresentation (theRep), myShape (theShape)
{
    ModelPrs_BRepRepresentationObjectBase::SetupHighlight (*this);
}

void ModelPrs_ShapeInteractiveObject::Compute (const Handle (PrsMgr_PresentationManager) &,
                                               const Handle (Prs3d_Presentation) & thePrs,
                                               const Standard_Integer theMode)
{
    // Clearing comes before the early return, so a null shape or a mode above 2 leaves an empty
    // presentation and not the previous drawing.
    thePrs->Clear (true);
    if (myShape.IsNull() || theMode > 2) {
        return;
    }
    // Without a representation the shape is drawn with a default-constructed appearance.
    const ModelData_Appearance anAppearance =
        myRepresentation.IsNull() ? ModelData_Appearance() : myRepresentation.Appearance (myShape);
    const TopoDS_Shape&          aShape = myShape;
    // Wraps this shape alone, so the rest of myRepresentation is not drawn.
    ModelData_BRepRepresentation aRep (aShape);
    ModelPrs_BRepRepresentationHelper::AddPresentation (aRep, anAppearance, myDrawer, thePrs, theMode, true);
}

} // namespace internal
} // namespace velto
