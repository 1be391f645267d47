/*
 * Looks for edges of a wire that run along each other. Edges are first paired by bounding box,
 * then the curves of each pair are compared to get the ranges lying within tolerance. The ranges
 * are summed per edge and set against the allowed share, and each pair above it adds one problem
 * to a composite. An empty composite is replaced by the plain no-problem answer.
 */
#include <ModelCheck_OverlapTool.hxx>

#include <Algo_Edge.hxx>
#include <ModelCheck_CompositeProblem.hxx>
#include <ModelCheck_Helper.hxx>
#include <ModelCheck_OverlapProblem.hxx>
#include <ModelCheck_ToolVisitor.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

namespace velto {
namespace internal {

void ModelCheck_OverlapTool::Accept (const ModelCheck_ToolVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

ModelCheck_BaseTool::ProblemPtr ModelCheck_OverlapTool::DoPerform (const TopoDS_Wire& theWire) const
{
    const auto aComposite = std::make_shared<ModelCheck_CompositeProblem>();
    const ModelCheck_Helper::ShapeQueue anEdges = ModelCheck_Helper::CollectSubShapes (theWire, TopAbs_EDGE);
    const ModelCheck_Helper::ShapePairList aPairs = ModelCheck_Helper::IntersectByBBox (anEdges, ModelCheck_Helper::ShapeQueue());
    for (ModelCheck_Helper::ShapePairList::Iterator anIt (aPairs); anIt.More(); anIt.Next()) {
        const TopoDS_Edge& anEdge1 = TopoDS::Edge (anIt.Value().first);
        const TopoDS_Edge& anEdge2 = TopoDS::Edge (anIt.Value().second);
        // Tested before the adaptors are built, since BRepAdaptor_Curve cannot be set up on an
        // edge without any curve.
        if (!HasCurve (anEdge1) || !HasCurve (anEdge2)) {
            continue;
        }
        const BRepAdaptor_Curve aCurve1 (anEdge1), aCurve2 (anEdge2);
        // The sum serves both as the search distance and as the required distance stored in the
        // problem.
        const double aTolerance = BRep_Tool::Tolerance (anEdge1) + BRep_Tool::Tolerance (anEdge2);
        const ModelCheck_Helper::SegmentList aSegments =
            ModelCheck_Helper::ComputeDeviationSegments (aCurve1, aCurve2, aTolerance, false, false, myControlPoints);
        double aLength1 = 0., aLength2 = 0.;
        for (const ModelCheck_DeviationSegment& aSegment : aSegments) {
            aLength1 += aSegment.Curve1Params().second - aSegment.Curve1Params().first;
            aLength2 += aSegment.Curve2Params().second - aSegment.Curve2Params().first;
        }
        // Shares are measured in parameter, not arc length. With a range of 0 to 10 and segments 2
        // to 5 and 7 to 8, the share is 4 / 10 * 100 = 40 %.
        const double aPercent1 = aLength1 / (aCurve1.LastParameter() - aCurve1.FirstParameter()) * 100.;
        const double aPercent2 = aLength2 / (aCurve2.LastParameter() - aCurve2.FirstParameter()) * 100.;
        // One edge over the limit is enough, so a short edge lying along a long one is caught. A
        // share equal to the limit is accepted.
        if (aPercent1 > myAllowedOverlap || aPercent2 > myAllowedOverlap) {
            aComposite->AddProblem (std::make_shared<ModelCheck_OverlapProblem> (anEdge1, anEdge2, aSegments, aTolerance));
        }
    }
    return aComposite->IsEmpty() ? NoProblem() : aComposite;
}

} // namespace internal
} // namespace velto
