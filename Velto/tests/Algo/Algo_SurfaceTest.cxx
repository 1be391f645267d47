/*
 * Checks the helpers of Algo_Surface and the function AdjustGeneratrix against values that can be
 * worked out by hand or read from the kernel's own GeomAdaptor_Surface. The B-spline tests start
 * from SmoothPatch, which raises knot multiplicities without moving the surface, so the continuity
 * the kernel reports can be lower than the real smoothness. Box supplies the parameter ranges, and
 * MaxDistance measures how far a rebuilt surface strays from its input. Each test builds its own
 * geometry, so no state passes from one to another.
 */
#include <Algo_Surface.hxx>

#include <ModelData_Box2d.hxx>

#include <GeomAdaptor_Surface.hxx>
#include <GeomConvert.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array2OfPnt.hxx>
#include <gp_Ax3.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::Algo_Surface;

namespace {

//! A smooth bicubic patch z = sin(x) cos(y) over [0, 3] x [0, 2], with the
//! knots inserted up to the given multiplicities (so that the kernel sees a
//! C0 surface whose shape is smooth).
opencascade::handle<Geom_BSplineSurface> SmoothPatch (int theUMult, int theVMult)
{
    // The pole counts must match the knots: the sum of the multiplicities less degree and one. In
    // U that is 4+1+1+4 - 3 - 1 = 6, in V 4+1+4 - 3 - 1 = 5. The constructor throws when they
    // disagree.
    TColgp_Array2OfPnt aPoles (1, 6, 1, 5);
    for (int i = 1; i <= 6; ++i) {
        for (int j = 1; j <= 5; ++j) {
            const double x = (i - 1) * 0.6, y = (j - 1) * 0.5;
            aPoles (i, j) = gp_Pnt (x, y, std::sin (x) * std::cos (y));
        }
    }
    TColStd_Array1OfReal aUKnots (1, 4), aVKnots (1, 3);
    TColStd_Array1OfInteger aUMults (1, 4), aVMults (1, 3);
    const double aU[] = { 0, 1, 2, 3 };
    const int aUM[] = { 4, 1, 1, 4 };
    for (int i = 1; i <= 4; ++i) {
        aUKnots (i) = aU[i - 1];
        aUMults (i) = aUM[i - 1];
    }
    const double aV[] = { 0, 1, 2 };
    const int aVM[] = { 4, 1, 4 };
    for (int i = 1; i <= 3; ++i) {
        aVKnots (i) = aV[i - 1];
        aVMults (i) = aVM[i - 1];
    }
    opencascade::handle<Geom_BSplineSurface> aSurface =
        new Geom_BSplineSurface (aPoles, aUKnots, aVKnots, aUMults, aVMults, 3, 3);
    // With the last argument false the multiplicity is raised to the given value, not by it, so 1
    // leaves the patch as built. For degree 3 a multiplicity of 3 counts as C0 and 2 as C1.
    // Insertion adds poles but keeps every point at its parameter.
    aSurface->InsertUKnot (1., theUMult, 1e-12, false);
    aSurface->InsertVKnot (1., theVMult, 1e-12, false);
    return aSurface;
}

// Compares points at equal parameters on a grid of 21 x 21 over the bounds of theA. A surface of
// the same shape but another parametrization therefore counts as distant. theB has to cover the
// same range, and the bounds of theA have to be finite.
double MaxDistance (const opencascade::handle<Geom_Surface>& theA, const opencascade::handle<Geom_Surface>& theB)
{
    double aU1, aU2, aV1, aV2;
    theA->Bounds (aU1, aU2, aV1, aV2);
    double aMax = 0.;
    for (int i = 0; i <= 20; ++i) {
        for (int j = 0; j <= 20; ++j) {
            const double aU = aU1 + i * (aU2 - aU1) / 20., aV = aV1 + j * (aV2 - aV1) / 20.;
            aMax = std::max (aMax, theA->Value (aU, aV).Distance (theB->Value (aU, aV)));
        }
    }
    return aMax;
}

velto::ModelData_Box2d Box (double theU1, double theU2, double theV1, double theV2)
{
    return velto::ModelData_Box2d (velto::ModelData_Point2d (theU1, theV1), velto::ModelData_Point2d (theU2, theV2));
}

} // namespace

