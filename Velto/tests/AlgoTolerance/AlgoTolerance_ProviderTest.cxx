// Stored and measured tolerances.

#include <AlgoTolerance_TestTools.hxx>
#include <AlgoTolerance_ActualToleranceProvider.hxx>
#include <AlgoTolerance_StoredToleranceProvider.hxx>
#include <VeltoTest.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>
#include <Velto/tests/common/VeltoTestShapes.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepBuilderAPI_MakeVertex.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepLib.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Plane.hxx>
#include <ShapeAnalysis_Edge.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <gtest/gtest.h>

#include <thread>
#include <vector>

namespace AlgoTolerance_ProviderTest {

using velto::internal::AlgoTolerance_ActualToleranceProvider;
using velto::internal::AlgoTolerance_StoredToleranceProvider;

TEST (AlgoTolerance_ProviderTest, StoredAnswersTheShape)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 1., 1.).Shape();
    const TopoDS_Edge anEdge = TopoDS::Edge (TopExp_Explorer (aBox, TopAbs_EDGE).Current());
    BRep_Builder().UpdateEdge (anEdge, 0.25);
    AlgoTolerance_StoredToleranceProvider aStored;
    EXPECT_EQ (aStored.Tolerance (anEdge), 0.25);
    EXPECT_EQ (aStored.Tolerance (TopExp::FirstVertex (anEdge)), BRep_Tool::Tolerance (TopExp::FirstVertex (anEdge)));
    const TopoDS_Face aFace = TopoDS::Face (TopExp_Explorer (aBox, TopAbs_FACE).Current());
    EXPECT_EQ (aStored.Tolerance (aFace), BRep_Tool::Tolerance (aFace));
}

TEST (AlgoTolerance_ProviderTest, ExactGeometryFreeEdgesAndStrayVertices)
{
    const TopoDS_Shape aBox = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
    TopoDS_Compound aCompound;
    BRep_Builder aBuilder;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, aBox);
    const TopoDS_Edge aFree = BRepBuilderAPI_MakeEdge (gp_Pnt (5., 0., 0.), gp_Pnt (6., 0., 0.));
    aBuilder.Add (aCompound, BRepBuilderAPI_MakeWire (aFree).Wire());
    const TopoDS_Vertex aStray = BRepBuilderAPI_MakeVertex (gp_Pnt (9., 9., 9.));
    aBuilder.Add (aCompound, aStray);
    BRep_Builder().UpdateEdge (TopoDS::Edge (TopExp_Explorer (aBox, TopAbs_EDGE).Current()), 0.5); // stored, not measured

    AlgoTolerance_ActualToleranceProvider aProvider (aCompound, 23);
    for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        EXPECT_DOUBLE_EQ (aProvider.Tolerance (TopoDS::Edge (anExp.Current())), 1e-7);
    }
    for (TopExp_Explorer anExp (aBox, TopAbs_FACE); anExp.More(); anExp.Next()) {
        EXPECT_DOUBLE_EQ (aProvider.Tolerance (TopoDS::Face (anExp.Current())), 1e-7);
    }
    EXPECT_DOUBLE_EQ (aProvider.Tolerance (aFree), 1e-7);
    EXPECT_DOUBLE_EQ (aProvider.Tolerance (aStray), 1e-7);
    EXPECT_DOUBLE_EQ (aProvider.Tolerance (TopExp::FirstVertex (aFree)), 1e-7);
    // Not in the shape at all.
    EXPECT_DOUBLE_EQ (aProvider.Tolerance (TopoDS::Edge (BRepBuilderAPI_MakeEdge (gp_Pnt(), gp_Pnt (1., 1., 1.)).Edge())), 1e-7);
}

//! Moves the stored pcurve of theEdge on theFace by theShift in U.
void ShiftPCurve (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, double theShift)
{
    double aFirst = 0., aLast = 0.;
    const opencascade::handle<Geom2d_Curve> aPCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, aFirst, aLast);
    aPCurve->Translate (gp_Vec2d (theShift, 0.));
}

