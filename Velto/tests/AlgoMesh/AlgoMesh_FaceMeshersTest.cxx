#include <AlgoMeshTestTools.hxx>
#include <Velto/tests/common/VeltoTestShapes.hxx>

#include <AlgoMesh_EdgeDiscretizer.hxx>
#include <AlgoMesh_GCMesher.hxx>
#include <AlgoMesh_Polygon.hxx>
#include <AlgoMesh_RCMesher.hxx>
#include <AlgoMesh_TriangulationData.hxx>
#include <AlgoMesh_TriangulationDataHelper.hxx>
#include <ModelData_Box2d.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <boost/geometry.hpp>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRep_Builder.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <gp_Pln.hxx>
#include <Geom_Plane.hxx>

#include <gtest/gtest.h>

using velto::ModelData_Box2d;
using velto::internal::AlgoMesh_EdgeDiscretizer;
using velto::internal::AlgoMesh_EdgeKey;
using velto::internal::AlgoMesh_GCMesher;
using velto::internal::AlgoMesh_MesherParameters;
using velto::internal::AlgoMesh_Polygon;
using velto::internal::AlgoMesh_RCMesher;
using velto::internal::AlgoMesh_TriangulationData;
using velto::internal::DiscrEdgeMapType;
using velto::internal::EdgeMapType;

namespace {

TopoDS_Face AlgoMeshFaces_Of (const TopoDS_Shape& theShape, const opencascade::handle<Standard_Type>& theType)
{
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        if (BRep_Tool::Surface (TopoDS::Face (anExp.Current()))->IsKind (theType)) {
            return TopoDS::Face (anExp.Current());
        }
    }
    return TopoDS_Face();
}

//! The boundary polygon of a face sampled at 0.05 and 0.3 rad; theMap
//! holds the samples the polygon points to.
void AlgoMeshFaces_InitPolygon (const TopoDS_Face& theFace, DiscrEdgeMapType& theMap, AlgoMesh_Polygon& thePolygon)
{
    auto aParameters               = std::make_shared<AlgoMesh_MesherParameters>();
    aParameters->ChordalDeflection = 0.05;
    aParameters->AngularDeflection = 0.3;
    AlgoMesh_EdgeDiscretizer::AddDiscretization (theFace, aParameters, theMap);
    thePolygon.Init (theFace, theMap);
}

} // namespace

TEST (AlgoMesh_FaceMeshersTest, EdgeDiscretization)
{
    auto aParameters               = std::make_shared<AlgoMesh_MesherParameters>();
    aParameters->ChordalDeflection = 0.01;
    aParameters->AngularDeflection = 0.3;

    // A sphere: the seam is one entry, each pole two pcurve ends.
    const TopoDS_Face aSphere = TopoDS::Face (AlgoMeshFaces_Of (BRepPrimAPI_MakeSphere (2.).Shape(), STANDARD_TYPE (Geom_Surface)));
    DiscrEdgeMapType  aMap;
    AlgoMesh_EdgeDiscretizer::AddDiscretization (aSphere, aParameters, aMap);
    int aSeams = 0, aPoles = 0;
    for (TopExp_Explorer anExp (aSphere, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        const auto&        aList  = aMap.at (AlgoMesh_EdgeKey (anEdge));
        ASSERT_GE (aList.size(), 2u);
        EXPECT_TRUE (std::is_sorted (aList.begin(), aList.end()));
        double aF, aL;
        BRep_Tool::CurveOnSurface (anEdge, aSphere, aF, aL);
        if (BRep_Tool::Degenerated (anEdge)) {
            ++aPoles;
            EXPECT_EQ (aList.size(), 2u);
            EXPECT_DOUBLE_EQ (aList.front(), aF);
            EXPECT_DOUBLE_EQ (aList.back(), aL);
        } else {
            ++aSeams;
            EXPECT_GT (aList.size(), 5u);
        }
    }
    EXPECT_EQ (aSeams, 2) << "the seam met twice";
    EXPECT_EQ (aMap.size(), 3u) << "seam and two poles";

    // An edge shorter than its vertices' tolerance keeps only its ends.
    TopoDS_Vertex aV1 = BRepBuilderAPI_MakeVertex (gp_Pnt (0, 0, 0));
    TopoDS_Vertex aV2 = BRepBuilderAPI_MakeVertex (gp_Pnt (0.001, 0, 0));
    BRep_Builder().UpdateVertex (aV1, 0.01);
    const TopoDS_Edge anArc = BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2 (gp_Pnt (0.0005, -0.001, 0), gp_Dir (0, 0, 1)), 0.0011180), aV1, aV2).Edge();
    AlgoMesh_EdgeDiscretizer::PointVector     aPoints;
    AlgoMesh_EdgeDiscretizer::ParameterVector aParams;
    AlgoMesh_EdgeDiscretizer::ComputeDiscretizationForSingleEdge (anArc, aParameters, aPoints, aParams);
    EXPECT_EQ (aPoints.size(), aParams.size());
    EXPECT_GE (aParams.size(), 2u);
    EXPECT_EQ (AlgoMesh_EdgeDiscretizer::SampleEdge (anArc, TopoDS_Face(), *aParameters).size(), 2u);
}