// Each call maps the knots linearly onto the new range and changes the surface in place, so the
// later checks build on the earlier calls. The end knots are compared exactly, the inner one up to
// rounding.
TEST (Algo_SurfaceTest, Reparametrize)
{
    const opencascade::handle<Geom_BSplineSurface> aSurface = SmoothPatch (1, 1);
    // The patch already spans [0, 3]: the call still reports success and the inner knot stays
    // exactly 1.
    EXPECT_TRUE (Algo_Surface::ReparametrizeU (aSurface, 0., 3.));
    EXPECT_EQ (aSurface->UKnot (2), 1.);
    EXPECT_TRUE (Algo_Surface::ReparametrizeU (aSurface, 10., 16.));
    EXPECT_EQ (aSurface->UKnot (1), 10.);
    // The range grows from length 3 to 6, so knot 1 goes to 10 + 1 * 6 / 3 = 12.
    EXPECT_DOUBLE_EQ (aSurface->UKnot (2), 12.);
    EXPECT_TRUE (Algo_Surface::ReparametrizeV (aSurface, -1., 1.));
    EXPECT_EQ (aSurface->VKnot (1), -1.);
    // A cylinder has no knots to remap, and the answer is false.
    EXPECT_FALSE (Algo_Surface::ReparametrizeU (new Geom_CylindricalSurface (gp_Ax3(), 1.), 0., 1.));
}

// Index 0 of the result holds the U breaks and index 1 the V breaks, each with both bounds of the
// box included. The last argument gives a minimum interval length per direction, where 0 switches
// the filter off.
TEST (Algo_SurfaceTest, ContinuityIntervals)
{
    // C0 asks nothing of the surface.
    const opencascade::handle<Geom_Surface> aSphere = new Geom_SphericalSurface (gp_Ax3(), 1.);
    Algo_Surface::BreakLists aLists = Algo_Surface::ContinuityIntervals (aSphere, Box (0, 1, -1, 0.5), GeomAbs_C0, { 0., 0. });
    EXPECT_EQ (aLists[0].size(), 2u);
    EXPECT_EQ (aLists[0][1], 1.);
    EXPECT_EQ (aLists[1][0], -1.);

    // With no minimum length the lists are the kernel's.
    const opencascade::handle<Geom_BSplineSurface> aPatch = SmoothPatch (3, 2);
    // U now has breaks at 1 and 1.2, both of multiplicity 3. The knots at 2 and 2.5 are simple and
    // stay C2, so they must not show up for either order. In V, knot 1 has multiplicity 2, which
    // breaks C2 but not C1.
    aPatch->InsertUKnot (1.2, 3, 1e-12, false);
    aPatch->InsertUKnot (2.5, 1, 1e-12, false);
    for (GeomAbs_Shape anOrder : { GeomAbs_C1, GeomAbs_C2 }) {
        aLists = Algo_Surface::ContinuityIntervals (aPatch, Box (0.5, 3, 0, 2), anOrder, { 0., 0. });
        const GeomAdaptor_Surface anAdaptor (aPatch, 0.5, 3, 0, 2, 0., 0.);
        TColStd_Array1OfReal aU (1, anAdaptor.NbUIntervals (anOrder) + 1);
        anAdaptor.UIntervals (aU, anOrder);
        // A fatal check, because the loop below indexes the list by the kernel's count.
        ASSERT_EQ (aLists[0].size(), static_cast<size_t> (aU.Length())) << anOrder;
        for (int i = 1; i <= aU.Length(); ++i) {
            EXPECT_EQ (aLists[0][i - 1], aU (i));
        }
        TColStd_Array1OfReal aV (1, anAdaptor.NbVIntervals (anOrder) + 1);
        anAdaptor.VIntervals (aV, anOrder);
        ASSERT_EQ (aLists[1].size(), static_cast<size_t> (aV.Length())) << anOrder;
    }
    aLists = Algo_Surface::ContinuityIntervals (aPatch, Box (0, 3, 0, 2), GeomAbs_C1, { 0., 0. });
    EXPECT_EQ (aLists[0], (Algo_Surface::BreakList { 0, 1, 1.2, 3 }));

    // A minimum length above the spacing of 1 and 1.2 drops one of them.
    aLists = Algo_Surface::ContinuityIntervals (aPatch, Box (0, 3, 0, 2), GeomAbs_C1, { 0.5, 0. });
    // The gap from 1 to 1.2 is 0.2, below 0.5. The earlier value goes, and the remaining gaps are
    // 1.2 and 1.8.
    EXPECT_EQ (aLists[0], (Algo_Surface::BreakList { 0, 1.2, 3 }));
    // Next to the first value the later one goes: the minimum stays.
    aLists = Algo_Surface::ContinuityIntervals (aPatch, Box (0.9, 3, 0, 2), GeomAbs_C1, { 0.5, 0. });
    // The breaks start as 0.9, 1, 1.2, 3. The gap from 0.9 to 1 is too short, but 0.9 is a bound
    // of the range and cannot be dropped.
    EXPECT_EQ (aLists[0].front(), 0.9);
    EXPECT_EQ (aLists[0].back(), 3.);
    // A range shorter than the minimum keeps both of its bounds.
    aLists = Algo_Surface::ContinuityIntervals (aPatch, Box (1.5, 1.6, 0, 2), GeomAbs_C1, { 0.5, 5. });
    EXPECT_EQ (aLists[0], (Algo_Surface::BreakList { 1.5, 1.6 }));
    EXPECT_EQ (aLists[1], (Algo_Surface::BreakList { 0, 2 }));
    // A long list fills the small vector beyond its inline room.
    for (int i = 0; i < 40; ++i) {
        // The knots run from 1.05 to 1.83 with multiplicity 3, so each one breaks C1. Together
        // with the bounds 0 and 2 that makes 42 values. Knot 1 with multiplicity 2 adds none.
        aPatch->InsertVKnot (1.05 + i * 0.02, 3, 1e-12, false);
    }
    aLists = Algo_Surface::ContinuityIntervals (aPatch, Box (0, 3, 0, 2), GeomAbs_C1, { 0., 0. });
    EXPECT_EQ (aLists[1].size(), 42u);
    EXPECT_EQ (aLists[1].back(), 2.);
}