// A cylinder's bottom circle measured against its pcurves, and its seam on
// both pcurves; then without 3D curve, the second face against the first.
TEST (AlgoTolerance_ProviderTest, MeasuredDeviations)
{
    const TopoDS_Shape aCylinder = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
    TopExp_Explorer aFaceExp (aCylinder, TopAbs_FACE);
    const TopoDS_Face aLateral = TopoDS::Face (aFaceExp.Current());
    TopoDS_Edge aSeam, aCircle;
    for (TopExp_Explorer anExp (aLateral, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        (BRep_Tool::IsClosed (anEdge, aLateral) ? aSeam : aCircle) = anEdge;
    }
    // The seam's second pcurve moved 0.001 along U: one turn of radius 1.
    double f = 0., l = 0.;
    const opencascade::handle<Geom2d_Curve> aCopy = opencascade::handle<Geom2d_Curve>::DownCast (
      BRep_Tool::CurveOnSurface (TopoDS::Edge (aSeam.Reversed()), aLateral, f, l)->Copy());
    aCopy->Translate (gp_Vec2d (0.001, 0.));
    const opencascade::handle<Geom2d_Curve> aForward = BRep_Tool::CurveOnSurface (TopoDS::Edge (aSeam.Oriented (TopAbs_FORWARD)), aLateral, f, l);
    BRep_Builder().UpdateEdge (TopoDS::Edge (aSeam.Oriented (TopAbs_FORWARD)), aForward, aCopy, aLateral, 1e-7);
    AlgoTolerance_ActualToleranceProvider aProvider (aCylinder, 23);
    EXPECT_NEAR (aProvider.Tolerance (aSeam), 0.001, 1e-6);
    // Its vertex is at least as tolerant as the seam.
    EXPECT_GE (aProvider.Tolerance (TopExp::FirstVertex (aSeam)), aProvider.Tolerance (aSeam));
    // Asked again, or reversed: the cached value.
    EXPECT_EQ (aProvider.Tolerance (TopoDS::Edge (aSeam.Reversed())), aProvider.Tolerance (aSeam));

    // No 3D curve on the circle, its pcurve on the lateral face moved 0.002
    // in U: the plane's pcurve measures the lateral one.
    const TopoDS_Shape aSecond = BRepPrimAPI_MakeCylinder (1., 2.).Shape();
    TopoDS_Face aSide;
    TopoDS_Edge aBottom;
    for (TopExp_Explorer anExp (aSecond, TopAbs_FACE); anExp.More() && aSide.IsNull(); anExp.Next()) {
        aSide = TopoDS::Face (anExp.Current());
    }
    for (TopExp_Explorer anExp (aSide, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        if (!BRep_Tool::IsClosed (TopoDS::Edge (anExp.Current()), aSide)) {
            aBottom = TopoDS::Edge (anExp.Current());
        }
    }
    ShiftPCurve (aBottom, aSide, 0.002);
    BRep_Builder().UpdateEdge (aBottom, opencascade::handle<Geom_Curve>(), 1e-7);
    AlgoTolerance_ActualToleranceProvider aNoCurve (aSecond, 23);
    EXPECT_NEAR (aNoCurve.Tolerance (aBottom), 0.002, 1e-6);
    // With only the lateral face there is nothing to measure against.
    AlgoTolerance_ActualToleranceProvider aOneFace (aSide, 23);
    EXPECT_DOUBLE_EQ (aOneFace.Tolerance (aBottom), 1e-7);
}

// A box corner moved 0.003 off where its three edges end, the edges given
// by their face-side curves alone: only those curves' ends measure the
// vertex, whether the vertex or its edges are asked first; the edges
// themselves stay exact.
TEST (AlgoTolerance_ProviderTest, VertexAgainstTheEndsOfItsFaceCurves)
{
    for (const bool isVertexFirst : { true, false }) {
        SCOPED_TRACE (isVertexFirst);
        const TopoDS_Shape   aBox    = BRepPrimAPI_MakeBox (1., 2., 3.).Shape();
        const TopoDS_Vertex  aCorner = TopoDS::Vertex (TopExp_Explorer (aBox, TopAbs_VERTEX).Current());
        const gp_Pnt         aPoint  = BRep_Tool::Pnt (aCorner);
        std::vector<TopoDS_Edge> anEdges;
        TopTools_IndexedMapOfShape aTaken;
        for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            const int aKnown = aTaken.Extent();
            if ((TopExp::FirstVertex (anEdge).IsSame (aCorner) || TopExp::LastVertex (anEdge).IsSame (aCorner)) && aTaken.Add (anEdge) > aKnown) {
                anEdges.push_back (anEdge);
                BRep_Builder().UpdateEdge (anEdge, opencascade::handle<Geom_Curve>(), 1e-7);
            }
        }
        ASSERT_EQ (3u, anEdges.size());
        BRep_Builder().UpdateVertex (aCorner, aPoint.Translated (gp_Vec (0., 0., 0.003)), 1e-7);
        AlgoTolerance_ActualToleranceProvider aProvider (aBox, 23);
        if (isVertexFirst) {
            EXPECT_NEAR (aProvider.Tolerance (aCorner), 0.003, 1e-9);
        }
        for (const TopoDS_Edge& anEdge : anEdges) {
            EXPECT_LT (aProvider.Tolerance (anEdge), 1e-6);
        }
        EXPECT_NEAR (aProvider.Tolerance (aCorner), 0.003, 1e-9);
    }
}

// A mesh's triangle: lines on a plane that keep no face-side curves, one
// corner lifted off the plane by each of a range of heights around the
// least tolerance (the plane placed by the face's location or by its own
// position). Every edge and vertex is measured as on a copy whose edges
// keep the curves the kernel would project for them.
TEST (AlgoTolerance_ProviderTest, TriangleOnAPlaneAsWithItsCurvesKept)
{
    for (const bool isLocated : { false, true }) {
        for (const double aLift : { 0., 1e-9, 2e-8, 2.6e-8, 5e-8, 1e-7, 3e-7, 3e-6 }) {
            SCOPED_TRACE (testing::Message() << "located " << isLocated << ", lift " << aLift);
            const AlgoTolerance_TestTools::LiftedTriangle aTriangle = AlgoTolerance_TestTools::MakeLiftedTriangle (isLocated, aLift);
            ASSERT_FALSE (aTriangle.myBare.IsNull() || aTriangle.myKept.IsNull());
            const TopoDS_Face& aFace = aTriangle.myBare;
            const TopoDS_Face& aKept = aTriangle.myKept;
            AlgoTolerance_ActualToleranceProvider aBare (aFace, 23), aWithCurves (aKept, 23);
            for (const TopAbs_ShapeEnum aType : { TopAbs_EDGE, TopAbs_VERTEX }) {
                TopTools_IndexedMapOfShape aBareShapes, aKeptShapes;
                TopExp::MapShapes (aFace, aType, aBareShapes);
                TopExp::MapShapes (aKept, aType, aKeptShapes);
                ASSERT_EQ (aBareShapes.Extent(), aKeptShapes.Extent());
                for (int i = 1; i <= aBareShapes.Extent(); ++i) {
                    const double aBareTolerance = aType == TopAbs_EDGE ? aBare.Tolerance (TopoDS::Edge (aBareShapes (i)))
                                                                       : aBare.Tolerance (TopoDS::Vertex (aBareShapes (i)));
                    const double aKeptTolerance = aType == TopAbs_EDGE ? aWithCurves.Tolerance (TopoDS::Edge (aKeptShapes (i)))
                                                                       : aWithCurves.Tolerance (TopoDS::Vertex (aKeptShapes (i)));
                    EXPECT_EQ (aBareTolerance, aKeptTolerance) << "shape " << i;
                }
            }
            if (aLift > 1e-6) {
                // The lifted corner's edges leave the plane: they are measured.
                double aLargest = 0.;
                for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                    aLargest = std::max (aLargest, aBare.Tolerance (TopoDS::Edge (anExp.Current())));
                }
                EXPECT_NEAR (aLargest, aLift, 1e-9);
            }
        }
    }
}

