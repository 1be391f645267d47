/*
 * Checks the processors that replace a surface by an equivalent one of another kind, first one at
 * a time and then through the combined preprocessing. A call returns whether it changed anything
 * and fills three outputs: the surface, a flag for a reversed normal, and a 2D transform from old
 * to new parameters. The shared check samples old and new surface together and holds all three
 * outputs to one another. Many tests preset the flag to a wrong value, so that an output left
 * untouched shows up. The last test runs the same check over the faces of real files.
 */
#include <Algo_BSplineSurfaceProcessor.hxx>
#include <Algo_IndirectSurfaceProcessor.hxx>
#include <Algo_SimplifySurfaceProcessor.hxx>
#include <Algo_Surface.hxx>

#include "Algo_TestGeometry.hxx"

#include <BRepTools.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::Algo_BSplineSurfaceProcessor;
using velto::internal::Algo_IndirectSurfaceProcessor;
using velto::internal::Algo_SimplifySurfaceProcessor;
using velto::internal::Algo_Surface;

namespace {

// A rectangle in the old surface's parameters. The order U1, U2, V1, V2 matters, because the
// callers fill it with plain braces.
struct Bounds { double myU1, myU2, myV1, myV2; };

//! The replaced surface at T(u, v) is the old one at (u, v), and its normal
//! is reversed exactly when the flag says so.
void ExpectSameSurface (const opencascade::handle<Geom_Surface>& theOld, const opencascade::handle<Geom_Surface>& theNew,
                        bool theReversed, const gp_Trsf2d& theTrsf, const Bounds& theB, double theTolerance,
                        const std::string& theWhat)
{
    // Misses are counted and reported once after the loops, so a bad surface gives one message
    // with the largest distance instead of up to 49.
    int aWrongPoints = 0, aWrongNormals = 0;
    double aMax = 0.;
    for (int i = 0; i <= 6; ++i) {
        for (int j = 0; j <= 6; ++j) {
            // Samples run from 2% to 98% of each range, for 0..1 at 0.02, 0.18, 0.34 and so on to
            // 0.98. This keeps them off the borders, where seams, poles and trimmed ends lie.
            const gp_Pnt2d aUV (theB.myU1 + (0.02 + 0.96 * i / 6.) * (theB.myU2 - theB.myU1),
                                theB.myV1 + (0.02 + 0.96 * j / 6.) * (theB.myV2 - theB.myV1));
            // The transform goes from old to new parameters. Used the other way round it would
            // still pass for pure mirrors, which are their own inverse, but not for a shift.
            const gp_Pnt2d aNewUV = aUV.Transformed (theTrsf);
            // Derivative order 1 is the least that gives a normal; the last argument is the
            // resolution below which a derivative counts as zero.
            GeomLProp_SLProps anOld (theOld, aUV.X(), aUV.Y(), 1, 1e-9);
            GeomLProp_SLProps aNew (theNew, aNewUV.X(), aNewUV.Y(), 1, 1e-9);
            const double aD = anOld.Value().Distance (aNew.Value());
            aMax = std::max (aMax, aD);
            aWrongPoints += aD > theTolerance;
            // Where either normal is undefined, as on a degenerate surface, only the distance is
            // judged.
            if (anOld.IsNormalDefined() && aNew.IsNormalDefined()) {
                const double aDot = anOld.Normal().Dot (aNew.Normal());
                // The limit 0.99 allows an angle of about 8 degrees, enough for approximated
                // surfaces while a flipped normal gives about -1. When reversal is announced, the
                // normals must be opposite, so an unflipped one counts as wrong too.
                aWrongNormals += theReversed ? aDot > -0.99 : aDot < 0.99;
            }
        }
    }
    EXPECT_EQ (aWrongPoints, 0) << theWhat << ": max distance " << aMax;
    EXPECT_EQ (aWrongNormals, 0) << theWhat;
}

opencascade::handle<Geom_BezierSurface> BezierPatch()
{
    // Three by four poles give degree 2 in U and 3 in V. The sine heights make the patch curved in
    // both directions, so swapped or mirrored parameters would move the samples.
    TColgp_Array2OfPnt aPoles (1, 3, 1, 4);
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 4; ++j) {
            aPoles (i, j) = gp_Pnt (i, j, std::sin (i * j));
        }
    }
    return new Geom_BezierSurface (aPoles);
}

