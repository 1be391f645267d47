/*
 * Checks the tolerance tool on boxes damaged on purpose, first at a vertex and then at an edge's
 * curve on its face. The expected values come from the kernel's own checks, ShapeAnalysis_Edge and
 * BRepLib_CheckCurveOnSurface, run on the same damaged shape. Shapes are edited in place, so the
 * checks on the sound box must come before the first edit, and the edge part starts from a new
 * box.
 */
#include <ModelCheck_ToleranceProblem.hxx>
#include <ModelCheck_ToleranceTool.hxx>

#include <BRepLib_CheckCurveOnSurface.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TopExp.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec2d.hxx>

#include <gtest/gtest.h>

namespace vi = velto::internal;
using velto::ModelCheck_ProblemType;

TEST (ModelCheck_ToleranceTest, VerticesAndEdgesInContext)
{
    const TopoDS_Shape aBox   = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    // Each TopoDS_Iterator takes the first direct child, stepping from solid to shell, face, wire
    // and edge. Each shape is therefore a true ancestor of the next.
    const TopoDS_Shape aShell = TopoDS_Iterator (aBox).Value();
    const TopoDS_Face  aFace  = TopoDS::Face (TopoDS_Iterator (aShell).Value());
    const TopoDS_Wire  aWire  = TopoDS::Wire (TopoDS_Iterator (aFace).Value());
    const TopoDS_Edge  anEdge = TopoDS::Edge (TopoDS_Iterator (aWire).Value());
    // Ancestors are listed from the outermost shape inwards, ending with the direct parent of the
    // shape under test.
    const vi::ModelCheck_BaseTool::AncestorList anEdgeContext {aBox, aShell, aFace, aWire};
    const vi::ModelCheck_BaseTool::AncestorList aVertexContext {aBox, aShell, aFace, aWire, anEdge};
    TopoDS_Vertex aFirst, aLast;
    TopExp::Vertices (anEdge, aFirst, aLast);

    const vi::ModelCheck_ToleranceTool aTool (-1., 21, false);
    // A sound box: nothing; out of context: nothing.
    EXPECT_EQ (aTool.Perform (aFirst, aVertexContext)->Type(), ModelCheck_ProblemType::NoProblem);
    EXPECT_EQ (aTool.Perform (aFirst)->Type(), ModelCheck_ProblemType::NoProblem);
    // A list that lacks the face gives no problem, just like having no list; the edge is tested
    // the same way below.
    EXPECT_EQ (aTool.Perform (aFirst, vi::ModelCheck_BaseTool::AncestorList {aBox, aWire})->Type(), ModelCheck_ProblemType::NoProblem);
    EXPECT_EQ (aTool.Perform (anEdge, anEdgeContext)->Type(), ModelCheck_ProblemType::NoProblem);
    EXPECT_EQ (aTool.Perform (anEdge, vi::ModelCheck_BaseTool::AncestorList {aWire})->Type(), ModelCheck_ProblemType::NoProblem);

    // The vertex moved 1e-3 with tolerance 1e-7: the kernel's required tolerance.
    BRep_Builder aBuilder;
    // The vertex is shared, so this changes the point seen through the edge, the face and the box
    // alike, and the lists built above need no rebuilding.
    aBuilder.UpdateVertex (aFirst, BRep_Tool::Pnt (aFirst).Translated (gp_Vec (0., 0., 1e-3)), 1e-7);
    double aToler1 = 0., aToler2 = 0.;
    ShapeAnalysis_Edge anAnalysis;
    anAnalysis.CheckVertexTolerance (anEdge, aFace, aToler1, aToler2);
    // The analysis gives one tolerance for each end, in the order of the oriented edge, whereas
    // TopExp::Vertices ignored orientation when it filled aFirst. For a reversed edge aFirst is
    // the far end, and its value is aToler2.
    const double aRequired = anAnalysis.FirstVertex (anEdge).IsSame (aFirst) ? aToler1 : aToler2;
    const auto aVertexProblem = aTool.Perform (aFirst, aVertexContext);
    ASSERT_EQ (aVertexProblem->Type(), ModelCheck_ProblemType::Tolerance);
    const auto& aVertex = static_cast<const velto::ModelCheck_VertexToleranceProblem&> (*aVertexProblem);
    EXPECT_EQ (aVertex.SubType(), ModelCheck_ProblemType::VertexTolerance);
    EXPECT_DOUBLE_EQ (aVertex.ReqTolerance(), aRequired);
    EXPECT_DOUBLE_EQ (aVertex.StoredTolerance(), 1e-7);
    // Shows that the kernel's figure does reflect the 1e-3 shift, so that the equality above is
    // not met by two tiny numbers.
    EXPECT_GT (aRequired, 9e-4);
    // A threshold above the requirement covers it; zero is taken as given.
    EXPECT_EQ (vi::ModelCheck_ToleranceTool (2e-3, 21, false).Perform (aFirst, aVertexContext)->Type(), ModelCheck_ProblemType::NoProblem);
    EXPECT_EQ (vi::ModelCheck_ToleranceTool (0., 21, false).Perform (aFirst, aVertexContext)->Type(), ModelCheck_ProblemType::Tolerance);

    // The pcurve moved off its edge (on a fresh box): one segment over the
    // edge, its distance against the kernel's curve-on-surface check.
    const TopoDS_Shape aBox2   = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    const TopoDS_Shape aShell2 = TopoDS_Iterator (aBox2).Value();
    const TopoDS_Face  aFace2  = TopoDS::Face (TopoDS_Iterator (aShell2).Value());
    const TopoDS_Wire  aWire2  = TopoDS::Wire (TopoDS_Iterator (aFace2).Value());
    const TopoDS_Edge  anEdge2 = TopoDS::Edge (TopoDS_Iterator (aWire2).Value());
    double aF = 0., aL = 0.;
    const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (anEdge2, aFace2, aF, aL);
    ASSERT_FALSE (aPCurve.IsNull());
    // Across the edge, so that the distance at equal parameters is the distance between the curves.
    gp_Pnt2d aMid;
    gp_Vec2d aTangent;
    aPCurve->D1 ((aF + aL) / 2., aMid, aTangent);
    // Turns the tangent (x, y) into (-y, x), a right angle, and scales it to 0.01. The box face is
    // a plane, where parameters are lengths, so the curve ends up 0.01 away in space too.
    const gp_Vec2d anAcross = gp_Vec2d (-aTangent.Y(), aTangent.X()).Normalized() * 0.01;
    // Translated works on a copy and returns the general geometry type, hence the downcast. The
    // curve stored in the edge stays as it was until UpdateEdge.
    const opencascade::handle<Geom2d_Curve> aMoved = opencascade::handle<Geom2d_Curve>::DownCast (aPCurve->Translated (anAcross));
    aBuilder.UpdateEdge (anEdge2, aMoved, aFace2, BRep_Tool::Tolerance (anEdge2));
    // Gives the new pcurve the range of the old one, so that equal parameters still stand for
    // matching points along the edge.
    aBuilder.Range (anEdge2, aFace2, aF, aL);
    const auto anEdgeProblem = aTool.Perform (anEdge2, vi::ModelCheck_BaseTool::AncestorList {aBox2, aShell2, aFace2, aWire2});
    ASSERT_EQ (anEdgeProblem->Type(), ModelCheck_ProblemType::Tolerance);
    const auto& anEdgeTol = static_cast<const velto::ModelCheck_EdgeToleranceProblem&> (*anEdgeProblem);
    EXPECT_EQ (anEdgeTol.SubType(), ModelCheck_ProblemType::EdgeTolerance);
    EXPECT_TRUE (anEdgeTol.Face().IsSame (aFace2));
    ASSERT_EQ (anEdgeTol.Segments().size(), 1u);
    BRepLib_CheckCurveOnSurface aChecker (anEdge2, aFace2);
    aChecker.Perform();
    ASSERT_TRUE (aChecker.IsDone());
    EXPECT_LE (anEdgeTol.Segments()[0].Distance(), aChecker.MaxDistance() + 1e-12);
    // The distance may fall short of the kernel's maximum by a tenth but may not exceed it beyond
    // rounding. With a shift of 0.01 that allows about 0.009 to 0.01.
    EXPECT_GE (anEdgeTol.Segments()[0].Distance(), 0.9 * aChecker.MaxDistance());
}
