#include <ModelPrs_BRepRepGeometry.hxx>

#include <ModelPrs_GeometryVisitor.hxx>

namespace velto {
namespace internal {

ModelPrs_BRepRepGeometry::ModelPrs_BRepRepGeometry (const ModelData_BRepRepresentation& theRep, const ModelAlgo_BRepMesherParameters& theParameters)
    : ModelPrs_BRepGeometry (new ModelPrs_BRepRepGeometryImpl (theRep, theParameters))
{}

void ModelPrs_BRepRepGeometryImpl::Accept (ModelPrs_GeometryImpl::Visitor& theVisitor) const
{
    // The temporary handle keeps the object alive while the visitor holds it.
    theVisitor.Visit (ModelPrs_BRepRepGeometry (this));
}

void ModelPrs_BRepRepGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    theVisitor.Visit (myRep);
}

} // namespace internal
} // namespace velto