opencascade::handle<Geom_BezierCurve> BezierCurve()
{
    // The poles lie in the XZ plane with X from 2 to 3. The curve stays within their hull and so
    // never meets the Z axis, which lets the tests revolve it about Z without a singular point.
    TColgp_Array1OfPnt aPoles (1, 4);
    aPoles (1) = gp_Pnt (2, 0, 0);
    aPoles (2) = gp_Pnt (3, 0, 1);
    aPoles (3) = gp_Pnt (2.5, 0, 2);
    aPoles (4) = gp_Pnt (3, 0, 3);
    return new Geom_BezierCurve (aPoles);
}

} // namespace

// Conversion depends on the set of types given to the processor: nothing is converted until a type
// is added, and a type also takes effect on the basis of an offset, revolution or extrusion.
TEST (Algo_SurfaceProcessorTest, BSplineConversion)
{
    Algo_BSplineSurfaceProcessor aProcessor;
    const opencascade::handle<Geom_Surface> aBezier = BezierPatch();
    opencascade::handle<Geom_Surface> aResult;
    bool aReversed = true;
    gp_Trsf2d aTrsf;
    // The type set is still empty, so the call must return false, hand back the same handle and
    // clear the flag that was preset to true.
    EXPECT_FALSE (aProcessor.Process (aBezier, aResult, aReversed, aTrsf));
    EXPECT_EQ (aResult, aBezier);
    EXPECT_FALSE (aReversed);

    aProcessor.Types().Add (STANDARD_TYPE (Geom_BezierSurface));
    ASSERT_TRUE (aProcessor.Process (aBezier, aResult, aReversed, aTrsf));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_BSplineSurface)));
    ExpectSameSurface (aBezier, aResult, aReversed, aTrsf, { 0, 1, 0, 1 }, 1e-4, "Bezier surface");

    // An offset of a Bezier surface: an offset of the converted basis.
    const opencascade::handle<Geom_Surface> anOffset = new Geom_OffsetSurface (aBezier, 0.25);
    // The offset type itself is not in the set. The change comes from its Bezier basis, and the
    // offset is rebuilt on the converted basis with the same distance.
    ASSERT_TRUE (aProcessor.Process (anOffset, 0., 1., 0., 1., aResult, aReversed, aTrsf));
    const opencascade::handle<Geom_OffsetSurface> aNewOffset = opencascade::handle<Geom_OffsetSurface>::DownCast (aResult);
    ASSERT_FALSE (aNewOffset.IsNull());
    EXPECT_EQ (aNewOffset->Offset(), 0.25);
    EXPECT_TRUE (aNewOffset->BasisSurface()->IsInstance (STANDARD_TYPE (Geom_BSplineSurface)));
    ExpectSameSurface (anOffset, aResult, aReversed, aTrsf, { 0, 1, 0, 1 }, 1e-4, "offset of a Bezier surface");

    // A revolution of a Bezier curve with only the curve type in the set.
    Algo_BSplineSurfaceProcessor aCurves;
    aCurves.Types().Add (STANDARD_TYPE (Geom_BezierCurve));
    const gp_Ax1 anAxis (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1));
    const opencascade::handle<Geom_Surface> aRevolution = new Geom_SurfaceOfRevolution (BezierCurve(), anAxis);
    ASSERT_TRUE (aCurves.Process (aRevolution, 0., 2. * M_PI, 0., 1., aResult, aReversed, aTrsf));
    const opencascade::handle<Geom_SurfaceOfRevolution> aNewRevolution = opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (aResult);
    ASSERT_FALSE (aNewRevolution.IsNull());
    EXPECT_TRUE (aNewRevolution->BasisCurve()->IsInstance (STANDARD_TYPE (Geom_BSplineCurve)));
    // Zero tolerances: the axis must be carried over unchanged, not recomputed.
    EXPECT_TRUE (aNewRevolution->Axis().IsCoaxial (anAxis, 0., 0.));
    ExpectSameSurface (aRevolution, aResult, aReversed, aTrsf, { 0, 2. * M_PI, 0, 1 }, 1e-6, "revolution of a Bezier curve");
    // The direction (1, 1, 0) leaves the curve's XZ plane, so the extrusion is a proper surface
    // with a normal.
    const opencascade::handle<Geom_Surface> anExtrusion = new Geom_SurfaceOfLinearExtrusion (BezierCurve(), gp_Dir (1, 1, 0));
    ASSERT_TRUE (aCurves.Process (anExtrusion, 0., 1., -1., 1., aResult, aReversed, aTrsf));
    ExpectSameSurface (anExtrusion, aResult, aReversed, aTrsf, { 0, 1, -1, 1 }, 1e-6, "extrusion of a Bezier curve");

    // A null surface must give false and not an exception.
    EXPECT_FALSE (aProcessor.Process (opencascade::handle<Geom_Surface>(), 0., 1., 0., 1., aResult, aReversed, aTrsf));
}

