/*
 * Exercises the surface helper's comparisons and its copying. IsSame judges two surfaces and hands
 * back a 2D transformation from the parameters of the first to those of the second; the tests
 * state the expected translation and signs, and for several accepted pairs confirm that mapped
 * parameters reach the same 3D point. CanUsePCurves is asked whether parameter curves can be
 * shared between two surfaces, first through a table and then for rolling-ball surfaces built by a
 * small local subclass. Copy is checked for class, identity and null input.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_SurfaceHelper.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Trsf2d.hxx>

using velto::internal::AlgoGeom_SurfaceHelper;
using velto::internal::BaseGGeom_Surface;

namespace {

// A frame at theOrigin on axis theAxis whose X direction is the reference
// X turned by theAngle about the Z axis (theAxis is +-Z).
gp_Ax3 AlgoGeom_SurfaceHelperTest_Frame (const gp_Pnt& theOrigin, double theAxisSign, double theAngle)
{
    // With theAxisSign at -1 the Y direction flips, because Y is the axis crossed with X, so u
    // runs the other way round. A point at world angle w has u = w - theAngle on +Z and u =
    // theAngle - w on -Z.
    return gp_Ax3 (theOrigin, gp_Dir (0., 0., theAxisSign), gp_Dir (std::cos (theAngle), std::sin (theAngle), 0.));
}

// The argument order matters, as the transformation leads from theS1 to theS2. theTrsf is purely a
// result: callers pass in whatever an earlier call left there.
bool AlgoGeom_SurfaceHelperTest_IsSame (const Handle (Geom_Surface)& theS1, const Handle (Geom_Surface)& theS2, gp_Trsf2d& theTrsf)
{
    return AlgoGeom_SurfaceHelper::IsSame (BaseGGeom_Surface (theS1), BaseGGeom_Surface (theS2), theTrsf);
}

// A pcurve point mapped by the transformation lands on the same 3D point.
void AlgoGeom_SurfaceHelperTest_ExpectMaps (const Handle (Geom_Surface)& theS1, const Handle (Geom_Surface)& theS2, const gp_Trsf2d& theTrsf)
{
    // For the cylinder turned by 0.5 and shifted by 5, (0.3, 1) maps to (-0.2, -4), which is world
    // angle 0.3 and height 1 again. A mapped u may fall below 0; these surfaces evaluate it
    // through sine and cosine, so it needs no wrapping into one turn.
    for (const gp_Pnt2d& aUV : { gp_Pnt2d (0.3, 1.), gp_Pnt2d (2., -4.), gp_Pnt2d (5., 0.5) }) {
        const gp_Pnt2d aMapped = aUV.Transformed (theTrsf);
        AlgoGeom_TestTools::ExpectNear (theS1->Value (aUV.X(), aUV.Y()), theS2->Value (aMapped.X(), aMapped.Y()), 1e-9, "mapped");
    }
}

// Fixes the last two constructor arguments, so that two balls in these tests can differ only in
// spine and supports. The spine arrives as a handle and is rewrapped as the intrusive pointer that
// the base takes.
class AlgoGeom_SurfaceHelperTest_Ball : public AlgoGeom_TestTools::StubProceduralSurface<velto::internal::AlgoGeom_RollingBallSurface>
{
public:
    AlgoGeom_SurfaceHelperTest_Ball (const Handle (Geom_Curve)& theSpine, const SupportArray& theSupports)
        : AlgoGeom_TestTools::StubProceduralSurface<velto::internal::AlgoGeom_RollingBallSurface> (
              boost::intrusive_ptr<Geom_Curve> (theSpine.get()), theSupports, std::array<double, 2> { 1., 1. }, 1e-7) {}
};

} // namespace

TEST (AlgoGeom_SurfaceHelperTest, IsSameCylindersConesAndTori)
{
    const double a = 0.5;
    const Handle (Geom_Surface) aCyl = new Geom_CylindricalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), 1., 0.), 10.);
    // The translations follow from the frames. With an equal axis u' = u - a and v' = v - z0, so
    // an origin at z0 = 5 gives (-a, -5) and one at -5 gives (-a, 5). With the axis reversed u' =
    // a - u and v' = z0 - v, so z0 = 5 gives (a, 5) with both signs negative. Rejected rows carry
    // zeros that the loop doesn't read.
    const struct { Handle (Geom_Surface) myS2; bool myIsSame; bool myIsOpposite; double myTu, myTv; const char* myName; } aCases[] = {
        { new Geom_CylindricalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt (0., 0., 5.), 1., a), 10.), true, false, -a, -5., "cylinder shifted along and turned" },
        { new Geom_CylindricalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt (0., 0., -5.), 1., a), 10.), true, false, -a, 5., "cylinder shifted back" },
        { new Geom_CylindricalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt (0., 0., 5.), -1., a), 10.), true, true, a, 5., "cylinder reversed" },
        { new Geom_CylindricalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), -1., 0.), 10.), true, true, 0., 0., "cylinder reversed in place" },
        { new Geom_CylindricalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), 1., a), 10. + 2e-5), false, false, 0., 0., "radius off by 2e-5" },
        { new Geom_CylindricalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt (1., 0., 0.), 1., 0.), 10.), false, false, 0., 0., "cylinder beside" },
        { new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt(), gp_Dir (1., 0., 0.)), 10.), false, false, 0., 0., "cylinder across" },
        { new Geom_Plane (gp_Ax3()), false, false, 0., 0., "a plane" },
    };
    for (const auto& c : aCases) {
        // The (9, 9) shift makes the identity check below meaningful: a rejected pair that left
        // the argument untouched would still show a translation and fail.
        gp_Trsf2d aTrsf;
        aTrsf.SetTranslation (gp_Vec2d (9., 9.));   // reset to the identity first
        EXPECT_EQ (AlgoGeom_SurfaceHelperTest_IsSame (aCyl, c.myS2, aTrsf), c.myIsSame) << c.myName;
        if (!c.myIsSame) {
            EXPECT_EQ (aTrsf.Form(), gp_Identity) << c.myName;
            continue;
        }
        // The image of the parameter origin is the translation part, whatever the signs of the
        // linear part, so one check serves both equal and reversed axes.
        const gp_Pnt2d anOrigin = gp_Pnt2d (0., 0.).Transformed (aTrsf);
        EXPECT_NEAR (anOrigin.X(), c.myTu, 1e-12) << c.myName;
        EXPECT_NEAR (anOrigin.Y(), c.myTv, 1e-12) << c.myName;
        // Both diagonal terms are -1 for a reversed axis, because u and v change direction
        // together. That is a half turn of the parameter plane, not a mirror.
        EXPECT_NEAR (aTrsf.Value (1, 1), c.myIsOpposite ? -1. : 1., 1e-15) << c.myName;
        EXPECT_NEAR (aTrsf.Value (2, 2), c.myIsOpposite ? -1. : 1., 1e-15) << c.myName;
        AlgoGeom_SurfaceHelperTest_ExpectMaps (aCyl, c.myS2, aTrsf);
    }

    const Handle (Geom_Surface) aTorus = new Geom_ToroidalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), 1., 0.), 10., 2.);
    gp_Trsf2d aTrsf;
    // Turning the torus about its axis shifts only u, by -0.5. The angle v around the tube starts
    // at the same place in both, so its translation is exactly 0.
    ASSERT_TRUE (AlgoGeom_SurfaceHelperTest_IsSame (aTorus, new Geom_ToroidalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), 1., a), 10., 2.), aTrsf));
    EXPECT_NEAR (aTrsf.TranslationPart().X(), -a, 1e-12);
    EXPECT_EQ (aTrsf.TranslationPart().Y(), 0.);
    const Handle (Geom_Surface) aReversedTorus = new Geom_ToroidalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), -1., a), 10., 2.);
    // Reversing the axis gives u' = 0.5 - u and v' = -v, since a height above the centre plane
    // becomes a depth below it. The v translation stays 0, but the sign of v changes.
    ASSERT_TRUE (AlgoGeom_SurfaceHelperTest_IsSame (aTorus, aReversedTorus, aTrsf));
    EXPECT_NEAR (aTrsf.TranslationPart().X(), a, 1e-12);
    EXPECT_EQ (aTrsf.Value (1, 1), -1.);
    AlgoGeom_SurfaceHelperTest_ExpectMaps (aTorus, aReversedTorus, aTrsf);
    // Each rejected torus here differs from aTorus in one respect that counts: minor radius, major
    // radius or, in the last check, a centre moved by 1 along the axis. A mere turn of 0.5, as in
    // the second one, would be accepted. Unlike a cylinder, a torus can't slide along its axis and
    // stay the same surface.
    EXPECT_FALSE (AlgoGeom_SurfaceHelperTest_IsSame (aTorus, new Geom_ToroidalSurface (gp_Ax3(), 10., 2. + 2e-5), aTrsf));
    EXPECT_FALSE (AlgoGeom_SurfaceHelperTest_IsSame (aTorus, new Geom_ToroidalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), 1., a), 10. + 2e-5, 2.), aTrsf));
    EXPECT_FALSE (AlgoGeom_SurfaceHelperTest_IsSame (new Geom_SphericalSurface (gp_Ax3(), 1.), new Geom_SphericalSurface (gp_Ax3(), 2.), aTrsf));
    EXPECT_FALSE (AlgoGeom_SurfaceHelperTest_IsSame (aCyl, new Geom_CylindricalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), 1., 0.), 10. + 2e-5), aTrsf));
    EXPECT_FALSE (AlgoGeom_SurfaceHelperTest_IsSame (aTorus, new Geom_ToroidalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt (0., 0., 1.), 1., 0.), 10., 2.), aTrsf));

    const Handle (Geom_Surface) aCone = new Geom_ConicalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), 1., 0.), 0.3, 2.);
    const Handle (Geom_Surface) aTurnedCone = new Geom_ConicalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), 1., a), 0.3, 2.);
    // The apex and the opening are unchanged by the turn, so u' = u - 0.5 and v' = v carry points
    // across.
    ASSERT_TRUE (AlgoGeom_SurfaceHelperTest_IsSame (aCone, aTurnedCone, aTrsf));
    AlgoGeom_SurfaceHelperTest_ExpectMaps (aCone, aTurnedCone, aTrsf);
    EXPECT_TRUE (AlgoGeom_SurfaceHelperTest_IsSame (aCone, new Geom_ConicalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt (0., 0., 3.), 1., 0.), 0.5, 1.), aTrsf));
    EXPECT_NEAR (aTrsf.TranslationPart().Y(), -3., 1e-12);

    // Planes and spheres only at equal positions.
    const Handle (Geom_Surface) aPlane = new Geom_Plane (gp_Ax3());
    // Two separate plane objects are accepted here, so equality rests on the position and not on
    // the address.
    EXPECT_TRUE (AlgoGeom_SurfaceHelperTest_IsSame (aPlane, new Geom_Plane (gp_Ax3()), aTrsf));
    EXPECT_FALSE (AlgoGeom_SurfaceHelperTest_IsSame (aPlane, new Geom_Plane (gp_Ax3 (gp_Pnt (0., 0., 1.), gp_Dir (0., 0., 1.))), aTrsf));
    // The same sphere turned by 0.5 about Z is rejected, although a cylinder with that turn is
    // accepted with a shift in u.
    EXPECT_FALSE (AlgoGeom_SurfaceHelperTest_IsSame (new Geom_SphericalSurface (gp_Ax3(), 1.),
                                                     new Geom_SphericalSurface (AlgoGeom_SurfaceHelperTest_Frame (gp_Pnt(), 1., a), 1.), aTrsf));
    // Two b-splines from identical calls are rejected as well, so a false result doesn't prove
    // that the geometry differs.
    EXPECT_FALSE (AlgoGeom_SurfaceHelperTest_IsSame (AlgoGeom_TestTools::MakeBSplineSurface(), AlgoGeom_TestTools::MakeBSplineSurface(), aTrsf));
}

TEST (AlgoGeom_SurfaceHelperTest, CanUsePCurvesAndIsOffset)
{
    // This one object is shared on purpose of identity: own offsets over it match each other,
    // while an offset over a second plane at the same position is expected not to match.
    const boost::intrusive_ptr<Geom_Surface> aPlane (new Geom_Plane (gp_Ax3()));
    // Takes a reference at once. For the b-spline rows the handle is a temporary that dies at the
    // end of the declaration, so the pointer made here must keep the surface alive.
    auto aPtr = [] (Geom_Surface* theS) { return boost::intrusive_ptr<Geom_Surface> (theS); };
    // The rows turn on whether one (u, v) pair means the same place on both surfaces. The plane
    // origin (0, 0, 3) lies straight above (0, 0, 0) and is accepted, while (1, 0, 3) is 1 off the
    // normal line and is rejected. Coaxial cylinders of radius 1 and 5 share angle and height, but
    // a shift of 1 along the axis moves every v. A null surface must give false, not an exception.
    const struct { boost::intrusive_ptr<Geom_Surface> myS1, myS2; bool myResult; const char* myName; } aCases[] = {
        { aPlane, aPlane, true, "the same object" },
        { aPlane, aPtr (new Geom_Plane (gp_Ax3 (gp_Pnt (0., 0., 3.), gp_Dir (0., 0., -1.)))), true, "origin on the normal line" },
        { aPlane, aPtr (new Geom_Plane (gp_Ax3 (gp_Pnt (1., 0., 3.), gp_Dir (0., 0., 1.)))), false, "origin off the normal line" },
        { aPlane, aPtr (new Geom_CylindricalSurface (gp_Ax3(), 1.)), false, "plane and cylinder" },
        { aPtr (new Geom_CylindricalSurface (gp_Ax3(), 1.)), aPtr (new Geom_CylindricalSurface (gp_Ax3(), 5.)), true, "cylinders on one position" },
        { aPtr (new Geom_CylindricalSurface (gp_Ax3(), 1.)), aPtr (new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0., 0., 1.), gp_Dir (0., 0., 1.)), 1.)), false, "cylinders shifted" },
        { aPtr (new Geom_ConicalSurface (gp_Ax3(), 0.2, 1.)), aPtr (new Geom_ConicalSurface (gp_Ax3 (gp_Pnt (5., 5., 5.), gp_Dir (1., 0., 0.)), 0.5, 3.)), true, "any two cones" },
        { aPtr (new Geom_ToroidalSurface (gp_Ax3(), 5., 1.)), aPtr (new Geom_ToroidalSurface (gp_Ax3(), 5., 2.)), true, "tori, minor radius apart" },
        { aPtr (new Geom_ToroidalSurface (gp_Ax3(), 5., 1.)), aPtr (new Geom_ToroidalSurface (gp_Ax3(), 6., 1.)), false, "tori, major radius apart" },
        { aPtr (new Geom_SphericalSurface (gp_Ax3(), 1.)), aPtr (new Geom_SphericalSurface (gp_Ax3(), 2.)), true, "spheres on one position" },
        { aPtr (AlgoGeom_TestTools::MakeBSplineSurface().get()), aPtr (AlgoGeom_TestTools::MakeBSplineSurface().get()), false, "two b-splines" },
        { aPtr (new velto::internal::AlgoGeom_OffsetSurface (aPlane, 1.)), aPtr (new velto::internal::AlgoGeom_OffsetSurface (aPlane, 2.)), true, "own offsets of one basis" },
        { aPtr (new velto::internal::AlgoGeom_OffsetSurface (aPlane, 1.)), aPlane, true, "own offset and its basis" },
        { aPlane, aPtr (new velto::internal::AlgoGeom_OffsetSurface (aPlane, 1.)), true, "basis and its own offset" },
        { aPtr (new velto::internal::AlgoGeom_OffsetSurface (aPlane, 1.)), aPtr (new velto::internal::AlgoGeom_OffsetSurface (aPtr (new Geom_Plane (gp_Ax3())), 1.)), false, "own offsets of two bases" },
        { aPlane, boost::intrusive_ptr<Geom_Surface>(), false, "a null surface" },
    };
    for (const auto& c : aCases) {
        EXPECT_EQ (AlgoGeom_SurfaceHelper::CanUsePCurves (c.myS1, c.myS2), c.myResult) << c.myName;
    }
    EXPECT_FALSE (AlgoGeom_SurfaceHelper::IsOffset (aPlane, aPlane));

    // Rolling-ball blends: path curves of one class, supports pairwise or crosswise.
    const boost::intrusive_ptr<Geom_Surface> aCyl (new Geom_CylindricalSurface (gp_Ax3(), 1.));
    const Handle (Geom_Curve) aLine = new Geom_Line (gp_Pnt(), gp_Dir (1., 0., 0.));
    const boost::intrusive_ptr<Geom_Surface> aBall (new AlgoGeom_SurfaceHelperTest_Ball (aLine, { aPlane, aCyl }));
    // Supports in exchanged order still match: plane meets plane and cylinder meets cylinder when
    // compared crosswise.
    EXPECT_TRUE (AlgoGeom_SurfaceHelper::CanUsePCurves (aBall, aPtr (new AlgoGeom_SurfaceHelperTest_Ball (aLine, { aCyl, aPlane }))));
    // The supports agree here, so the line against the b-spline spine alone decides the result.
    EXPECT_FALSE (AlgoGeom_SurfaceHelper::CanUsePCurves (aBall, aPtr (new AlgoGeom_SurfaceHelperTest_Ball (AlgoGeom_TestTools::MakeBSplineCurve(), { aPlane, aCyl }))));
    // The second cylinder sits 1 higher. Compared pairwise, the planes match but the cylinders
    // don't; compared crosswise, a plane meets a cylinder. Neither pairing holds, so the result is
    // false.
    EXPECT_FALSE (AlgoGeom_SurfaceHelper::CanUsePCurves (
        aBall, aPtr (new AlgoGeom_SurfaceHelperTest_Ball (aLine, { aPlane, aPtr (new Geom_CylindricalSurface (gp_Ax3 (gp_Pnt (0., 0., 1.), gp_Dir (0., 0., 1.)), 1.)) }))));

    gp_Trsf2d aTrsf;
    // As with IsSame, a leftover translation must be gone after the call, this time for an
    // accepted pair.
    aTrsf.SetTranslation (gp_Vec2d (1., 1.));
    EXPECT_TRUE (AlgoGeom_SurfaceHelper::CanUsePCurves (BaseGGeom_Surface (new Geom_Plane (gp_Ax3())), BaseGGeom_Surface (new Geom_Plane (gp_Ax3())), aTrsf));
    EXPECT_EQ (aTrsf.Form(), gp_Identity);

    // Copies of own and kernel surfaces.
    const boost::intrusive_ptr<Geom_Surface> anOffset (new velto::internal::AlgoGeom_OffsetSurface (aPlane, 1.));
    const boost::intrusive_ptr<Geom_Surface> aCopy = AlgoGeom_SurfaceHelper::Copy (anOffset);
    // IsInstance asks for exactly this class, not a derived one, so the copy has to keep the own
    // type. The next check compares addresses and demands a new object.
    EXPECT_TRUE (aCopy->IsInstance (STANDARD_TYPE (velto::internal::AlgoGeom_OffsetSurface)));
    EXPECT_NE (aCopy, anOffset);
    // Null input gives a null result in both pointer flavours and raises nothing.
    EXPECT_FALSE (AlgoGeom_SurfaceHelper::Copy (boost::intrusive_ptr<Geom_Surface>()));
    EXPECT_FALSE (AlgoGeom_SurfaceHelper::Copy (Handle (Geom_Surface)()));
    EXPECT_TRUE (AlgoGeom_SurfaceHelper::Copy (*aPlane)->IsInstance (STANDARD_TYPE (Geom_Plane)));
}
