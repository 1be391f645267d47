// The healing on damaged real shapes: pcurves removed, ranges and
// tolerances disturbed at random (seeded). Nothing may crash; the kernel's
// own failures may pass through. Meant for the sanitizer builds too: the
// number of rounds comes from ALGO_TEST_RANDOM_ROUNDS (default 12).

#include <AlgoTest_Shapes.hxx>

#include <Algo_FixShape.hxx>

#include <BRep_Builder.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Standard_Failure.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <tbb/task_arena.h>

#include <cstdlib>
#include <random>

namespace Algo_FixShapeRandomTest {

//! A copy of the shape damaged by theRandom.
TopoDS_Shape Damaged (const TopoDS_Shape& theShape, std::mt19937& theRandom)
{
    // The damage goes to a deep copy, because the caller draws the same source shape again in
    // later rounds and it must stay as read.
    const TopoDS_Shape aCopy = BRepBuilderAPI_Copy (theShape, Standard_True, Standard_False).Shape();
    std::uniform_real_distribution<double> aUnit (0., 1.);
    BRep_Builder aBuilder;
    // Drawn once per copy, these are the odds for each item below: up to 1 for losing a pcurve, up
    // to 0.3 for the rest, so some copies stay nearly whole.
    const double aRemove = aUnit (theRandom), aShift = aUnit (theRandom) * 0.3, aLoose = aUnit (theRandom) * 0.3;
    for (TopExp_Explorer aFaceExp (aCopy, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        TopLoc_Location aLoc;
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace, aLoc);
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            // An edge shared by two faces is drawn once for each, so it can lose its pcurve on one
            // and keep it on the other.
            if (aUnit (theRandom) < aRemove && !BRep_Tool::Degenerated (anEdge)) {
                // A null curve makes the builder drop the edge's pcurve on this surface and
                // location.
                aBuilder.UpdateEdge (anEdge, opencascade::handle<Geom2d_Curve>(), aSurface, aLoc, BRep_Tool::Tolerance (anEdge));
            }
        }
    }
    // The maps hold a shared edge or vertex once, so each is disturbed at most once.
    TopTools_IndexedMapOfShape anEdges, aVertices;
    TopExp::MapShapes (aCopy, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (aCopy, TopAbs_VERTEX, aVertices);
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        if (aUnit (theRandom) < aShift) {
            double aFirst = 0., aLast = 0.;
            BRep_Tool::Range (anEdge, aFirst, aLast);
            // Each end moves by at most a tenth of this length: a range of 0 to 10 starts within
            // -1 to 1 and ends within 9 to 11.
            const double aLength = aLast - aFirst;
            // The 3D range only, or every range (same-range kept or not).
            aBuilder.Range (anEdge, aFirst + aLength * (aUnit (theRandom) - 0.5) * 0.2,
                            aLast + aLength * (aUnit (theRandom) - 0.5) * 0.2, aUnit (theRandom) < 0.5);
            // The flags are drawn without regard to the ranges, so they may claim an agreement
            // that no longer holds.
            aBuilder.SameRange (anEdge, aUnit (theRandom) < 0.5);
            aBuilder.SameParameter (anEdge, aUnit (theRandom) < 0.5);
        }
        if (aUnit (theRandom) < aLoose) {
            // Set on the TShape because the builder only ever raises a tolerance; values run from
            // 1e-9 to 0.1, a draw of 0.5 giving 1e-5.
            static_cast<BRep_TEdge*> (anEdge.TShape().get())->Tolerance (std::pow (10., -9. + 8. * aUnit (theRandom)));
        }
    }
    for (int i = 1; i <= aVertices.Extent(); ++i) {
        if (aUnit (theRandom) < aLoose) {
            // Here the builder keeps the larger value, so a draw below the vertex's tolerance
            // changes nothing.
            aBuilder.UpdateVertex (TopoDS::Vertex (aVertices (i)), std::pow (10., -9. + 8. * aUnit (theRandom)));
        }
    }
    return aCopy;
}

TEST (Algo_FixShapeRandomTest, DamagedShapesDoNotCrash)
{
    const char* aRoundsText = std::getenv ("ALGO_TEST_RANDOM_ROUNDS");
    // Text that is no number reads as 0 and still gives one round.
    const int aRounds = aRoundsText ? std::max (1, std::atoi (aRoundsText)) : 12;
    std::vector<TopoDS_Shape> aShapes;
    for (const char* aFile : { "brep/bottle.brep", "brep/Ball.brep", "brep/wedge_ok.brep", "brep/face1.brep" }) {
        const TopoDS_Shape aShape = AlgoTest::ReadShape (aFile);
        if (!aShape.IsNull()) {
            aShapes.push_back (aShape);
        }
    }
    if (aShapes.empty()) {
        GTEST_SKIP() << "no test data";
    }
    // One generator serves all rounds, so repeating a late round means running those before it.
    std::mt19937 aRandom (20240519);
    int aHealed = 0, aFailures = 0;
    for (int aRound = 0; aRound < aRounds; ++aRound) {
        const TopoDS_Shape& aShape = aShapes[static_cast<size_t> (aRound) % aShapes.size()];
        const TopoDS_Shape aDamaged = Damaged (aShape, aRandom);
        const double aTolerance = std::pow (10., -9. + 7. * std::uniform_real_distribution<double> (0., 1.) (aRandom));
        const int aThreads = 1 + aRound % 4;
        try {
            TopoDS_Shape aResult;
            // An exception thrown inside the arena is rethrown here, where the catch below sees
            // it.
            tbb::task_arena (aThreads).execute ([&] { aResult = velto::internal::FixShape (aDamaged, aTolerance); });
            aHealed += aResult.IsNull() ? 0 : 1;
        } catch (const Standard_Failure&) {
            ++aFailures; // the kernel's failures pass through by design
        }
    }
    // A null result without an exception is counted in neither and fails here.
    EXPECT_EQ (aHealed + aFailures, aRounds);
    EXPECT_GT (aHealed, 0);
}

} // namespace Algo_FixShapeRandomTest
