#include <ModelPrs_PolyShapeGeometry.hxx>

#include <ModelPrs_GeometryVisitor.hxx>

namespace velto {
namespace internal {

ModelPrs_PolyShapeGeometry::ModelPrs_PolyShapeGeometry (const ModelData_PolyVertexSet& theSet)
    : ModelPrs_Geometry (new ModelPrs_PolyShapeGeometryImpl (theSet))
{}

void ModelPrs_PolyShapeGeometryImpl::Accept (ModelPrs_GeometryImpl::Visitor& theVisitor) const
{
    // The temporary handle keeps the object alive while the visitor holds it.
    theVisitor.Visit (ModelPrs_PolyShapeGeometry (this));
}

void ModelPrs_PolyShapeGeometryImpl::Accept (ModelPrs_GeometryVisitor& theVisitor) const
{
    theVisitor.Visit (mySet);
}

} // namespace internal
} // namespace velto
