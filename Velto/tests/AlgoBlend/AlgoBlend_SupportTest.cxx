/*
 * Tests what surface and curve supports report about themselves and how they project points.
 * Several tests build a point at a known distance from a surface, project it back and compare the
 * result with the parameters it was built from; others compare the foot with the nearest solution
 * of the kernel's extrema classes. A small rolling-ball surface with closed-form derivatives lets
 * projection through a spine be tested with exact numbers. A support keeps the extrema density it
 * has reached, so a check that expects density 0 depends on what that support was asked before.
 */
#include "AlgoBlend_TestTools.hxx"
#include "../AlgoGeom/AlgoGeom_TestTools.hxx"

#include <AlgoBlend_PointData.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>

#include <Extrema_ExtPC.hxx>
#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_TrimmedCurve.hxx>

#include <cfloat>

namespace vi = velto::internal;
namespace abt = AlgoBlend_TestTools;

namespace {

//! A quarter tube of radius r around the line (u, r, r): the rolling-ball
//! fillet between the planes y = 0 (v = 0) and z = 0 (v = pi/2).
class AlgoBlend_SupportTest_Ball
    : public AlgoGeom_TestTools::StubProceduralSurface<vi::AlgoGeom_RollingBallSurface>
{
public:
    // The spine is the line through (0, r, r) along X, trimmed to 0..4. That range must match the
    // u range in Bounds, and theR must be both ball radii, or the base class and DN would describe
    // different tubes.
    explicit AlgoBlend_SupportTest_Ball (double theR)
        : AlgoGeom_TestTools::StubProceduralSurface<vi::AlgoGeom_RollingBallSurface> (
              abt::Ptr<Geom_Curve> (new Geom_TrimmedCurve (new Geom_Line (gp_Pnt (0, theR, theR), gp_Dir (1, 0, 0)), 0., 4.)),
              SupportArray(), std::array<double, 2> {{theR, theR}}, 1e-7),
          myR (theR)
    {}

    // Evaluates P = (u, r - r cos v, r - r sin v) in closed form and fills V as far as
    // SurfaceDSize (n) asks. The table stops at third order, so a higher n is answered with false.
    bool DN (double u, double v, int n, gp_Pnt& P, gp_Vec* V) const override
    {
        const double c = std::cos (v), s = std::sin (v);
        P.SetCoord (u, myR - myR * c, myR - myR * s);
        // Sv sits at index 1, Svv at 3 and Svvv at 6. The other entries after Su are zero, because
        // u enters linearly and is not mixed with v. With r = 0.5 and v = 0, Sv is (0, 0, -0.5)
        // and Svv is (0, 0.5, 0).
        const gp_Vec aV[9] = {gp_Vec (1, 0, 0),       gp_Vec (0, myR * s, -myR * c), gp_Vec(),
                              gp_Vec (0, myR * c, myR * s), gp_Vec(),              gp_Vec(),
                              gp_Vec (0, -myR * s, myR * c), gp_Vec(),             gp_Vec()};
        for (size_t k = 0; k < vi::AlgoGeom_EvaluationHelper::SurfaceDSize (n); ++k) {
            V[k] = aV[k];
        }
        return n <= 3;
    }
    // The v range is the quarter turn between the two planes: v = 0 gives (u, 0, r) on y = 0, and
    // v = pi/2 gives (u, r, 0) on z = 0.
    void Bounds (Standard_Real& U1, Standard_Real& U2, Standard_Real& V1, Standard_Real& V2) const override
    {
        U1 = 0.;
        U2 = 4.;
        V1 = 0.;
        V2 = M_PI / 2.;
    }

    // The radius alone rebuilds the surface, since the spine line and the bounds are constants of
    // the class.
    opencascade::handle<Geom_Geometry> Copy() const override { return new AlgoBlend_SupportTest_Ball (myR); }

    double myR;
};

//! Foot points from the kernel's extrema, nearest first.
gp_Pnt AlgoBlend_SupportTest_NearestOnSurface (const opencascade::handle<Geom_Surface>& theSurface, const gp_Pnt& theP)
{
    GeomAdaptor_Surface anAdaptor (theSurface);
    Extrema_ExtPS       anExt (theP, anAdaptor, 1e-10, 1e-10);
    EXPECT_TRUE (anExt.IsDone() && anExt.NbExt() > 0);
    int aBest = 1;
    // Extrema contain farthest points as well as nearest ones (a sphere yields both ends of a
    // diameter), and solutions are numbered from 1. The scan keeps the smallest squared distance;
    // on a tie the earlier solution stays.
    for (int i = 2; i <= anExt.NbExt(); ++i) {
        if (anExt.SquareDistance (i) < anExt.SquareDistance (aBest)) {
            aBest = i;
        }
    }
    return anExt.Point (aBest).Value();
}

// Makes the same choice among the solutions on a curve. Extrema_ExtPC lists perpendicular feet and
// not the ends of an open curve, so a test point needs such a foot inside the parameter range.
gp_Pnt AlgoBlend_SupportTest_NearestOnCurve (const opencascade::handle<Geom_Curve>& theCurve, const gp_Pnt& theP)
{
    GeomAdaptor_Curve anAdaptor (theCurve);
    Extrema_ExtPC     anExt (theP, anAdaptor, 1e-10);
    EXPECT_TRUE (anExt.IsDone() && anExt.NbExt() > 0);
    int aBest = 1;
    for (int i = 2; i <= anExt.NbExt(); ++i) {
        if (anExt.SquareDistance (i) < anExt.SquareDistance (aBest)) {
            aBest = i;
        }
    }
    return anExt.Point (aBest).Value();
}

//! The point at distance theD from the surface along its normal at (u, v).
gp_Pnt AlgoBlend_SupportTest_Above (const opencascade::handle<Geom_Surface>& theSurface, double theU, double theV, double theD)
{
    gp_Pnt aP;
    gp_Vec aDU, aDV;
    theSurface->D1 (theU, theV, aP, aDU, aDV);
    // The side follows the parametrisation, because Su x Sv gives the direction; a negative theD
    // goes to the other side. Where Su and Sv are parallel or zero there is no direction to
    // normalise, so (u, v) must be a regular point.
    return aP.Translated (aDU.Crossed (aDV).Normalized() * theD);
}

class AlgoBlend_SupportTest_Visitor : public vi::AlgoBlend_SupportV2::Visitor
{
public:
    void operator() (const vi::AlgoBlend_SurfaceSupport&) override { myKind = 0; }
    void operator() (const vi::AlgoBlend_CurveSupport&) override { myKind = 1; }
    // Stays -1 until Accept dispatches to one of the overloads, so a visit that did not happen
    // cannot pass for kind 0 or 1. The two values match what Type() returns.
    int myKind = -1;
};

} // namespace

