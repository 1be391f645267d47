#include <ModelProjector_BRepProjectionGenerator.hxx>

#include "ProjectorTestTools.hxx"

#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <STEPControl_Reader.hxx>
#include <VeltoTest.hxx>
#include <TopoDS_Compound.hxx>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::internal;
using namespace ProjectorTest;

namespace {

struct ExactDrawing
{
    std::vector<opencascade::handle<Geom2d_Curve>> myVisible;
    double                                         myVisibleLength = 0.0;
    double                                         myHiddenLength  = 0.0;
};

ExactDrawing Project (ModelProjector_BRepProjectionGenerator& theGenerator, const ModelData_Plane& thePlane)
{
    theGenerator.Perform (thePlane);
    ExactDrawing aResult;
    aResult.myVisible       = Curves (theGenerator.GenerateProjectedModel());
    aResult.myVisibleLength = TotalLength (aResult.myVisible);
    const ModelProjector_ProjectionGeneratorCollection& aCollection = theGenerator.GetPrjGenCollection();
    for (size_t i = 0; i < aCollection.NumOfPrjCurves(); ++i) {
        if (aCollection.GetVisibilityStatus (i) == ModelProjector_Curve::Hidden) {
            aResult.myHiddenLength += Length (aCollection.Curve2dPrj (i));
        }
    }
    return aResult;
}

ExactDrawing Project (const TopoDS_Shape& theShape, const ModelData_Plane& thePlane, bool theImplicit = false)
{
    ModelProjector_BRepProjectionGenerator aGenerator;
    ModelAlgo_ProjectionGeneratorParameters aParameters;
    aParameters.SetProcessImplicitIntersections (theImplicit);
    aGenerator.SetParameters (aParameters);
    aGenerator.LoadModel (theShape);
    return Project (aGenerator, thePlane);
}

TopoDS_Shape FilletedBox()
{
    const TopoDS_Shape       aBox = BRepPrimAPI_MakeBox (10, 20, 30).Shape();
    BRepFilletAPI_MakeFillet aFillet (aBox);
    for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aFillet.Add (2.0, TopoDS::Edge (anExp.Current()));
    }
    return aFillet.Shape();
}

} // namespace

TEST (ModelProjector_Exact, HandCases)
{
    // A box seen along an axis is a square; its far edges are hidden.
    const ExactDrawing aBox = Project (BRepPrimAPI_MakeBox (7, 7, 7).Shape(), PlaneOf (gp::DZ()));
    EXPECT_EQ (aBox.myVisible.size(), 4u);
    EXPECT_NEAR (aBox.myVisibleLength, 28.0, 1e-9);

    // A cylinder seen from the side: two silhouettes and the two near halves
    // of its circles; the seam lies behind.
    const ExactDrawing aCylinder = Project (BRepPrimAPI_MakeCylinder (5, 20).Shape(), PlaneOf (gp::DX()));
    EXPECT_NEAR (aCylinder.myVisibleLength, 2 * 20.0 + 2 * 10.0, 1e-6);

    // A box with all edges rounded (10 x 20 x 30, radius 2) seen along Z:
    // the flat top's rim, the rounds' outer edges, and per corner two
    // straight blend edges and a quarter circle. The silhouettes of the
    // rounds run along their edges and are drawn once (the kernel's drawing
    // has the corner quarter circles twice).
    const ExactDrawing aRounded = Project (FilletedBox(), PlaneOf (gp::DZ()));
    EXPECT_NEAR (aRounded.myVisibleLength, 44.0 + 44.0 + 4 * (2.0 + 2.0 + M_PI), 1e-3);
    EXPECT_NEAR (aRounded.myHiddenLength, aRounded.myVisibleLength, 1e-3);

    // Two boxes that pass through each other: with implicit intersections the
    // lines where their faces cross are drawn too.
    BRep_Builder    aBuilder;
    TopoDS_Compound aPair;
    aBuilder.MakeCompound (aPair);
    aBuilder.Add (aPair, BRepPrimAPI_MakeBox (10, 10, 10).Shape());
    aBuilder.Add (aPair, BRepPrimAPI_MakeBox (gp_Pnt (5, 5, 5), 10, 10, 10).Shape());
    const ModelData_Plane aView    = PlaneOf (gp_Dir (1, 2, 3));
    const ExactDrawing    aSection = Project (aPair, aView, true);
    // The fused solid draws the same lines: its edges are the section lines.
    const OracleDrawing anOracle = ExactOracle (BRepAlgoAPI_Fuse (BRepPrimAPI_MakeBox (10, 10, 10).Shape(),
                                                                  BRepPrimAPI_MakeBox (gp_Pnt (5, 5, 5), 10, 10, 10).Shape()).Shape(),
                                                aView);
    EXPECT_NEAR (aSection.myVisibleLength, anOracle.myVisibleLength, 0.01 * anOracle.myVisibleLength);
}