TEST (AlgoMesh_FaceMeshersTest, RectangularDomainMesher)
{
    AlgoMesh_MesherParameters aParameters;
    aParameters.ChordalDeflection = 0.01;
    aParameters.AngularDeflection = 0.3;

    // A plane rectangle: one root, two triangles, every side its two corners.
    {
        const TopoDS_Face           aFace = BRepBuilderAPI_MakeFace (gp_Pln(), 0., 4., 0., 2.).Face();
        ModelData_Box2d             aBox;
        ASSERT_TRUE (velto::internal::AlgoMesh_Helper::IsRectangularDomain (aFace, aBox));
        AlgoMesh_RCMesher::SideArray aSides;
        EdgeMapType                  aNodes;
        velto::ModelData_IndexedTriangleSet aSet = AlgoMesh_RCMesher::Triangulate (aFace, aSides, aNodes, aBox, aParameters);
        EXPECT_EQ (aSet.NumberOfFaces(), 2);
        EXPECT_EQ (aSet.NumberOfVertices(), 4);
        EXPECT_EQ (aNodes.size(), 4u);
        for (const auto& anEntry : aNodes) {
            EXPECT_EQ (anEntry.second.size(), 2u);
            for (size_t aNode : anEntry.second) {
                EXPECT_GE (aNode, 1u) << "node numbers count from 1";
                EXPECT_LE (aNode, 4u);
            }
        }
        for (const auto& aSide : aSides) {
            EXPECT_EQ (aSide.second.size(), 2u);
        }
    }
    // A cylinder band alone: the seam's two occurrences are the left and the
    // right side, two entries of the node map, one edge record in both.
    {
        const TopoDS_Face aFace = AlgoMeshFaces_Of (BRepPrimAPI_MakeCylinder (2., 3.).Shape(), STANDARD_TYPE (Geom_CylindricalSurface));
        ModelData_Box2d   aBox;
        ASSERT_TRUE (velto::internal::AlgoMesh_Helper::IsRectangularDomain (aFace, aBox));
        AlgoMesh_RCMesher::SideArray aSides;
        EdgeMapType                  aNodes;
        AlgoMesh_RCMesher::Triangulate (aFace, aSides, aNodes, aBox, aParameters);
        EXPECT_EQ (aNodes.size(), 4u);
        EXPECT_EQ (aSides[2].first, aSides[3].first);
        EXPECT_GE (aSides[0].second.size(), 8u) << "the circles are cut by the deflection";
        // Meshed through the driver, the band is closed across its seam.
        const TopoDS_Shape aBand = BRepPrimAPI_MakeCylinder (2., 3.).Shape();
        const TopoDS_Face  aLone = AlgoMeshFaces_Of (aBand, STANDARD_TYPE (Geom_CylindricalSurface));
        ASSERT_TRUE (AlgoMeshTestTools::Mesh (aLone, 0.01, 0.3));
        const AlgoMeshTestTools::Report aReport = AlgoMeshTestTools::Check (aLone);
        EXPECT_EQ (aReport.EdgeMismatches, 0);
        EXPECT_LE (aReport.MaxDistance, 0.0101);
    }
}

