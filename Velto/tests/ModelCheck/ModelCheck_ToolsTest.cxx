/*
 * Tests the problem classes and three of the tools: topology, continuity and size. Each test
 * builds small shapes by hand, often with BRep_Builder because it accepts defective ones, passes
 * them to a tool's Perform and inspects the problem that comes back. The type is checked before
 * the answer is cast, since the casts are static and check nothing themselves. Where the kernel
 * has a check of its own, its result serves as the expected value. A small visitor and a small
 * tool defined here cover the dispatch between the base classes.
 */
#include <ModelCheck_BaseTool.hxx>
#include <ModelCheck_CompositeProblem.hxx>
#include <ModelCheck_ContinuityTool.hxx>
#include <ModelCheck_SizeProblem.hxx>
#include <ModelCheck_SizeTool.hxx>
#include <ModelCheck_ContinuityProblem.hxx>
#include <ModelCheck_NoProblem.hxx>
#include <ModelCheck_ProblemVisitor.hxx>
#include <ModelCheck_ToolVisitor.hxx>
#include <ModelCheck_TopologyProblem.hxx>
#include <ModelCheck_TopologyTool.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_FreeBounds.hxx>
#include <ShapeAnalysis_Shell.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

#include <cmath>

namespace vi = velto::internal;
using velto::ModelCheck_BaseProblem;
using velto::ModelCheck_ErrorLevel;
using velto::ModelCheck_ProblemType;
using velto::ModelCheck_TopologyProblem;

namespace {

//! Counts the visits it receives.
class ModelCheck_ToolsTest_Counter : public velto::ModelCheck_ProblemVisitor
{
public:
    void Visit (const velto::ModelCheck_ContinuityProblem&) const override { ++myContinuity; }
    void Visit (const velto::ModelCheck_TopologyProblem&) const override { ++myTopology; }
    // Mutable because Visit is const in the visitor interface, yet has to count.
    mutable int myContinuity = 0;
    mutable int myTopology   = 0;
};

//! Answers only for faces on their own.
class ModelCheck_ToolsTest_FaceTool : public vi::ModelCheck_BaseTool
{
public:
    // Left empty because the tests call Perform on this tool directly.
    void Accept (const vi::ModelCheck_ToolVisitor&) const override {}

protected:
    using vi::ModelCheck_BaseTool::DoPerform;
    // Overriding one DoPerform would hide the base class's other overloads, so the using
    // declaration above brings them back into scope. They keep their base behaviour, and only the
    // face without ancestors is answered here.
    ProblemPtr DoPerform (const TopoDS_Face&) const override
    {
        return std::make_shared<velto::ModelCheck_ContinuityProblem> (velto::ModelCheck_Continuity::C0, nullptr);
    }
};

//! The reasons of a tool's answer, composites taken apart.
std::vector<ModelCheck_TopologyProblem::ReasonEnum> ModelCheck_ToolsTest_Reasons (const std::shared_ptr<ModelCheck_BaseProblem>& theProblem,
                                                                                 TopoDS_Compound* theCompound = nullptr)
{
    std::vector<ModelCheck_TopologyProblem::ReasonEnum> aReasons;
    std::vector<std::shared_ptr<ModelCheck_BaseProblem>> aList;
    // Answers of other types leave the list empty, so an empty result also stands for NoProblem.
    if (theProblem->Type() == ModelCheck_ProblemType::Composite) {
        aList = static_cast<const vi::ModelCheck_CompositeProblem&> (*theProblem).Problems();
    } else if (theProblem->Type() == ModelCheck_ProblemType::Topology) {
        aList.push_back (theProblem);
    }
    for (const auto& aProblem : aList) {
        // The cast is not checked, so the members of a composite passed in here must all be
        // topology problems.
        const ModelCheck_TopologyProblem& aTopology = static_cast<const ModelCheck_TopologyProblem&> (*aProblem);
        aReasons.push_back (aTopology.Reason());
        // Each problem overwrites the compound, so the caller is left with that of the last one.
        // With no problem at all it is not touched.
        if (theCompound) {
            *theCompound = aTopology.Compound();
        }
    }
    return aReasons;
}

} // namespace

