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
    typedef std::unordered_map<TopoDS_Shape, ShapeList, VeltoHash<TopoDS_Shape>, VeltoEqual<TopoDS_Shape>,
                               NCollection_StdAllocator<std::pair<const TopoDS_Shape, ShapeList>>>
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
    //! which becomes the pcurve's 3D curve when the slot is empty.
    double FaceDeviation (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                          opencascade::handle<Adaptor3d_Curve>& theReference);

    //! The edge's curve on the face, as the kernel gives it. On a plane
    //! without a stored one the kernel projects the 3D curve anew at every
    //! call, and each edge is measured along its length and at both ends:
    //! the curve is made once per edge and face.
    opencascade::handle<Geom2d_Curve> CurveOnSurface (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                      double& theFirst, double& theLast);

    //! The lock of the shape's stripe. A vertex's measurement measures its
    //! edges under their locks: vertices and edges stripe apart, so that a
    //! thread holding an edge's lock never waits for a vertex's.
    tbb::spin_mutex& Lock (const TopoDS_Shape& theShape);

    //! The cached tolerance of the shape, made 0 (unmeasured) at the first
    //! call. Under the shape's lock: no other thread adds the same key.
    double& Cached (const TopoDS_Shape& theShape);

private:
    TopoDS_Shape                                     myShape;
    opencascade::handle<NCollection_IncAllocator>    myAllocator;
    AncestorMap                                      myVertexEdges;
    AncestorMap                                      myEdgeFaces;
    //! Lookups only, never walked: the mixed hashes change no result.
    tbb::concurrent_unordered_map<TopoDS_Shape, double, Base_MixedHash<UnorientedShapeMapHash>, UnorientedShapeMapEqual> myCache;
    //! Fixed stripes, not a lock per shape: asked once or more per vertex
    //! and edge, a map of locks cost a lookup and a node each.
    static constexpr size_t THE_NB_STRIPES = 256;
    tbb::spin_mutex                                  myVertexLocks[THE_NB_STRIPES];
    tbb::spin_mutex                                  myEdgeLocks[THE_NB_STRIPES];
    struct CurveOnFace
    {
        opencascade::handle<Geom2d_Curve> myCurve;
        double                            myFirst = 0.;
        double                            myLast  = 0.;
    };
    struct EdgeOnFaceHash
    {
        size_t operator() (const std::pair<TopoDS_Shape, TopoDS_Shape>& theKey) const
        {
            uint64_t aSeed = OrientedShapeMapHash() (theKey.first);
            Base_HashCombine (aSeed, static_cast<uint64_t> (OrientedShapeMapHash() (theKey.second)));
            return static_cast<size_t> (aSeed);
        }
    };
    struct EdgeOnFaceEqual
    {
        bool operator() (const std::pair<TopoDS_Shape, TopoDS_Shape>& theLeft, const std::pair<TopoDS_Shape, TopoDS_Shape>& theRight) const
        {
            return theLeft.first.IsEqual (theRight.first) && theLeft.second.IsEqual (theRight.second);
        }
    };
    //! By the oriented edge and face: a seam's two curves differ.
    tbb::concurrent_unordered_map<std::pair<TopoDS_Shape, TopoDS_Shape>, CurveOnFace, EdgeOnFaceHash, EdgeOnFaceEqual> myCurvesOnFaces;
    int                                              myNbControl;
};

} // namespace internal
} // namespace velto

#endif