TEST (AlgoBlend_SupportTest, DomainsPeriodsAndKinds)
{
    const auto aCylinder = abt::SurfaceSupport (abt::Surfaces()[1].mySurface);
    const auto aDomain   = aCylinder->Domain();
    // A periodic direction reports an unbounded domain rather than 0..2 pi, so an iteration can
    // cross the seam. The period has to be asked for separately.
    EXPECT_EQ (aDomain[0][0], -2e100);
    EXPECT_EQ (aDomain[0][1], 2e100);
    EXPECT_TRUE (aCylinder->IsPeriodic0 (0));
    EXPECT_NEAR (aCylinder->Period0 (0), 2. * M_PI, 1e-15);
    EXPECT_FALSE (aCylinder->IsPeriodic0 (1));
    EXPECT_TRUE (aCylinder->IsAnalytical());
    EXPECT_EQ (aCylinder->Type(), 0);
    EXPECT_EQ (aCylinder->NbVariables(), 2);

    const auto aCurve = abt::CurveSupport (abt::Helixish());
    // A curve has one real parameter. The second is pinned by the empty range 0..0, and its period
    // of 2e100 stands for "not periodic".
    EXPECT_EQ (aCurve->Domain()[1][0], 0.);
    EXPECT_EQ (aCurve->Domain()[1][1], 0.);
    EXPECT_EQ (aCurve->Period0 (1), 2e100);
    EXPECT_FALSE (aCurve->IsPeriodic0 (1));
    EXPECT_FALSE (aCurve->IsAnalytical());
    EXPECT_EQ (aCurve->Type(), 1);
    EXPECT_TRUE (abt::CurveSupport (new Geom_Circle (gp_Ax2(), 2.))->IsAnalytical());

    AlgoBlend_SupportTest_Visitor aVisitor;
    aCylinder->Accept (aVisitor);
    EXPECT_EQ (aVisitor.myKind, 0);
    aCurve->Accept (aVisitor);
    EXPECT_EQ (aVisitor.myKind, 1);

    // Copies are independent supports of the same geometry.
    const auto aCopy = aCurve->Copy();
    EXPECT_NE (aCopy.get(), aCurve.get());
    EXPECT_EQ (aCopy->Domain()[0][1], aCurve->Domain()[0][1]);
}