TEST (AlgoMesh_FaceMeshersTest, BoundaryPolygon)
{
    // A plate with a hole: two rings, the outer one counter-clockwise and
    // holding the hole; a reversed face gives the same cyclic order.
    const TopoDS_Face aOuter = BRepBuilderAPI_MakeFace (gp_Pln(), 0., 10., 0., 10.).Face();
    BRepBuilderAPI_MakeFace aMaker (aOuter);
    const TopoDS_Edge aCircle = BRepBuilderAPI_MakeEdge (gp_Circ (gp_Ax2 (gp_Pnt (5, 5, 0), gp_Dir (0, 0, -1)), 2.)).Edge();
    aMaker.Add (BRepBuilderAPI_MakeWire (aCircle).Wire());
    const TopoDS_Face aFace = aMaker.Face();
    DiscrEdgeMapType  aMap;
    AlgoMesh_Polygon  aPolygon;
    AlgoMeshFaces_InitPolygon (aFace, aMap, aPolygon);
    ASSERT_EQ (aPolygon.Polygon().inners().size(), 1u);
    EXPECT_EQ (aPolygon.EdgesData().size(), 2u);
    EXPECT_GT (boost::geometry::area (aPolygon.Polygon().outer()), 0.) << "outer ring counter-clockwise";
    EXPECT_NEAR (boost::geometry::area (aPolygon.Polygon()), 100. - M_PI * 4., 0.2);
    const auto& aRing = aPolygon.Polygon().outer();
    EXPECT_TRUE (boost::geometry::equals (aRing.front(), aRing.back())) << "closed";
}

// A square plate whose wire lists its sides in some order: one that does
// not chain is put in order by the kernel's wire repair, and every order
// gives one closed counter-clockwise ring of the plate's area, its sides
// each ending where the next starts.
TEST (AlgoMesh_FaceMeshersTest, SidesListedOutOfOrderMakeOneRing)
{
    const gp_Pnt      aCorners[4] = { gp_Pnt (0, 0, 0), gp_Pnt (10, 0, 0), gp_Pnt (10, 10, 0), gp_Pnt (0, 10, 0) };
    const TopoDS_Vertex aVertices[4] = { BRepBuilderAPI_MakeVertex (aCorners[0]), BRepBuilderAPI_MakeVertex (aCorners[1]),
                                         BRepBuilderAPI_MakeVertex (aCorners[2]), BRepBuilderAPI_MakeVertex (aCorners[3]) };
    TopoDS_Edge aSides[4];
    for (int i = 0; i < 4; ++i) {
        aSides[i] = BRepBuilderAPI_MakeEdge (aVertices[i], aVertices[(i + 1) % 4]).Edge();
    }
    struct Case
    {
        const char* myName;
        int         myOrder[4];
    };
    const Case THE_CASES[] = { { "in order", { 0, 1, 2, 3 } }, { "two swapped", { 0, 2, 1, 3 } }, { "backwards", { 3, 2, 1, 0 } } };
    for (const Case& aCase : THE_CASES) {
        BRep_Builder aBuilder;
        TopoDS_Wire  aWire;
        aBuilder.MakeWire (aWire);
        for (const int anIndex : aCase.myOrder) {
            aBuilder.Add (aWire, aSides[anIndex]);
        }
        aWire.Closed (true);
        TopoDS_Face aFace;
        aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pln()), 1e-7);
        aBuilder.Add (aFace, aWire);
        DiscrEdgeMapType aMap;
        AlgoMesh_Polygon aPolygon;
        AlgoMeshFaces_InitPolygon (aFace, aMap, aPolygon);
        ASSERT_EQ (aPolygon.EdgesData().size(), 1u) << aCase.myName;
        ASSERT_EQ (aPolygon.EdgesData()[0].size(), 4u) << aCase.myName;
        EXPECT_NEAR (boost::geometry::area (aPolygon.Polygon().outer()), 100., 1e-9) << aCase.myName;
        const auto& aRing = aPolygon.Polygon().outer();
        EXPECT_TRUE (boost::geometry::equals (aRing.front(), aRing.back())) << aCase.myName << ": closed";
        const auto& anEdges = aPolygon.EdgesData()[0];
        for (size_t k = 0; k < anEdges.size(); ++k) {
            const auto& aNext = anEdges[(k + 1) % anEdges.size()];
            EXPECT_TRUE (boost::geometry::equals (anEdges[k].UVPoints.back(), aNext.UVPoints.front()))
              << aCase.myName << ": side " << k << " ends where the next starts";
        }
    }
}

