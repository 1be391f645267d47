// Face helpers: moving keyed pcurves to another surface, making faces, and a
// face as a triangle set; the merger on a meshed real body.

#include <AlgoTest_Shapes.hxx>

#include <Algo_Edge.hxx>
#include <Algo_Face.hxx>
#include <Algo_TriangulationMerger.hxx>
#include <BaseGTopo_Builder.hxx>
#include <BaseGTopo_CurveOnSurface.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRep_TEdge.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <GeomConvert.hxx>
#include <Poly_Triangulation.hxx>
#include <TopoDS_Iterator.hxx>

namespace Algo_FaceTest {

using velto::internal::Algo_Face;

//! The surfaces of the representations of an edge, in list order.
std::vector<const Geom_Surface*> RepresentationSurfaces (const TopoDS_Edge& theEdge)
{
    std::vector<const Geom_Surface*> aSurfaces;
    const BRep_TEdge* aTEdge = static_cast<const BRep_TEdge*> (theEdge.TShape().get());
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        if (anIt.Value()->IsCurveOnSurface()) {
            aSurfaces.push_back (anIt.Value()->Surface().get());
        }
    }
    return aSurfaces;
}

TEST (Algo_FaceTest, CopySurfaceMovesOnlyTheKeyedRepresentations)
{
    opencascade::handle<Geom_Surface> anOld = new Geom_Plane (gp::XOY());
    opencascade::handle<Geom_Surface> aNew = new Geom_Plane (gp::XOY());
    opencascade::handle<Geom_Surface> anOther = new Geom_Plane (gp::YOZ());
    const TopoDS_Edge anEdge = BRepBuilderAPI_MakeEdge (gp_Pnt (0., 0., 0.), gp_Pnt (1., 0., 0.));
    opencascade::handle<Geom2d_Curve> aLine = new Geom2d_Line (gp_Pnt2d (0., 0.), gp_Dir2d (1., 0.));
    // A kernel representation on the old surface carries no key.
    BRep_Builder().UpdateEdge (anEdge, aLine, anOld, TopLoc_Location(), 1e-7);
    velto::internal::BaseGTopo_Builder::UpdateEdge (anEdge, aLine, anOld, TopLoc_Location(), 0., 1., 7);
    velto::internal::BaseGTopo_Builder::UpdateEdge (anEdge, aLine, anOld, TopLoc_Location(), 0., 1., 8);
    velto::internal::BaseGTopo_Builder::UpdateEdge (anEdge, aLine, anOther, TopLoc_Location(), 0., 1., 7);

    EXPECT_FALSE (Algo_Face::CopySurface (anEdge, anOld, TopLoc_Location(), aNew, TopLoc_Location(), 9));
    ASSERT_TRUE (Algo_Face::CopySurface (anEdge, anOld, TopLoc_Location(), aNew, TopLoc_Location(), 7));
    const std::vector<const Geom_Surface*> aSurfaces = RepresentationSurfaces (anEdge);
    EXPECT_EQ (std::count (aSurfaces.begin(), aSurfaces.end(), aNew.get()), 1);
    EXPECT_EQ (std::count (aSurfaces.begin(), aSurfaces.end(), anOld.get()), 2); // key 8 and the kernel's
    EXPECT_EQ (std::count (aSurfaces.begin(), aSurfaces.end(), anOther.get()), 1);
    opencascade::handle<Geom2d_Curve> aMoved;
    double aFirst = 0., aLast = 0.;
    ASSERT_TRUE (velto::internal::HasPCurve (anEdge, aNew, TopLoc_Location(), 7, aMoved, aFirst, aLast));
    EXPECT_EQ (aMoved, aLine);
    EXPECT_DOUBLE_EQ (aLast, 1.);

    // Face level, under the binder's lock, with a key given as an address.
    const TopoDS_Face aFace = BRepBuilderAPI_MakeFace (gp_Pln (gp::XOY()), 0., 1., -1., 1.).Face();
    TopExp_Explorer anExp (aFace, TopAbs_EDGE);
    const TopoDS_Edge aFaceEdge = TopoDS::Edge (anExp.Current());
    int aSource = 0;
    const int64_t aKey = static_cast<int64_t> (reinterpret_cast<intptr_t> (&aSource));
    velto::internal::BaseGTopo_Builder::UpdateEdge (aFaceEdge, aLine, anOld, TopLoc_Location(), 0., 1., aKey);
    boost::intrusive_ptr<velto::internal::Base_Binder> aBinder (new velto::internal::Base_Binder());
    EXPECT_TRUE (Algo_Face::CopySurface (aFace, aBinder, boost::intrusive_ptr<Geom_Surface> (anOld.get()),
                                         boost::intrusive_ptr<Geom_Surface> (aNew.get()), &aSource));
    EXPECT_TRUE (velto::internal::HasPCurve (aFaceEdge, aNew, TopLoc_Location(), aKey, aMoved, aFirst, aLast));
    EXPECT_TRUE (aBinder->GetMutex().try_lock()); // released after each edge
    aBinder->GetMutex().unlock();
}