TEST (ModelProjector_Exact, AgreesWithTheKernelHiddenLineRemoval)
{
    struct Case
    {
        const char*  myName;
        TopoDS_Shape myShape;
        std::vector<gp_Dir> myViews;
        bool                myCompareCurves;
    };
    const gp_Dir anAxis (0, 0, 1), anOblique (1, 0.2, 0.1), anIso (1, 1, 1);
    const Case   aCases[] = {
        {"box", BRepPrimAPI_MakeBox (10, 20, 30).Shape(), {anAxis, anOblique, anIso}, true},
        {"cylinder", BRepPrimAPI_MakeCylinder (5, 20).Shape(), {anAxis, anOblique, anIso}, true},
        {"cone", BRepPrimAPI_MakeCone (6, 2, 10).Shape(), {anAxis, anOblique, anIso}, true},
        {"sphere", BRepPrimAPI_MakeSphere (7).Shape(), {anAxis, gp_Dir (0, 1, 0), anOblique, anIso}, true},
        {"torus", BRepPrimAPI_MakeTorus (10, 3).Shape(), {anAxis, anIso}, true},
        // Lengths only: the kernel shows 0.004 more at the tip of a
        // silhouette's cusp, 0.9 from the visible rest.
        {"torus", BRepPrimAPI_MakeTorus (10, 3).Shape(), {anOblique, gp_Dir (1, 1, 0.5)}, false},
        {"filleted box", FilletedBox(), {anOblique, anIso}, false},
    };
    for (const Case& aCase : aCases) {
        const double aSize = ModelSize (aCase.myShape);
        for (const gp_Dir& aView : aCase.myViews) {
            SCOPED_TRACE (std::string (aCase.myName) + " along " + std::to_string (aView.X()) + " " + std::to_string (aView.Y()) + " "
                          + std::to_string (aView.Z()));
            const ModelData_Plane aPlane    = PlaneOf (aView);
            const ExactDrawing    aDrawing  = Project (aCase.myShape, aPlane);
            const OracleDrawing   anOracle  = ExactOracle (aCase.myShape, aPlane);
            const double          aTotal    = anOracle.myVisibleLength + anOracle.myHiddenLength;
            EXPECT_NEAR (aDrawing.myVisibleLength, anOracle.myVisibleLength, 0.01 * anOracle.myVisibleLength);
            EXPECT_NEAR (aDrawing.myHiddenLength, anOracle.myHiddenLength, 0.02 * aTotal);
            if (!aCase.myCompareCurves) {
                continue;
            }
            const std::vector<Chord2d> aOurs   = Polyline (aDrawing.myVisible, 128);
            const std::vector<Chord2d> aTheirs = Polyline (anOracle.myVisible, 1);
            EXPECT_LT (MaxDistance (aOurs, aTheirs), 1e-3 * aSize);
            EXPECT_LT (MaxDistance (aTheirs, aOurs), 1e-3 * aSize);
        }
    }
}

TEST (ModelProjector_Exact, AgreesWithTheKernelOnFiles)
{
    // Views where the drawings agree; the other files and views are compared
    // in the benchmarks (bench_ModelProjectorViewsBench). The kernel leaves
    // edges between faces that continue each other beyond tangency out of its
    // drawing; we draw those between patches (the bottle's) and, like the
    // kernel, no seams (Ball's and linkrods' such lines are seams).
    const std::string aBall = VeltoTest::DataPath ("brep/Ball.brep"), aBottle = VeltoTest::DataPath ("brep/bottle.brep"),
                      aLinkrods = VeltoTest::DataPath ("step/linkrods.step");
    VELTO_REQUIRE_DATA (aBall);
    VELTO_REQUIRE_DATA (aBottle);
    VELTO_REQUIRE_DATA (aLinkrods);
    BRep_Builder aBuilder;
    TopoDS_Shape aBallShape, aBottleShape;
    ASSERT_TRUE (BRepTools::Read (aBallShape, aBall.c_str(), aBuilder));
    ASSERT_TRUE (BRepTools::Read (aBottleShape, aBottle.c_str(), aBuilder));
    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aLinkrods.c_str()), IFSelect_RetDone);
    aReader.TransferRoots();
    const struct
    {
        TopoDS_Shape        myShape;
        std::vector<gp_Dir> myViews;
        bool                myDrawsPatchEdges;
    } aCases[] = {
        {aBallShape, {gp_Dir (1, 0.2, 0.1), gp_Dir (1, 1, 1)}, false},
        {aBottleShape, {gp_Dir (1, 1, 1), gp_Dir (1, 0.2, 0.1)}, true},
        {aReader.OneShape(), {gp_Dir (1, 1, 1), gp_Dir (1, 0.2, 0.1)}, false},
    };
    for (const auto& aCase : aCases) {
        for (const gp_Dir& aView : aCase.myViews) {
            const ModelData_Plane aPlane   = PlaneOf (aView);
            const ExactDrawing    aDrawing = Project (aCase.myShape, aPlane);
            const OracleDrawing   anOracle = ExactOracle (aCase.myShape, aPlane);
            const double aVisible = anOracle.myVisibleLength + (aCase.myDrawsPatchEdges ? anOracle.myVisibleSmoothLength : 0.0);
            const double aHidden  = anOracle.myHiddenLength + (aCase.myDrawsPatchEdges ? anOracle.myHiddenSmoothLength : 0.0);
            EXPECT_NEAR (aDrawing.myVisibleLength, aVisible, 0.01 * aVisible);
            EXPECT_NEAR (aDrawing.myHiddenLength, aHidden, 0.02 * (aVisible + aHidden));
        }
    }
}