// Each case removes one layer that adds nothing to the geometry: a trim, a revolution that is
// really a cylinder, an offset of a plane. Where nothing can be removed the input handle itself
// comes back.
TEST (Algo_SurfaceProcessorTest, Simplify)
{
    const Algo_SimplifySurfaceProcessor aProcessor;
    opencascade::handle<Geom_Surface> aResult;
    bool aReversed = true;
    gp_Trsf2d aTrsf;
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp_Ax3 (gp_Pnt (1, 2, 3), gp_Dir (1, 1, 1)));
    ASSERT_TRUE (aProcessor.Process (new Geom_RectangularTrimmedSurface (aPlane, 0., 1., 0., 1.), aResult, aReversed, aTrsf));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_Plane)));
    EXPECT_FALSE (aReversed);
    EXPECT_FALSE (aProcessor.Process (aPlane, 0., 1., 0., 1., aResult, aReversed, aTrsf));
    EXPECT_EQ (aResult, aPlane);

    // A revolution of a line parallel to the axis at distance 3: a cylinder.
    const gp_Ax1 anAxis (gp_Pnt (1, 1, 0), gp_Dir (0, 0, 1));
    const opencascade::handle<Geom_Curve> aParallel =
        new Geom_TrimmedCurve (new Geom_Line (gp_Pnt (1, 4, 5), gp_Dir (0, 0, 1)), -1., 2.);
    const opencascade::handle<Geom_Surface> aRevolution = new Geom_SurfaceOfRevolution (aParallel, anAxis);
    ASSERT_TRUE (aProcessor.Process (aRevolution, 0., 2. * M_PI, -1., 2., aResult, aReversed, aTrsf));
    const opencascade::handle<Geom_CylindricalSurface> aCylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast (aResult);
    ASSERT_FALSE (aCylinder.IsNull());
    EXPECT_NEAR (aCylinder->Radius(), 3., 1e-12);
    // U = 0 of a revolution lies on the revolved line, here at (1, 4) with the axis at (1, 1). The
    // cylinder must therefore take +Y as its X direction, or its angles would be shifted against
    // the old surface.
    EXPECT_TRUE (aCylinder->Position().XDirection().IsEqual (gp_Dir (0, 1, 0), 1e-12));
    EXPECT_TRUE (aCylinder->Position().Direct());
    ExpectSameSurface (aRevolution, aResult, aReversed, aTrsf, { 0, 2. * M_PI, -1, 2 }, 1e-9, "cylinder");

    // On the axis or running against it: no cylinder, but the trim is gone.
    for (const gp_Ax1& aLine : { gp_Ax1 (gp_Pnt (1, 1, 5), gp_Dir (0, 0, 1)), gp_Ax1 (gp_Pnt (1, 4, 5), gp_Dir (0, 0, -1)) }) {
        // The first line lies on the axis and would need a cylinder of radius 0; the second runs
        // downwards, so its V grows against the axis. Dropping the trim still counts as a change,
        // so the call returns true.
        const opencascade::handle<Geom_Surface> aSurface =
            new Geom_SurfaceOfRevolution (new Geom_TrimmedCurve (new Geom_Line (aLine), -1., 2.), anAxis);
        ASSERT_TRUE (aProcessor.Process (aSurface, 0., 2. * M_PI, -1., 2., aResult, aReversed, aTrsf));
        const opencascade::handle<Geom_SurfaceOfRevolution> aNew = opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (aResult);
        ASSERT_FALSE (aNew.IsNull());
        EXPECT_TRUE (aNew->BasisCurve()->IsInstance (STANDARD_TYPE (Geom_Line)));
    }
    // A trimmed arc is not a line: it keeps its trim.
    const opencascade::handle<Geom_Surface> anArc = new Geom_SurfaceOfRevolution (
        new Geom_TrimmedCurve (new Geom_Circle (gp_Ax2 (gp_Pnt (3, 0, 0), gp_Dir (0, 1, 0)), 1.), 0., 1.), gp_Ax1 (gp::Origin(), gp::DZ()));
    EXPECT_FALSE (aProcessor.Process (anArc, 0., 2. * M_PI, 0., 1., aResult, aReversed, aTrsf));
    EXPECT_EQ (aResult, anArc);

    // An offset plane: the equivalent plane.
    const opencascade::handle<Geom_Surface> anOffsetPlane = new Geom_OffsetSurface (aPlane, 2.);
    // The offset of 2 follows the normal (1, 1, 1), which moves the origin by 2 / sqrt (3), about
    // 1.155, in each coordinate.
    ASSERT_TRUE (aProcessor.Process (anOffsetPlane, 0., 1., 0., 1., aResult, aReversed, aTrsf));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_Plane)));
    ExpectSameSurface (anOffsetPlane, aResult, aReversed, aTrsf, { 0, 1, 0, 1 }, 1e-12, "offset plane");
}