TEST (Algo_FaceTest, MakeFace)
{
    auto aWires = [] (const TopoDS_Face& theFace) { return Algo_Face::HasWires (theFace); };
    // A plane has no natural bounds: a face without wires.
    const TopoDS_Face aPlane = Algo_Face::MakeFace (new Geom_Plane (gp::XOY()), true);
    ASSERT_FALSE (aPlane.IsNull());
    EXPECT_FALSE (aWires (aPlane));
    const opencascade::handle<Geom_Surface> aSphere = new Geom_SphericalSurface (gp_Ax3(), 2.);
    const opencascade::handle<Geom_Surface> aBSpline = GeomConvert::SurfaceToBSplineSurface (
      new Geom_RectangularTrimmedSurface (new Geom_Plane (gp::XOY()), 0., 1., 0., 1.));
    const opencascade::handle<Geom_Surface> anOffsetTorus = new Geom_OffsetSurface (new Geom_ToroidalSurface (gp_Ax3(), 5., 1.), 0.5);
    for (const opencascade::handle<Geom_Surface>& aSurface : { aSphere, aBSpline, anOffsetTorus }) {
        SCOPED_TRACE (aSurface->DynamicType()->Name());
        const TopoDS_Face aBounded = Algo_Face::MakeFace (aSurface.get(), true);
        ASSERT_FALSE (aBounded.IsNull());
        EXPECT_TRUE (aWires (aBounded));
        EXPECT_TRUE (BRepCheck_Analyzer (aBounded).IsValid());
        EXPECT_FALSE (aWires (Algo_Face::MakeFace (aSurface.get(), false)));
    }
}

//! Distinct node positions of the faces' triangulations, placed.
size_t DistinctPositions (const TopoDS_Shape& theShape)
{
    std::vector<gp_XYZ> aPoints;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLoc;
        const opencascade::handle<Poly_Triangulation>& aTris = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        for (int i = 1; i <= aTris->NbNodes(); ++i) {
            aPoints.push_back (aTris->Node (i).Transformed (aLoc.Transformation()).XYZ());
        }
    }
    auto isLess = [] (const gp_XYZ& a, const gp_XYZ& b) {
        return a.X() != b.X() ? a.X() < b.X() : (a.Y() != b.Y() ? a.Y() < b.Y() : a.Z() < b.Z());
    };
    std::sort (aPoints.begin(), aPoints.end(), isLess);
    size_t aCount = 0;
    for (size_t i = 0; i < aPoints.size(); ++i) {
        aCount += (i == 0 || !aPoints[i].IsEqual (aPoints[i - 1], 1e-9)) ? 1 : 0;
    }
    return aCount;
}

// The meshed ball merges into one closed mesh: its node count is the number
// of distinct node positions (the sum less the shared ones), and every mesh
// edge lies in two triangles.
TEST (Algo_FaceTest, MergedBall)
{
    VELTO_REQUIRE_DATA (VeltoTest::DataPath ("brep/Ball.brep"));
    const TopoDS_Shape aBall = AlgoTest::ReadShape ("brep/Ball.brep");
    BRepMesh_IncrementalMesh (aBall, 0.5, false, 0.5);
    velto::internal::Algo_TriangulationMerger::FaceArray aFaces;
    size_t aSum = 0;
    for (TopExp_Explorer anExp (aBall, TopAbs_FACE); anExp.More(); anExp.Next()) {
        aFaces.push_back (TopoDS::Face (anExp.Current()));
        TopLoc_Location aLoc;
        aSum += static_cast<size_t> (BRep_Tool::Triangulation (aFaces.back(), aLoc)->NbNodes());
    }
    velto::internal::Algo_TriangulationMerger aMerger (aFaces);
    aMerger.Perform();
    const velto::internal::X3DGeometry3D_IndexedFaceSet& aSet = *aMerger.FaceSet();
    const size_t aDistinct = DistinctPositions (aBall);
    EXPECT_LT (aDistinct, aSum);
    EXPECT_EQ (static_cast<size_t> (aSet.NumberOfVertices()), aDistinct);
    std::map<std::pair<int, int>, int> anEdgeUses;
    for (int t = 0; t < aSet.NumberOfFaces(); ++t) {
        for (int c = 0; c < 3; ++c) {
            const int a = aSet.CoordinateIndex (t, c), b = aSet.CoordinateIndex (t, (c + 1) % 3);
            ++anEdgeUses[std::make_pair (std::min (a, b), std::max (a, b))];
        }
    }
    int aBad = 0;
    for (const auto& aUse : anEdgeUses) {
        aBad += aUse.second != 2 ? 1 : 0;
    }
    EXPECT_EQ (aBad, 0);
}