TEST (ModelCheck_ToolsTest, ProblemsAndDispatch)
{
    vi::ModelCheck_CompositeProblem aComposite;
    EXPECT_TRUE (aComposite.IsEmpty());
    // An empty composite has the same level value, 256, as the NoProblem tested further down.
    EXPECT_EQ (static_cast<int> (aComposite.Level()), 256);
    EXPECT_EQ (aComposite.Type(), ModelCheck_ProblemType::Composite);
    // Despite its name this holds a topology problem, and it is what raises the topology count
    // below.
    const auto aSize = std::make_shared<ModelCheck_TopologyProblem> (ModelCheck_TopologyProblem::NotClosed);
    const auto aCont = std::make_shared<velto::ModelCheck_ContinuityProblem> (velto::ModelCheck_Continuity::G1, nullptr);
    aComposite.AddProblem (aSize);
    aComposite.AddProblem (aCont);
    EXPECT_EQ (aComposite.Level(), ModelCheck_ErrorLevel::Warning2);
    ASSERT_EQ (aComposite.Problems().size(), 2u);
    EXPECT_EQ (aComposite.Problems()[0], aSize);
    EXPECT_EQ (aCont->Continuity(), velto::ModelCheck_Continuity::G1);
    EXPECT_EQ (aCont->Type(), ModelCheck_ProblemType::Continuity);

    ModelCheck_ToolsTest_Counter aCounter;
    // Neither the composite nor NoProblem reaches the counter. The composite does not pass the
    // visitor on to its members, so a caller who wants them visited must walk Problems() itself.
    aComposite.Accept (aCounter);
    vi::ModelCheck_NoProblem().Accept (aCounter);
    EXPECT_EQ (aCounter.myContinuity + aCounter.myTopology, 0);
    aCont->Accept (aCounter);
    aSize->Accept (aCounter);
    EXPECT_EQ (aCounter.myContinuity, 1);
    EXPECT_EQ (aCounter.myTopology, 1);

    const vi::ModelCheck_NoProblem aNone;
    EXPECT_EQ (aNone.Type(), ModelCheck_ProblemType::NoProblem);
    EXPECT_EQ (static_cast<int> (aNone.Level()), 256);

    const ModelCheck_ToolsTest_FaceTool aTool;
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (gp_Pln(), 0., 1., 0., 1.);
    EXPECT_EQ (aTool.Perform (aFace)->Type(), ModelCheck_ProblemType::Continuity);
    // Even an empty ancestor list selects the in-context overload, which this tool does not
    // override, so the base answer comes back.
    EXPECT_EQ (aTool.Perform (aFace, vi::ModelCheck_BaseTool::AncestorList())->Type(), ModelCheck_ProblemType::NoProblem);
    // A null shape has no type to dispatch on, and Perform must answer NoProblem for it.
    EXPECT_EQ (aTool.Perform (TopoDS_Shape())->Type(), ModelCheck_ProblemType::NoProblem);
}