// On a real body: the edge tolerances agree with the kernel's deviation of
// same-parameter edges, the vertices cover their edges, and eight threads
// asking at once get the answers one thread gets.
TEST (AlgoTolerance_ProviderTest, BottleAgainstTheKernelAndFromEightThreads)
{
    const std::string aPath = VeltoTest::DataPath ("brep/bottle.brep");
    VELTO_REQUIRE_DATA (aPath);
    TopoDS_Shape aBottle;
    BRep_Builder aBuilder;
    BRepTools::Read (aBottle, aPath.c_str(), aBuilder);
    TopTools_IndexedMapOfShape anEdges, aVertices;
    TopExp::MapShapes (aBottle, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (aBottle, TopAbs_VERTEX, aVertices);

    AlgoTolerance_ActualToleranceProvider aSequential (aBottle, 23);
    std::vector<double> anEdgeTolerances, aVertexTolerances;
    ShapeAnalysis_Edge anAnalysis;
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        anEdgeTolerances.push_back (aSequential.Tolerance (anEdge));
        double aDeviation = 0.;
        if (BRep_Tool::SameParameter (anEdge) && !BRep_Tool::Degenerated (anEdge)
            && anAnalysis.CheckSameParameter (anEdge, aDeviation, 23)) {
            EXPECT_NEAR (anEdgeTolerances.back(), std::max (aDeviation, 1e-7), 1e-9) << "edge " << i;
        }
    }
    for (int i = 1; i <= aVertices.Extent(); ++i) {
        aVertexTolerances.push_back (aSequential.Tolerance (TopoDS::Vertex (aVertices (i))));
    }
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        TopoDS_Vertex aV1, aV2;
        TopExp::Vertices (TopoDS::Edge (anEdges (i)), aV1, aV2);
        for (const TopoDS_Vertex& aV : { aV1, aV2 }) {
            if (!aV.IsNull()) {
                EXPECT_GE (aVertexTolerances[static_cast<size_t> (aVertices.FindIndex (aV) - 1)], anEdgeTolerances[static_cast<size_t> (i - 1)]);
            }
        }
    }

    AlgoTolerance_ActualToleranceProvider aShared (aBottle, 23);
    std::vector<std::thread> aThreads;
    std::vector<std::vector<double>> anAnswers (8);
    for (int t = 0; t < 8; ++t) {
        aThreads.emplace_back ([&, t] {
            // every thread everything, starting at a different place
            const int aCount = anEdges.Extent() + aVertices.Extent();
            anAnswers[static_cast<size_t> (t)].assign (static_cast<size_t> (aCount), 0.);
            for (int k = 0; k < aCount; ++k) {
                const int i = (k + t * 37) % aCount;
                anAnswers[static_cast<size_t> (t)][static_cast<size_t> (i)] =
                  i < anEdges.Extent() ? aShared.Tolerance (TopoDS::Edge (anEdges (i + 1)))
                                       : aShared.Tolerance (TopoDS::Vertex (aVertices (i - anEdges.Extent() + 1)));
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    std::vector<double> anExpected = anEdgeTolerances;
    anExpected.insert (anExpected.end(), aVertexTolerances.begin(), aVertexTolerances.end());
    for (const std::vector<double>& anAnswer : anAnswers) {
        EXPECT_TRUE (anAnswer == anExpected);
    }
}

// A face of OCCT's test file OCC25712_comp16.brep (OCCT test data, LGPL-2.1
// with the OCCT exception), its edges' 3D curves on its surface but their
// face-side curves astray: the seam's both curves leave the seam for the
// surface's corners across the face (44 mm off its edge at the same
// parameter, 0.86 mm at most from its nearest point), the closed edge's curve
// turns back short of its end. The nearest point of a face-side curve from a
// point of the edge was searched from the point at the same parameter, and
// found a farther extremum there: 44.77 mm and 50.34 mm, above every distance
// OCCT finds. Each edge's and vertex's tolerance is checked against OCCT's
// projection of the edge's points onto its face-side curves.
TEST (AlgoTolerance_ProviderTest, FaceSideCurvesAstrayMeasuredByTheirNearestPoints)
{
    const TopoDS_Shape aFace = VeltoTest::FixtureShape ("AlgoTolerance/occ25712_comp16_face15.brep");
    ASSERT_FALSE (aFace.IsNull());
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndAncestors (aFace, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    ASSERT_EQ (anEdgeFaces.Extent(), 3);
    const TopoDS_Face& aKernelFace = TopoDS::Face (aFace);
    AlgoTolerance_ActualToleranceProvider aProvider (aFace, 51); // the XT writer's count
    std::vector<std::pair<TopoDS_Vertex, double>> aVertexBounds;
    for (int i = 1; i <= anEdgeFaces.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeFaces.FindKey (i));
        const double anOcct = VeltoTest::FaceSideDeviation (anEdge, aKernelFace);
        const double anOurs = aProvider.Tolerance (anEdge);
        SCOPED_TRACE (testing::Message() << "edge " << i << ": OCCT " << anOcct << ", ours " << anOurs);
        // Never above; the astray curves found, though 51 points may pass
        // a narrow peak by (the boundary edge's 0.6 um are found as 0.2).
        EXPECT_LE (anOurs, anOcct + 1e-7);
        if (anOcct > 0.1) {
            EXPECT_GE (anOurs, 0.5 * anOcct);
        }
        for (const TopoDS_Vertex& aVertex : { TopExp::FirstVertex (anEdge), TopExp::LastVertex (anEdge) }) {
            aVertexBounds.emplace_back (aVertex, anOcct);
        }
    }
    // A vertex: the edges through it, its point on their ends.
    for (TopExp_Explorer anExp (aFace, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        const TopoDS_Vertex& aVertex = TopoDS::Vertex (anExp.Current());
        double aBound = 0.;
        for (const std::pair<TopoDS_Vertex, double>& aPair : aVertexBounds) {
            aBound = aPair.first.IsSame (aVertex) ? std::max (aBound, aPair.second) : aBound;
        }
        EXPECT_LE (aProvider.Tolerance (aVertex), aBound + 1e-6);
    }
}

} // namespace AlgoTolerance_ProviderTest
