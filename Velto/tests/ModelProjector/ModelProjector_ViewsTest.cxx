#include <ModelProjector_BRepProjectionGenerator.hxx>
#include <ModelProjector_OutlineDetection.hxx>

#include "ProjectorTestTools.hxx"

#include <BRepPrimAPI_MakeTorus.hxx>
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
