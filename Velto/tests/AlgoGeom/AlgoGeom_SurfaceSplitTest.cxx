/*
 * Checks how a surface's parameter domain is cut into U and V parameter lists for a given angle. A
 * small helper sends a splitter through AlgoGeom_SurfaceVisitorApplier and returns the lists it
 * filled. Swept surfaces are compared with the split of their curve, free-form ones by their knots
 * and the turn of their normals. The last test drives the dichotomy and its visitor directly;
 * there one visitor serves several cells, so the order of its calls matters.
 */
#include <AlgoGeom_TestTools.hxx>

#include <AlgoGeom_CurveVisitorApplier.hxx>
#include <AlgoGeom_DeflectionCurveSplitter.hxx>
#include <AlgoGeom_DeflectionSurfaceSplitter.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_SurfaceSplitHelper.hxx>
#include <AlgoGeom_SurfaceSplitVisitor.hxx>
#include <AlgoGeom_SurfaceVisitorApplier.hxx>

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
#include <gp_Ax3.hxx>

#include <limits>
#include <vector>

using velto::internal::AlgoGeom_CurveSplitHelper;
using velto::internal::AlgoGeom_DeflectionSurfaceSplitter;
using velto::internal::AlgoGeom_SurfaceVisitorApplier;

namespace {

typedef AlgoGeom_CurveSplitHelper::ParameterList AlgoGeom_SurfaceSplitTest_List;

struct AlgoGeom_SurfaceSplitTest_Lists
{
    AlgoGeom_SurfaceSplitTest_List myU, myV;
};

AlgoGeom_SurfaceSplitTest_Lists AlgoGeom_SurfaceSplitTest_Split (const Handle (Geom_Surface)& theSurface,
                                                                 const AlgoGeom_DeflectionSurfaceSplitter::Domain& theDomain, double theAngle)
{
    // The splitter fills these lists in place, so they have to exist before it and are complete
    // only after Apply has run.
    AlgoGeom_SurfaceSplitTest_Lists aLists;
    AlgoGeom_DeflectionSurfaceSplitter aSplitter (aLists.myU, aLists.myV, theDomain, theAngle);
    AlgoGeom_SurfaceVisitorApplier::Apply (*theSurface, aSplitter);
    return aLists;
}

void AlgoGeom_SurfaceSplitTest_ExpectIncreasing (const AlgoGeom_SurfaceSplitTest_List& theList)
{
    // The gap must exceed 1e-9, so a repeated or nearly repeated parameter fails too. Empty and
    // one-element lists pass without a check.
    for (size_t i = 1; i < theList.size(); ++i) {
        EXPECT_GT (theList[i] - theList[i - 1], 1e-7 / 100.) << i;
    }
}

// A flat quadratic-by-linear Bezier patch in z = 0 whose U lines bend:
// S = (u, v + u^2, 0) on the unit square.
Handle (Geom_BezierSurface) AlgoGeom_SurfaceSplitTest_Flat (double theBend = 1.)
{
    TColgp_Array2OfPnt aPoles (1, 3, 1, 2);
    // Only the last U row is shifted, and its Bernstein weight is u^2, so y = v + theBend u^2.
    // With the default bend, y at u = 0.5 is v + 0.25.
    const double aBend[3] = { 0., 0., theBend };
    for (int i = 1; i <= 3; ++i) {
        for (int j = 1; j <= 2; ++j) {
            aPoles.SetValue (i, j, gp_Pnt ((i - 1) / 2., (j - 1) + aBend[i - 1], 0.));
        }
    }
    return new Geom_BezierSurface (aPoles);
}

// A rolling-ball surface with a real spine but default-constructed supports, which is enough for a
// split that takes U from the spine.
class AlgoGeom_SurfaceSplitTest_Ball : public AlgoGeom_TestTools::StubProceduralSurface<velto::internal::AlgoGeom_RollingBallSurface>
{
public:
    explicit AlgoGeom_SurfaceSplitTest_Ball (const Handle (Geom_Curve)& theSpine)
        : AlgoGeom_TestTools::StubProceduralSurface<velto::internal::AlgoGeom_RollingBallSurface> (
              boost::intrusive_ptr<Geom_Curve> (theSpine.get()), SupportArray(), std::array<double, 2> { 1., 1. }, 1e-7) {}
};

} // namespace