// The end face of a motor housing read from a STEP file in millimetres: an
// annulus 36 m across on a plane, every boundary point on one of two circles.
// At that scale the rounding of the empty-circle test exceeded its thresholds
// and the Delaunay repair flipped four cocircular points round and round
// without end. At the fine preset (0.004 of its size, 20 degrees) and coarser
// ones the face now ends after a few flips per point, with a valid
// triangulation that covers the region between its two boundary polygons
// exactly and no triangle turned over.
TEST (AlgoMesh_FaceMeshersTest, CocircularBoundariesOfALargeFace)
{
    const TopoDS_Shape aShape = VeltoTest::FixtureShape ("AlgoMesh/plane_annulus_36m.brep");
    ASSERT_FALSE (aShape.IsNull());
    const TopoDS_Face aFace = AlgoMeshFaces_Of (aShape, STANDARD_TYPE (Geom_Plane));
    ASSERT_FALSE (aFace.IsNull());
    for (const double aDeflection : { 144., 519.2, 1800. }) {
        SCOPED_TRACE (aDeflection);
        auto aParameters               = std::make_shared<AlgoMesh_MesherParameters>();
        aParameters->ChordalDeflection = aDeflection;
        aParameters->AngularDeflection = 20. * M_PI / 180.;
        DiscrEdgeMapType aMap;
        AlgoMesh_EdgeDiscretizer::AddDiscretization (aFace, aParameters, aMap);
        EdgeMapType                aNodes;
        AlgoMesh_TriangulationData aData;
        const velto::ModelData_IndexedTriangleSet aSet = AlgoMesh_GCMesher::Triangulate (aFace, aMap, *aParameters, aNodes, aData);
        EXPECT_TRUE (velto::internal::AlgoMesh_TriangulationDataHelper::CheckValidity (aData));
        EXPECT_LE (aData.FlipsCount(), 10u * aData.PointsCount()) << "the repair's work, not its time";

        // The whole road, as the B-rep mesher takes it.
        BRepTools::Clean (aFace);
        ASSERT_TRUE (AlgoMeshTestTools::Mesh (aFace, aDeflection, aParameters->AngularDeflection));
        TopLoc_Location                                aLoc;
        const opencascade::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation (aFace, aLoc);
        ASSERT_FALSE (aTri.IsNull());
        ASSERT_TRUE (aTri->HasUVNodes());
        int aTurned = 0;
        for (int t = 1; t <= aTri->NbTriangles(); ++t) {
            int n1, n2, n3;
            aTri->Triangle (t).Get (n1, n2, n3);
            const gp_XY a = aTri->UVNode (n1).XY(), b = aTri->UVNode (n2).XY(), c = aTri->UVNode (n3).XY();
            aTurned += (b - a).Crossed (c - a) > 0. ? 0 : 1;
        }
        EXPECT_EQ (aTurned, 0);
        // The region between the polygons of the two circles, in the plane z = 9000.
        double aBoundary = 0.;
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const opencascade::handle<Poly_PolygonOnTriangulation> aPoly =
                BRep_Tool::PolygonOnTriangulation (TopoDS::Edge (anExp.Current()), aTri, aLoc);
            ASSERT_FALSE (aPoly.IsNull());
            double aRing = 0.;
            for (int k = 1; k < aPoly->NbNodes(); ++k) {
                const gp_Pnt a = aTri->Node (aPoly->Node (k)), b = aTri->Node (aPoly->Node (k + 1));
                aRing += (a.X() * b.Y() - a.Y() * b.X()) / 2.;
            }
            aBoundary += anExp.Current().Orientation() == TopAbs_REVERSED ? -aRing : aRing;
        }
        const AlgoMeshTestTools::Report aReport = AlgoMeshTestTools::Check (aFace);
        EXPECT_EQ (aReport.Inverted, 0);
        EXPECT_EQ (aReport.ZeroArea, 0);
        EXPECT_NEAR (aReport.MeshArea, std::abs (aBoundary), 1e-9 * std::abs (aBoundary));
        EXPECT_NEAR (aReport.MeshArea, M_PI * (18000. * 18000. - 16000. * 16000.), 0.02 * aReport.MeshArea);
    }
}

