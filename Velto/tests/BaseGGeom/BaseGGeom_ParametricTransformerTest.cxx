/*
 * Maps 2D points and pcurves from source surface parameters to kernel ones and back, and checks
 * the results against hand-computed points, converted B-splines and 3D points on the surfaces. A
 * transformer combines the two scales given to its constructor with the 2D transformation set
 * afterwards in myTrsf. Equal scales keep the curve type, while unequal ones turn the curve into a
 * B-spline, which needs a finite parameter range. The pcurve methods replace the handle passed in,
 * so tests that compare with the source hold a second handle to it.
 */
#include <BaseGGeom_ParametricTransformer.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2dConvert.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Standard_ConstructionError.hxx>
#include <gp_Ax2d.hxx>
#include <gp_Circ2d.hxx>
#include <gp_Lin2d.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::BaseGGeom_ParametricTransformer;

namespace BaseGGeom_ParametricTransformerTest {

// Equals 1e-9. The near-identity test uses scales of 1 + 5e-10, which must count as 1.
const double THE_EPS = 1e-7 / 100.0;

// The mirror that swaps U and V, as readers set it for surfaces of revolution.
gp_Trsf2d SwapUV()
{
    gp_Trsf2d aTrsf;
    // Reflecting about the 45 degree line through the origin exchanges the coordinates: (0.3, 1)
    // becomes (1, 0.3).
    aTrsf.SetMirror (gp_Ax2d (gp_Pnt2d (0., 0.), gp_Dir2d (0.7071067811865475, 0.7071067811865475)));
    return aTrsf;
}

opencascade::handle<Geom2d_Curve> LineCurve (double theX, double theY, double theDX, double theDY)
{
    return new Geom2d_Line (gp_Pnt2d (theX, theY), gp_Dir2d (theDX, theDY));
}



// False means that nothing was mapped: the point keeps its coordinates and the handle still refers
// to the same curve object, in the forward direction, with or without a range, and in the inverse
// one.
TEST (BaseGGeom_ParametricTransformer, NearIdentityChangesNothing)
{
    BaseGGeom_ParametricTransformer aTr (1.0 + THE_EPS / 2, 1.0 + THE_EPS / 2);
    gp_Pnt2d aP (1., 2.);
    EXPECT_FALSE (aTr.Transform (aP));
    EXPECT_EQ (aP.X(), 1.);
    opencascade::handle<Geom2d_Curve> aCurve = LineCurve (1., 0., 1., 0.);
    const Geom2d_Curve* anOld = aCurve.get();
    EXPECT_FALSE (aTr.TransformPCurve (aCurve, 0., 1.));
    EXPECT_FALSE (aTr.TransformPCurve (aCurve));
    EXPECT_FALSE (aTr.InvertTransformPCurve (aCurve));
    EXPECT_EQ (aCurve.get(), anOld);
}

TEST (BaseGGeom_ParametricTransformer, EqualScalesKeepTheCurveType)
{
    BaseGGeom_ParametricTransformer aTr (2., 2.);
    opencascade::handle<Geom2d_Curve> aCurve = LineCurve (1., 0., 1., 0.);
    // A second handle, not a bare pointer, keeps the source alive after aCurve is replaced. Its
    // address therefore cannot be reused by the new curve, and its location can still be read at
    // the end.
    const opencascade::handle<Geom2d_Curve> anOld = aCurve;
    ASSERT_TRUE (aTr.TransformPCurve (aCurve));
    ASSERT_FALSE (aCurve.IsNull());
    EXPECT_NE (aCurve.get(), anOld.get()) << "a mapped pcurve is always a new object";
    const opencascade::handle<Geom2d_Line> aLine = opencascade::handle<Geom2d_Line>::DownCast (aCurve);
    ASSERT_FALSE (aLine.IsNull());
    EXPECT_NEAR (aLine->Lin2d().Distance (gp_Pnt2d (2., 0.)), 0., 1e-12);
    EXPECT_NEAR (opencascade::handle<Geom2d_Line>::DownCast (anOld)->Location().X(), 1., 0.) << "the source curve keeps its shape";
}

TEST (BaseGGeom_ParametricTransformer, PointMapping)
{
    struct Case { double myU; double myV; double myX; double myY; };
    // For the point (1, 1) and the translation (1, 0), equal scales give (1 * 2 + 1, 1 * 2) = (3,
    // 2), while separate scales give ((1 + 1) * 2, 1 * 3) = (4, 3). Swapping the order in either
    // case would change X.
    const Case THE_CASES[] = {
        { 2., 2., 3., 2. }, // one common scale acts before the translation is added
        { 2., 3., 4., 3. }, // separate scales act after the translation
        { 1., 1., 2., 1. }, // translation alone
    };
    for (const Case& aCase : THE_CASES) {
        BaseGGeom_ParametricTransformer aTr (aCase.myU, aCase.myV);
        aTr.myTrsf.SetTranslation (gp_Vec2d (1., 0.));
        gp_Pnt2d aP (1., 1.);
        EXPECT_TRUE (aTr.Transform (aP));
        EXPECT_NEAR (aP.X(), aCase.myX, 1e-12) << aCase.myU << " " << aCase.myV;
        EXPECT_NEAR (aP.Y(), aCase.myY, 1e-12) << aCase.myU << " " << aCase.myV;
    }
}

// Stretching only U makes an ellipse of the circle, which Geom2d_Circle cannot represent, so the
// result has to be a rational B-spline.
TEST (BaseGGeom_ParametricTransformer, UnequalScalesMakeACircleABSpline)
{
    BaseGGeom_ParametricTransformer aTr (2., 1.);
    opencascade::handle<Geom2d_Curve> aCircle = new Geom2d_Circle (gp_Circ2d (gp_Ax2d (gp_Pnt2d (1., 1.), gp_Dir2d (1., 0.)), 0.5));
    opencascade::handle<Geom2d_Curve> aCurve  = aCircle;
    ASSERT_TRUE (aTr.TransformPCurve (aCurve));
    const opencascade::handle<Geom2d_BSplineCurve> aBSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aCurve);
    ASSERT_FALSE (aBSpline.IsNull());
    EXPECT_TRUE (aBSpline->IsRational());
    const opencascade::handle<Geom2d_BSplineCurve> aRef = Geom2dConvert::CurveToBSplineCurve (aCircle);
    ASSERT_EQ (aBSpline->NbPoles(), aRef->NbPoles());
    // An affine map of a rational B-spline acts on its poles alone and leaves the weights as they
    // are. Poles count from 1, and U doubles while V stays.
    for (int i = 1; i <= aRef->NbPoles(); ++i) {
        EXPECT_NEAR (aBSpline->Pole (i).X(), 2. * aRef->Pole (i).X(), 1e-12);
        EXPECT_NEAR (aBSpline->Pole (i).Y(), aRef->Pole (i).Y(), 1e-12);
        EXPECT_NEAR (aBSpline->Weight (i), aRef->Weight (i), 1e-12);
    }
}