// An edge whose polygon on a later face has more nodes than on the first:
// that face keeps its own nodes along it.
TEST (Algo_FaceTest, MergerWithPolygonsOfDifferentLengths)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    TopExp_Explorer aFaceExp (aBox, TopAbs_FACE);
    const TopoDS_Face aFirst = TopoDS::Face (aFaceExp.Current());
    aFaceExp.Next();
    aFaceExp.Next();
    const TopoDS_Face aSecond = TopoDS::Face (aFaceExp.Current()); // shares an edge with the first
    BRepMesh_IncrementalMesh (aFirst, 1.);
    BRepMesh_IncrementalMesh (aSecond, 0.05); // finer: longer polygons
    velto::internal::Algo_TriangulationMerger::FaceArray aFaces;
    aFaces.push_back (aFirst);
    aFaces.push_back (aSecond);
    velto::internal::Algo_TriangulationMerger aMerger (aFaces);
    aMerger.Perform();
    const velto::internal::X3DGeometry3D_IndexedFaceSet& aSet = *aMerger.FaceSet();
    TopLoc_Location aLoc;
    const int aNodes = BRep_Tool::Triangulation (aFirst, aLoc)->NbNodes() + BRep_Tool::Triangulation (aSecond, aLoc)->NbNodes();
    // Only the two shared vertices merge.
    EXPECT_EQ (aSet.NumberOfVertices(), aNodes - 2);
    for (int t = 0; t < aSet.NumberOfFaces(); ++t) {
        const int a = aSet.CoordinateIndex (t, 0), b = aSet.CoordinateIndex (t, 1), c = aSet.CoordinateIndex (t, 2);
        EXPECT_TRUE (a != b && b != c && a != c);
    }
}

TEST (Algo_FaceTest, ConvertToTriangleSet)
{
    // A face with a mesh is neither healed nor meshed again.
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    BRepMesh_IncrementalMesh (aFace, 0.01);
    TopLoc_Location aLoc;
    const opencascade::handle<Poly_Triangulation> aMesh = BRep_Tool::Triangulation (aFace, aLoc);
    const velto::ModelData_IndexedTriangleSet aSet = Algo_Face::ConvertToTriangleSet (aFace);
    EXPECT_EQ (aSet.NumberOfVertices(), aMesh->NbNodes());
    EXPECT_EQ (aSet.NumberOfFaces(), aMesh->NbTriangles());
    EXPECT_EQ (BRep_Tool::Triangulation (aFace, aLoc), aMesh);

    // A face without one is meshed.
    const TopoDS_Face aBare = BRepBuilderAPI_MakeFace (new Geom_SphericalSurface (gp_Ax3(), 1.), 1e-7).Face();
    const velto::ModelData_IndexedTriangleSet aMeshed = Algo_Face::ConvertToTriangleSet (aBare);
    EXPECT_GT (aMeshed.NumberOfFaces(), 0);
}

} // namespace Algo_FaceTest

namespace Algo_FaceTest {

TEST (Algo_FaceTest, NaturalRestriction)
{
    // A B-spline patch bounded by its four iso edges, the flag cleared: the
    // edges decide.
    const opencascade::handle<Geom_Surface> aPatch = GeomConvert::SurfaceToBSplineSurface (
      new Geom_RectangularTrimmedSurface (new Geom_Plane (gp::XOY()), 0., 2., 0., 3.));
    TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aPatch, 1e-7).Face();
    EXPECT_TRUE (Algo_Face::IsNaturalRestriction (aFace));
    BRep_Builder().NaturalRestriction (aFace, Standard_False);
    EXPECT_TRUE (Algo_Face::IsNaturalRestriction (aFace));

    // A part of the patch: the pcurves are iso but shorter than the spans.
    TopoDS_Face aPart = BRepBuilderAPI_MakeFace (aPatch, 0.5, 1., 0.5, 1., 1e-7).Face();
    BRep_Builder().NaturalRestriction (aPart, Standard_False);
    EXPECT_FALSE (Algo_Face::IsNaturalRestriction (aPart));

    // A plane face (unbounded spans) with four edges, and faces with three and
    // five edges.
    EXPECT_FALSE (Algo_Face::IsNaturalRestriction (TopoDS::Face (TopExp_Explorer (BRepPrimAPI_MakeBox (1., 1., 1.).Shape(), TopAbs_FACE).Current())));
    for (const int aSides : { 3, 5 }) {
        BRepBuilderAPI_MakePolygon aPolygon;
        for (int i = 0; i < aSides; ++i) {
            aPolygon.Add (gp_Pnt (std::cos (2. * M_PI * i / aSides), std::sin (2. * M_PI * i / aSides), 0.));
        }
        aPolygon.Close();
        TopoDS_Face aPolygonFace = BRepBuilderAPI_MakeFace (aPolygon.Wire()).Face();
        EXPECT_FALSE (Algo_Face::IsNaturalRestriction (aPolygonFace)) << aSides;
    }
}

} // namespace Algo_FaceTest