TEST (ModelCheck_ToolsTest, TopologyOfEdgesAndWires)
{
    typedef ModelCheck_TopologyProblem T;
    const vi::ModelCheck_TopologyTool aTool;
    BRep_Builder aBuilder;

    // An edge with neither curve nor vertices; a degenerated one needs no curve.
    TopoDS_Edge aBare;
    aBuilder.MakeEdge (aBare);
    // One pass gathers both faults. The vectors are compared in order, so the missing geometry has
    // to come before the missing subshapes.
    EXPECT_EQ (ModelCheck_ToolsTest_Reasons (aTool.Perform (aBare)), (std::vector<T::ReasonEnum>{T::NoGeometry, T::NoSubshapes}));
    TopoDS_Edge aDegenerated;
    aBuilder.MakeEdge (aDegenerated);
    aBuilder.Degenerated (aDegenerated, true);
    TopoDS_Vertex aV;
    aBuilder.MakeVertex (aV, gp_Pnt(), 1e-7);
    // The same vertex is added as start and as end, giving the degenerated edge both its ends at
    // one point.
    aBuilder.Add (aDegenerated, aV.Oriented (TopAbs_FORWARD));
    aBuilder.Add (aDegenerated, aV.Oriented (TopAbs_REVERSED));
    EXPECT_EQ (aTool.Perform (aDegenerated)->Type(), ModelCheck_ProblemType::NoProblem);

    const gp_Pnt aP[] = {gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (1, 1, 0), gp_Pnt (0, 1, 0)};
    TopoDS_Vertex aVs[4];
    for (int i = 0; i < 4; ++i) {
        aVs[i] = BRepBuilderAPI_MakeVertex (aP[i]);
    }
    TopoDS_Edge anEdges[4];
    for (int i = 0; i < 4; ++i) {
        // The edges are built on shared vertices, so they are connected by topology and not just
        // by position. The modulo closes the ring: edge 3 runs from vertex 3 to vertex 0.
        anEdges[i] = BRepBuilderAPI_MakeEdge (aVs[i], aVs[(i + 1) % 4]);
    }
    // Adds the edges exactly as listed, without sorting, connecting or refusing any, so that
    // repeated and wrongly turned edges survive into the wire.
    const auto aWire = [&aBuilder] (std::initializer_list<TopoDS_Shape> theEdges) {
        TopoDS_Wire aResult;
        aBuilder.MakeWire (aResult);
        for (const TopoDS_Shape& anEdge : theEdges) {
            aBuilder.Add (aResult, anEdge);
        }
        return aResult;
    };
    struct Case
    {
        const char*             Name;
        TopoDS_Wire             Wire;
        std::vector<T::ReasonEnum> Reasons;
    };
    // The order of the edges does not matter, as "shuffled" shows. An edge counts as repeated only
    // when it occurs twice in the same orientation; once each way is a seam and is accepted. In
    // "reversed edge" edge 1 runs from vertex 2 to vertex 1, so edges 0 and 1 both end at vertex 1
    // while edges 1 and 2 both start at vertex 2.
    const Case aCases[] = {
        {"closed", aWire ({anEdges[0], anEdges[1], anEdges[2], anEdges[3]}), {}},
        {"shuffled", aWire ({anEdges[2], anEdges[0], anEdges[3], anEdges[1]}), {}},
        {"open", aWire ({anEdges[0], anEdges[1], anEdges[2]}), {T::NotClosed}},
        {"empty", aWire ({}), {T::NoSubshapes}},
        {"repeated", aWire ({anEdges[0], anEdges[1], anEdges[1], anEdges[2], anEdges[3]}), {T::RepeatingSubshape}},
        {"seam in both orientations", aWire ({anEdges[0], anEdges[0].Reversed()}), {}},
        {"reversed edge", aWire ({anEdges[0], anEdges[1].Reversed(), anEdges[2], anEdges[3]}), {T::BadEdgesOrientation}},
    };
    for (const Case& aCase : aCases) {
        TopoDS_Compound aCompound;
        EXPECT_EQ (ModelCheck_ToolsTest_Reasons (aTool.Perform (aCase.Wire), &aCompound), aCase.Reasons) << aCase.Name;
        // The compound is looked at only for the repeated edge, which it must hold once. IsEqual
        // compares the orientation as well, where IsSame would not.
        if (!aCase.Reasons.empty() && aCase.Reasons[0] == T::RepeatingSubshape) {
            ASSERT_EQ (aCompound.NbChildren(), 1);
            EXPECT_TRUE (TopoDS_Iterator (aCompound).Value().IsEqual (anEdges[1]));
        }
    }
}