// An offset of a swept surface can be written as a sweep of an offset curve. The constructor's
// flag turns this on, and the first case is run with both values to show it.
TEST (Algo_SurfaceProcessorTest, SimplifySweptOffsets)
{
    // An offset of an extrusion of a bounded spline.
    TColgp_Array1OfPnt aPoles (1, 4);
    aPoles (1) = gp_Pnt (0, 0, 0);
    aPoles (2) = gp_Pnt (1, 1, 0);
    aPoles (3) = gp_Pnt (2, -1, 0);
    aPoles (4) = gp_Pnt (3, 0, 0);
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0;
    aKnots (2) = 1;
    TColStd_Array1OfInteger aMults (1, 2);
    // Multiplicity 4 at both ends is degree 3 plus 1, so the spline starts and ends on its outer
    // poles. The total of 8 fits 4 poles + 3 + 1, which the constructor requires.
    aMults (1) = aMults (2) = 4;
    const opencascade::handle<Geom_Curve> aSpline = new Geom_BSplineCurve (aPoles, aKnots, aMults, 3);
    const opencascade::handle<Geom_Surface> anOffset =
        new Geom_OffsetSurface (new Geom_SurfaceOfLinearExtrusion (aSpline, gp_Dir (0, 0, 1)), 0.1);
    opencascade::handle<Geom_Surface> aResult;
    bool aReversed = true;
    gp_Trsf2d aTrsf;
    EXPECT_FALSE (Algo_SimplifySurfaceProcessor (false).Process (anOffset, 0., 1., 0., 1., aResult, aReversed, aTrsf));
    ASSERT_TRUE (Algo_SimplifySurfaceProcessor (true).Process (anOffset, 0., 1., 0., 1., aResult, aReversed, aTrsf));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_SurfaceOfLinearExtrusion)));
    ExpectSameSurface (anOffset, aResult, aReversed, aTrsf, { 0, 1, 0, 1 }, 1e-6, "offset extrusion");

    // An offset of a revolution: a revolution of the offset meridian.
    const opencascade::handle<Geom_Surface> anOffsetRevolution =
        new Geom_OffsetSurface (new Geom_SurfaceOfRevolution (BezierCurve(), gp_Ax1 (gp::Origin(), gp::DZ())), 0.2);
    // The normal of a revolution lies in the meridian's plane, so the offset meridian can be
    // revolved about the same axis. The meridian keeps at least 2 from the axis, well beyond the
    // offset of 0.2.
    ASSERT_TRUE (Algo_SimplifySurfaceProcessor (true).Process (anOffsetRevolution, 0., 2. * M_PI, 0., 1., aResult, aReversed, aTrsf));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_SurfaceOfRevolution)));
    ExpectSameSurface (anOffsetRevolution, aResult, aReversed, aTrsf, { 0, 2. * M_PI, 0, 1 }, 1e-5, "offset revolution");

    // An unbounded basis curve: no section to sweep.
    const opencascade::handle<Geom_Surface> anUnbounded =
        new Geom_OffsetSurface (new Geom_SurfaceOfLinearExtrusion (new Geom_Circle (gp::XOY(), 1.), gp_Dir (1, 0, 1)), 0.2);
    EXPECT_TRUE (Algo_SimplifySurfaceProcessor (true).Process (anUnbounded, 0., 1., 0., 1., aResult, aReversed, aTrsf));
}

