/*
 * Computes the largest distance from the axis over a band of V, with one rule per kind of surface.
 * Cylinders, cones, spheres and tori have closed forms. A general surface of revolution is either
 * searched for extrema of the squared radius along its generating curve, or read from samples
 * prepared by the caller. In the search, the function object handed to the root finder also
 * collects the results, so the radii are taken from its history and not from the list of roots.
 */
#include <AlgoGeom_SurfaceOfRevolutionHelper.hxx>

#include <ElCLib.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <math_FunctionRoots.hxx>
#include <math_FunctionWithDerivative.hxx>

#include <boost/container/small_vector.hpp>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace {

//! The derivative of the squared distance from the axis along the generating
//! curve, for a root search of the radius's extrema. The root finder calls
//! GetStateNumber when it records a root: the squared radius evaluated last
//! is then kept.
class AlgoGeom_MaxRadFunc : public math_FunctionWithDerivative
{
public:
    typedef boost::container::small_vector<std::pair<double, double>, 128, Base_Allocator<std::pair<double, double>>> History;

    // The last squared radius starts at 0, so a state recorded before any evaluation could not
    // raise a maximum.
    AlgoGeom_MaxRadFunc (const opencascade::handle<Adaptor3d_Curve>& theCurve, const gp_Ax1& theAxis)
        : myCurve (theCurve), myAxis (theAxis), myLast (-std::numeric_limits<double>::max()), myLastR2 (0.)
    {}

    //! The squared distance of a point from the axis.
    double SquaredRadius (const gp_Pnt& theP) const
    {
        const gp_Vec w (myAxis.Location(), theP);
        const gp_Vec aA (myAxis.Direction());
        // Removes the part of w along the axis; the direction has unit length, so no division is
        // needed.
        return (w - aA * w.Dot (aA)).SquareMagnitude();
    }

    Standard_Boolean Value (const Standard_Real theX, Standard_Real& theF) override
    {
        double aD;
        return Values (theX, theF, aD);
    }

    Standard_Boolean Derivative (const Standard_Real theX, Standard_Real& theD) override
    {
        double aF;
        return Values (theX, aF, theD);
    }

    Standard_Boolean Values (const Standard_Real theX, Standard_Real& theF, Standard_Real& theD) override
    {
        gp_Pnt aP;
        gp_Vec aV, aW;
        // The second derivative is needed because the function searched is itself a first
        // derivative. For the point (2 - x^2, 0, x) about the Z axis, at x = 0 the parts across
        // the axis are 2, 0 and -2, so F = 0 and its slope is 2 (0 - 4) = -8: a maximum, with
        // squared radius 4.
        myCurve->D2 (theX, aP, aV, aW);
        const gp_Vec aA (myAxis.Direction());
        const gp_Vec w (myAxis.Location(), aP);
        const gp_Vec aWA = w - aA * w.Dot (aA);
        const gp_Vec aVA = aV - aA * aV.Dot (aA);
        const gp_Vec aSA = aW - aA * aW.Dot (aA);
        theF = 2. * aVA.Dot (aWA);
        theD = 2. * (aVA.SquareMagnitude() + aSA.Dot (aWA));
        myLast = theX;
        myLastR2 = aWA.SquareMagnitude();
        return Standard_True;
    }

    Standard_Integer GetStateNumber() override
    {
        // Stores the latest evaluation, so its meaning depends on the finder having evaluated the
        // root just before this call. The returned state number carries no information.
        myHistory.emplace_back (myLast, myLastR2);
        return 0;
    }

    const History& Extrema() const { return myHistory; }

private:
    opencascade::handle<Adaptor3d_Curve> myCurve;
    gp_Ax1 myAxis;
    // Overwritten by each evaluation, including those made through Value and Derivative.
    double myLast;
    double myLastR2;
    History myHistory;
};

double AlgoGeom_SurfaceOfRevolutionHelper_Interpolate (const std::pair<double, double>& theA, const std::pair<double, double>& theB,
                                                       double theV)
{
    const double aSpan = theB.first - theA.first;
    // A span this short, or a negative one, would make the division below unstable, so the first
    // sample's radius stands for both.
    if (aSpan <= 1e-7) {
        return theA.second;
    }
    return theA.second + (theB.second - theA.second) * (theV - theA.first) / aSpan;
}

} // namespace

double AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (const Geom_CylindricalSurface& theSurface, double, double)
{
    return theSurface.Radius();
}

double AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (const Geom_ConicalSurface& theSurface, double theV1, double theV2)
{
    const double aSin = std::sin (theSurface.SemiAngle());
    const double aR = theSurface.RefRadius();
    // The signed radius R + v sin a is linear in v and changes sign at the apex, so its absolute
    // value is largest at an end of the band. With R = 1, sin a = 0.5 and V in [-8, 2] the ends
    // give 3 and 2, hence 3.
    return std::max (std::abs (aR + theV1 * aSin), std::abs (aR + theV2 * aSin));
}

double AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (const Geom_SphericalSurface& theSurface, double theV1, double theV2)
{
    const double aR = theSurface.Radius();
    if (theV1 <= 0. && theV2 >= 0.) {
        return aR;
    }
    // The band lies on one side of the equator, and the end nearer to it has the larger cosine: V2
    // for a band below, V1 for one above. For [-1, -0.5] this is R cos (-0.5), about 0.88 R.
    return aR * std::cos (theV1 < 0. ? theV2 : theV1);
}

double AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (const Geom_ToroidalSurface& theSurface, double theV1, double theV2)
{
    // The meridian's distance from the axis is R + r cos v, largest at v = 0:
    // 1 when the band passes it, otherwise the larger of its ends (cos has
    // no other maximum).
    const double p1 = ElCLib::InPeriod (theV1, 0., 2. * M_PI);
    const double p2 = ElCLib::InPeriod (theV2, 0., 2. * M_PI);
    // Reduced ends out of order mean the band crosses a multiple of 2 pi: [6, 7] reduces to 6 and
    // about 0.72, giving 1. The span test catches longer bands whose reduced ends are in order,
    // such as [1, 2 + 2 pi]. For [1, 2] neither holds and cos 1, about 0.54, is used.
    const double c = p1 >= p2 || theV2 - theV1 >= 2. * M_PI ? 1. : std::max (std::cos (theV1), std::cos (theV2));
    return theSurface.MajorRadius() + theSurface.MinorRadius() * c;
}

double AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (const Geom_SurfaceOfRevolution& theSurface, double theV1, double theV2)
{
    const opencascade::handle<Adaptor3d_Curve> aCurve = new GeomAdaptor_Curve (theSurface.BasisCurve(), theV1, theV2);
    AlgoGeom_MaxRadFunc aFunc (aCurve, theSurface.Axis());
    // Built for its side effect of filling the function's history; aRoots is not read afterwards.
    // Minima may be recorded too, which does no harm when only the maximum is kept.
    const math_FunctionRoots aRoots (aFunc, theV1, theV2, 16, 1e-7 / 100., 1e-7, 1e-7, 0.);
    double aMax = 0.;
    for (const std::pair<double, double>& anExtremum : aFunc.Extrema()) {
        aMax = std::max (aMax, anExtremum.second);
    }
    // The ends must be added because the radius can peak there without a zero derivative: a
    // straight generator going from radius 1 to 3 has no interior extremum, and only its end gives
    // 3.
    aMax = std::max ({ aMax, aFunc.SquaredRadius (aCurve->Value (theV1)), aFunc.SquaredRadius (aCurve->Value (theV2)) });
    return std::sqrt (aMax);
}

double AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (const Geom_SurfaceOfRevolution&, const SampleVector& theSamples, double theV1,
                                                     double theV2)
{
    auto aFirstNotBelow = std::lower_bound (theSamples.begin(), theSamples.end(), theV1,
                                            [] (const std::pair<double, double>& theS, double theV) { return theS.first < theV; });
    // Stepping back one sample covers the part of the band between V1 and the first sample inside
    // it.
    auto anIt = aFirstNotBelow == theSamples.begin() ? aFirstNotBelow : aFirstNotBelow - 1;
    double aMax = anIt->second;
    for (++anIt; anIt != theSamples.end() && anIt->first <= theV2; ++anIt) {
        aMax = std::max (aMax, anIt->second);
    }
    // A walk that stops beyond V2 has not seen the band's end: the radius
    // there lies between the last sample seen and the one that stopped it.
    if (anIt != theSamples.end()) {
        // With samples (0, 1), (1, 2), (2, 4) and the band [0.5, 1.5], the walk starts at radius
        // 1, reaches 2 and stops at v = 2; interpolating at 1.5 gives 3, which is the result.
        aMax = std::max (aMax, AlgoGeom_SurfaceOfRevolutionHelper_Interpolate (*(anIt - 1), *anIt, theV2));
    }
    return aMax;
}

} // namespace internal
} // namespace velto
