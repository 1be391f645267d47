#include <ModelProjector_PolyOutlineDetection.hxx>

#include <Geom_Plane.hxx>
#include <gp_Vec.hxx>

#include <cmath>

namespace velto {
namespace internal {

void ModelProjector_PolyOutlineDetection::Perform (const ModelData_Plane& thePlane, ModelProjector_PolyEdgeVector& theEdges)
{
    const gp_Vec aD (static_cast<const opencascade::handle<Geom_Plane>&> (thePlane)->Position().Direction());
    for (auto& anEdge : theEdges) {
        const ModelProjector_PolyEdge::TriangleVector& aTriangles = anEdge->Triangles();
        if (aTriangles.size() < 2) {
            continue;
        }
        const gp_Vec aA = anEdge->FaceNormal (0);
        const gp_Vec aB = anEdge->FaceNormal (1);
        const double aG = aD.Dot (aA) * aD.Dot (aB);
        if (aG < 0.0 || std::abs (aG) < 1e-6) {
            anEdge->SetType (ModelProjector_PolyCurve::Outline);
        }
    }
}

} // namespace internal
} // namespace velto