TEST (ModelProjector_Exact, AgreesWithTheKernelAlongTheAxisOnFiles)
{
    // Along Z the kernel draws silhouettes again over the edges they run
    // along (linkrods: 35.3 where 31.1 is drawn; bottle: 504 where 355 is
    // drawn): the lengths as drawn, every stretch once, are compared, and
    // nothing of either drawing may lie off the other.
    const std::string aLinkrods = VeltoTest::DataPath ("step/linkrods.step"), aBottle = VeltoTest::DataPath ("brep/bottle.brep");
    VELTO_REQUIRE_DATA (aLinkrods);
    VELTO_REQUIRE_DATA (aBottle);
    STEPControl_Reader aReader;
    ASSERT_EQ (aReader.ReadFile (aLinkrods.c_str()), IFSelect_RetDone);
    aReader.TransferRoots();
    BRep_Builder aBuilder;
    TopoDS_Shape aBottleShape;
    ASSERT_TRUE (BRepTools::Read (aBottleShape, aBottle.c_str(), aBuilder));
    for (const TopoDS_Shape& aShape : {aReader.OneShape(), aBottleShape}) {
        const double          aSize      = ModelSize (aShape);
        const double          aTolerance = 2e-4 * aSize;
        const ModelData_Plane aPlane     = PlaneOf (gp::DZ());
        const ExactDrawing    aDrawing   = Project (aShape, aPlane);
        const OracleDrawing   anOracle   = ExactOracle (aShape, aPlane);
        const auto            aOurs      = Polylines (aDrawing.myVisible, aTolerance);
        const double          aTheirs    = DrawnOnceLength (anOracle.myVisibleLines, aTolerance);
        EXPECT_NEAR (DrawnOnceLength (aOurs, aTolerance), aTheirs, 0.01 * aTheirs);
        EXPECT_LT (aDrawing.myVisibleLength, anOracle.myVisibleLength);
        EXPECT_LT (FarLength (aOurs, anOracle.myVisibleLines, 1e-3 * aSize), 0.01 * aTheirs);
        EXPECT_LT (FarLength (anOracle.myVisibleLines, aOurs, 1e-3 * aSize), 0.01 * aTheirs);
    }
}

TEST (ModelProjector_Exact, ViewsDoNotDependOnTheirOrder)
{
    const TopoDS_Shape    aShape = BRepPrimAPI_MakeCylinder (5, 20).Shape();
    const ModelData_Plane aFirst = PlaneOf (gp_Dir (1, 0.2, 0.1)), aSecond = PlaneOf (gp_Dir (0, 1, 1));
    ModelProjector_BRepProjectionGenerator aForward, aBackward;
    aForward.LoadModel (aShape);
    aBackward.LoadModel (aShape);
    const ExactDrawing aForwardFirst   = Project (aForward, aFirst);
    const ExactDrawing aForwardSecond  = Project (aForward, aSecond);
    const ExactDrawing aBackwardSecond = Project (aBackward, aSecond);
    const ExactDrawing aBackwardFirst  = Project (aBackward, aFirst);
    EXPECT_EQ (aForwardFirst.myVisible.size(), aBackwardFirst.myVisible.size());
    EXPECT_NEAR (aForwardFirst.myVisibleLength, aBackwardFirst.myVisibleLength, 1e-9);
    EXPECT_NEAR (aForwardSecond.myVisibleLength, aBackwardSecond.myVisibleLength, 1e-9);
    EXPECT_NEAR (aForwardSecond.myHiddenLength, aBackwardSecond.myHiddenLength, 1e-9);
}