TEST (BaseGGeom_ParametricTransformer, UnboundedLineWithUnequalScales)
{
    BaseGGeom_ParametricTransformer aTr (2., 3.);
    opencascade::handle<Geom2d_Curve> aCurve = LineCurve (0., 0., 1., 0.);
    // The range is in parameters of the source line: its points at 1 and 4 have U = 1 and 4, which
    // the scale 2 moves to 2 and 8.
    ASSERT_TRUE (aTr.TransformPCurve (aCurve, 1., 4.));
    ASSERT_TRUE (aCurve->IsKind (STANDARD_TYPE (Geom2d_BSplineCurve)));
    EXPECT_NEAR (aCurve->Value (aCurve->FirstParameter()).X(), 2., 1e-12);
    EXPECT_NEAR (aCurve->Value (aCurve->LastParameter()).X(), 8., 1e-12);

    // Without a range the line would be trimmed to nothing, which the kernel refuses.
    opencascade::handle<Geom2d_Curve> anUnbounded = LineCurve (0., 0., 1., 0.);
    EXPECT_THROW (aTr.TransformPCurve (anUnbounded), Standard_ConstructionError);
    EXPECT_THROW (aTr.InvertTransformPCurve (anUnbounded), Standard_ConstructionError);
}

TEST (BaseGGeom_ParametricTransformer, InverseRestoresPoles)
{
    struct Case { double myU; double myV; bool myTranslate; bool mySwap; };
    const Case THE_CASES[] = {
        { 2., 3., true,  false },
        { 0.5, 7., false, true },
        { 1000., 1000., true, false }, // equal scales and a translation
        { 2., 2., true, true },
    };
    opencascade::handle<Geom2d_Curve> aCircle = new Geom2d_Circle (gp_Circ2d (gp_Ax2d (gp_Pnt2d (1., 1.), gp_Dir2d (1., 0.)), 0.5));
    const opencascade::handle<Geom2d_BSplineCurve> aSource = Geom2dConvert::CurveToBSplineCurve (aCircle);
    for (const Case& aCase : THE_CASES) {
        BaseGGeom_ParametricTransformer aTr (aCase.myU, aCase.myV);
        if (aCase.mySwap) {
            aTr.myTrsf = SwapUV();
        }
        // PreMultiply makes the shift act after the swap. In the last case (1.5, 1) is scaled to
        // (3, 2), swapped to (2, 3) and shifted to (2.25, 0); the inverse has to undo these steps
        // in reverse order.
        if (aCase.myTranslate) {
            gp_Trsf2d aShift;
            aShift.SetTranslation (gp_Vec2d (0.25, -3.));
            aTr.myTrsf.PreMultiply (aShift);
        }
        // The cases share aSource, so mapping must replace the curve in the handle and leave the
        // source object untouched.
        opencascade::handle<Geom2d_Curve> aCurve (aSource);
        ASSERT_TRUE (aTr.TransformPCurve (aCurve));
        ASSERT_TRUE (aTr.InvertTransformPCurve (aCurve));
        // Both curves are evaluated at the same parameter, so the round trip must restore the
        // parametrisation as well as the shape.
        for (double aT = 0.; aT <= 2. * M_PI; aT += 0.3) {
            EXPECT_LT (aCurve->Value (aT).Distance (aSource->Value (aT)), 1e-9)
                << aCase.myU << " " << aCase.myV << " at " << aT;
        }
    }
}