TEST (AlgoBlend_SupportTest, InsideTheBasisDomainOfAnySurface)
{
    // A plain bounded surface answers from its own bounds widened by
    // 9.999999999999999e-10: it is not an extended surface.
    const auto aWave   = abt::SurfaceSupport (abt::Wave());
    const auto aDomain = aWave->BasisDomain();
    // The bound is widened by just under 1e-9: 5e-10 beyond it is still inside, while 2e-9 beyond
    // it is outside.
    EXPECT_TRUE (aWave->IsInsideBasisDomain (gp_Pnt2d (aDomain[0][1] + 5e-10, 0.5)));
    EXPECT_FALSE (aWave->IsInsideBasisDomain (gp_Pnt2d (aDomain[0][1] + 2e-9, 0.5)));
    const auto aCylinder = abt::SurfaceSupport (abt::Surfaces()[1].mySurface);
    // Neither U = 100 nor V = -3 is rejected, because the cylinder is unbounded in V and its
    // periodic U is not cut to one turn.
    EXPECT_TRUE (aCylinder->IsInsideBasisDomain (gp_Pnt2d (100., -3.)));

    // An extended surface answers from its basis.
    const opencascade::handle<vi::AlgoGeom_ExtendedSurface> anExtended =
        new vi::AlgoGeom_ExtendedSurface (abt::Ptr<Geom_Surface> (abt::Wave()), 11.);
    const auto anExtSupport = abt::SurfaceSupport (anExtended);
    EXPECT_FALSE (anExtSupport->IsInsideBasisDomain (gp_Pnt2d (aDomain[0][1] + 0.1, 0.5)));
    EXPECT_TRUE (anExtSupport->IsInsideBasisDomain (gp_Pnt2d (aDomain[0][1] - 0.1, 0.5)));
    // Domain covers the extension while BasisDomain keeps the range of the inner surface, so code
    // that must stay on the real patch has to use the latter.
    EXPECT_GT (anExtSupport->Domain()[0][1], aDomain[0][1]);
    EXPECT_EQ (anExtSupport->BasisDomain()[0][1], aDomain[0][1]);
    EXPECT_EQ (static_cast<vi::AlgoBlend_SurfaceSupport&> (*anExtSupport).BasisGeometry().get(),
               anExtended->BasisSurface().get());

    // An own offset of a plain surface is its own basis and answers from its
    // own bounds; one of an extended surface answers from the extended basis.
    const opencascade::handle<vi::AlgoGeom_OffsetSurface> aPlainOffset =
        new vi::AlgoGeom_OffsetSurface (abt::Ptr<Geom_Surface> (abt::Wave()), 0.1);
    const auto aPlainSupport = abt::SurfaceSupport (aPlainOffset);
    // Comparing raw pointers proves identity: the support must hand back the offset surface object
    // itself, not the wave below it or an equal copy.
    EXPECT_EQ (static_cast<vi::AlgoBlend_SurfaceSupport&> (*aPlainSupport).BasisGeometry().get(), aPlainOffset.get());
    EXPECT_TRUE (aPlainSupport->IsInsideBasisDomain (gp_Pnt2d (aDomain[0][1] - 0.1, 0.5)));
    EXPECT_FALSE (aPlainSupport->IsInsideBasisDomain (gp_Pnt2d (aDomain[0][1] + 0.1, 0.5)));
    const opencascade::handle<vi::AlgoGeom_OffsetSurface> anExtOffset =
        new vi::AlgoGeom_OffsetSurface (abt::Ptr<Geom_Surface> (anExtended), 0.1);
    const auto anExtOffsetSupport = abt::SurfaceSupport (anExtOffset);
    // Two layers are peeled here, first the offset and then the extension, down to the wave.
    EXPECT_EQ (static_cast<vi::AlgoBlend_SurfaceSupport&> (*anExtOffsetSupport).BasisGeometry().get(),
               anExtended->BasisSurface().get());
    EXPECT_FALSE (anExtOffsetSupport->IsInsideBasisDomain (gp_Pnt2d (aDomain[0][1] + 0.1, 0.5)));
}