// A planar face whose outer wire has many short sides on a wavy outline, as
// the profile of a slab drawn point by point gives, at unit size and in
// millimetres, either way round. Its points were inserted one after the
// other along the outline, and each insertion flipped the edges of the whole
// fan built so far: some 50 flips a point at 2,000 sides, growing with the
// count. The result is the outline's own triangulation (no point added, one
// triangle fewer than the sides less one), valid, after a few flips a point.
TEST (AlgoMesh_FaceMeshersTest, ManySidedOutlineMeshesWithLocalRepair)
{
    const int aSides = 2000;
    for (const double aRadius : { 1., 1000. }) {
        for (const bool aReversed : { false, true }) {
            SCOPED_TRACE (std::to_string (aRadius) + (aReversed ? " reversed" : ""));
            BRepBuilderAPI_MakePolygon aPolygon;
            for (int i = 0; i < aSides; ++i) {
                const double anAngle = 2. * M_PI * i / aSides;
                const double r       = aRadius * (1. + 0.05 * std::sin (8. * anAngle));
                aPolygon.Add (gp_Pnt (r * std::cos (anAngle), r * std::sin (anAngle), 0.));
            }
            aPolygon.Close();
            TopoDS_Face aFace = BRepBuilderAPI_MakeFace (aPolygon.Wire(), true).Face();
            if (aReversed) {
                aFace.Reverse();
            }
            auto aParameters               = std::make_shared<AlgoMesh_MesherParameters>();
            aParameters->ChordalDeflection = 0.001 * aRadius;
            aParameters->AngularDeflection = 0.5;
            DiscrEdgeMapType aMap;
            AlgoMesh_EdgeDiscretizer::AddDiscretization (aFace, aParameters, aMap);
            EdgeMapType                               aNodes;
            AlgoMesh_TriangulationData                aData;
            const velto::ModelData_IndexedTriangleSet aSet = AlgoMesh_GCMesher::Triangulate (aFace, aMap, *aParameters, aNodes, aData);
            EXPECT_TRUE (velto::internal::AlgoMesh_TriangulationDataHelper::CheckValidity (aData));
            EXPECT_EQ (aSet.NumberOfFaces(), aSides - 2);
            EXPECT_EQ (aData.PointsCount(), static_cast<size_t> (aSides + 3)) << "the outline's points and the three of the frame";
            EXPECT_LE (aData.FlipsCount(), 10u * aData.PointsCount()) << "the repair's work, not its time";
        }
    }
}

