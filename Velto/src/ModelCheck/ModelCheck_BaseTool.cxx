/*
 * Turns a shape's run-time type into a call of the matching virtual DoPerform, so that a tool
 * overrides only the shape kinds it tests. The two Perform overloads form separate paths: one
 * passes the shape alone, the other also hands on its chain of ancestors. Whatever a tool leaves
 * alone ends in a default here that answers with the no-problem result, which keeps callers free
 * of null checks.
 */
#include <ModelCheck_BaseTool.hxx>

#include <ModelCheck_NoProblem.hxx>

#include <TopoDS.hxx>

namespace velto {
namespace internal {

// Makes a new object on each call, so results are not to be compared by pointer to find out
// whether a shape passed.
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::NoProblem()
{
    return std::make_shared<ModelCheck_NoProblem>();
}

// Not virtual itself: derived tools change the outcome through DoPerform, and the null test and
// the dispatch stay the same for all of them.
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::Perform (const TopoDS_Shape& theShape) const
{
    // Must come before the switch, since ShapeType() on a null shape throws.
    if (theShape.IsNull()) {
        return NoProblem();
    }
    // The TopoDS casts pick the DoPerform overload at compile time, and they throw when the
    // shape's type doesn't match. Each case label therefore has to agree with its cast.
    switch (theShape.ShapeType()) {
        case TopAbs_COMPOUND: return DoPerform (TopoDS::Compound (theShape));
        case TopAbs_COMPSOLID: return DoPerform (TopoDS::CompSolid (theShape));
        case TopAbs_SOLID: return DoPerform (TopoDS::Solid (theShape));
        case TopAbs_SHELL: return DoPerform (TopoDS::Shell (theShape));
        case TopAbs_FACE: return DoPerform (TopoDS::Face (theShape));
        case TopAbs_WIRE: return DoPerform (TopoDS::Wire (theShape));
        case TopAbs_EDGE: return DoPerform (TopoDS::Edge (theShape));
        case TopAbs_VERTEX: return DoPerform (TopoDS::Vertex (theShape));
        // Reached for TopAbs_SHAPE, the enumerator that names no concrete kind of shape.
        default: return NoProblem();
    }
}

// Calls only the overloads that take ancestors and never falls back to the others. With
// ModelCheck_ContinuityTool, for example, a face passed here gets the no-problem result, because
// that tool overrides the face test only in the form without ancestors.
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::Perform (const TopoDS_Shape& theShape, const AncestorList& theAncestors) const
{
    if (theShape.IsNull()) {
        return NoProblem();
    }
    switch (theShape.ShapeType()) {
        case TopAbs_COMPOUND: return DoPerform (TopoDS::Compound (theShape), theAncestors);
        case TopAbs_COMPSOLID: return DoPerform (TopoDS::CompSolid (theShape), theAncestors);
        case TopAbs_SOLID: return DoPerform (TopoDS::Solid (theShape), theAncestors);
        case TopAbs_SHELL: return DoPerform (TopoDS::Shell (theShape), theAncestors);
        case TopAbs_FACE: return DoPerform (TopoDS::Face (theShape), theAncestors);
        case TopAbs_WIRE: return DoPerform (TopoDS::Wire (theShape), theAncestors);
        case TopAbs_EDGE: return DoPerform (TopoDS::Edge (theShape), theAncestors);
        case TopAbs_VERTEX: return DoPerform (TopoDS::Vertex (theShape), theAncestors);
        default: return NoProblem();
    }
}

// clang-format off
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Compound&) const { return NoProblem(); }
// The defaults don't forward to one another. A tool that needs a test both with and without
// ancestors has to override both forms.
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Compound&, const AncestorList&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_CompSolid&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_CompSolid&, const AncestorList&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Solid&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Solid&, const AncestorList&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Shell&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Shell&, const AncestorList&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Face&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Face&, const AncestorList&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Wire&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Wire&, const AncestorList&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Edge&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Edge&, const AncestorList&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Vertex&) const { return NoProblem(); }
ModelCheck_BaseTool::ProblemPtr ModelCheck_BaseTool::DoPerform (const TopoDS_Vertex&, const AncestorList&) const { return NoProblem(); }
// clang-format on

} // namespace internal
} // namespace velto