TEST (AlgoBlend_SupportTest, NormalsReversedAndAtPoles)
{
    const auto aSphere = abt::Surfaces()[2].mySurface;
    vi::AlgoBlend_PointData aRecord;
    aRecord.Supports[0].IsValid    = 1;
    aRecord.Supports[0].Parameters = gp_Pnt2d (0.3, 0.2);
    const auto aForward  = abt::SurfaceSupport (aSphere, false);
    const auto aReversed = abt::SurfaceSupport (aSphere, true);
    aForward->ComputeSupportData (aRecord, 0, 0);
    const gp_Vec aN = aRecord.Supports[0].Normal;
    // The cross product has to be taken now: the reversed call below writes into the same record.
    const gp_Vec aCross = aRecord.Supports[0].SrfDerivatives[0].Crossed (aRecord.Supports[0].SrfDerivatives[1]);
    // Normal is compared with the plain cross product, so its length is |Su x Sv| and not 1.
    // Reversing the support flips its sign and leaves the length.
    abt::ExpectNear (aN, aCross, 1e-15, "Su x Sv");
    aReversed->ComputeSupportData (aRecord, 0, 0);
    abt::ExpectNear (aRecord.Supports[0].Normal, -aCross, 1e-15, "reversed");

    // At the pole Su vanishes: the normal evaluator answers.
    aRecord.Supports[0].Parameters = gp_Pnt2d (0.3, M_PI / 2.);
    aForward->ComputeSupportData (aRecord, 0, 1);
    abt::ExpectNear (aRecord.Supports[0].UnitNormal[0], gp_Vec (0, 0, 1), 1e-9, "pole normal");
}

// Foot points of the support projection against the kernel's extrema.
TEST (AlgoBlend_SupportTest, ProjectionAgainstExtrema)
{
    const gp_Pnt aPoints[] = {gp_Pnt (0.4, 0.7, 1.9), gp_Pnt (1.3, 2.2, -0.6), gp_Pnt (2.1, 0.3, 0.8)};
    std::vector<abt::NamedSurface> aSurfaces = abt::Surfaces();
    aSurfaces.push_back ({"extended bspline", new vi::AlgoGeom_ExtendedSurface (abt::Ptr<Geom_Surface> (abt::Wave()), 11.)});
    for (const abt::NamedSurface& aSurface : aSurfaces) {
        SCOPED_TRACE (aSurface.myName);
        const auto aSupport = abt::SurfaceSupport (aSurface.mySurface);
        // The reference foot is searched on the basis. For the extended B-spline this also proves
        // that the foot lies on the real patch and not on its extension.
        const opencascade::handle<Geom_Surface> aBasis (
            static_cast<vi::AlgoBlend_SurfaceSupport&> (*aSupport).BasisGeometry().get());
        for (const gp_Pnt& aP : aPoints) {
            gp_Pnt2d aUV (0.5, 0.5);
            gp_Pnt   aS;
            if (aSurface.myName == "bspline" || aSurface.myName == "extended bspline") {
                // Points above the patch: the foot lies inside.
                const gp_Pnt aAbove (std::min (aP.X(), 2.5), std::min (std::abs (aP.Y()), 2.5), aP.Z());
                ASSERT_TRUE (aSupport->Project (aAbove, 0., aUV, aS, 1e-3));
                abt::ExpectNear (aS, AlgoBlend_SupportTest_NearestOnSurface (aBasis, aAbove), 1e-9, "foot");
                continue;
            }
            ASSERT_TRUE (aSupport->Project (aP, 0., aUV, aS, 1e-3));
            abt::ExpectNear (aS, AlgoBlend_SupportTest_NearestOnSurface (aBasis, aP), 1e-9, "foot");
            // The returned point and the returned parameters are separate outputs, so evaluating
            // the surface at aUV shows that they belong together.
            abt::ExpectNear (aS, aSurface.mySurface->Value (aUV.X(), aUV.Y()), 1e-9, "parameters");
            gp_Pnt2d anUV2 = aUV;
            // The qualified name selects the base class's short overload and bypasses virtual
            // dispatch. It starts from the parameters already found and has to reproduce U
            // exactly.
            EXPECT_TRUE (aSupport->vi::AlgoBlend_SupportV2::Project (aP, 0., anUV2, 1e-3));
            EXPECT_EQ (anUV2.X(), aUV.X()) << "the short form answers the same";
        }
    }
    const std::pair<std::string, opencascade::handle<Geom_Curve>> aCurves[] = {
        {"line", new Geom_Line (gp_Pnt (0, 1, 0), gp_Dir (1, 1, 1))},
        {"circle", new Geom_Circle (gp_Ax2 (gp_Pnt (0, 0, 0.5), gp_Dir (0, 0.3, 1)), 2.)},
        {"bspline", abt::Helixish()}};
    for (const auto& aCurve : aCurves) {
        SCOPED_TRACE (aCurve.first);
        const auto aSupport = abt::CurveSupport (aCurve.second);
        for (const gp_Pnt& aP : aPoints) {
            // The second start parameter is deliberately not 0: projection on a curve must
            // overwrite the 7 with the fixed value.
            gp_Pnt2d aUV (1., 7.);
            gp_Pnt   aS;
            ASSERT_TRUE (aSupport->Project (aP, 0., aUV, aS, 1e-3));
            EXPECT_EQ (aUV.Y(), 0.) << "the fixed second parameter";
            abt::ExpectNear (aS, AlgoBlend_SupportTest_NearestOnCurve (aCurve.second, aP), 1e-9, "foot");
        }
    }
}

