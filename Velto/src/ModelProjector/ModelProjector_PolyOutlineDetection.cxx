/*
 * Decides from the normals of an edge's first two faces whether it is on the silhouette, and sets
 * the type of such edges while leaving the others as they were.
 */
#include <ModelProjector_PolyOutlineDetection.hxx>

#include <Geom_Plane.hxx>
#include <gp_Vec.hxx>

#include <cmath>

namespace velto {
namespace internal {

bool ModelProjector_PolyOutlineDetection::IsOutline (const gp_Vec& theDirection, const ModelProjector_PolyEdge& theEdge)
{
    return theEdge.Triangles().size() >= 2 && IsOutline (theDirection, theEdge.Triangles().size(), theEdge.FaceNormal (0), theEdge.FaceNormal (1));
}

bool ModelProjector_PolyOutlineDetection::IsOutline (const gp_Vec& theDirection, size_t theNbFaces, const gp_Vec& theA, const gp_Vec& theB)
{
    if (theNbFaces < 2) {
        return false;
    }
    // Dot products 0.5 and -0.2 give -0.1, an outline; 0.5 and 0.4 give 0.2, none. A product near
    // zero means a face seen edge-on.
    const double aG = theDirection.Dot (theA) * theDirection.Dot (theB);
    return aG < 0.0 || std::abs (aG) < 1e-6;
}

void ModelProjector_PolyOutlineDetection::Perform (const ModelData_Plane& thePlane, ModelProjector_PolyEdgeVector& theEdges)
{
    const gp_Vec aD (static_cast<const opencascade::handle<Geom_Plane>&> (thePlane)->Position().Direction());
    for (auto& anEdge : theEdges) {
        if (IsOutline (aD, *anEdge)) {
            anEdge->SetType (ModelProjector_PolyCurve::Outline);
        }
    }
}

} // namespace internal
} // namespace velto