TEST (ModelCheck_ToolsTest, TopologyOfFacesShellsAndSolids)
{
    typedef ModelCheck_TopologyProblem T;
    const vi::ModelCheck_TopologyTool aTool;
    BRep_Builder aBuilder;

    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    TopTools_IndexedMapOfShape aFaces, aShells, aSolids;
    TopExp::MapShapes (aBox, TopAbs_FACE, aFaces);
    TopExp::MapShapes (aBox, TopAbs_SHELL, aShells);
    TopExp::MapShapes (aBox, TopAbs_SOLID, aSolids);
    EXPECT_EQ (aTool.Perform (aSolids (1))->Type(), ModelCheck_ProblemType::NoProblem);
    EXPECT_EQ (aTool.Perform (aShells (1))->Type(), ModelCheck_ProblemType::NoProblem);
    EXPECT_EQ (aTool.Perform (aFaces (1))->Type(), ModelCheck_ProblemType::NoProblem);
    // The side face of a cylinder has a seam edge that its wire uses once in each direction, so
    // this covers the seam rule on a real solid.
    EXPECT_EQ (aTool.Perform (BRepPrimAPI_MakeCylinder (1., 2.).Shape())->Type(), ModelCheck_ProblemType::NoProblem);

    // A face holding one wire twice; a face without wires or surface.
    const TopoDS_Face& aFace = TopoDS::Face (aFaces (1));
    // EmptyCopied keeps the surface but drops the wires and makes a separate face, so adding wires
    // here leaves the box intact for the checks that follow.
    TopoDS_Face aTwice = TopoDS::Face (aFace.EmptyCopied());
    const TopoDS_Wire anOuter = TopoDS::Wire (TopoDS_Iterator (aFace).Value());
    aBuilder.Add (aTwice, anOuter);
    aBuilder.Add (aTwice, anOuter);
    TopoDS_Compound aCompound;
    EXPECT_EQ (ModelCheck_ToolsTest_Reasons (aTool.Perform (aTwice), &aCompound), std::vector<T::ReasonEnum>{T::RepeatingSubshape});
    EXPECT_TRUE (TopoDS_Iterator (aCompound).Value().IsSame (anOuter));
    TopoDS_Face aNothing;
    // No surface is passed, so the face lacks geometry as well as wires, and both reasons are
    // expected.
    aBuilder.MakeFace (aNothing);
    EXPECT_EQ (ModelCheck_ToolsTest_Reasons (aTool.Perform (aNothing)), (std::vector<T::ReasonEnum>{T::NoGeometry, T::NoSubshapes}));

    // A shell with one face reversed: its edges run the same way in two faces.
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (int i = 1; i <= aFaces.Extent(); ++i) {
        // Reversed() returns a turned copy and leaves the map as it is. In a sound shell two
        // neighbouring faces run their common edge in opposite directions; turning face 1 makes
        // its four edges run the same way as in its neighbours.
        aBuilder.Add (aShell, i == 1 ? aFaces (i).Reversed() : aFaces (i));
    }
    ShapeAnalysis_Shell anOracle;
    // Both flags are off, so the kernel looks neither for free edges nor at internal ones, which
    // leaves the codirectional edges as the bad ones.
    anOracle.CheckOrientedShells (aShell, false, false);
    // Makes sure the kernel sees the fault too, as otherwise there would be nothing to compare the
    // tool with.
    ASSERT_TRUE (anOracle.HasBadEdges());
    TopTools_IndexedMapOfShape anExpected, aFound;
    TopExp::MapShapes (anOracle.BadEdges(), TopAbs_EDGE, anExpected);
    EXPECT_EQ (ModelCheck_ToolsTest_Reasons (aTool.Perform (aShell), &aCompound), std::vector<T::ReasonEnum>{T::CodirectionalEdges});
    TopExp::MapShapes (aCompound, TopAbs_EDGE, aFound);
    EXPECT_EQ (aFound.Extent(), anExpected.Extent());
    // The four sides of the one turned face. The fixed number also protects the comparison above
    // from both sides being empty.
    EXPECT_EQ (aFound.Extent(), 4);

    // A box with one face removed: its boundary wire, as the kernel's free bounds give it.
    TopoDS_Shell anOpen;
    aBuilder.MakeShell (anOpen);
    // Starts at 2 to leave out face 1. Its four edges then belong to a single face each and form
    // the rim of the opening.
    for (int i = 2; i <= aFaces.Extent(); ++i) {
        aBuilder.Add (anOpen, aFaces (i));
    }
    TopoDS_Solid aSolid;
    aBuilder.MakeSolid (aSolid);
    aBuilder.Add (aSolid, anOpen);
    // The tool is given the solid, so the fault is found in the shell inside it, and the compound
    // returns the rim.
    EXPECT_EQ (ModelCheck_ToolsTest_Reasons (aTool.Perform (aSolid), &aCompound), std::vector<T::ReasonEnum>{T::NotClosed});
    ShapeAnalysis_FreeBounds aBounds (aSolid, false, false, false);
    TopTools_IndexedMapOfShape aHole, aBoundary;
    TopExp::MapShapes (aCompound, TopAbs_EDGE, aHole);
    TopExp::MapShapes (aBounds.GetClosedWires(), TopAbs_EDGE, aBoundary);
    EXPECT_EQ (aHole.Extent(), 4);
    for (int i = 1; i <= aBoundary.Extent(); ++i) {
        // The map looks shapes up with IsSame, so an edge found in the other direction still
        // matches.
        EXPECT_TRUE (aHole.Contains (aBoundary (i)));
    }
}

