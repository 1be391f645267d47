#ifndef _ModelProjector_PolyOutlineDetection_HeaderFile
#define _ModelProjector_PolyOutlineDetection_HeaderFile

#include <ModelData_Plane.hxx>
#include <ModelProjector_PolyEdge.hxx>

namespace velto {
namespace internal {

//! Marks mesh edges on the silhouette: one triangle faces the viewer, the
//! other away, or one is seen edge-on.
class VELTO_EXPORT ModelProjector_PolyOutlineDetection
{
public:
    static void Perform (const ModelData_Plane& thePlane, ModelProjector_PolyEdgeVector& theEdges);

    //! Whether the edge lies on the silhouette seen along theDirection.
    static bool IsOutline (const gp_Vec& theDirection, const ModelProjector_PolyEdge& theEdge);

    //! The same for an edge of theNbFaces faces, the first two with normals
    //! theA and theB.
    static bool IsOutline (const gp_Vec& theDirection, size_t theNbFaces, const gp_Vec& theA, const gp_Vec& theB);
};

} // namespace internal
} // namespace velto

#endif