// The source format parametrises a cylinder by (height / L, angle); the kernel
// by (angle, height). A helix given in the source parameters must land on the
// same 3D points once its pcurve is mapped onto the kernel cylinder.
TEST (BaseGGeom_ParametricTransformer, MappedPCurveLiesOnTheKernelSurface)
{
    const double R = 2.5, L = 40.;
    const opencascade::handle<Geom_CylindricalSurface> aCylinder = new Geom_CylindricalSurface (gp::XOY(), R);
    BaseGGeom_ParametricTransformer aTr (1., L);
    // The swap comes first and the scales follow: (s, angle) becomes (angle, s) and then (angle,
    // 40 s). The start (0.3, 0) thus lands at angle 0 and height 12.
    aTr.myTrsf = SwapUV();

    // s = 0.3 + 0.1 t, angle = t
    opencascade::handle<Geom2d_Curve> aCurve = new Geom2d_Line (gp_Pnt2d (0.3, 0.), gp_Dir2d (0.1, 1.));
    const opencascade::handle<Geom2d_Curve> aSource = aCurve;
    // The scales 1 and 40 differ, so the unbounded line needs this range to become a B-spline.
    ASSERT_TRUE (aTr.TransformPCurve (aCurve, 0., 6.));
    for (double aT = 0.; aT <= 6.; aT += 0.25) {
        const gp_Pnt2d aSrc = aSource->Value (aT);
        // The expected point is built from the source curve's own value at aT, so the unit length
        // that gp_Dir2d gives its direction does not affect the comparison.
        const gp_Pnt   anExpected (R * std::cos (aSrc.Y()), R * std::sin (aSrc.Y()), aSrc.X() * L);
        const gp_Pnt2d aUV = aCurve->Value (aT);
        EXPECT_LT (aCylinder->Value (aUV.X(), aUV.Y()).Distance (anExpected), 1e-9) << "at " << aT;
    }

    // A plane whose source parameters are in another length unit: one common
    // scale, the circle stays a circle.
    const double K = 25.4;
    const opencascade::handle<Geom_Plane> aPlane = new Geom_Plane (gp::XOY());
    BaseGGeom_ParametricTransformer aPlaneTr (K, K);
    opencascade::handle<Geom2d_Curve> aCircle = new Geom2d_Circle (gp_Circ2d (gp_Ax2d (gp_Pnt2d (1., 2.), gp_Dir2d (1., 0.)), 0.5));
    const opencascade::handle<Geom2d_Curve> aSourceCircle = aCircle;
    // The centre (1, 2) moves to (25.4, 50.8) and the radius 0.5 grows to 12.7. The circle's
    // parameter is an angle, so equal parameters still give matching points.
    ASSERT_TRUE (aPlaneTr.TransformPCurve (aCircle));
    EXPECT_TRUE (aCircle->IsKind (STANDARD_TYPE (Geom2d_Circle)));
    for (double aT = 0.; aT <= 2. * M_PI; aT += 0.5) {
        const gp_Pnt2d aSrc = aSourceCircle->Value (aT);
        const gp_Pnt2d aUV  = aCircle->Value (aT);
        EXPECT_LT (aPlane->Value (aUV.X(), aUV.Y()).Distance (gp_Pnt (aSrc.X() * K, aSrc.Y() * K, 0.)), 1e-9);
    }
}

}