// Surfaces on a left-handed frame must be rebuilt on a right-handed one, and cones must also end
// with a positive angle. The table gives the flag and the parameter mapping expected for each.
TEST (Algo_SurfaceProcessorTest, Indirect)
{
    const Algo_IndirectSurfaceProcessor aProcessor;
    gp_Ax3 anIndirect (gp_Pnt (1, 2, 3), gp_Dir (0, 0, 1), gp_Dir (1, 0, 0));
    // Reversing Y makes the frame left-handed, which turns the normal of the surfaces built on it.
    anIndirect.YReverse();
    const gp_Ax3 aDirect (gp_Pnt (1, 2, 3), gp_Dir (0, 1, 1), gp_Dir (1, 0, 0));
    struct Case
    {
        const char* myName;
        opencascade::handle<Geom_Surface> mySurface;
        bool myChanged, myReversed;
        // Where the transform must send (1, 2). The two coordinates differ and neither is zero, so
        // each combination of sign changes gives a different image.
        gp_Pnt2d myImageOf12;
    };
    // A mirrored Y is undone by negating U. A negative cone angle is undone by negating V and
    // turning the axis over, which changes the frame's handedness. A direct cone then needs U
    // negated as well, giving (-1, -2), and two sign changes leave the normal alone. An indirect
    // cone becomes direct by the turned axis, so V alone changes, giving (1, -2) with the normal
    // reversed.
    const Case aCases[] = {
        { "direct plane",      new Geom_Plane (aDirect),                              false, false, gp_Pnt2d (1, 2) },
        { "indirect plane",    new Geom_Plane (anIndirect),                           true,  true,  gp_Pnt2d (-1, 2) },
        { "indirect cylinder", new Geom_CylindricalSurface (anIndirect, 2.),          true,  true,  gp_Pnt2d (-1, 2) },
        { "indirect sphere",   new Geom_SphericalSurface (anIndirect, 2.),            true,  true,  gp_Pnt2d (-1, 2) },
        { "indirect torus",    new Geom_ToroidalSurface (anIndirect, 3., 1.),         true,  true,  gp_Pnt2d (-1, 2) },
        { "direct cone",       new Geom_ConicalSurface (aDirect, 0.3, 1.),            false, false, gp_Pnt2d (1, 2) },
        { "direct cone, negative angle",   new Geom_ConicalSurface (aDirect, -0.3, 1.),    true, false, gp_Pnt2d (-1, -2) },
        { "indirect cone, negative angle", new Geom_ConicalSurface (anIndirect, -0.3, 1.), true, true,  gp_Pnt2d (1, -2) },
        { "indirect cone",                 new Geom_ConicalSurface (anIndirect, 0.3, 1.),  true, true,  gp_Pnt2d (-1, 2) },
    };
    for (const Case& c : aCases) {
        opencascade::handle<Geom_Surface> aResult;
        // Starts as the opposite of the expected value, so a processor that does not write the
        // flag fails in every row.
        bool aReversed = !c.myReversed;
        gp_Trsf2d aTrsf;
        EXPECT_EQ (aProcessor.Process (c.mySurface, aResult, aReversed, aTrsf), c.myChanged) << c.myName;
        EXPECT_EQ (aReversed, c.myReversed) << c.myName;
        EXPECT_LT (gp_Pnt2d (1, 2).Transformed (aTrsf).Distance (c.myImageOf12), 1e-15) << c.myName;
        const opencascade::handle<Geom_ElementarySurface> anElementary = opencascade::handle<Geom_ElementarySurface>::DownCast (aResult);
        EXPECT_TRUE (anElementary->Position().Direct()) << c.myName;
        if (const opencascade::handle<Geom_ConicalSurface> aCone = opencascade::handle<Geom_ConicalSurface>::DownCast (aResult)) {
            EXPECT_GT (aCone->SemiAngle(), 0.) << c.myName;
        }
        // The range keeps clear of singular points: the cone of angle -0.3 still has a radius of
        // about 1 - 1.2 * 0.296 = 0.65 at V = 1.2, and the sphere stays below its pole at pi/2.
        ExpectSameSurface (c.mySurface, aResult, aReversed, aTrsf, { 0.1, 1.5, 0.1, 1.2 }, 1e-12, c.myName);
    }
}