TEST (AlgoGeom_SurfaceSplitTest, ElementaryAndSweptSurfaces)
{
    const AlgoGeom_DeflectionSurfaceSplitter::Domain aDomain { { { 0., 2. }, { -1., 1. } } };
    const Handle (Geom_Surface) anElementary[] = { new Geom_Plane (gp_Ax3()), new Geom_CylindricalSurface (gp_Ax3(), 2.),
                                                   new Geom_ConicalSurface (gp_Ax3(), 0.3, 2.), new Geom_SphericalSurface (gp_Ax3(), 2.),
                                                   new Geom_ToroidalSurface (gp_Ax3(), 5., 1.) };
    // A bare elementary surface adds nothing, not even the ends of the domain, while the same
    // surface inside a wrapper yields exactly the ends.
    for (const Handle (Geom_Surface)& aS : anElementary) {
        const AlgoGeom_SurfaceSplitTest_Lists aBare = AlgoGeom_SurfaceSplitTest_Split (aS, aDomain, 0.1);
        EXPECT_TRUE (aBare.myU.empty() && aBare.myV.empty()) << aS->DynamicType()->Name();
        const Handle (Geom_Surface) aWrapped[] = {
            new Geom_RectangularTrimmedSurface (aS, 0., 2., -1., 1.),
            new velto::internal::AlgoGeom_ExtendedSurface (boost::intrusive_ptr<Geom_Surface> (aS.get()), 11.) };
        for (const Handle (Geom_Surface)& aW : aWrapped) {
            const AlgoGeom_SurfaceSplitTest_Lists aLists = AlgoGeom_SurfaceSplitTest_Split (aW, aDomain, 0.1);
            ASSERT_EQ (aLists.myU.size(), 2u);
            ASSERT_EQ (aLists.myV.size(), 2u);
            EXPECT_EQ (aLists.myU[0], 0.);
            EXPECT_EQ (aLists.myU[1], 2.);
            EXPECT_EQ (aLists.myV[0], -1.);
            EXPECT_EQ (aLists.myV[1], 1.);
        }
    }

    // A revolution: U uniform in steps of the angle, V the meridian's split.
    const Handle (Geom_Curve) aMeridian = AlgoGeom_TestTools::MakeBSplineCurve();
    const Handle (Geom_Surface) aRevolution = new Geom_SurfaceOfRevolution (aMeridian, gp_Ax1 (gp_Pnt (-3., 0., 0.), gp_Dir (0., 0., 1.)));
    const AlgoGeom_SurfaceSplitTest_Lists aRev = AlgoGeom_SurfaceSplitTest_Split (aRevolution, { { { 0., 2. * M_PI }, { 0., 1. } } }, M_PI / 20.);
    // 2 pi in steps of pi / 20 makes 40 intervals, hence 41 values with both ends.
    ASSERT_EQ (aRev.myU.size(), 41u);
    for (size_t i = 0; i < 41; ++i) {
        EXPECT_NEAR (aRev.myU[i], i * M_PI / 20., 1e-12);
    }
    // The meridian split by the curve helper over the same range and angle is the reference for
    // the revolution's V and for the U of the extrusion and the blend below.
    const AlgoGeom_SurfaceSplitTest_List aMeridianSplit = AlgoGeom_CurveSplitHelper::Discretize (
        boost::intrusive_ptr<Geom_Curve> (aMeridian.get()), 0., 1., std::numeric_limits<double>::max(), M_PI / 20.);
    // The four-iterator form of std::equal compares lengths as well, and the values must agree
    // exactly, without a tolerance.
    EXPECT_TRUE (std::equal (aRev.myV.begin(), aRev.myV.end(), aMeridianSplit.begin(), aMeridianSplit.end()));
    // More than two values show that the meridian was really cut, so the match above is not one of
    // bare ends.
    EXPECT_GT (aRev.myV.size(), 2u);

    // An extrusion: U the profile's split, V exactly its ends.
    const Handle (Geom_Surface) anExtrusion = new Geom_SurfaceOfLinearExtrusion (aMeridian, gp_Dir (0., 0., 1.));
    const AlgoGeom_SurfaceSplitTest_Lists anExt = AlgoGeom_SurfaceSplitTest_Split (anExtrusion, { { { 0., 1. }, { -2., 3. } } }, M_PI / 20.);
    EXPECT_TRUE (std::equal (anExt.myU.begin(), anExt.myU.end(), aMeridianSplit.begin(), aMeridianSplit.end()));
    ASSERT_EQ (anExt.myV.size(), 2u);
    EXPECT_EQ (anExt.myV[0], -2.);
    EXPECT_EQ (anExt.myV[1], 3.);

    // A rolling-ball blend: U its spine's split, V its ends.
    const Handle (Geom_Surface) aBall = new AlgoGeom_SurfaceSplitTest_Ball (aMeridian);
    const AlgoGeom_SurfaceSplitTest_Lists aBallLists = AlgoGeom_SurfaceSplitTest_Split (aBall, { { { 0., 1. }, { 0., 1. } } }, M_PI / 20.);
    EXPECT_TRUE (std::equal (aBallLists.myU.begin(), aBallLists.myU.end(), aMeridianSplit.begin(), aMeridianSplit.end()));
    EXPECT_EQ (aBallLists.myV.size(), 2u);
}

