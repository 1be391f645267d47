/*
 * Compares the normals that AlgoGeom_SurfaceNormalEvaluator writes into a caller's gp_Dir with
 * those of GeomLProp_SLProps at regular points, and with directions derived by hand at singular
 * ones. The returned flag and the written direction are checked separately, because a false result
 * can still come with a direction, as at the apex of a cone. The last test calls the helper class
 * directly, for a torus that crosses its own axis and for the gp primitives.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_SurfaceNormalEvaluator.hxx>
#include <AlgoGeom_SurfaceNormalEvaluatorHelper.hxx>

#include <GeomAdaptor_Surface.hxx>
#include <GeomLProp_SLProps.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <ElSLib.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

using velto::internal::AlgoGeom_SurfaceNormalEvaluator;
using velto::internal::AlgoGeom_SurfaceNormalEvaluatorHelper;

namespace {

// Gives a tilted position away from the origin, so that a rule mixing up world and local axes
// shows. False yields the left-handed twin of the same frame.
gp_Ax3 AlgoGeom_NormalTest_Frame (bool theIsDirect)
{
    gp_Ax3 aFrame (gp_Pnt (1., -2., 0.5), gp_Dir (0.2, 0.3, 1.), gp_Dir (1., 0., -0.2));
    if (!theIsDirect) {
        // Reversing Y alone keeps the origin, X and the main direction but makes the frame
        // left-handed, so the cross product of the U and V derivatives changes side.
        aFrame.YReverse();
    }
    return aFrame;
}

void AlgoGeom_NormalTest_ExpectDir (const gp_Dir& theA, const gp_Dir& theB, const std::string& theWhat)
{
    // Angle covers 0 to pi, so a normal on the right line but in the wrong sense gives pi and
    // fails.
    EXPECT_LT (theA.Angle (theB), 1e-9) << theWhat << ": (" << theA.X() << ", " << theA.Y() << ", " << theA.Z() << ") vs ("
                                        << theB.X() << ", " << theB.Y() << ", " << theB.Z() << ")";
}

} // namespace

// At regular points every kind, on direct and indirect frames, gives the
// kernel's parametric normal.
TEST (AlgoGeom_SurfaceNormalEvaluatorTest, RegularPointsAgreeWithTheKernel)
{
    for (bool isDirect : { true, false }) {
        const gp_Ax3 aFrame = AlgoGeom_NormalTest_Frame (isDirect);
        TColgp_Array2OfPnt aPoles (1, 3, 1, 3);
        for (int i = 1; i <= 3; ++i) {
            for (int j = 1; j <= 3; ++j) {
                // The net gives x = 1 + 2u and y = 1 + 2v, so the cross product of the derivatives
                // has z component 4 and does not vanish.
                aPoles.SetValue (i, j, gp_Pnt (i, j, 0.2 * i * j - 0.1 * i * i));
            }
        }
        const Handle (Geom_Surface) aBSpline = AlgoGeom_TestTools::MakeBSplineSurface();
        // The cases are regular at the points used below: the narrowing cone still has radius 1.5
        // - 0.85 sin 0.4 = 1.17 there, and the torus with radii 2 and 3 keeps 2 + 3 cos v positive
        // up to v = 2.30.
        const Handle (Geom_Surface) aCases[] = {
            new Geom_Plane (aFrame),
            new Geom_CylindricalSurface (aFrame, 2.),
            new Geom_ConicalSurface (aFrame, 0.4, 1.5),
            new Geom_ConicalSurface (aFrame, -0.4, 1.5),
            new Geom_SphericalSurface (aFrame, 3.),
            new Geom_ToroidalSurface (aFrame, 5., 1.5),
            new Geom_ToroidalSurface (aFrame, 2., 3.),
            aBSpline,
            new Geom_BezierSurface (aPoles),
            new Geom_SurfaceOfLinearExtrusion (AlgoGeom_TestTools::MakeBSplineCurve(), gp_Dir (0.1, 0.2, 1.)),
            new Geom_SurfaceOfRevolution (AlgoGeom_TestTools::MakeBSplineCurve(), gp_Ax1 (gp_Pnt (-3., 0., 0.), gp_Dir (0., 0., 1.))),
            new Geom_RectangularTrimmedSurface (new Geom_SphericalSurface (aFrame, 3.), 0.1, 2., -1., 1.),
            new Geom_OffsetSurface (aBSpline, 0.4),
            new Geom_OffsetSurface (new Geom_CylindricalSurface (aFrame, 2.), -0.5),
            new velto::internal::AlgoGeom_OffsetSurface (boost::intrusive_ptr<Geom_Surface> (new Geom_ToroidalSurface (aFrame, 5., 1.5)), 0.3),
            new velto::internal::AlgoGeom_ExtendedSurface (boost::intrusive_ptr<Geom_Surface> (aBSpline.get()), 11.),
        };
        for (const Handle (Geom_Surface)& aS : aCases) {
            for (const auto& aUV : { std::make_pair (0.3, 0.6), std::make_pair (0.9, 0.2), std::make_pair (0.6, 0.85) }) {
                GeomLProp_SLProps aProps (aS, aUV.first, aUV.second, 1, 1e-9);
                // Normal() raises when no normal is defined, so the reference is checked before it
                // is read.
                ASSERT_TRUE (aProps.IsNormalDefined());
                gp_Dir aN;
                EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluator::Normal (*aS, aUV.first, aUV.second, aN)) << aS->DynamicType()->Name();
                AlgoGeom_NormalTest_ExpectDir (aN, aProps.Normal(),
                                               std::string (aS->DynamicType()->Name()) + (isDirect ? " direct" : " indirect"));
                // Through an adaptor the generic rule takes its derivatives.
                const GeomAdaptor_Surface anAdaptor (aS);
                EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluator::Normal (*aS, anAdaptor, aUV.first, aUV.second, aN));
                AlgoGeom_NormalTest_ExpectDir (aN, aProps.Normal(), "with an adaptor");
            }
        }
    }
}

// One aN runs through all the checks, so after a false result the expected direction has to hold
// whatever an earlier call left there.
TEST (AlgoGeom_SurfaceNormalEvaluatorTest, SingularPoints)
{
    gp_Dir aN;
    const gp_Ax3 aDirect = AlgoGeom_NormalTest_Frame (true);
    const gp_Ax3 anIndirect = AlgoGeom_NormalTest_Frame (false);

    // The pole of a sphere, where the cross product vanishes.
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluator::Normal (*opencascade::handle<Geom_SphericalSurface> (new Geom_SphericalSurface (aDirect, 2.)), 0.7, M_PI / 2., aN));
    AlgoGeom_NormalTest_ExpectDir (aN, aDirect.Direction(), "north pole");
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluator::Normal (*opencascade::handle<Geom_SphericalSurface> (new Geom_SphericalSurface (aDirect, 2.)), 0.7, -M_PI / 2., aN));
    AlgoGeom_NormalTest_ExpectDir (aN, aDirect.Direction().Reversed(), "south pole");

    // In the left-handed frame X cross Y points against the main direction, so the plane's normal
    // is the reversed axis.
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluator::Normal (*opencascade::handle<Geom_Plane> (new Geom_Plane (anIndirect)), 0., 0., aN));
    AlgoGeom_NormalTest_ExpectDir (aN, anIndirect.Direction().Reversed(), "indirect plane");

    // The apex of a cone: false, and the axis direction towards the apex.
    const double R = 2., a = 0.5;
    const Handle (Geom_ConicalSurface) aCone = new Geom_ConicalSurface (aDirect, a, R);
    // The radius at v is R + v sin a, so the apex lies at v = -2 / sin 0.5 = -4.17.
    const double anApex = -R / std::sin (a);
    EXPECT_FALSE (AlgoGeom_SurfaceNormalEvaluator::Normal (*aCone, 0.3, anApex, aN));
    AlgoGeom_NormalTest_ExpectDir (aN, aDirect.Direction().Reversed(), "apex");
    // Beyond the apex the normal turns over against the same generator before it.
    gp_Dir aBefore, aBeyond;
    // One unit to either side of the apex the radius is 0.479 and -0.479. D1U changes sign with it
    // while D1V does not, so the two normals are opposite.
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluator::Normal (*aCone, 0.3, anApex + 1., aBefore));
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluator::Normal (*aCone, 0.3, anApex - 1., aBeyond));
    GeomLProp_SLProps aBeyondProps (aCone, 0.3, anApex - 1., 1, 1e-9);
    AlgoGeom_NormalTest_ExpectDir (aBeyond, aBeyondProps.Normal(), "beyond the apex");
    EXPECT_LT (gp_Vec (aBefore).Dot (gp_Vec (aBeyond)), 0.);
    // A cone without radius has no normal anywhere and writes none.
    EXPECT_FALSE (AlgoGeom_SurfaceNormalEvaluator::Normal (*opencascade::handle<Geom_ConicalSurface> (new Geom_ConicalSurface (aDirect, a, 0.)), 0.3, 1., aN));
    // aN last held the reversed axis from the apex, so (1, 0, 0), the value of a default gp_Dir,
    // is reached only if the call resets it.
    AlgoGeom_NormalTest_ExpectDir (aN, gp_Dir (1., 0., 0.), "no radius");

    // A B-spline whose boundary v = 0 collapses to a point: D1U vanishes there.
    Handle (Geom_BSplineSurface) aPole = AlgoGeom_TestTools::MakeBSplineSurface();
    for (int i = 1; i <= aPole->NbUPoles(); ++i) {
        aPole->SetPole (i, 1, gp_Pnt (2., 1., 0.));
    }
    EXPECT_FALSE (AlgoGeom_SurfaceNormalEvaluator::Normal (*aPole, 0.5, 0., aN));
    AlgoGeom_NormalTest_ExpectDir (aN, gp_Dir (1., 0., 0.), "collapsed boundary");

    // A kind unknown to the dispatch.
    EXPECT_FALSE (AlgoGeom_SurfaceNormalEvaluator::Normal (AlgoGeom_TestTools::PolySurface(), 0.5, 0.5, aN));
    AlgoGeom_NormalTest_ExpectDir (aN, gp_Dir (1., 0., 0.), "unknown kind");

    // Wrappers give the normal of their innermost basis at the same parameters.
    const Handle (Geom_Surface) aSphere = new Geom_SphericalSurface (aDirect, 2.);
    // The trim stops at v = 1.5, short of pi / 2 = 1.571, and the pole is still expected. Clamping
    // to the trimmed range would tilt the normal by 0.07, far above the tolerance.
    const Handle (Geom_Surface) aWrappers[] = {
        new Geom_RectangularTrimmedSurface (aSphere, 0., 1., -1., 1.5), new Geom_OffsetSurface (aSphere, 0.5),
        new velto::internal::AlgoGeom_OffsetSurface (boost::intrusive_ptr<Geom_Surface> (aSphere.get()), 0.5) };
    for (const Handle (Geom_Surface)& aW : aWrappers) {
        EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluator::Normal (*aW, 0.4, M_PI / 2., aN));
        AlgoGeom_NormalTest_ExpectDir (aN, aDirect.Direction(), aW->DynamicType()->Name());
    }

    // An extended surface is evaluated at its basis's boundary point.
    const Handle (Geom_Surface) aBSpline = AlgoGeom_TestTools::MakeBSplineSurface();
    const velto::internal::AlgoGeom_ExtendedSurface anExtended (boost::intrusive_ptr<Geom_Surface> (aBSpline.get()), 11.);
    gp_Dir aBoundary;
    // u = 3 lies past the end of the basis at u = 1, so the basis's own normal at (1, 0.5) is the
    // reference for the extended surface.
    AlgoGeom_SurfaceNormalEvaluator::Normal (*aBSpline, 1., 0.5, aBoundary);
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluator::Normal (anExtended, 3., 0.5, aN));
    AlgoGeom_NormalTest_ExpectDir (aN, aBoundary, "extended");
}

TEST (AlgoGeom_SurfaceNormalEvaluatorTest, SelfIntersectingTorus)
{
    const gp_Ax3 aFrame;
    // The distance from the axis, R + r cos v, is zero at v = pi - b and v = pi + b, with b = acos
    // (2 / 3) = 0.841. Between them it is negative, -1 at v = pi, which reverses D1U and with it
    // the normal.
    const double R = 2., r = 3., b = std::acos (R / r);
    gp_Dir aN;
    for (double v : { M_PI - b + 0.1, M_PI, M_PI + b - 0.1 }) {
        EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluatorHelper::TorusNormal (aFrame, R, r, 0.2, v, aN));
        GeomLProp_SLProps aProps (new Geom_ToroidalSurface (aFrame, R, r), 0.2, v, 1, 1e-9);
        AlgoGeom_NormalTest_ExpectDir (aN, aProps.Normal(), "inner part");
        // The inner part points towards the meridian centre.
        const gp_Pnt aP = ElSLib::TorusValue (0.2, v, aFrame, R, r);
        const gp_Pnt aC (R * std::cos (0.2), R * std::sin (0.2), 0.);
        // The vector runs from the meridian centre to the point, so a negative product means that
        // the normal looks back at the centre.
        EXPECT_LT (gp_Vec (aN).Dot (gp_Vec (aC, aP)), 0.);
    }
    EXPECT_FALSE (AlgoGeom_SurfaceNormalEvaluatorHelper::TorusNormal (aFrame, R, r, 0.2, M_PI - b, aN));
    // 5e-10 past the crossing the point is about 1.1e-9 from the axis, which must still count as
    // singular. The rule therefore needs a tolerance, not a test for exact zero.
    EXPECT_FALSE (AlgoGeom_SurfaceNormalEvaluatorHelper::TorusNormal (aFrame, R, r, 0.2, M_PI + b + 5e-10, aN));
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluatorHelper::TorusNormal (aFrame, R, r, 0.2, 0.1, aN));

    // The primitive forms forward to the position forms.
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluatorHelper::Normal (0.2, 0.1, gp_Torus (aFrame, R, r), aN));
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluatorHelper::Normal (0., 0., gp_Pln (aFrame), aN));
    AlgoGeom_NormalTest_ExpectDir (aN, aFrame.Direction(), "plane");
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluatorHelper::Normal (0., 7., gp_Cylinder (aFrame, 2.), aN));
    AlgoGeom_NormalTest_ExpectDir (aN, aFrame.XDirection(), "cylinder");
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluatorHelper::Normal (0., M_PI / 2., gp_Sphere (aFrame, 2.), aN));
    AlgoGeom_NormalTest_ExpectDir (aN, aFrame.Direction(), "sphere");
    EXPECT_TRUE (AlgoGeom_SurfaceNormalEvaluatorHelper::Normal (0., 1., gp_Cone (aFrame, 0.5, 2.), aN));
}
