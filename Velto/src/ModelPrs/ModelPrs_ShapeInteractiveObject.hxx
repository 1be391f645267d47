#ifndef _ModelPrs_ShapeInteractiveObject_HeaderFile
#define _ModelPrs_ShapeInteractiveObject_HeaderFile

#include <Base_Macro.hxx>
#include <Base_NoAssignment.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Shape.hxx>

#include <AIS_InteractiveObject.hxx>

namespace velto {
namespace internal {

//! Draws one shape of a representation with the appearance the
//! representation gives it; it is shown only, never picked.
class VELTO_EXPORT ModelPrs_ShapeInteractiveObject : public AIS_InteractiveObject, public Base_NoAssignment
{
    DEFINE_STANDARD_RTTIEXT (ModelPrs_ShapeInteractiveObject, AIS_InteractiveObject)

public:
    ModelPrs_ShapeInteractiveObject (const ModelData_BRepRepresentation& theRep, const ModelData_Shape& theShape);

    void Compute (const Handle (PrsMgr_PresentationManager) & theManager,
                  const Handle (Prs3d_Presentation) & thePrs,
                  const Standard_Integer theMode) override;

    void ComputeSelection (const Handle (SelectMgr_Selection) &, const Standard_Integer) override {}

private:
    ModelData_BRepRepresentation myRepresentation;
    ModelData_Shape              myShape;
};

} // namespace internal
} // namespace velto

#endif
