// The copy a part gets of its shape: the kernel's own copy where it keeps
// everything, a copy representation for representation where it would not.

#include <ModelAlgo_ShapeCopy.hxx>

#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_Builder.hxx>
#include <BRep_CurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_Plane.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

#include <gtest/gtest.h>

namespace {

using velto::internal::ModelAlgo_ShapeCopy;

//! The curves on surfaces that theEdge holds.
int ModelAlgo_ShapeCopyTest_Curves2d (const TopoDS_Edge& theEdge)
{
    int aCount = 0;
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (static_cast<const BRep_TEdge*> (theEdge.TShape().get())->Curves()); anIt.More();
         anIt.Next()) {
        aCount += anIt.Value()->IsCurveOnSurface() ? 1 : 0;
    }
    return aCount;
}

} // namespace

TEST (ModelAlgo_ShapeCopyTest, KernelCopyUnlessItLosesCurvesRangesOrMeshes)
{
    // A box: nothing the kernel's copy loses.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Solid();
    EXPECT_FALSE (ModelAlgo_ShapeCopy::IsLostByKernelCopy (aBox));

    // A face of another box, cut out: its edges also hold the curves on
    // the neighbouring faces' surfaces. One of its curves runs over a range
    // of its own, which the kernel's copy would give up.
    const TopoDS_Shape aSource = BRepPrimAPI_MakeBox (1., 2., 3.).Solid();
    const TopoDS_Face  aFace   = TopoDS::Face (TopExp_Explorer (aSource, TopAbs_FACE).Current());
    const TopoDS_Edge  anEdge  = TopoDS::Edge (TopExp_Explorer (aFace, TopAbs_EDGE).Current());
    double             aFirst = 0., aLast = 0.;
    BRep_Tool::Range (anEdge, aFirst, aLast);
    BRep_Builder().Range (anEdge, aFirst, aLast + 1., Standard_True);
    EXPECT_EQ (ModelAlgo_ShapeCopyTest_Curves2d (anEdge), 2);
    ASSERT_TRUE (ModelAlgo_ShapeCopy::IsLostByKernelCopy (aFace));
    const TopoDS_Shape aCopy = ModelAlgo_ShapeCopy::Copy (aFace);
    TopTools_IndexedMapOfShape anEdges;
    TopExp::MapShapes (aCopy, TopAbs_EDGE, anEdges);
    ASSERT_EQ (anEdges.Extent(), 4);
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        // The curve on the face alone, as the kernel's copy keeps it.
        EXPECT_EQ (ModelAlgo_ShapeCopyTest_Curves2d (TopoDS::Edge (anEdges (i))), 1) << i;
    }
    // Each curve keeps its range; the copy shares no geometry.
    const TopoDS_Edge aCopied    = TopoDS::Edge (TopExp_Explorer (aCopy, TopAbs_EDGE).Current());
    const TopoDS_Face aFaceCopy  = TopoDS::Face (TopExp_Explorer (aCopy, TopAbs_FACE).Current());
    double            aRange[4]  = { 0., 0., 0., 0. };
    const auto        aCurve     = BRep_Tool::Curve (aCopied, aRange[0], aRange[1]);
    const auto        aCurve2d   = BRep_Tool::CurveOnSurface (aCopied, aFaceCopy, aRange[2], aRange[3]);
    ASSERT_FALSE (aCurve.IsNull());
    ASSERT_FALSE (aCurve2d.IsNull());
    EXPECT_FALSE (aCopied.TShape() == anEdge.TShape());
    EXPECT_FALSE (aCurve == BRep_Tool::Curve (anEdge, aFirst, aLast));
    EXPECT_EQ (aRange[1], aLast);
    EXPECT_EQ (aRange[3], aLast - 1.);

    // A free edge given by its curve on a plane alone keeps it.
    TopoDS_Edge aFree;
    BRep_Builder().MakeEdge (aFree);
    BRep_Builder().UpdateEdge (aFree, new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.)), new Geom_Plane (gp_Pln()), TopLoc_Location(), 1e-7);
    BRep_Builder().Range (aFree, 0., 5.);
    ASSERT_TRUE (ModelAlgo_ShapeCopy::IsLostByKernelCopy (aFree));
    const TopoDS_Edge aFreeCopy = TopoDS::Edge (ModelAlgo_ShapeCopy::Copy (aFree));
    EXPECT_EQ (ModelAlgo_ShapeCopyTest_Curves2d (aFreeCopy), 1);
    EXPECT_TRUE (BRep_Tool::IsGeometric (aFreeCopy));
}