TEST (ModelCheck_ToolsTest, ContinuityAndSize)
{
    using velto::ModelCheck_Continuity;
    // A B-spline surface with a knot of full multiplicity is C0 for the kernel and the tool.
    TColgp_Array2OfPnt aPoles (1, 3, 1, 2);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 2; ++j) {
            // Raises the middle row of poles, giving a roof shape with z of 0, 1 and 0 along u and
            // a ridge at the middle knot.
            aPoles (i, j) = gp_Pnt (i, j, i == 2 ? 1. : 0.);
        }
    }
    TColStd_Array1OfReal    aUKnots (1, 3), aVKnots (1, 2);
    TColStd_Array1OfInteger aUMults (1, 3), aVMults (1, 2);
    aUKnots (1) = 0.; aUKnots (2) = 1.; aUKnots (3) = 2.;
    // For degree 1 and 3 poles the multiplicities must add up to 3 + 1 + 1 = 5, which 2 + 1 + 2
    // does. The middle knot's multiplicity equals the degree, so continuity there is 1 - 1 = 0.
    aUMults (1) = 2; aUMults (2) = 1; aUMults (3) = 2;
    aVKnots (1) = 0.; aVKnots (2) = 1.;
    aVMults (1) = aVMults (2) = 2;
    const opencascade::handle<Geom_BSplineSurface> aKinked = new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 1, 1);
    ASSERT_EQ (aKinked->Continuity(), GeomAbs_C0);
    const TopoDS_Face aKinkedFace = BRepBuilderAPI_MakeFace (aKinked, 1e-7);
    const TopoDS_Face aPlane      = BRepBuilderAPI_MakeFace (gp_Pln(), 0., 1., 0., 1.);

    const vi::ModelCheck_ContinuityTool aModerate (ModelCheck_Continuity::G1, ModelCheck_Continuity::G1);
    // With C0 as the limit a C0 surface is good enough, so the same face passes this tool and
    // fails the G1 one.
    const vi::ModelCheck_ContinuityTool aCoarse (ModelCheck_Continuity::C0, ModelCheck_Continuity::C0);
    const auto aProblem = aModerate.Perform (aKinkedFace);
    ASSERT_EQ (aProblem->Type(), ModelCheck_ProblemType::Continuity);
    EXPECT_EQ (static_cast<const velto::ModelCheck_ContinuityProblem&> (*aProblem).Continuity(), ModelCheck_Continuity::C0);
    // Compares handles, so the problem must refer to the face's own surface object and not to a
    // copy.
    EXPECT_EQ (static_cast<const velto::ModelCheck_ContinuityProblem&> (*aProblem).Source(), aKinked);
    EXPECT_EQ (aModerate.Perform (aPlane)->Type(), ModelCheck_ProblemType::NoProblem);
    EXPECT_EQ (aCoarse.Perform (aKinkedFace)->Type(), ModelCheck_ProblemType::NoProblem);

    // An edge whose pcurve is C0 but whose 3D curve is smooth: reported in its face only.
    TColgp_Array1OfPnt2d aPoles2d (1, 3);
    // The same construction in 2D: the line climbs to (0.5, 0.5) and turns down there, and the
    // knots below make that corner C0.
    aPoles2d (1) = gp_Pnt2d (0.1, 0.1); aPoles2d (2) = gp_Pnt2d (0.5, 0.5); aPoles2d (3) = gp_Pnt2d (0.9, 0.1);
    TColStd_Array1OfReal    aKnots2d (1, 3);
    TColStd_Array1OfInteger aMults2d (1, 3);
    aKnots2d (1) = 0.; aKnots2d (2) = 1.; aKnots2d (3) = 2.;
    aMults2d (1) = 2; aMults2d (2) = 1; aMults2d (3) = 2;
    const opencascade::handle<Geom2d_Curve> aPolyline = new Geom2d_BSplineCurve (aPoles2d, aKnots2d, aMults2d, 1);
    const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0));
    BRep_Builder aBuilder;
    // Stores the polyline as the edge's curve on aPlane only. The 3D curve remains the straight
    // line from BRepBuilderAPI_MakeEdge.
    aBuilder.UpdateEdge (anEdge, aPolyline, aPlane, 1e-7);
    vi::ModelCheck_BaseTool::AncestorList anAncestors;
    anAncestors.push_back (aPlane);
    // This wire does not contain anEdge. It fills the place of the parent wire, so that the list
    // still has an entry once the face is taken out.
    anAncestors.push_back (BRepBuilderAPI_MakePolygon (gp_Pnt (0, 0, 0), gp_Pnt (1, 0, 0), gp_Pnt (1, 1, 0), true).Wire());
    EXPECT_EQ (aModerate.Perform (anEdge)->Type(), ModelCheck_ProblemType::NoProblem);
    const auto anOnFace = aModerate.Perform (anEdge, anAncestors);
    ASSERT_EQ (anOnFace->Type(), ModelCheck_ProblemType::Continuity);
    EXPECT_EQ (static_cast<const velto::ModelCheck_ContinuityProblem&> (*anOnFace).Source(), aPolyline);
    // Removes the face from the front and leaves the wire. Without a face there is no surface to
    // look the pcurve up on, so only the smooth 3D curve is left to judge.
    anAncestors.pop_front();
    EXPECT_EQ (aModerate.Perform (anEdge, anAncestors)->Type(), ModelCheck_ProblemType::NoProblem);

    // Sizes: default limits check edges against their vertex tolerances only.
    // An edge of 1e-5 between vertices of tolerance 1e-3.
    TopoDS_Edge   aShort;
    TopoDS_Vertex aV1, aV2;
    aBuilder.MakeEdge (aShort, new Geom_Line (gp_Pnt(), gp_Dir (1, 0, 0)), 1e-7);
    aBuilder.MakeVertex (aV1, gp_Pnt (0, 0, 0), 1e-3);
    aBuilder.MakeVertex (aV2, gp_Pnt (1e-5, 0, 0), 1e-3);
    aBuilder.Add (aShort, aV1.Oriented (TopAbs_FORWARD));
    aBuilder.Add (aShort, aV2.Oriented (TopAbs_REVERSED));
    // The line is parametrised by length, so the range has to end at 1e-5 to meet the second
    // vertex.
    aBuilder.Range (aShort, 0., 1e-5);
    // Twice the sum of the vertex tolerances, here 2 * (1e-3 + 1e-3) = 4e-3, which an edge of
    // length 1e-5 does not reach.
    const double aRequired = 2. * (BRep_Tool::Tolerance (aV1) + BRep_Tool::Tolerance (aV2));
    const vi::ModelCheck_SizeTool aDefault (-1., -1.);
    const auto aSmall = aDefault.Perform (aShort);
    ASSERT_EQ (aSmall->Type(), ModelCheck_ProblemType::Size);
    Bnd_Box aBox;
    BRepBndLib::Add (aShort, aBox, false);
    EXPECT_DOUBLE_EQ (static_cast<const velto::ModelCheck_SizeProblem&> (*aSmall).ReqSize(), aRequired);
    // The actual size is the diagonal of the edge's bounding box, not its length. The box here is
    // built without triangulation, and the tool has to arrive at the same one.
    EXPECT_NEAR (static_cast<const velto::ModelCheck_SizeProblem&> (*aSmall).ActualSize(), std::sqrt (aBox.SquareExtent()), 1e-15);
    EXPECT_EQ (aSmall->Level(), ModelCheck_ErrorLevel::Warning3);
    // An ordinary edge of length 1 is far above twice its own vertex tolerances and passes with
    // the same default limits.
    EXPECT_EQ (aDefault.Perform (anEdge)->Type(), ModelCheck_ProblemType::NoProblem);
    EXPECT_EQ (aDefault.Perform (BRepBuilderAPI_MakePolygon (gp_Pnt(), gp_Pnt (1e-5, 0, 0), gp_Pnt (0, 1e-5, 0), true).Wire())->Type(),
               ModelCheck_ProblemType::NoProblem);
    // Both limits are above the sizes that follow: the edge measures about 1 and the triangle's
    // box about 1.41 across, so both are reported.
    const vi::ModelCheck_SizeTool aStrict (5., 2.);
    EXPECT_EQ (aStrict.Perform (anEdge)->Type(), ModelCheck_ProblemType::Size);
    EXPECT_EQ (aStrict.Perform (BRepBuilderAPI_MakePolygon (gp_Pnt(), gp_Pnt (1, 0, 0), gp_Pnt (0, 1, 0), true).Wire())->Type(),
               ModelCheck_ProblemType::Size);
    // An edge without geometry has an empty box: actual size 0.
    TopoDS_Edge aBare;
    aBuilder.MakeEdge (aBare);
    const auto anEmpty = aStrict.Perform (aBare);
    ASSERT_EQ (anEmpty->Type(), ModelCheck_ProblemType::Size);
    EXPECT_EQ (static_cast<const velto::ModelCheck_SizeProblem&> (*anEmpty).ActualSize(), 0.);
    // The degenerated edge at a cone's apex is never too small.
    const TopoDS_Shape aCone = BRepPrimAPI_MakeCone (1., 0., 2.).Shape();
    int aDegenerated = 0;
    for (TopExp_Explorer anExp (aCone, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        if (BRep_Tool::Degenerated (TopoDS::Edge (anExp.Current()))) {
            ++aDegenerated;
            // The apex edge is collapsed to a point, and even the strict limits must accept it
            // because it is marked degenerated.
            EXPECT_EQ (aStrict.Perform (anExp.Current())->Type(), ModelCheck_ProblemType::NoProblem);
        }
    }
    // Shows that the loop did meet such an edge. The explorer may visit an edge more than once, so
    // only a lower bound is checked.
    EXPECT_GT (aDegenerated, 0);
}