TEST (AlgoGeom_SurfaceSplitTest, FreeFormSurfaces)
{
    // A flat Bezier patch: nothing bends along the normal.
    const AlgoGeom_SurfaceSplitTest_Lists aFlat = AlgoGeom_SurfaceSplitTest_Split (AlgoGeom_SurfaceSplitTest_Flat(), { { { 5., 6. }, { 5., 6. } } }, 0.01);
    // The domain asked for, [5, 6] both ways, lies off the patch, yet the lists run from 0 to 1: a
    // Bezier patch is split over its own unit square.
    ASSERT_EQ (aFlat.myU.size(), 2u);
    ASSERT_EQ (aFlat.myV.size(), 2u);
    EXPECT_EQ (aFlat.myU[0], 0.);
    EXPECT_EQ (aFlat.myU[1], 1.);
    EXPECT_EQ (aFlat.myV[1], 1.);

    // A bicubic B-spline of 3 x 2 knot spans is split patch by patch; every
    // knot appears once; normals of neighbouring samples turn little.
    const Handle (Geom_BSplineSurface) aBSpline = AlgoGeom_TestTools::MakeBSplineSurface (0., 3., 0., 2., 3, 2);
    const AlgoGeom_SurfaceSplitTest_Lists aLists = AlgoGeom_SurfaceSplitTest_Split (aBSpline, { { { -1., 9. }, { -1., 9. } } }, 0.2);
    AlgoGeom_SurfaceSplitTest_ExpectIncreasing (aLists.myU);
    AlgoGeom_SurfaceSplitTest_ExpectIncreasing (aLists.myV);
    // Neighbouring patches share their border knot, which would appear twice if it were not
    // merged. std::count compares exactly, so the knot value itself must survive, without
    // rounding.
    for (double aKnot : { 0., 1., 2., 3. }) {
        EXPECT_EQ (std::count (aLists.myU.begin(), aLists.myU.end(), aKnot), 1) << aKnot;
    }
    for (double aKnot : { 0., 1., 2. }) {
        EXPECT_EQ (std::count (aLists.myV.begin(), aLists.myV.end(), aKnot), 1) << aKnot;
    }
    // Four values would be the knots alone; a fifth shows that a span was cut inside.
    EXPECT_GT (aLists.myU.size(), 4u);
    for (size_t i = 1; i < aLists.myU.size(); ++i) {
        for (double v : aLists.myV) {
            gp_Pnt aP;
            gp_Vec a0u, a0v, a1u, a1v;
            aBSpline->D1 (aLists.myU[i - 1], v, aP, a0u, a0v);
            aBSpline->D1 (aLists.myU[i], v, aP, a1u, a1v);
            // The angle of 0.2 gets a margin of one half, so a turn just under 0.3 passes. Angle
            // raises on a null vector, so the surface must not have collapsed points here.
            EXPECT_LT (a0u.Crossed (a0v).Angle (a1u.Crossed (a1v)), 0.2 * 1.5);
        }
    }

    // An offset of the B-spline: the wrapper's ends around the basis's split.
    const AlgoGeom_SurfaceSplitTest_Lists anOffset =
        AlgoGeom_SurfaceSplitTest_Split (new Geom_OffsetSurface (aBSpline, 0.1), { { { 0., 3. }, { 0., 2. } } }, 0.2);
    // The wrapper's ends 0 and 3 coincide with the outer knots of the basis and must not be
    // entered twice, so the U list equals that of the bare B-spline.
    EXPECT_TRUE (std::equal (anOffset.myU.begin(), anOffset.myU.end(), aLists.myU.begin(), aLists.myU.end()));
}