// Covers the three outcomes: nothing to do, knots removed within the tolerance, and a shape that
// is not smooth enough. In the first and the last the function returns false and leaves the result
// handle null.
TEST (Algo_SurfaceTest, UpgradeContinuity)
{
    const double aTolerance = 1e-6;
    opencascade::handle<Geom_Surface> aResult;
    // Starts as true so that the check below proves that the call writes the flag even when it
    // does nothing.
    bool anIncreased = true;
    // Already C1: nothing to do.
    EXPECT_FALSE (Algo_Surface::UpgradeContinuity (SmoothPatch (1, 1), GeomAbs_C1, aTolerance, aResult, anIncreased));
    EXPECT_TRUE (aResult.IsNull());
    EXPECT_FALSE (anIncreased);

    // Knots of multiplicity 3 on a smooth shape: C0 for the kernel, made C1.
    for (const auto& aMults : { std::make_pair (3, 1), std::make_pair (1, 3), std::make_pair (3, 3) }) {
        const opencascade::handle<Geom_BSplineSurface> anInput = SmoothPatch (aMults.first, aMults.second);
        // The copy is taken before the call, so the distance below is measured from the original
        // shape even if the call works on its input.
        const opencascade::handle<Geom_BSplineSurface> aCopy = opencascade::handle<Geom_BSplineSurface>::DownCast (anInput->Copy());
        // Guards the test itself: a patch that is already C1 in both directions would prove
        // nothing.
        ASSERT_TRUE (!anInput->IsCNu (1) || !anInput->IsCNv (1));
        aResult.Nullify();
        ASSERT_TRUE (Algo_Surface::UpgradeContinuity (anInput, GeomAbs_C1, aTolerance, aResult, anIncreased));
        ASSERT_FALSE (aResult.IsNull());
        EXPECT_TRUE (aResult->IsCNu (1));
        EXPECT_TRUE (aResult->IsCNv (1));
        EXPECT_LT (MaxDistance (aCopy, aResult), aTolerance);
    }

    // A surface with a crease cannot be made C1.
    opencascade::handle<Geom_BSplineSurface> aCrease = SmoothPatch (3, 1);
    // With multiplicity 4 at u = 0 and 3 at u = 1, the fourth row of poles lies on the line u = 1.
    // Lifting one of its poles by 1 bends the surface there, far beyond the tolerance of 1e-6.
    aCrease->SetPole (4, 3, aCrease->Pole (4, 3).Translated (gp_Vec (0, 0, 1)));
    aResult.Nullify();
    EXPECT_FALSE (Algo_Surface::UpgradeContinuity (aCrease, GeomAbs_C1, aTolerance, aResult, anIncreased));
    EXPECT_TRUE (aResult.IsNull());

    // An extrusion of a C0 curve with a removable knot.
    TColgp_Array1OfPnt aPoles (1, 4);
    for (int i = 1; i <= 4; ++i) {
        aPoles (i) = gp_Pnt (i, std::sin (i), 0);
    }
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0;
    aKnots (2) = 1;
    TColStd_Array1OfInteger aCMults (1, 2);
    aCMults (1) = aCMults (2) = 4;
    opencascade::handle<Geom_BSplineCurve> aProfile = new Geom_BSplineCurve (aPoles, aKnots, aCMults, 3);
    // The profile starts as a single cubic span, so the knot at 0.5 splits a smooth curve. The
    // kernel sees C0 there, although the knot can be removed again. This input reaches the
    // function as an extrusion, not as a B-spline surface.
    aProfile->InsertKnot (0.5, 3, 1e-12, false);
    const opencascade::handle<Geom_Surface> anExtrusion = new Geom_SurfaceOfLinearExtrusion (aProfile, gp_Dir (0, 0, 1));
    aResult.Nullify();
    ASSERT_TRUE (Algo_Surface::UpgradeContinuity (anExtrusion, GeomAbs_C1, aTolerance, aResult, anIncreased));
    EXPECT_TRUE (aResult->IsCNu (1));
}

