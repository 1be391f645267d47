// Folded face boundaries: an edge that runs back over the edge before it
// from their common vertex before leaving it. The bug22869_Spring file of the
// file comparisons has two such folds on one face of its solid.

#include <Velto/tests/common/VeltoTest.hxx>

#include <IGESGTopo_Helper.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Face.hxx>

namespace IGESConversion_FoldTestLocal {

//! A plane face bounded by a line down the y axis to the origin, a curve
//! leaving the origin that first follows the y axis up to y = theHug
//! (within 1e-4, crossing it) and then turns right to (2, 1.5), and a line
//! back to (0, 2).
TopoDS_Face Face (double theHug)
{
    TColgp_Array1OfPnt aPoles (1, 5);
    aPoles (1) = gp_Pnt (0., 0., 0.);
    aPoles (2) = gp_Pnt (-1e-4, theHug / 2., 0.);
    aPoles (3) = gp_Pnt (1e-4, theHug, 0.);
    aPoles (4) = gp_Pnt (1., 1.5, 0.);
    aPoles (5) = gp_Pnt (2., 1.5, 0.);
    TColStd_Array1OfReal    aKnots (1, 4);
    TColStd_Array1OfInteger aMults (1, 4);
    for (int i = 1; i <= 4; ++i) {
        aKnots (i) = i - 1.;
        aMults (i) = (i == 1 || i == 4) ? 3 : 1;
    }
    const opencascade::handle<Geom_BSplineCurve> aCurve = new Geom_BSplineCurve (aPoles, aKnots, aMults, 2);
    BRepBuilderAPI_MakeWire aWire;
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 2., 0.), gp_Pnt (0., 0., 0.)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (aCurve).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (2., 1.5, 0.), gp_Pnt (0., 2., 0.)).Edge());
    return BRepBuilderAPI_MakeFace (new Geom_Plane (gp::XOY()), aWire.Wire()).Face();
}

double Area (const TopoDS_Shape& theShape)
{
    GProp_GProps anArea;
    BRepGProp::SurfaceProperties (theShape, anArea, 1e-9);
    return anArea.Mass();
}

TEST (IGESConversion_Folds, FoldIsCutOffInPlace)
{
    const TopoDS_Face aFace = Face (1.);
    ASSERT_FALSE (BRepCheck_Analyzer (aFace).IsValid());
    const double anArea = Area (aFace);
    EXPECT_EQ (velto::internal::IGESGTopo_Helper::RemoveFolds (aFace), 1);
    // The face object is kept, only its boundary changed; the area changes
    // by the strip between the fold's two sides, under 1e-4 wide.
    EXPECT_TRUE (BRepCheck_Analyzer (aFace).IsValid());
    EXPECT_NEAR (Area (aFace), anArea, 1e-4);
    int anEdges = 0;
    for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        ++anEdges;
    }
    EXPECT_EQ (anEdges, 3);
    EXPECT_EQ (velto::internal::IGESGTopo_Helper::RemoveFolds (aFace), 0);
}

TEST (IGESConversion_Folds, TurnsThatDoNotRunBackStay)
{
    // A curve that leaves the origin straight to the right: a corner, no fold.
    BRepBuilderAPI_MakeWire aWire;
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 2., 0.), gp_Pnt (0., 0., 0.)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (2., 1.5, 0.)).Edge());
    aWire.Add (BRepBuilderAPI_MakeEdge (gp_Pnt (2., 1.5, 0.), gp_Pnt (0., 2., 0.)).Edge());
    const TopoDS_Face aCorner = BRepBuilderAPI_MakeFace (new Geom_Plane (gp::XOY()), aWire.Wire()).Face();
    EXPECT_EQ (velto::internal::IGESGTopo_Helper::RemoveFolds (aCorner), 0);
    EXPECT_TRUE (BRepCheck_Analyzer (aCorner).IsValid());
    EXPECT_EQ (velto::internal::IGESGTopo_Helper::RemoveFolds (TopoDS_Shape()), 0);
}

} // namespace IGESConversion_FoldTestLocal
