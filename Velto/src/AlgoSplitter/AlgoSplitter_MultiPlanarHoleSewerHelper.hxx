#ifndef _AlgoSplitter_MultiPlanarHoleSewerHelper_HeaderFile
#define _AlgoSplitter_MultiPlanarHoleSewerHelper_HeaderFile

#include <AlgoSplitter_Helper.hxx>

#include <Geom_Curve.hxx>
#include <gp_Pln.hxx>

#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! A run of consecutive boundary edges lying in one plane, in boundary order.
struct SinglePlanarWireSegment
{
    gp_Pln                  Plane;
    AlgoSplitter_EdgeVector Edges;
};

typedef std::vector<gp_Pln, Base_Allocator<gp_Pln>>                                   AlgoSplitter_PlaneVector;
typedef std::vector<SinglePlanarWireSegment, Base_Allocator<SinglePlanarWireSegment>> AlgoSplitter_SegmentVector;

//! The boundary steps of the multi-planar hole sewer: the chain of a wire,
//! the planes it spans, its planar runs, the wire of one cap with its closing
//! chord, and the boundary edge a chord would cross.
class VELTO_EXPORT AlgoSplitter_MultiPlanarHoleSewerHelper
{
public:
    static AlgoSplitter_EdgeVector OrderEdgesInWire (const TopoDS_Wire& theWire);

    static AlgoSplitter_PlaneVector FindFillingPlanes (const AlgoSplitter_EdgeVector& theBoundary,
                                                       const AlgoSplitter_EdgeSet&    theReplacements);

    static AlgoSplitter_SegmentVector SeparateWireIntoSegments (const AlgoSplitter_EdgeVector&  theBoundary,
                                                                const AlgoSplitter_PlaneVector& thePlanes);

    //! The run's edges closed by a chord (none for the only run); both null
    //! when the run makes no cap. The run may be shortened.
    static std::pair<TopoDS_Wire, TopoDS_Edge> ConstructTheNewFaceWire (AlgoSplitter_EdgeVector& theRun, bool theIsOnlyRun);

    static TopoDS_Edge FindEdgeIntersectingNewEdge (const TopoDS_Edge& theChord, const AlgoSplitter_EdgeVector& theEdges);

    static bool IsLine (const TopoDS_Edge& theEdge);
    static bool IsInPlane (const TopoDS_Edge& theEdge, const gp_Pln& thePlane);
};

//! Whether the curves over the ranges come closer than 1e-9.
VELTO_EXPORT bool DoCurvesIntersect (const opencascade::handle<Geom_Curve>& theFirst,
                                     const opencascade::handle<Geom_Curve>& theSecond,
                                     double theFirst1, double theLast1, double theFirst2, double theLast2);

} // namespace internal
} // namespace velto

#endif
