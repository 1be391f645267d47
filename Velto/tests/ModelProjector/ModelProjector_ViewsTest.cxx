#include <ModelProjector_BRepProjectionGenerator.hxx>
#include <ModelProjector_OutlineDetection.hxx>

#include "ProjectorTestTools.hxx"

#include <ModelProjector_CurveIntersector.hxx>
#include <ModelProjector_ProjectionGeneratorCollection.hxx>

#include <BRepPrimAPI_MakeTorus.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2dAPI_InterCurveCurve.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <GeomLProp_SLProps.hxx>
#include <gtest/gtest.h>

using namespace velto;
using namespace velto::internal;
using namespace ProjectorTest;

TEST (ModelProjector_Views, TracedSilhouetteStaysOnTheSilhouette)
{
    // A thin rounding (a hole's rim) seen obliquely: its silhouette turns
    // faster in (u, v) than the march's curvature steps. A traced curve
    // that strayed from it let a ray from it meet its own face again and
    // hide a visible line.
    const TopoDS_Shape                    aTorus = BRepPrimAPI_MakeTorus (gp_Ax2 (gp_Pnt (1, 2, 3), gp::DZ()), 0.27, 0.125).Shape();
    const gp_Dir                          aView (1, 0.2, 0.1);
    const opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (gp_Ax3 (gp::Origin(), aView));
    ModelProjector_OutlineDetection       aDetection;
    ModelProjector_EdgeParamMap           aParams;
    aDetection.Perform (aTorus, aPlane, aParams);
    ASSERT_GT (aDetection.GetNumOfOutlines(), 0u);
    double aWorst = 0.0;
    for (const auto& anOutline : aDetection.GetOutlinesVec()) {
        const opencascade::handle<Geom2d_Curve>& aCurve   = anOutline->CurveOnFace();
        const opencascade::handle<Geom_Surface>  aSurface = BRep_Tool::Surface (anOutline->Face());
        for (int k = 0; k <= 100; ++k) {
            const gp_Pnt2d aUV = aCurve->Value (aCurve->FirstParameter() + (aCurve->LastParameter() - aCurve->FirstParameter()) * k / 100);
            GeomLProp_SLProps aProps (aSurface, aUV.X(), aUV.Y(), 1, 1e-9);
            ASSERT_TRUE (aProps.IsNormalDefined());
            aWorst = std::max (aWorst, std::abs (aProps.Normal().Dot (aView)));
        }
    }
    EXPECT_LT (aWorst, 2e-3);

    // And the drawing of it agrees with the kernel's.
    const ModelData_Plane aDrawingPlane = PlaneOf (aView);
    ModelProjector_BRepProjectionGenerator aGenerator;
    aGenerator.LoadModel (aTorus);
    aGenerator.Perform (aDrawingPlane);
    const double        aVisible = TotalLength (Curves (aGenerator.GenerateProjectedModel()));
    const OracleDrawing anOracle = ExactOracle (aTorus, aDrawingPlane);
    EXPECT_NEAR (aVisible, anOracle.myVisibleLength, 0.01 * anOracle.myVisibleLength);
}

TEST (ModelProjector_Views, DrawnOnceCountsRepeatsOnce)
{
    // What a drawing shows, against what its curves add up to.
    const std::vector<std::vector<gp_Pnt2d>> aLines {
      {gp_Pnt2d (0, 0), gp_Pnt2d (4, 0)},
      {gp_Pnt2d (1, 0.0001), gp_Pnt2d (3, 0.0001)}, // repeats part of the first
      {gp_Pnt2d (4, 0), gp_Pnt2d (6, 0)},           // continues it beyond its end
      {gp_Pnt2d (2, -1), gp_Pnt2d (2, 1)},          // crosses it
      {gp_Pnt2d (0, 5), gp_Pnt2d (3, 5), gp_Pnt2d (1, 5.0001)}, // runs back over itself
    };
    EXPECT_NEAR (DrawnOnceLength (aLines, 0.001), 4.0 + 2.0 + 2.0 + 3.0, 0.01);
}

