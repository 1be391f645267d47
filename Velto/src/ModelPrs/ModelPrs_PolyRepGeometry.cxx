#include <ModelPrs_PolyRepGeometry.hxx>

#include <ModelPrs_GeometryVisitor.hxx>

namespace velto {
namespace internal {

ModelPrs_PolyRepGeometry::ModelPrs_PolyRepGeometry (const ModelData_PolyRepresentation& theRep)
    : ModelPrs_Geometry (new ModelPrs_PolyRepGeometryImpl (theRep))
{}

void ModelPrs_PolyRepGeometryImpl::Accept (ModelPrs_GeometryImpl::Visitor& theVisitor) const
{
    // The temporary handle keeps the object alive while the visitor holds it.
    theVisitor.Visit (ModelPrs_PolyRepGeometry (this));
}

void ModelPrs_PolyRepGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    theVisitor.Visit (myRep);
}

} // namespace internal
} // namespace velto