TEST (Algo_SurfaceTest, SurfaceForFaceDropsTrims)
{
    const opencascade::handle<Geom_Surface> aPlane = new Geom_Plane (gp_Ax3());
    const opencascade::handle<Geom_Surface> aTrim =
        new Geom_RectangularTrimmedSurface (new Geom_RectangularTrimmedSurface (aPlane, 0., 1., 0., 1.), 0., 0.5, 0., 0.5);
    // The kernel's trims hold copies of their basis.
    EXPECT_TRUE (Algo_Surface::SurfaceForFace (aTrim)->IsInstance (STANDARD_TYPE (Geom_Plane)));
    EXPECT_EQ (Algo_Surface::SurfaceForFace (aPlane), aPlane);
}

// A generatrix is usable when it can be cut to a half whose ends lie on the axis. The tests move
// the centre, the X direction and the plane in turn, and a null handle means that no such half was
// accepted.
TEST (Algo_SurfaceTest, AdjustGeneratrix)
{
    const gp_Ax1 anAxis (gp_Pnt (0, 0, 0), gp_Dir (0, 0, 1));
    // A circle in the XZ plane (normal -Y) centred on the axis.
    const auto aCircle = [] (const gp_Pnt& theCentre, const gp_Dir& theX) {
        return opencascade::handle<Geom_Curve> (new Geom_Circle (gp_Ax2 (theCentre, gp_Dir (0, -1, 0), theX), 2.));
    };
    opencascade::handle<Geom_TrimmedCurve> aHalf = velto::internal::AdjustGeneratrix (aCircle (gp_Pnt (0, 0, 1), gp_Dir (0, 0, 1)), anAxis);
    ASSERT_FALSE (aHalf.IsNull());
    // The X direction runs along the axis, so parameters 0 and pi are the points z = 3 and z = -1
    // on the axis.
    EXPECT_DOUBLE_EQ (aHalf->FirstParameter(), 0.);
    EXPECT_DOUBLE_EQ (aHalf->LastParameter(), M_PI);

    // An offset of 1e-6 from the axis is already too much.
    EXPECT_TRUE (velto::internal::AdjustGeneratrix (aCircle (gp_Pnt (1e-6, 0, 1), gp_Dir (0, 0, 1)), anAxis).IsNull());

    // X across the axis: the half on one side of the axis.
    aHalf = velto::internal::AdjustGeneratrix (aCircle (gp_Pnt (0, 0, 1), gp_Dir (1, 0, 0)), anAxis);
    ASSERT_FALSE (aHalf.IsNull());
    // [-pi/2, pi/2], moved into the period by the trim.
    EXPECT_DOUBLE_EQ (aHalf->LastParameter() - aHalf->FirstParameter(), M_PI);
    EXPECT_NEAR (std::remainder (aHalf->FirstParameter(), 2. * M_PI), -M_PI / 2., 1e-12);
    // The middle of the range is the point farthest from the axis, at x = 2. The other half would
    // give x = -2.
    EXPECT_GT (aHalf->Value (0.5 * (aHalf->FirstParameter() + aHalf->LastParameter())).X(), 1.99);

    // An ellipse only when its X direction runs along the axis.
    const opencascade::handle<Geom_Curve> anEllipse = new Geom_Ellipse (gp_Ax2 (gp_Pnt(), gp_Dir (0, 1, 0), gp_Dir (0, 0, 1)), 3., 1.);
    EXPECT_FALSE (velto::internal::AdjustGeneratrix (anEllipse, anAxis).IsNull());
    const opencascade::handle<Geom_Curve> aTurned = new Geom_Ellipse (gp_Ax2 (gp_Pnt(), gp_Dir (0, 1, 0), gp_Dir (1, 0, 0)), 3., 1.);
    EXPECT_TRUE (velto::internal::AdjustGeneratrix (aTurned, anAxis).IsNull());
    // A circle whose plane does not hold the axis.
    const opencascade::handle<Geom_Curve> aFlat = new Geom_Circle (gp::XOY(), 2.);
    // The circle lies in the XY plane, across the axis, and goes round it without meeting it.
    EXPECT_TRUE (velto::internal::AdjustGeneratrix (aFlat, anAxis).IsNull());
}