TEST (AlgoGeom_SurfaceSplitTest, DichotomyAndItsVisitor)
{
    // A U middle already in the list is cut there without a test, even on a
    // surface that needs no split.
    const Handle (Geom_Surface) aFlat = AlgoGeom_SurfaceSplitTest_Flat();
    // 0.5 is exactly the first U middle of [0, 1], which triggers the cut. V starts empty and
    // receives just its two ends.
    AlgoGeom_SurfaceSplitTest_List aU { 0.5 }, aV;
    velto::internal::AlgoGeom_SurfaceSplitHelper::SplitByDichotomy (*aFlat, { { { 0., 1. }, { 0., 1. } } }, 1e-3, 0.1, aU, aV);
    ASSERT_EQ (aU.size(), 3u);
    EXPECT_EQ (aU[0], 0.);
    EXPECT_EQ (aU[1], 0.5);
    EXPECT_EQ (aU[2], 1.);
    ASSERT_EQ (aV.size(), 2u);

    velto::internal::AlgoGeom_SurfaceSplitVisitor aVisitor (1e-3, 0.1);
    // The domain and the precomputed flags have to be in place before Apply, which leaves its
    // answer in ToSplit, U first and then V.
    aVisitor.SetCurrentDomain ({ { { 0., 1. }, { 0., 1. } } });
    aVisitor.SetPrecomputedToSplit ({ { true, false } });
    AlgoGeom_SurfaceVisitorApplier::Apply (*aFlat, aVisitor);
    EXPECT_TRUE (aVisitor.ToSplit()[0]);    // kept, not evaluated
    EXPECT_FALSE (aVisitor.ToSplit()[1]);

    // The arc rules write their flags whatever was precomputed.
    const Handle (Geom_Surface) aCylinder = new Geom_CylindricalSurface (gp_Ax3(), 2.);
    // With radius 2 and a width of 0.05 the sagitta is 2 (1 - cos 0.025) = 0.0006, under 1e-3, and
    // the width is under 0.1, so U needs no cut.
    aVisitor.SetCurrentDomain ({ { { 0., 0.05 }, { 0., 100. } } });
    aVisitor.SetPrecomputedToSplit ({ { true, true } });
    AlgoGeom_SurfaceVisitorApplier::Apply (*aCylinder, aVisitor);
    EXPECT_FALSE (aVisitor.ToSplit()[0]);
    EXPECT_TRUE (aVisitor.ToSplit()[1]);    // the cylinder leaves V alone
    // The flags are not set again, yet V is expected to be false afterwards, so a precomputed
    // value must not carry over from the previous cell. U now spans 0.5, above the angle of 0.1.
    aVisitor.SetCurrentDomain ({ { { 0., 0.5 }, { 0., 100. } } });
    AlgoGeom_SurfaceVisitorApplier::Apply (*aCylinder, aVisitor);
    EXPECT_TRUE (aVisitor.ToSplit()[0]);
    EXPECT_FALSE (aVisitor.ToSplit()[1]);

    const Handle (Geom_Surface) aSphere = new Geom_SphericalSurface (gp_Ax3(), 2.);
    // V spans 0.3, above the angle of 0.1, and the meridian's sagitta 2 (1 - cos 0.15) = 0.022 is
    // above 1e-3, so V is cut while the narrow U span is not.
    aVisitor.SetCurrentDomain ({ { { 0., 0.05 }, { 1.2, 1.5 } } });
    AlgoGeom_SurfaceVisitorApplier::Apply (*aSphere, aVisitor);
    EXPECT_FALSE (aVisitor.ToSplit()[0]);
    EXPECT_TRUE (aVisitor.ToSplit()[1]);
}
