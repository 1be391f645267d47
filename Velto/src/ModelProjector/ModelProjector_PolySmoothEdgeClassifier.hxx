#ifndef _ModelProjector_PolySmoothEdgeClassifier_HeaderFile
#define _ModelProjector_PolySmoothEdgeClassifier_HeaderFile

#include <ModelProjector_PolyEdge.hxx>

#include <TopoDS_Shape.hxx>

namespace velto {
namespace internal {

//! Marks the sharp and free edges of meshes, and turns the B-rep edges of a
//! meshed shape into segments marked smooth or sharp.
class VELTO_EXPORT ModelProjector_PolySmoothEdgeClassifier
{
public:
    //! Free edges, and edges whose triangles bend by more than theAngle
    //! (radians), become Edge.
    static void ClassifyPolyEdges (ModelProjector_PolyEdgeVector& theEdges, double theAngle);

    //! The same for one edge.
    static void ClassifyPolyEdge (ModelProjector_PolyEdge& theEdge, double theAngle);

    //! Whether an edge of theNbFaces faces, the first two with normals theA
    //! and theB, is free or sharp.
    static bool IsSharpOrFree (size_t theNbFaces, const gp_Vec& theA, const gp_Vec& theB, double theAngle);

    //! The edges' polygons on their triangulations, as Edge or SmoothEdge
    //! segments.
    static ModelProjector_PolyCurveVector ExtractEdgesWithClassfication (const TopoDS_Shape& theShape);
};

} // namespace internal
} // namespace velto

#endif
