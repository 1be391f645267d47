/*
 * Judges the structure of a shape one kind of sub-shape at a time, with one DoPerform overload for
 * each kind. Edges and faces gather their basic faults in a composite problem, while a wire stops
 * at its first fault. Shells and solids leave the search to the kernel's analysis and pack the
 * edges or wires it finds into a compound. A shape that passes gives NoProblem().
 */
#include <ModelCheck_TopologyTool.hxx>

#include <Algo_Edge.hxx>
#include <Base_ShapeHash.hxx>
#include <ModelCheck_CompositeProblem.hxx>
#include <ModelCheck_ToolVisitor.hxx>
#include <ModelCheck_TopologyProblem.hxx>

#include <BRepCheck_Face.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <ShapeAnalysis_Shell.hxx>
#include <ShapeAnalysis_Wire.hxx>
#include <ShapeExtend_WireData.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

namespace {

typedef std::shared_ptr<ModelCheck_TopologyProblem> ModelCheck_TopologyTool_Problem;

ModelCheck_TopologyTool_Problem ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::ReasonEnum theReason)
{
    return std::make_shared<ModelCheck_TopologyProblem> (theReason);
}

ModelCheck_TopologyTool_Problem ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::ReasonEnum theReason,
                                                              const TopoDS_Shape&                    theShape)
{
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    // A default compound has no underlying shape to add to; MakeCompound must come before Add.
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, theShape);
    return std::make_shared<ModelCheck_TopologyProblem> (theReason, aCompound);
}

ModelCheck_BaseTool::ProblemPtr ModelCheck_TopologyTool_Result (const std::shared_ptr<ModelCheck_CompositeProblem>& theComposite,
                                                                ModelCheck_BaseTool::ProblemPtr                     theNone)
{
    // An empty composite must not leave the tool, or a sound edge would count as a problem.
    return theComposite->IsEmpty() ? theNone : ModelCheck_BaseTool::ProblemPtr (theComposite);
}

//! The kernel's shape hash ignores orientation: wires met in either
//! orientation count as one.
struct ModelCheck_TopologyTool_UnorientedHash
{
    // Has to agree with the equality below: shapes that are IsSame must give the same hash, or
    // repeats would land in different buckets and be missed.
    size_t operator() (const TopoDS_Shape& theShape) const { return static_cast<size_t> (Base_ShapeHashCode (theShape)); }
};

// IsSame compares the underlying shape and the location and leaves orientation out.
struct ModelCheck_TopologyTool_UnorientedEqual
{
    bool operator() (const TopoDS_Shape& theLeft, const TopoDS_Shape& theRight) const { return theLeft.IsSame (theRight); }
};

} // namespace

void ModelCheck_TopologyTool::Accept (const ModelCheck_ToolVisitor& theVisitor) const
{
    theVisitor.Visit (*this);
}

// The two tests are independent, so one edge can carry both NoGeometry and NoSubshapes.
ModelCheck_BaseTool::ProblemPtr ModelCheck_TopologyTool::DoPerform (const TopoDS_Edge& theEdge) const
{
    const std::shared_ptr<ModelCheck_CompositeProblem> aComposite = std::make_shared<ModelCheck_CompositeProblem>();
    // A degenerated edge, such as the pole of a sphere, rightly has no 3D curve.
    if (!BRep_Tool::Degenerated (theEdge) && !HasCurve (theEdge)) {
        aComposite->AddProblem (ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::NoGeometry));
    }
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices (theEdge, aFirst, aLast, false);
    // One missing end is enough: an edge unbounded on one side is reported like an edge with no
    // vertices.
    if (aFirst.IsNull() || aLast.IsNull()) {
        aComposite->AddProblem (ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::NoSubshapes));
    }
    return ModelCheck_TopologyTool_Result (aComposite, NoProblem());
}

// The tests run from cheap to costly and build on each other: the ordering and closure steps below
// need at least one edge, which the loop establishes.
ModelCheck_BaseTool::ProblemPtr ModelCheck_TopologyTool::DoPerform (const TopoDS_Wire& theWire) const
{
    std::unordered_set<TopoDS_Shape, OrientedShapeMapHash, OrientedShapeMapEqual> aSeen;
    bool                                                                           anyEdge = false;
    for (TopExp_Explorer anExp (theWire, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        anyEdge = true;
        // insert() returns false in its second member when an equal edge is already in the set.
        // Equality is that of OrientedShapeMapEqual, not the unoriented comparison used for the
        // wires of a face.
        if (!aSeen.insert (anExp.Current()).second) {
            return ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::RepeatingSubshape, anExp.Current());
        }
    }
    if (!anyEdge) {
        return ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::NoSubshapes);
    }
    ShapeAnalysis_Wire anOrder;
    anOrder.Load (theWire);
    // The flags ask for a closed wire, compared in 3D.
    anOrder.CheckOrder (true, true);
    // This status means that the edges chain up only if some are reversed. Edges that are merely
    // out of sequence give another status and pass; they are sorted below.
    if (anOrder.StatusOrder (ShapeExtend_DONE3)) {
        return ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::BadEdgesOrientation);
    }
    ShapeFix_Wire aFixer;
    aFixer.Load (theWire);
    // Closure is judged on the sorted edges, so that a wire stored in a shuffled order is not
    // taken for an open one. The sorting works on the fixer's wire data, not on theWire.
    aFixer.FixReorder();
    ShapeAnalysis_Wire aClosure;
    aClosure.Load (aFixer.WireData());
    aClosure.CheckConnected (1, 0.0);
    if (aClosure.StatusConnected (ShapeExtend_FAIL1) || aClosure.StatusConnected (ShapeExtend_FAIL2)) {
        return ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::NotClosed);
    }
    // The kernel's junction test passes an open chain (it reports the
    // junction of the last and the first edge as connected): the ends are
    // compared here too, within their vertices' tolerances.
    const opencascade::handle<ShapeExtend_WireData>& aData = aFixer.WireData();
    ShapeAnalysis_Edge anEdges;
    // Edges are numbered from 1, so NbEdges() is the last one. The ends are taken along the
    // direction of the wire.
    const TopoDS_Vertex anEnd   = anEdges.LastVertex (aData->Edge (aData->NbEdges()));
    const TopoDS_Vertex aStart  = anEdges.FirstVertex (aData->Edge (1));
    if (anEnd.IsNull() || aStart.IsNull()) {
        return ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::NotClosed);
    }
    // A shared vertex closes the wire at once. Otherwise the gap is held against the sum of the
    // tolerances: points 0.003 apart with tolerances of 0.001 each are open (0.003 > 0.002), with
    // 0.002 each they are closed.
    if (!anEnd.IsSame (aStart)
        && BRep_Tool::Pnt (anEnd).Distance (BRep_Tool::Pnt (aStart)) > BRep_Tool::Tolerance (anEnd) + BRep_Tool::Tolerance (aStart)) {
        return ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::NotClosed);
    }
    return NoProblem();
}

