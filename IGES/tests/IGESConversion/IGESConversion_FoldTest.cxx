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
#include <BRep_TEdge.hxx>
#include <BRep_TVertex.hxx>
#include <BRep_Tool.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_Plane.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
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

//! Every edge and vertex of theShape as wide as healing might have left them.
void Widen (const TopoDS_Shape& theShape, double theEdges, double theVertices)
{
    for (TopExp_Explorer anExp (theShape, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        static_cast<BRep_TEdge*> (anExp.Current().TShape().get())->Tolerance (theEdges);
    }
    for (TopExp_Explorer anExp (theShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        static_cast<BRep_TVertex*> (anExp.Current().TShape().get())->Tolerance (theVertices);
    }
}

// Once the edges have come down, each vertex comes down to what its edges'
// ends need, except where the face would then be invalid: here a curve that
// crosses the line before it 0.0075 from their common vertex, within only
// that vertex's tolerance.
TEST (IGESConversion_Folds, VerticesComeDownAsFarAsTheFaceStaysValid)
{
    const TopoDS_Face aCut = Face (1.);
    ASSERT_EQ (velto::internal::IGESGTopo_Helper::RemoveFolds (aCut), 1);
    Widen (aCut, 0.08, 0.08);
    const TopoDS_Face aCrossing = Face (0.01);
    Widen (aCrossing, 1e-7, 0.05);
    ASSERT_TRUE (BRepCheck_Analyzer (aCrossing).IsValid());
    for (const TopoDS_Face& aFace : { aCut, aCrossing }) {
        EXPECT_GT (velto::internal::IGESGTopo_Helper::SettleTolerances (aFace), 0);
        EXPECT_TRUE (BRepCheck_Analyzer (aFace).IsValid());
        TopTools_IndexedMapOfShape aVertices;
        TopExp::MapShapes (aFace, TopAbs_VERTEX, aVertices);
        for (int i = 1; i <= aVertices.Extent(); ++i) {
            const TopoDS_Vertex& aVertex = TopoDS::Vertex (aVertices (i));
            const bool isCrossing = aFace.IsSame (aCrossing) && BRep_Tool::Pnt (aVertex).Distance (gp::Origin()) < 1e-9;
            SCOPED_TRACE (aFace.IsSame (aCut) ? "fold cut off" : (isCrossing ? "crossing vertex" : "other vertex"));
            if (isCrossing) {
                EXPECT_EQ (BRep_Tool::Tolerance (aVertex), 0.05);
            } else {
                EXPECT_LT (BRep_Tool::Tolerance (aVertex), 1e-4);
            }
        }
    }
}

} // namespace IGESConversion_FoldTestLocal