TEST (ModelProjector_Views, DrawnOnceDoesNotDependOnTheOrderOrTheCutsOfTheLines)
{
    // Distinct lines closer together than the tolerance (pin bends of a
    // fine-pitch package seen obliquely): two drawings of the same lines,
    // listed in another order or cut elsewhere, must measure alike.
    const std::vector<gp_Pnt2d> aA {gp_Pnt2d (0, 0), gp_Pnt2d (4, 0)};
    const std::vector<gp_Pnt2d> aB {gp_Pnt2d (0, 0.0008), gp_Pnt2d (4, 0.0008)};
    const std::vector<gp_Pnt2d> aC {gp_Pnt2d (0, 0.0016), gp_Pnt2d (4, 0.0016)};
    const std::vector<gp_Pnt2d> aB1 {gp_Pnt2d (0, 0.0008), gp_Pnt2d (1.3, 0.0008)};
    const std::vector<gp_Pnt2d> aB2 {gp_Pnt2d (1.3, 0.0008), gp_Pnt2d (4, 0.0008)};
    const std::vector<gp_Pnt2d> aCBack {gp_Pnt2d (4, 0.0016), gp_Pnt2d (0, 0.0016)};
    const double                aReference = DrawnOnceLength ({aA, aB, aC}, 0.001);
    EXPECT_GT (aReference, 4.0);
    EXPECT_LT (aReference, 12.0);
    const std::vector<std::vector<std::vector<gp_Pnt2d>>> aDrawings {
      {aA, aC, aB}, {aC, aB, aA}, {aA, aB1, aB2, aC}, {aB2, aCBack, aA, aB1}};
    for (const auto& aDrawing : aDrawings) {
        EXPECT_NEAR (DrawnOnceLength (aDrawing, 0.001), aReference, 1e-6);
    }
}

TEST (ModelProjector_Views, ACurveCrossingItselfIsCutOnBothPasses)
{
    // A loop: the curve passes its crossing twice. Cut on the first pass
    // only, the piece through the second could be half hidden behind
    // something and yet judged whole (a torus's inner silhouette).
    TColgp_Array1OfPnt2d aPoles (1, 4);
    aPoles.SetValue (1, gp_Pnt2d (0, 0));
    aPoles.SetValue (2, gp_Pnt2d (6, 4));
    aPoles.SetValue (3, gp_Pnt2d (-2, 4));
    aPoles.SetValue (4, gp_Pnt2d (4, 0));
    const opencascade::handle<Geom2d_Curve> aLoop = new Geom2d_BezierCurve (aPoles);
    Geom2dAPI_InterCurveCurve               aSelf (aLoop, 1e-7);
    ASSERT_EQ (aSelf.NbPoints(), 1);
    const double aFirst = aSelf.Intersector().Point (1).ParamOnFirst(), aSecond = aSelf.Intersector().Point (1).ParamOnSecond();
    for (bool aParallel : {false, true}) {
        ModelProjector_ProjectionGeneratorCollection aCollection;
        aCollection.Add (boost::intrusive_ptr<ModelProjector_Outline> (
          new ModelProjector_Outline (aLoop, opencascade::handle<Geom_Curve>(), 1e-5, aLoop, TopoDS_Face())));
        ModelProjector_CurveIntersector::IntersectAllProjectedCurves (aCollection, 0.001, aParallel);
        std::vector<double> aCuts;
        for (size_t i = 0; i + 1 < aCollection.NumOfPrjCurves(); ++i) {
            aCuts.push_back (aCollection.Curve2dPrj (i)->LastParameter());
        }
        std::vector<double> anExpected {std::min (aFirst, aSecond), std::max (aFirst, aSecond)};
        // Inflections may cut too; both passes of the crossing must be there.
        for (double aT : anExpected) {
            EXPECT_TRUE (std::any_of (aCuts.begin(), aCuts.end(), [aT] (double theCut) { return std::abs (theCut - aT) < 1e-6; })) << aT;
        }
    }
}