namespace {

//! A planar face bounded by the closed polygon through thePoints.
TopoDS_Face AlgoMeshFaces_PolygonFace (const std::vector<gp_Pnt>& thePoints)
{
    BRepBuilderAPI_MakePolygon aPolygon;
    for (const gp_Pnt& aP : thePoints) {
        aPolygon.Add (aP);
    }
    aPolygon.Close();
    return BRepBuilderAPI_MakeFace (aPolygon.Wire(), true).Face();
}

//! The wavy outline of the slab profile: theSides points at radius
//! theRadius (1 + 0.05 sin 8a).
std::vector<gp_Pnt> AlgoMeshFaces_WavyOutline (int theSides, double theRadius)
{
    std::vector<gp_Pnt> aPoints;
    for (int i = 0; i < theSides; ++i) {
        const double anAngle = 2. * M_PI * i / theSides;
        const double r       = theRadius * (1. + 0.05 * std::sin (8. * anAngle));
        aPoints.emplace_back (r * std::cos (anAngle), r * std::sin (anAngle), 0.);
    }
    return aPoints;
}

//! The face mesher's triangulation of a face: its live triangles as point
//! triples (each turned to begin at its smallest index, then sorted), the
//! smallest angle among them in the plane and how many are turned over.
struct AlgoMeshFaces_Triangulation
{
    std::vector<std::array<uint32_t, 3>> Triangles;
    double                               MinAngle = M_PI;
    int                                  Turned   = 0;
    size_t                               Points   = 0;
    bool                                 Valid    = false;
};

AlgoMeshFaces_Triangulation AlgoMeshFaces_Triangulate (const TopoDS_Face& theFace, double theSize)
{
    auto aParameters               = std::make_shared<AlgoMesh_MesherParameters>();
    aParameters->ChordalDeflection = 0.001 * theSize;
    aParameters->AngularDeflection = 0.5;
    DiscrEdgeMapType aMap;
    AlgoMesh_EdgeDiscretizer::AddDiscretization (theFace, aParameters, aMap);
    EdgeMapType                 aNodes;
    AlgoMesh_TriangulationData  aData;
    AlgoMeshFaces_Triangulation aResult;
    AlgoMesh_GCMesher::Triangulate (theFace, aMap, *aParameters, aNodes, aData);
    aResult.Valid  = velto::internal::AlgoMesh_TriangulationDataHelper::CheckValidity (aData);
    aResult.Points = aData.PointsCount();
    for (uint32_t t = 1; t <= aData.TrianglesCount(); ++t) {
        const auto& aTri = aData.Triangle (t);
        if (aTri.IsDeleted()) {
            continue;
        }
        std::array<uint32_t, 3> aKey = aTri.Points;
        std::rotate (aKey.begin(), std::min_element (aKey.begin(), aKey.end()), aKey.end());
        aResult.Triangles.push_back (aKey);
        gp_XY aCorners[3];
        for (size_t k = 0; k < 3; ++k) {
            aCorners[k] = gp_XY (aData.Point (aTri.Points[k]).X(), aData.Point (aTri.Points[k]).Y());
        }
        for (size_t k = 0; k < 3; ++k) {
            const gp_XY u = aCorners[(k + 1) % 3] - aCorners[k], v = aCorners[(k + 2) % 3] - aCorners[k];
            aResult.MinAngle = std::min (aResult.MinAngle, std::atan2 (std::abs (u.Crossed (v)), u.Dot (v)));
        }
        const gp_XY &a = aCorners[0], &b = aCorners[1], &c = aCorners[2];
        aResult.Turned += (b - a).Crossed (c - a) > 0. ? 0 : 1;
    }
    std::sort (aResult.Triangles.begin(), aResult.Triangles.end());
    return aResult;
}

} // namespace

