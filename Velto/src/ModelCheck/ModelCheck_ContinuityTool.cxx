/*
 * Compares the continuity of faces' surfaces, edges' 3D curves and edges' curves on faces with the
 * orders the tool was made with. Each test fetches the geometry, answers no problem if there is
 * none, and otherwise reports the continuity found together with the geometry itself.
 */
#include <ModelCheck_ContinuityTool.hxx>

#include <AlgoContinuity_ContinuityProvider.hxx>
#include <Algo_Edge.hxx>
#include <ModelCheck_ContinuityProblem.hxx>
#include <ModelCheck_ToolVisitor.hxx>

#include <BRep_Tool.hxx>
#include <TopoDS.hxx>

#include <iterator>

namespace velto {
namespace internal {

void ModelCheck_ContinuityTool::Accept (const ModelCheck_ToolVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

ModelCheck_BaseTool::ProblemPtr ModelCheck_ContinuityTool::DoPerform (const TopoDS_Face& theFace) const
{
    const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    if (aSurface.IsNull()) {
        return NoProblem();
    }
    const ModelCheck_Continuity aContinuity = AlgoContinuity_ContinuityProvider::Continuity (aSurface);
    // The enumerators compare by number: with C1 (2) required, a G1 surface (1) is reported, while
    // G2 (3) passes.
    if (mySurfaceContinuity > aContinuity) {
        return std::make_shared<ModelCheck_ContinuityProblem> (aContinuity, aSurface);
    }
    return NoProblem();
}

ModelCheck_BaseTool::ProblemPtr ModelCheck_ContinuityTool::DoPerform (const TopoDS_Edge& theEdge) const
{
    opencascade::handle<Geom_Curve> aCurve;
    if (!HasCurve (theEdge, aCurve)) {
        return NoProblem();
    }
    const ModelCheck_Continuity aContinuity = AlgoContinuity_ContinuityProvider::Continuity (aCurve);
    if (myCurveContinuity > aContinuity) {
        return std::make_shared<ModelCheck_ContinuityProblem> (aContinuity, aCurve);
    }
    return NoProblem();
}

ModelCheck_BaseTool::ProblemPtr ModelCheck_ContinuityTool::DoPerform (const TopoDS_Edge& theEdge, const AncestorList& theAncestors) const
{
    // The face is expected two levels above the edge, so a shorter chain can't contain it.
    if (theAncestors.size() < 2) {
        return NoProblem();
    }
    // The last ancestor is the direct parent and the one before it is taken here. For solid,
    // shell, face, wire, rbegin() is the wire and the next one is the face.
    const TopoDS_Shape& aParent = *std::next (theAncestors.rbegin());
    // An edge of a free wire inside a compound, for instance, ends here, and the cast to a face
    // below relies on this test.
    if (aParent.ShapeType() != TopAbs_FACE) {
        return NoProblem();
    }
    opencascade::handle<Geom2d_Curve> aPCurve;
    if (!HasPCurve (theEdge, TopoDS::Face (aParent), aPCurve) || aPCurve.IsNull()) {
        return NoProblem();
    }
    const ModelCheck_Continuity aContinuity = AlgoContinuity_ContinuityProvider::Continuity (aPCurve);
    if (myCurveContinuity > aContinuity) {
        return std::make_shared<ModelCheck_ContinuityProblem> (aContinuity, aPCurve);
    }
    return NoProblem();
}

} // namespace internal
} // namespace velto