// Missing surface, repeated wires and missing wires are gathered together; wire orientation is
// examined only when none of them was found.
ModelCheck_BaseTool::ProblemPtr ModelCheck_TopologyTool::DoPerform (const TopoDS_Face& theFace) const
{
    const std::shared_ptr<ModelCheck_CompositeProblem> aComposite = std::make_shared<ModelCheck_CompositeProblem>();
    if (BRep_Tool::Surface (theFace).IsNull()) {
        aComposite->AddProblem (ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::NoGeometry));
    }
    std::unordered_set<TopoDS_Shape, ModelCheck_TopologyTool_UnorientedHash, ModelCheck_TopologyTool_UnorientedEqual> aSeen;
    bool anyWire = false;
    for (TopExp_Explorer anExp (theFace, TopAbs_WIRE); anExp.More(); anExp.Next()) {
        anyWire = true;
        if (!aSeen.insert (anExp.Current()).second) {
            aComposite->AddProblem (ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::RepeatingSubshape, anExp.Current()));
        }
    }
    if (!anyWire) {
        aComposite->AddProblem (ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::NoSubshapes));
    }
    // The orientation test needs a surface and distinct wires, so any basic fault ends the work
    // here.
    if (!aComposite->IsEmpty()) {
        return aComposite;
    }
    // The kernel's classification of the wires raises on an edge without a
    // curve on this face: such a face has no wire orientation to judge (the
    // other tools leave those edges out too).
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        // The range is a required output of the call and is not used.
        double aFirst = 0., aLast = 0.;
        if (BRep_Tool::CurveOnSurface (TopoDS::Edge (anExp.Current()), theFace, aFirst, aLast).IsNull()) {
            return NoProblem();
        }
    }
    BRepCheck_Face aCheck (theFace);
    // With false the check returns its status without recording it. Other statuses, such as
    // intersecting wires, are not counted as an orientation fault.
    if (aCheck.OrientationOfWires (false) == BRepCheck_BadOrientationOfSubshape) {
        return ModelCheck_TopologyTool_Make (ModelCheck_TopologyProblem::BadWiresOrientation);
    }
    return NoProblem();
}

// In a consistently oriented shell, two neighbouring faces run through their shared edge in
// opposite directions; an edge used twice in the same direction is bad.
ModelCheck_BaseTool::ProblemPtr ModelCheck_TopologyTool::DoPerform (const TopoDS_Shell& theShell) const
{
    ShapeAnalysis_Shell anAnalysis;
    // The first flag leaves free edges out, so an open shell is not reported for being open.
    anAnalysis.CheckOrientedShells (theShell, false, false);
    if (!anAnalysis.HasBadEdges()) {
        return NoProblem();
    }
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (TopExp_Explorer anExp (anAnalysis.BadEdges(), TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aBuilder.Add (aCompound, anExp.Current());
    }
    return std::make_shared<ModelCheck_TopologyProblem> (ModelCheck_TopologyProblem::CodirectionalEdges, aCompound);
}

// A closed solid has no free boundary. A box lacking one face leaves one closed wire of four
// edges, and that wire is handed over with the problem.
ModelCheck_BaseTool::ProblemPtr ModelCheck_TopologyTool::DoPerform (const TopoDS_Solid& theSolid) const
{
    // This form takes no tolerance: faces count as joined where they share an edge, not where
    // edges merely lie close together.
    ShapeAnalysis_FreeBounds aBounds (theSolid, false, false, false);
    // A compound of our own: the analysis's may not accept more shapes.
    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    // Closed wires matter as much as open ones, since a hole in the skin usually has a closed rim.
    for (const TopoDS_Compound& aWires : {aBounds.GetClosedWires(), aBounds.GetOpenWires()}) {
        // Either compound can be null, and iterating over a null shape raises an exception.
        if (!aWires.IsNull()) {
            for (TopoDS_Iterator anIt (aWires); anIt.More(); anIt.Next()) {
                aBuilder.Add (aCompound, anIt.Value());
            }
        }
    }
    if (aCompound.NbChildren() == 0) {
        return NoProblem();
    }
    return std::make_shared<ModelCheck_TopologyProblem> (ModelCheck_TopologyProblem::NotClosed, aCompound);
}

} // namespace internal
} // namespace velto