TEST (AlgoBlend_SupportTest, ProjectionAtADistanceAndCodes)
{
    // A point at distance 1 from a sphere of radius 3 (centre 4 away): with
    // r = 1 the near foot, with r = 7 the far one.
    const auto aSphere = abt::SurfaceSupport (new Geom_SphericalSurface (gp_Ax3(), 3.));
    const gp_Pnt aP (4., 0., 0.);
    gp_Pnt2d aUV;
    gp_Pnt   aS;
    ASSERT_TRUE (aSphere->Project (aP, 1., aUV, aS, -1.));
    abt::ExpectNear (aS, gp_Pnt (3, 0, 0), 1e-9, "near");
    // aUV still holds the near foot from the call above, yet the far one is returned. On the
    // sphere the requested distance decides, not the start: the far foot (-3, 0, 0) is 4 + 3 = 7
    // away.
    ASSERT_TRUE (aSphere->Project (aP, -7., aUV, aS, -1.));
    abt::ExpectNear (aS, gp_Pnt (-3, 0, 0), 1e-9, "far, |r| counts");
    const int aCode = aSphere->ProjectWithApproximation (aP, 1., aUV, aS, 1e-3);
    EXPECT_EQ (aCode, 0) << "analytical supports answer 0 or 2";

    // A good start needs no grid.
    const auto aWave = abt::SurfaceSupport (abt::Wave());
    gp_Pnt2d aStart (0.5, 0.5);
    const gp_Pnt aAbove = AlgoBlend_SupportTest_Above (abt::Wave(), 0.5, 0.5, 0.2);
    EXPECT_EQ (aWave->ProjectWithApproximation (aAbove, 0.2, aStart, aS, 1e-3), 0);
    // Density 0 after a successful projection shows that the start sufficed and no grid was built.
    EXPECT_EQ (aWave->ExtremaDensity(), 0);

    // A far start still reaches the foot (from the grid when Newton strays).
    gp_Pnt2d aFar (0., 0.);
    const gp_Pnt aOther = AlgoBlend_SupportTest_Above (abt::Wave(), 0.8, 0.9, 0.1);
    // The start (0, 0) is far from the foot at (0.8, 0.9). The code is 0 again, so callers cannot
    // tell from it whether the grid was used.
    EXPECT_EQ (aWave->ProjectWithApproximation (aOther, 0.1, aFar, aS, 1e-6), 0);
    EXPECT_NEAR (aFar.X(), 0.8, 1e-6);
    EXPECT_NEAR (aFar.Y(), 0.9, 1e-6);
}

