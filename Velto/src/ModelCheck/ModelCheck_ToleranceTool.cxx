/*
 * Compares tolerances with the geometry they cover and turns an excess into a problem object. The
 * place of a vertex or edge in the model is read from the end of the ancestor list, nearest parent
 * last. A vertex is measured against its parent edge, an edge against its curve on the parent
 * face. Without the needed parent or curves the answer is NoProblem().
 */
#include <ModelCheck_ToleranceTool.hxx>

#include <Algo_Edge.hxx>
#include <ModelCheck_Helper.hxx>
#include <ModelCheck_ToleranceProblem.hxx>
#include <ModelCheck_ToolVisitor.hxx>

#include <BRepAdaptor_Curve.hxx>
#include <BRep_Tool.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TopoDS.hxx>

#include <iterator>

namespace velto {
namespace internal {

void ModelCheck_ToleranceTool::Accept (const ModelCheck_ToolVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

ModelCheck_BaseTool::ProblemPtr ModelCheck_ToleranceTool::DoPerform (const TopoDS_Vertex& theVertex,
                                                                     const AncestorList&  theAncestors) const
{
    if (theAncestors.empty() || theAncestors.back().ShapeType() != TopAbs_EDGE) {
        return NoProblem();
    }
    const TopoDS_Edge& anEdge = TopoDS::Edge (theAncestors.back());
    TopoDS_Face        aFace;
    // With a list ending in face, wire, edge, the third entry from the back is the face; otherwise
    // aFace stays null.
    if (theAncestors.size() >= 3) {
        const TopoDS_Shape& aThird = *std::next (theAncestors.rbegin(), 2);
        if (aThird.ShapeType() == TopAbs_FACE) {
            aFace = TopoDS::Face (aThird);
        }
    }
    ShapeAnalysis_Edge anAnalysis;
    double             aToler1 = 0., aToler2 = 0.;
    anAnalysis.CheckVertexTolerance (anEdge, aFace, aToler1, aToler2);
    // The analysis returns one value for each end of the edge, so the vertex must be matched to
    // its end. IsSame ignores orientation; on a closed edge the first end's value is taken.
    const double aRequired = anAnalysis.FirstVertex (anEdge).IsSame (theVertex) ? aToler1 : aToler2;
    const double aStored   = myThreshold >= 0. ? myThreshold : BRep_Tool::Tolerance (theVertex);
    // The margin keeps rounding noise out: 0.0012 required against 0.001 stored is reported, an
    // excess of 1e-8 is not.
    if (aRequired - aStored > 1e-7) {
        return std::make_shared<ModelCheck_VertexToleranceProblem> (aRequired, aStored);
    }
    return NoProblem();
}

ModelCheck_BaseTool::ProblemPtr ModelCheck_ToleranceTool::DoPerform (const TopoDS_Edge& theEdge, const AncestorList& theAncestors) const
{
    if (theAncestors.size() < 2) {
        return NoProblem();
    }
    // Here the list ends in face, wire, so the face is the second entry from the back.
    const TopoDS_Shape& aParent = *std::next (theAncestors.rbegin());
    if (aParent.ShapeType() != TopAbs_FACE) {
        return NoProblem();
    }
    const TopoDS_Face& aFace = TopoDS::Face (aParent);
    opencascade::handle<Geom2d_Curve> aPCurve;
    if (!HasCurve (theEdge) || !HasPCurve (theEdge, aFace, aPCurve) || aPCurve.IsNull()) {
        return NoProblem();
    }
    const BRepAdaptor_Curve aCurve3d (theEdge);
    const BRepAdaptor_Curve aCurveOnFace (theEdge, aFace);
    const double aStored = myThreshold > 0. ? myThreshold : BRep_Tool::Tolerance (theEdge);
    // Both the tool's setting and the edge's own flag are needed for the same-parameter
    // comparison.
    const bool   aSame   = myUseSameParam && BRep_Tool::SameParameter (theEdge);
    const ModelCheck_Helper::SegmentList aSegments =
        ModelCheck_Helper::ComputeDeviationSegments (aCurve3d, aCurveOnFace, aStored, true, aSame, myControlPoints);
    if (aSegments.empty()) {
        return NoProblem();
    }
    return std::make_shared<ModelCheck_EdgeToleranceProblem> (aFace, aSegments, aStored);
}

} // namespace internal
} // namespace velto
