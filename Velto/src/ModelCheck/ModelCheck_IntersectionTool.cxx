/*
 * Finds points where boundary curves cross, with one DoPerform for a face and one for a wire. The
 * face version compares edges of different wires in the surface's parameter plane. The wire
 * version compares edges within one wire, through the wire analysis if the wire lies on a face and
 * by distances in space otherwise. Both first narrow the candidates to pairs whose bounding boxes
 * meet, collect space points into one problem, and return NoProblem() if none were found.
 */
#include <ModelCheck_IntersectionTool.hxx>

#include <ModelCheck_Helper.hxx>
#include <ModelCheck_IntersectionProblem.hxx>
#include <ModelCheck_ToolVisitor.hxx>

#include <BRepAdaptor_Curve2d.hxx>
#include <BRepExtrema_ExtCC.hxx>
#include <BRep_Tool.hxx>
#include <Geom2dInt_GInter.hxx>
#include <Geom_Surface.hxx>
#include <IntRes2d_IntersectionSegment.hxx>
#include <IntRes2d_Domain.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeExtend_WireData.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

namespace velto {
namespace internal {

namespace {

// Measured in the surface's parameter plane, while the precision below is a distance in space.
const double THE_ModelCheck_IntersectionTool_Tolerance2d = 1e-9;
const double THE_ModelCheck_IntersectionTool_Precision   = 1e-7;

//! Within the precision of one of the edge's two vertex points.
bool ModelCheck_IntersectionTool_AtVertex (const gp_Pnt& thePoint, const TopoDS_Edge& theEdge)
{
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices (theEdge, aFirst, aLast);
    // Squared distances are compared, which avoids a root: 1e-7 becomes 1e-14.
    const double aSquare = THE_ModelCheck_IntersectionTool_Precision * THE_ModelCheck_IntersectionTool_Precision;
    for (const TopoDS_Vertex& aVertex : { aFirst, aLast }) {
        // An edge without a vertex at one end, such as an unbounded one, leaves that vertex null.
        if (!aVertex.IsNull() && thePoint.SquareDistance (BRep_Tool::Pnt (aVertex)) < aSquare) {
            return true;
        }
    }
    return false;
}

void ModelCheck_IntersectionTool_Append (ModelCheck_IntersectionProblem& theProblem, const TColgp_SequenceOfPnt& thePoints)
{
    // Open CASCADE sequences count from 1 to Length() inclusive.
    for (int i = 1; i <= thePoints.Length(); ++i) {
        theProblem.Points().emplace_back (thePoints.Value (i));
    }
}

} // namespace

void ModelCheck_IntersectionTool::Accept (const ModelCheck_ToolVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

// Crossings inside a single wire are left to the wire overload, so a face with one wire gives no
// pairs here and no problem.
ModelCheck_BaseTool::ProblemPtr ModelCheck_IntersectionTool::DoPerform (const TopoDS_Face& theFace) const
{
    const Handle (Geom_Surface) aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull()) {
        return NoProblem();
    }
    const auto aProblem = std::make_shared<ModelCheck_IntersectionProblem>();
    const ModelCheck_Helper::ShapeQueue aWires = ModelCheck_Helper::CollectSubShapes (theFace, TopAbs_WIRE);
    // The empty second queue asks for pairs among the wires themselves.
    const ModelCheck_Helper::ShapePairList aWirePairs = ModelCheck_Helper::IntersectByBBox (aWires, ModelCheck_Helper::ShapeQueue());
    for (ModelCheck_Helper::ShapePairList::Iterator aWirePair (aWirePairs); aWirePair.More(); aWirePair.Next()) {
        // Edges are compared only for wires whose boxes meet, and again only if their own boxes
        // do, since the curve intersection is the costly step.
        const ModelCheck_Helper::ShapePairList anEdgePairs =
            ModelCheck_Helper::IntersectByBBox (ModelCheck_Helper::CollectSubShapes (aWirePair.Value().first, TopAbs_EDGE),
                                                ModelCheck_Helper::CollectSubShapes (aWirePair.Value().second, TopAbs_EDGE));
        for (ModelCheck_Helper::ShapePairList::Iterator anEdgePair (anEdgePairs); anEdgePair.More(); anEdgePair.Next()) {
            const TopoDS_Edge& anEdge1 = TopoDS::Edge (anEdgePair.Value().first);
            const TopoDS_Edge& anEdge2 = TopoDS::Edge (anEdgePair.Value().second);
            // An edge without a curve on this face has nothing to cross in its
            // plane (and the adaptor would raise).
            double aFirst = 0., aLast = 0.;
            // The two parameters are only there to receive output; the test needs just the curve.
            if (BRep_Tool::CurveOnSurface (anEdge1, theFace, aFirst, aLast).IsNull()
                || BRep_Tool::CurveOnSurface (anEdge2, theFace, aFirst, aLast).IsNull()) {
                continue;
            }
            const BRepAdaptor_Curve2d aCurve1 (anEdge1, theFace), aCurve2 (anEdge2, theFace);
            Geom2dInt_GInter          anIntersector;
            // The domains limit the intersection to the stretch of each curve that its edge uses,
            // so crossings on the extended curves do not count.
            const IntRes2d_Domain     aDomain1 = anIntersector.ComputeDomain (aCurve1, THE_ModelCheck_IntersectionTool_Tolerance2d);
            const IntRes2d_Domain     aDomain2 = anIntersector.ComputeDomain (aCurve2, THE_ModelCheck_IntersectionTool_Tolerance2d);
            anIntersector.Perform (aCurve1, aDomain1, aCurve2, aDomain2, THE_ModelCheck_IntersectionTool_Tolerance2d,
                                   THE_ModelCheck_IntersectionTool_Tolerance2d);
            if (!anIntersector.IsDone()) {
                continue;
            }
            std::vector<gp_Pnt2d> aPlanePoints;
            for (int i = 1; i <= anIntersector.NbSegments(); ++i) {
                const IntRes2d_IntersectionSegment& aSegment = anIntersector.Segment (i);
                // A segment is a stretch where the curves coincide, and it is reported as one
                // point: ends at (0,0) and (2,0) give (1,0). With one end known that end stands
                // for it, and with neither the segment adds nothing.
                if (aSegment.HasFirstPoint() && aSegment.HasLastPoint()) {
                    aPlanePoints.push_back (gp_Pnt2d (0.5 * (aSegment.FirstPoint().Value().XY() + aSegment.LastPoint().Value().XY())));
                } else if (aSegment.HasFirstPoint()) {
                    aPlanePoints.push_back (aSegment.FirstPoint().Value());
                } else if (aSegment.HasLastPoint()) {
                    aPlanePoints.push_back (aSegment.LastPoint().Value());
                }
            }
            for (int i = 1; i <= anIntersector.NbPoints(); ++i) {
                aPlanePoints.push_back (anIntersector.Point (i).Value());
            }
            for (const gp_Pnt2d& aPoint : aPlanePoints) {
                // The plane points are surface parameters, so evaluating the surface there gives
                // the point in space that the problem stores.
                aProblem->Points().emplace_back (aSurface->Value (aPoint.X(), aPoint.Y()));
            }
        }
    }
    return aProblem->Points().empty() ? NoProblem() : aProblem;
}

// The last ancestor decides the method: a face with a surface allows the analysis in its parameter
// plane, and anything else falls back to distances between edges in space.
ModelCheck_BaseTool::ProblemPtr ModelCheck_IntersectionTool::DoPerform (const TopoDS_Wire& theWire,
                                                                        const AncestorList& theAncestors) const
{
    const auto aProblem = std::make_shared<ModelCheck_IntersectionProblem>();
    const ModelCheck_Helper::ShapePairList aPairs =
        ModelCheck_Helper::IntersectByBBox (ModelCheck_Helper::CollectSubShapes (theWire, TopAbs_EDGE), ModelCheck_Helper::ShapeQueue());
    // The order of the tests matters: back() needs a non-empty list, and TopoDS::Face raises on a
    // shape that is not a face.
    const bool isOnFace = !theAncestors.empty() && theAncestors.back().ShapeType() == TopAbs_FACE
                       && !BRep_Tool::Surface (TopoDS::Face (theAncestors.back())).IsNull();
    if (isOnFace) {
        const TopoDS_Face& aFace = TopoDS::Face (theAncestors.back());
        ShapeAnalysis_Wire anAnalysis (theWire, aFace, THE_ModelCheck_IntersectionTool_Precision);
        // One edge can cross itself, which the pairs cannot show, so each edge is first checked
        // alone. The analysis numbers edges from 1.
        for (int i = 1; i <= anAnalysis.NbEdges(); ++i) {
            IntRes2d_SequenceOfIntersectionPoint aPlanePoints;
            TColgp_SequenceOfPnt                 aPoints;
            anAnalysis.CheckSelfIntersectingEdge (i, aPlanePoints, aPoints);
            ModelCheck_IntersectionTool_Append (*aProblem, aPoints);
        }
        // The pairs hold edges but the analysis takes positions in the wire, so each edge is
        // looked up in the wire data first.
        const Handle (ShapeExtend_WireData)& aData = anAnalysis.WireData();
        for (ModelCheck_Helper::ShapePairList::Iterator anIt (aPairs); anIt.More(); anIt.Next()) {
            IntRes2d_SequenceOfIntersectionPoint aPlanePoints;
            TColgp_SequenceOfPnt                 aPoints;
            TColStd_SequenceOfReal               aDistances;
            anAnalysis.CheckIntersectingEdges (aData->Index (TopoDS::Edge (anIt.Value().first)),
                                               aData->Index (TopoDS::Edge (anIt.Value().second)), aPlanePoints, aPoints, aDistances);
            // Only the space points are kept; the plane points and distances are outputs that the
            // call requires.
            ModelCheck_IntersectionTool_Append (*aProblem, aPoints);
        }
    } else {
        for (ModelCheck_Helper::ShapePairList::Iterator anIt (aPairs); anIt.More(); anIt.Next()) {
            const TopoDS_Edge& anEdge1 = TopoDS::Edge (anIt.Value().first);
            const TopoDS_Edge& anEdge2 = TopoDS::Edge (anIt.Value().second);
            BRepExtrema_ExtCC  anExtrema (anEdge1, anEdge2);
            // Parallel edges have a distance but no extremum points: asking
            // for them raises. Lengthwise overlaps are the overlap tool's.
            if (!anExtrema.IsDone() || anExtrema.IsParallel()) {
                continue;
            }
            for (int i = 1; i <= anExtrema.NbExt(); ++i) {
                // The limit is on the squared distance, so the edges must come within 1e-9.
                // Extrema also include near misses and farthest points: edges 1e-8 apart give
                // 1e-16 and are passed over.
                if (anExtrema.SquareDistance (i) >= 1e-18) {
                    continue;
                }
                const gp_Pnt aPoint1 = anExtrema.PointOnE1 (i), aPoint2 = anExtrema.PointOnE2 (i);
                // Neighbouring edges of a wire meet at their common vertex, which is no crossing.
                // Both points must lie at a vertex of their own edge, so an edge whose end touches
                // the middle of another is still recorded.
                if (ModelCheck_IntersectionTool_AtVertex (aPoint1, anEdge1) && ModelCheck_IntersectionTool_AtVertex (aPoint2, anEdge2)) {
                    continue;
                }
                // The two points may differ by up to the limit above, so their midpoint stands for
                // the crossing.
                aProblem->Points().emplace_back (gp_Pnt (0.5 * (aPoint1.XYZ() + aPoint2.XYZ())));
            }
        }
    }
    return aProblem->Points().empty() ? NoProblem() : aProblem;
}

} // namespace internal
} // namespace velto
