/*
 * Creates the implementation object behind a body geometry and dispatches it to two kinds of
 * visitor: one receives the geometry as a handle, the other the stored body and representation.
 */
#include <ModelPrs_BodyGeometry.hxx>

#include <ModelPrs_GeometryVisitor.hxx>

namespace velto {
namespace internal {

ModelPrs_BodyGeometry::ModelPrs_BodyGeometry (const ModelData_Body& theBody, const ModelAlgo_BRepMesherParameters& theParameters)
    : ModelPrs_BRepGeometry (new ModelPrs_BodyGeometryImpl (theBody, theParameters))
{}

ModelPrs_BodyGeometry::ModelPrs_BodyGeometry (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep, const ModelAlgo_BRepMesherParameters& theParameters)
    : ModelPrs_BRepGeometry (new ModelPrs_BodyGeometryImpl (theBody, theRep, theParameters))
{}

void ModelPrs_BodyGeometryImpl::Accept (ModelPrs_GeometryImpl::Visitor& theVisitor) const
{
    // The temporary handle keeps the object alive while the visitor holds it.
    theVisitor.Visit (ModelPrs_BodyGeometry (this));
}

void ModelPrs_BodyGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    // myRep is still default-constructed here when the geometry was made from a body alone.
    theVisitor.Visit (myBody, myRep);
}

} // namespace internal
} // namespace velto