// The combined call must chain the single steps and merge their flags and transforms into one
// result for the caller.
TEST (Algo_SurfaceProcessorTest, PreprocessSurface)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp_Ax3 (gp_Pnt (0, 0, 1), gp_Dir (0, 0, 1), gp_Dir (1, 0, 0)));
    opencascade::handle<Geom_Surface> aResult;
    bool aReversed = true;
    gp_Trsf2d aTrsf;
    // The transform starts as a mirror and the flag as true. Even when nothing is replaced, both
    // must be reset, or a caller would apply stale values to its parameter curves.
    aTrsf.SetMirror (gp::OX2d());
    EXPECT_FALSE (Algo_Surface::PreprocessSurface (aPlane, 0., 1., 0., 1., aResult, aReversed, aTrsf, false, false));
    EXPECT_EQ (aResult, aPlane);
    EXPECT_FALSE (aReversed);
    EXPECT_EQ (aTrsf.Form(), gp_Identity);

    // A trimmed indirect cylinder: the trim goes, then the reversal.
    gp_Ax3 anIndirect (gp::XOY());
    anIndirect.YReverse();
    const opencascade::handle<Geom_Surface> aTrim =
        new Geom_RectangularTrimmedSurface (new Geom_CylindricalSurface (anIndirect, 2.), 0., 3., 0., 1.);
    // Two steps are needed here, removing the trim and righting the frame. The outputs must
    // describe both together, which the comparison with the trimmed original checks.
    ASSERT_TRUE (Algo_Surface::PreprocessSurface (aTrim, 0., 3., 0., 1., aResult, aReversed, aTrsf, false, false));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_CylindricalSurface)));
    EXPECT_TRUE (aReversed);
    ExpectSameSurface (aTrim, aResult, aReversed, aTrsf, { 0, 3, 0, 1 }, 1e-12, "trimmed indirect cylinder");

    // Extrusions only with the first flag.
    const opencascade::handle<Geom_Surface> anExtrusion = new Geom_SurfaceOfLinearExtrusion (
        new Geom_Circle (gp::XOY(), 1.), gp_Dir (0, 1, 1));
    // The same extrusion is tried with the first flag off and then on; only that argument differs
    // between the two calls.
    EXPECT_FALSE (Algo_Surface::PreprocessSurface (anExtrusion, 0., 1., 0., 1., aResult, aReversed, aTrsf, false, false));
    ASSERT_TRUE (Algo_Surface::PreprocessSurface (anExtrusion, 0., 1., 0., 1., aResult, aReversed, aTrsf, true, false));
    EXPECT_TRUE (aResult->IsInstance (STANDARD_TYPE (Geom_BSplineSurface)));
}

TEST (Algo_SurfaceProcessorTest, PreprocessSurfaceKeepsEveryFaceOfRealFiles)
{
    const Algo_TestGeometry::Geometry& aGeometry = Algo_TestGeometry::BSplines();
    // Without the input files there are no faces to loop over, and the test would pass without
    // checking anything; it is reported as skipped instead.
    if (aGeometry.myFaces.empty()) {
        GTEST_SKIP() << "test files missing";
    }
    int aChanged = 0;
    for (const TopoDS_Face& aFace : aGeometry.myFaces) {
        TopLoc_Location aLocation;
        // This overload returns the surface without the face's location applied. The old and new
        // surfaces are both compared in that local frame, so the location is not needed further.
        const opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (aFace, aLocation);
        // In this overload the surface handle is both input and output, so it is loaded with the
        // face's surface before the call.
        opencascade::handle<Geom_Surface> aResult = aSurface;
        bool      aReversed = false;
        gp_Trsf2d aTrsf;
        if (!Algo_Surface::PreprocessSurface (aResult, aFace, aReversed, aTrsf, true)) {
            EXPECT_EQ (aResult, aSurface);
            continue;
        }
        ++aChanged;
        Bounds aB;
        // The comparison covers the face's own parameter box, since the surface beneath may be
        // unbounded or reach far beyond the face.
        BRepTools::UVBounds (aFace, aB.myU1, aB.myU2, aB.myV1, aB.myV2);
        ExpectSameSurface (aSurface, aResult, aReversed, aTrsf, aB, 1e-4, aSurface->DynamicType()->Name());
    }
    // The number replaced is only printed, as it depends on the files; the checks are those made
    // on each face.
    std::cout << aChanged << " of " << aGeometry.myFaces.size() << " face surfaces replaced" << std::endl;
}