// The Delaunay repair decided its flips against absolute thresholds on
// products of coordinate differences: on a face of unit size those products
// are far below them and the repair hardly ran, while the same face in
// millimetres was repaired in full. A face and its copies scaled by 1e-3 and
// 1e3 now mesh alike: the same triangles, point for point, and the same
// smallest angle. The faces: the slab's wavy outline, and a thin curved band
// with unevenly spaced sides, whose triangles across the band turn to
// slivers unless repaired.
TEST (AlgoMesh_FaceMeshersTest, ScaledCopiesOfAFaceMeshAlike)
{
    std::vector<gp_Pnt> aBand;
    for (int i = 0; i <= 200; ++i) {
        const double a = 0.5 * M_PI * i / 200.;
        aBand.emplace_back (std::cos (a), std::sin (a), 0.);
    }
    for (int i = 150; i >= 0; --i) {
        const double a = 0.5 * M_PI * i / 150.;
        aBand.emplace_back (0.98 * std::cos (a), 0.98 * std::sin (a), 0.);
    }
    const struct
    {
        const char*         Name;
        std::vector<gp_Pnt> Points;
    } aFaces[] = { { "wavy outline", AlgoMeshFaces_WavyOutline (1000, 1.) }, { "thin band", aBand } };
    for (const auto& aFace : aFaces) {
        SCOPED_TRACE (aFace.Name);
        std::vector<AlgoMeshFaces_Triangulation> aMeshes;
        for (const double aScale : { 1e-3, 1., 1e3 }) {
            std::vector<gp_Pnt> aPoints;
            for (const gp_Pnt& aP : aFace.Points) {
                aPoints.emplace_back (aP.XYZ() * aScale);
            }
            aMeshes.push_back (AlgoMeshFaces_Triangulate (AlgoMeshFaces_PolygonFace (aPoints), aScale));
            EXPECT_TRUE (aMeshes.back().Valid) << aScale;
            EXPECT_EQ (aMeshes.back().Triangles.size(), aFace.Points.size() - 2) << aScale;
            EXPECT_EQ (aMeshes.back().Turned, 0) << aScale;
        }
        for (size_t k : { 0u, 2u }) {
            EXPECT_TRUE (aMeshes[k].Triangles == aMeshes[1].Triangles) << "scale 1e" << (k == 0 ? "-3" : "3") << " against 1";
            EXPECT_NEAR (aMeshes[k].MinAngle, aMeshes[1].MinAngle, 1e-9) << "scale 1e" << (k == 0 ? "-3" : "3") << " against 1";
        }
    }
}

// Wavy outlines whose neighbouring points lie some 6e-5 apart, as the slab's
// profile of 100,000 sides at unit size has them. With the repair idle at
// that size, the walk met long thin triangles, a side of the outline could
// not be laid in and its point was left inside the face (one triangle too
// many), or the outline did not close at all. Now every point stays on the
// outline: N - 2 triangles for N sides, none turned over.
TEST (AlgoMesh_FaceMeshersTest, CloselySpacedOutlineKeepsEveryPoint)
{
    const struct
    {
        int    Sides;
        double Radius;
    } aCases[] = { { 40000, 0.4 }, { 50000, 0.25 } };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (std::to_string (aCase.Sides) + " sides, radius " + std::to_string (aCase.Radius));
        AlgoMeshFaces_Triangulation aMesh;
        bool                        aThrown = false;
        try {
            aMesh = AlgoMeshFaces_Triangulate (AlgoMeshFaces_PolygonFace (AlgoMeshFaces_WavyOutline (aCase.Sides, aCase.Radius)), aCase.Radius);
        } catch (...) {
            aThrown = true;
        }
        EXPECT_FALSE (aThrown) << "the outline did not close";
        if (aThrown) {
            continue;
        }
        EXPECT_TRUE (aMesh.Valid);
        EXPECT_EQ (aMesh.Points, static_cast<size_t> (aCase.Sides + 3)) << "the outline's points and the three of the frame";
        EXPECT_EQ (aMesh.Triangles.size(), static_cast<size_t> (aCase.Sides - 2));
        EXPECT_EQ (aMesh.Turned, 0);
    }
}