TEST (AlgoBlend_SupportTest, ExtremaDensityOnlyGrows)
{
    const auto aWave = abt::SurfaceSupport (abt::Wave());
    aWave->ReInitializeExtrema (3);
    EXPECT_EQ (aWave->ExtremaDensity(), 3);
    // Asking for less than the density already reached changes nothing, so callers may request
    // their minimum without losing a finer grid.
    aWave->ReInitializeExtrema (2);
    EXPECT_EQ (aWave->ExtremaDensity(), 3);
    gp_Pnt2d aUV;
    // aUV carries no useful guess here: FindApproximation has to find the start itself, and comes
    // within 1e-6 of the true U.
    EXPECT_TRUE (aWave->FindApproximation (AlgoBlend_SupportTest_Above (abt::Wave(), 0.3, 0.6, 0.05), 0.05, aUV));
    EXPECT_NEAR (aUV.X(), 0.3, 1e-6);

    const auto aLine = abt::CurveSupport (new Geom_Line (gp_Pnt(), gp_Dir (1, 0, 0)));
    aLine->ReInitializeExtrema (2);
    EXPECT_EQ (aLine->ExtremaDensity(), 0) << "an analytical curve has no grid";

    const auto aCurve = abt::CurveSupport (abt::Helixish());
    aCurve->ReInitializeExtrema (1);
    EXPECT_EQ (aCurve->ExtremaDensity(), 1);
    const opencascade::handle<Geom_Curve> aHelix = abt::Helixish();
    // The parameter lies 40 % along the range, away from both ends. The point is on the curve, so
    // the search distance is 0.
    const double aT = aHelix->FirstParameter() + 0.4 * (aHelix->LastParameter() - aHelix->FirstParameter());
    EXPECT_TRUE (aCurve->FindApproximation (aHelix->Value (aT), 0., aUV));
    EXPECT_NEAR (aUV.X(), aT, 1e-6);
}

// The rolling-ball surface is projected through its spine, not a grid.
TEST (AlgoBlend_SupportTest, RollingBallThroughItsSpine)
{
    const double r = 0.5;
    const opencascade::handle<AlgoBlend_SupportTest_Ball> aBall = new AlgoBlend_SupportTest_Ball (r);
    vi::AlgoBlend_SurfaceSupport aSupport (abt::Ptr<Geom_Surface> (aBall), false);
    ASSERT_TRUE (aSupport.CurveDefinition());
    // CurveDefinition is empty for surfaces without a spine, here a B-spline and the first sample
    // surface.
    EXPECT_FALSE (vi::AlgoBlend_SurfaceSupport (abt::Ptr<Geom_Surface> (abt::Wave()), false).CurveDefinition());
    EXPECT_FALSE (vi::AlgoBlend_SurfaceSupport (abt::Ptr<Geom_Surface> (abt::Surfaces()[0].mySurface), false).CurveDefinition());

    // A point at distance 0.3 outside the tube at u = 1.5, v = 0.6.
    const double aU = 1.5, aV = 0.6;
    const gp_Pnt aOnBall = aBall->Value (aU, aV);
    const gp_Pnt aCentre (aU, r, r);
    // The direction runs from the spine point outwards through the tube, so aP is 0.3 from the
    // ball surface and 0.5 + 0.3 = 0.8 from the spine.
    const gp_Pnt aP = aOnBall.Translated (gp_Vec (aCentre, aOnBall).Normalized() * 0.3);
    gp_Pnt2d aUV;
    gp_Pnt   aS;
    ASSERT_TRUE (aSupport.Project (aP, 0.3, aUV, aS, 1e-3));
    EXPECT_NEAR (aUV.X(), aU, 1e-6);
    EXPECT_NEAR (aUV.Y(), aV, 1e-6);
    abt::ExpectNear (aS, aOnBall, 1e-6, "foot on the ball");
    aSupport.ReInitializeExtrema (2);
    EXPECT_EQ (aSupport.ExtremaDensity(), 0) << "the density belongs to the spine's support";

    // Through an offset the search distance grows by the offset.
    const opencascade::handle<Geom_OffsetSurface> anOffset = new Geom_OffsetSurface (aBall, 0.1);
    vi::AlgoBlend_SurfaceSupport anOffsetSupport (abt::Ptr<Geom_Surface> (anOffset), false);
    ASSERT_TRUE (anOffsetSupport.CurveDefinition());
    // The 0.2 passed here plus the offset of 0.1 gives the 0.3 at which aP stands from the ball.
    // Only U is checked: the normals have no X component, so offsetting leaves U at 1.5.
    EXPECT_TRUE (anOffsetSupport.FindApproximation (aP, 0.2, aUV));
    EXPECT_NEAR (aUV.X(), aU, 1e-6);
}
