#ifndef _AlgoTolerance_ActualToleranceProvider_HeaderFile
#define _AlgoTolerance_ActualToleranceProvider_HeaderFile

#include <AlgoTolerance_ToleranceProvider.hxx>
#include <Base_MixedHash.hxx>
#include <Base_ShapeHash.hxx>
#include <VeltoHash.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>
#include <TopAbs_ShapeEnum.hxx>
#include <TopoDS_Shape.hxx>

#include <tbb/concurrent_unordered_map.h>
#include <tbb/spin_mutex.h>

#include <list>
#include <unordered_map>
#include <utility>

namespace velto {
namespace internal {

//! Measured tolerances: the distances between a vertex's point and the curve
//! ends that meet there, and between an edge's 3D curve and its curves on
//! the faces (or, without a 3D curve, between its curves on the faces).
//! Each vertex and edge is measured once and cached; the provider may be
//! asked from many threads at once: every measurement runs under the spin
//! lock its underlying shape hashes to. Entities outside the shape, and
//! faces, get 1e-7.
class VELTO_EXPORT AlgoTolerance_ActualToleranceProvider : public AlgoTolerance_ToleranceProvider
{
public:
    typedef std::list<TopoDS_Shape, NCollection_StdAllocator<TopoDS_Shape>> ShapeList;
    //! A sub-shape's ancestors and its measured tolerance, 0 until measured.
    //! The maps are complete once made: the slot saves a cache of its own.
    //! An edge's measurement also keeps, for its first and last vertex, the
    //! largest squared distance to where its face-side curves end there.
    struct Ancestors
    {
        explicit Ancestors (const ShapeList& theShapes) : myShapes (theShapes) {}
        ShapeList myShapes;
        double    myTolerance = 0.;
        double    myEnds[2]   = {0., 0.};
    };
    typedef std::unordered_map<TopoDS_Shape, Ancestors, VeltoHash<TopoDS_Shape>, VeltoEqual<TopoDS_Shape>,
                               NCollection_StdAllocator<std::pair<const TopoDS_Shape, Ancestors>>>
      AncestorMap;

    //! theNbControl control points per measured curve.
    AlgoTolerance_ActualToleranceProvider (const TopoDS_Shape& theShape, int theNbControl);

    double Tolerance (const TopoDS_Vertex& theVertex) override;
    double Tolerance (const TopoDS_Edge& theEdge) override;
    double Tolerance (const TopoDS_Face& theFace) override;

    //! Appends every occurrence of an ancestor of type theAncestor, as
    //! explored, to the lists of its sub-shapes of type theSubType.
    static void FillAncestors (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theSubType, TopAbs_ShapeEnum theAncestor,
                               AncestorMap& theMap);

private:
    //! Squared deviation of the edge's pcurve on the face from the reference,
    //! which becomes the pcurve's 3D curve when the slot is empty. The
    //! squared distances of theVertices (first, last) to the pcurve's ends on
    //! the surface raise theEnds.
    double FaceDeviation (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, opencascade::handle<Adaptor3d_Curve>& theReference,
                          const TopoDS_Vertex (&theVertices)[2], double (&theEnds)[2]);

    //! The edge's tolerance, measured at the first call with its ends, under
    //! its lock. The kernel makes a curve on a plane anew at every call (it
    //! projects the 3D curve): each is made once here, for the edge and for
    //! its vertices at once, and none is kept.
    double Measure (const TopoDS_Edge& theEdge, Ancestors& theFaces);

    //! The lock of the shape's stripe. A vertex's measurement measures its
    //! edges under their locks: vertices and edges stripe apart, so that a
    //! thread holding an edge's lock never waits for a vertex's.
    tbb::spin_mutex& Lock (const TopoDS_Shape& theShape);

private:
    TopoDS_Shape                                     myShape;
    opencascade::handle<NCollection_IncAllocator>    myAllocator;
    AncestorMap                                      myVertexEdges;
    AncestorMap                                      myEdgeFaces;
    //! Fixed stripes, not a lock per shape: asked once or more per vertex
    //! and edge, a map of locks cost a lookup and a node each.
    static constexpr size_t THE_NB_STRIPES = 256;
    tbb::spin_mutex                                  myVertexLocks[THE_NB_STRIPES];
    tbb::spin_mutex                                  myEdgeLocks[THE_NB_STRIPES];
    int                                              myNbControl;
};

} // namespace internal
} // namespace velto

#endif
