/*
 * Computes the 2D cross-sections of a variable blend as poles and weights, in four shapes: a
 * straight segment, an arc tangent to offset supports, an elliptic arc and an arc around the spine
 * point. A caller sizes its arrays from SectionShape and Mults, then has ComputeSection fill them
 * for one spine position. The circular shapes find their centre and contacts and leave the rest to
 * Arc; the ellipse does its own conversion to the same 7-pole form. Points are gathered in locals
 * first, so a failed section leaves the caller's arrays alone.
 */
#include <Algo_VarBlendSection.hxx>

#include <AlgoBlend_Support.hxx>
#include <Algo_SimplifyCurveProcessor.hxx>

#include <BndLib_Add2dCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <ElCLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2dInt_GInter.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <IntRes2d_IntersectionPoint.hxx>
#include <gp_Ax22d.hxx>

#include <cfloat>
#include <cmath>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (VarBlendSection, Standard_Transient)
IMPLEMENT_STANDARD_RTTIEXT (ChamferSection, VarBlendSection)
IMPLEMENT_STANDARD_RTTIEXT (CircularSection, VarBlendSection)
IMPLEMENT_STANDARD_RTTIEXT (RotEllipseSection, VarBlendSection)
IMPLEMENT_STANDARD_RTTIEXT (RollingBallSection, VarBlendSection)

namespace {

// The tolerance of the variable sections and its square.
const double THE_VARSECTION_TOL   = 1e-7;
// Compared with squared distances, which saves a square root.
const double THE_VARSECTION_SQTOL = 1e-7 * 1e-7;

//! The upper corner of the law's bounding box.
gp_Pnt2d Algo_VarBlendSection_Max (const opencascade::handle<Geom2d_Curve>& theLaw)
{
    // A missing law counts as zero in the size estimates.
    if (theLaw.IsNull()) {
        return gp_Pnt2d (0., 0.);
    }
    Bnd_Box2d aBox;
    // X and Y of the corner are the greatest first and second law values, which may occur at
    // different parameters. The box is widened by the tolerance, so the result lies slightly above
    // the true maximum.
    BndLib_Add2dCurve::Add (Geom2dAdaptor_Curve (theLaw), THE_VARSECTION_TOL, aBox);
    double aXMin = 0., aYMin = 0., aXMax = 0., aYMax = 0.;
    aBox.Get (aXMin, aYMin, aXMax, aYMax);
    return gp_Pnt2d (aXMax, aYMax);
}

// Collapses a section to one point while keeping its pole count, so it still fits beside its
// neighbours along the spine.
void Algo_VarBlendSection_Fill (TColgp_Array1OfPnt2d& thePoles, TColStd_Array1OfReal& theWeights, const gp_Pnt2d& theP)
{
    thePoles.Init (theP);
    theWeights.Init (1.);
}

//! Poles and weights of a quasi-angular B-spline into the caller's arrays.
void Algo_VarBlendSection_Copy (const opencascade::handle<Geom2d_BSplineCurve>& theCurve, TColgp_Array1OfPnt2d& thePoles,
                                TColStd_Array1OfReal& theWeights)
{
    // The curve counts its poles from 1 and the caller's array from its own lower bound, so both
    // are walked by offset. The smaller count limits the copy, and the weights are bounded
    // separately because their array may be shorter.
    const int aNb = std::min (theCurve->NbPoles(), thePoles.Length());
    for (int i = 0; i < aNb; ++i) {
        thePoles (thePoles.Lower() + i) = theCurve->Pole (i + 1);
        if (theWeights.Lower() + i <= theWeights.Upper()) {
            theWeights (theWeights.Lower() + i) = theCurve->Weight (i + 1);
        }
    }
}

} // namespace

// Full multiplicity at both knots makes the section a single Bezier segment. Degree 6 gives 7 and
// 7, whose sum 14 equals 7 poles + degree 6 + 1; degree 1 gives 2 and 2 for 2 poles.
void VarBlendSection::Mults (TColStd_Array1OfInteger& theMults) const
{
    // From the array's own lower bound: the kernel's arrays start at 1, others need not.
    theMults (theMults.Lower())     = Degree() + 1;
    theMults (theMults.Lower() + 1) = Degree() + 1;
}

// Puts the circle's X axis through theStart, so the arc begins at parameter 0 and its length is
// simply the parameter of theEnd. The radius comes from theStart alone: theEnd gives a direction,
// and if it lies at another distance from the centre the arc ends on the circle and not at theEnd.
void VarBlendSection::Arc (const gp_Pnt2d& theCentre, const gp_Pnt2d& theStart, const gp_Pnt2d& theEnd,
                           TColgp_Array1OfPnt2d& thePoles, TColStd_Array1OfReal& theWeights)
{
    const double aSqRadius = theCentre.SquareDistance (theStart);
    // A direction cannot be built from a zero-length vector, so this case has to leave before
    // gp_Dir2d.
    if (aSqRadius < THE_VARSECTION_SQTOL) {
        Algo_VarBlendSection_Fill (thePoles, theWeights, theCentre);
        return;
    }
    const gp_Dir2d aX (gp_Vec2d (theCentre, theStart));
    const gp_Dir2d aY (-aX.Y(), aX.X());
    opencascade::handle<Geom2d_Circle> aCircle = new Geom2d_Circle (gp_Ax22d (theCentre, aX, aY), std::sqrt (aSqRadius));
    double anAngle = ElCLib::CircleParameter (aCircle->Position(), theEnd);
    // Reversing the circle flips its Y axis and keeps the start at parameter 0. An end at 3/2 pi
    // is then reached the other way round at 1/2 pi.
    if (anAngle > M_PI) {
        aCircle->Reverse();
        anAngle = 2. * M_PI - anAngle;
    }
    // Tested after the reversal, so an end just short of a full turn, now a tiny angle, collapses
    // as well. A trimmed curve needs two distinct parameters.
    if (anAngle <= 1e-7 / 100.) {
        Algo_VarBlendSection_Fill (thePoles, theWeights, theStart);
        return;
    }
    const opencascade::handle<Geom2d_TrimmedCurve> anArc = new Geom2d_TrimmedCurve (aCircle, 0., anAngle);
    // The quasi-angular conversion yields the degree 6 form with 7 poles that SectionShape
    // announces for the arc sections.
    Algo_VarBlendSection_Copy (Geom2dConvert::CurveToBSplineCurve (anArc, Convert_QuasiAngular), thePoles, theWeights);
}

// These numbers have to agree with Degree and with the two poles that ComputeSection writes.
void ChamferSection::SectionShape (int& theNbPoles, int& theNbKnots, int& theDegree) const
{
    theNbPoles = 2;
    theNbKnots = 2;
    theDegree  = 1;
}

bool ChamferSection::ComputeSection (const gp_Ax2&, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter1,
                                     const gp_Pnt2d&, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter2,
                                     const gp_Pnt2d&, TColgp_Array1OfPnt2d& thePoles, TColStd_Array1OfReal& theWeights) const
{
    const gp_Pnt2d anOrigin (0., 0.);
    gp_Pnt2d aQ1, aQ2;
    double   aD = 0.;
    // Both projections start at the spine point and must succeed before any pole is written. The
    // distance in aD is not used.
    if (!AlgoBlend_Support::Project (anOrigin, theInter1, aQ1, aD, 0.)
        || !AlgoBlend_Support::Project (anOrigin, theInter2, aQ2, aD, 0.)) {
        return false;
    }
    thePoles (thePoles.Lower())       = aQ1;
    thePoles (thePoles.Upper())       = aQ2;
    theWeights (theWeights.Lower())   = 1.;
    theWeights (theWeights.Upper())   = 1.;
    return true;
}

// Adds the greatest X of both laws: peaks of 2 and 3 give about 5. It is an estimate from the laws
// alone, without looking at the supports.
double ChamferSection::MaximalSection (const opencascade::handle<Geom2d_Curve>& theLaw1,
                                       const opencascade::handle<Geom2d_Curve>& theLaw2) const
{
    return Algo_VarBlendSection_Max (theLaw1).X() + Algo_VarBlendSection_Max (theLaw2).X();
}

// A segment is not rational, so its weights are plain ones.
void ChamferSection::GetMinimalWeight (TColStd_Array1OfReal& theWeights) const
{
    theWeights.Init (1.);
}

// A null surface leaves its slot null, which ComputeSection later answers with false.
CircularSection::CircularSection (const opencascade::handle<Geom_Surface>& theSurface1,
                                  const opencascade::handle<Geom_Surface>& theSurface2, bool theSide)
    : mySide (theSide)
{
    const opencascade::handle<Geom_Surface> aSurfaces[2] = {theSurface1, theSurface2};
    for (int i = 0; i < 2; ++i) {
        if (!aSurfaces[i].IsNull()) {
            mySurfaces[i] = new ShapeAnalysis_Surface (aSurfaces[i]);
        }
    }
}

// One span of degree 6 with 7 poles, the form that Arc delivers.
void CircularSection::SectionShape (int& theNbPoles, int& theNbKnots, int& theDegree) const
{
    theNbPoles = 7;
    theNbKnots = 2;
    theDegree  = 6;
}

// Decides the side once, at the middle of the curve, and applies it to the whole curve. The 2D
// point and tangent are lifted into space through theAxes so that they can be compared with the
// surface normal there.
opencascade::handle<Geom2d_Curve> CircularSection::Offset (const gp_Ax2& theAxes, const opencascade::handle<Geom2d_Curve>& theCurve,
                                                           double theR, const opencascade::handle<ShapeAnalysis_Surface>& theSurface) const
{
    const double aFirst = theCurve->FirstParameter(), aLast = theCurve->LastParameter();
    gp_Pnt2d     aP2d;
    gp_Vec2d     aT2d;
    theCurve->D1 ((aFirst + aLast) * 0.5, aP2d, aT2d);
    const gp_Pnt   aP = ElCLib::To3d (theAxes, aP2d);
    const gp_Vec   aT = ElCLib::To3d (theAxes, aT2d);
    const gp_Pnt2d aUV = theSurface->ValueOfUV (aP, THE_VARSECTION_TOL);
    gp_Pnt aS;
    gp_Vec aSu, aSv;
    theSurface->Surface()->D1 (aUV.X(), aUV.Y(), aS, aSu, aSv);
    // This is the normal of the bare surface, dU x dV; the orientation of a face plays no part,
    // and mySide is the way to choose the other side.
    const gp_Vec aN = aSu.Crossed (aSv);
    // Geom2d_OffsetCurve moves to the right of the tangent for a positive distance. With tangent
    // (1, 0) and a normal towards (0, -1) in the plane, the product is +1, so +theR moves the
    // curve to the normal's side; a normal towards (0, 1) gives -theR.
    double aDistance = aN.Crossed (aT).Dot (gp_Vec (theAxes.Direction())) >= 0. ? theR : -theR;
    if (mySide) {
        aDistance = -aDistance;
    }
    const opencascade::handle<Geom2d_Curve> anOffset = new Geom2d_OffsetCurve (theCurve, aDistance);
    opencascade::handle<Geom2d_Curve> aResult;
    Algo_SimplifyCurveProcessor().Process (anOffset, anOffset->FirstParameter(), anOffset->LastParameter(), aResult);
    // The unsimplified offset is still usable when the simplification yields nothing.
    return aResult.IsNull() ? anOffset : aResult;
}

// Intersects every offset section of support 1 with every one of support 2 and keeps the crossing
// nearest to the spine point as the arc's centre. The curve indices and parameters of that
// crossing are kept with it, because the contacts are read from the original curves afterwards.
bool CircularSection::ComputeSection (const gp_Ax2& theAxes, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter1,
                                      const gp_Pnt2d& theLaw1, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter2,
                                      const gp_Pnt2d& theLaw2, TColgp_Array1OfPnt2d& thePoles,
                                      TColStd_Array1OfReal& theWeights) const
{
    // Both supports must be surfaces: their plane sections are curves.
    if (mySurfaces[0].IsNull() || mySurfaces[1].IsNull() || theInter1.IsNull() || theInter2.IsNull()) {
        return false;
    }
    double   aBest = DBL_MAX;
    gp_Pnt2d aCentre;
    double   aParams[2] = {0., 0.};
    int      anIndices[2] = {0, 0};
    for (int i = theInter1->Lower(); i <= theInter1->Upper(); ++i) {
        const opencascade::handle<Geom2d_Curve> aCurve1 = theInter1->Value (i).Curve();
        if (aCurve1.IsNull()) {
            continue;
        }
        const opencascade::handle<Geom2d_Curve> anOffset1 = Offset (theAxes, aCurve1, theLaw1.X(), mySurfaces[0]);
        const Geom2dAdaptor_Curve anAdaptor1 (anOffset1);
        for (int j = theInter2->Lower(); j <= theInter2->Upper(); ++j) {
            const opencascade::handle<Geom2d_Curve> aCurve2 = theInter2->Value (j).Curve();
            if (aCurve2.IsNull()) {
                continue;
            }
            const opencascade::handle<Geom2d_Curve> anOffset2 = Offset (theAxes, aCurve2, theLaw2.X(), mySurfaces[1]);
            const Geom2dAdaptor_Curve anAdaptor2 (anOffset2);
            Geom2dInt_GInter anInter;
            const IntRes2d_Domain aDomain1 = anInter.ComputeDomain (anAdaptor1, 1e-10);
            const IntRes2d_Domain aDomain2 = anInter.ComputeDomain (anAdaptor2, 1e-10);
            anInter.Perform (anAdaptor1, aDomain1, anAdaptor2, aDomain2, 1e-10, 1e-10);
            // An intersector that is not done would throw from its accessors.
            if (!anInter.IsDone()) {
                return false;
            }
            for (int k = 1; k <= anInter.NbPoints(); ++k) {
                const IntRes2d_IntersectionPoint& aPoint = anInter.Point (k);
                const double aSqDistance = aPoint.Value().SquareDistance (gp_Pnt2d (0., 0.));
                // The strict comparison keeps the first of several equally near crossings.
                if (aSqDistance < aBest) {
                    aBest        = aSqDistance;
                    aCentre      = aPoint.Value();
                    aParams[0]   = aPoint.ParamOnFirst();
                    aParams[1]   = aPoint.ParamOnSecond();
                    anIndices[0] = i;
                    anIndices[1] = j;
                }
            }
        }
    }
    // aBest still holds DBL_MAX when no pair of curves crossed.
    if (std::abs (aBest) >= 1e100) {
        return false;
    }
    // An offset curve shares its basis curve's parameter, so the parameter at the centre also
    // names the contact point on the support. This requires that the simplification in Offset
    // keeps the parametrisation.
    const gp_Pnt2d aContact1 = theInter1->Value (anIndices[0]).Curve()->Value (aParams[0]);
    const gp_Pnt2d aContact2 = theInter2->Value (anIndices[1]).Curve()->Value (aParams[1]);
    // The radius is the distance to the first contact, so law 1 sets it. With a different value in
    // law 2 the arc ends in the direction of aContact2 but not on it.
    Arc (aCentre, aContact1, aContact2, thePoles, theWeights);
    return true;
}

// A full circle of the greatest radius in law 1: a peak of 2 gives about 12.57. Law 2 does not
// enter.
double CircularSection::MaximalSection (const opencascade::handle<Geom2d_Curve>& theLaw1,
                                        const opencascade::handle<Geom2d_Curve>&) const
{
    return 2. * M_PI * Algo_VarBlendSection_Max (theLaw1).X();
}

// The same value for every weight, shared by the three sections with 7 poles.
void CircularSection::GetMinimalWeight (TColStd_Array1OfReal& theWeights) const
{
    theWeights.Init (0.85353433019615);
}

void RotEllipseSection::SectionShape (int& theNbPoles, int& theNbKnots, int& theDegree) const
{
    theNbPoles = 7;
    theNbKnots = 2;
    theDegree  = 6;
}

// Finds the centre by stepping between the supports: from the spine point to support A, back by
// one axis length, across to support B, and back from there by the other length. The contact on A
// is then projected anew from this centre. Here A is the support chosen by myStart.
bool RotEllipseSection::ComputeSection (const gp_Ax2&, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter1,
                                        const gp_Pnt2d& theLaw1, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter2,
                                        const gp_Pnt2d&, TColgp_Array1OfPnt2d& thePoles, TColStd_Array1OfReal& theWeights) const
{
    const double c = theLaw1.X(), d = theLaw1.Y();
    // Geom2d_Ellipse refuses a major radius below the minor one, so the law values are sorted
    // whichever is larger.
    const double aMajor = std::max (c, d), aMinor = std::min (c, d);
    const opencascade::handle<AlgoBlend_HArray1OfIntersection>& anA = myStart ? theInter1 : theInter2;
    const opencascade::handle<AlgoBlend_HArray1OfIntersection>& aB  = myStart ? theInter2 : theInter1;
    const gp_Pnt2d anOrigin (0., 0.);
    gp_Pnt2d aQ1, aQ2, aQ1b;
    double   aDelta = 0., aDummy = 0.;
    if (!AlgoBlend_Support::Project (anOrigin, anA, aQ1, aDelta, 0.)) {
        return false;
    }
    // The axis length closer to the measured distance goes to support A, the other to B. With c =
    // 3, d = 2 and aDelta = 2.1 the differences are 0.9 and 0.1, so k is true, L1 is 2 and L2 is
    // 3.
    const bool   k  = std::abs (aDelta - c) > std::abs (aDelta - d);
    const double L1 = k ? d : c, L2 = k ? c : d;
    const auto aToward = [] (const gp_Pnt2d& theFrom, const gp_Pnt2d& theTo, double theLength) {
        const gp_Vec2d aV (theFrom, theTo);
        const double   aNorm = aV.Magnitude();
        // Coinciding points give no direction; the start is returned and a division by zero
        // avoided.
        return aNorm > 0. ? theFrom.Translated (aV * (theLength / aNorm)) : theFrom;
    };
    const gp_Pnt2d aM = aToward (aQ1, anOrigin, L1);
    if (!AlgoBlend_Support::Project (aM, aB, aQ2, aDummy, 0.)) {
        return false;
    }
    const gp_Pnt2d aC = aToward (aQ2, aM, L2);
    if (!AlgoBlend_Support::Project (aC, anA, aQ1b, aDummy, 0.)) {
        return false;
    }
    // True when the longer axis belongs to support B. In the example above d > c is false and k is
    // true, so the major axis points at aQ2, which was given length 3.
    const bool     aMajorIndex = (d > c) != k;
    const gp_Pnt2d aMajorPoint = aMajorIndex ? aQ2 : aQ1b;
    const gp_Pnt2d aMinorPoint = aMajorIndex ? aQ1b : aQ2;
    // Without a distance to the major point there is no axis direction, so the section collapses
    // to its centre and still counts as computed.
    if (aC.SquareDistance (aMajorPoint) < THE_VARSECTION_SQTOL) {
        Algo_VarBlendSection_Fill (thePoles, theWeights, aC);
        return true;
    }
    const gp_Dir2d aX (gp_Vec2d (aC, aMajorPoint));
    gp_Dir2d       aY (-aX.Y(), aX.X());
    // Y is turned towards the minor point, so that the arc from the major axis to it stays within
    // half a turn.
    if (gp_Vec2d (aC, aMinorPoint).Dot (gp_Vec2d (aY)) < 0.) {
        aY.Reverse();
    }
    opencascade::handle<Geom2d_Ellipse> anEllipse = new Geom2d_Ellipse (gp_Ax22d (aC, aX, aY), aMajor, aMinor);
    double aParameter = ElCLib::EllipseParameter (anEllipse->Position(), aMajor, aMinor, aMinorPoint);
    if (aParameter > M_PI) {
        anEllipse->Reverse();
        aParameter = 2. * M_PI - aParameter;
    }
    const opencascade::handle<Geom2d_BSplineCurve> aCurve =
        Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (anEllipse, 0., aParameter), Convert_QuasiAngular);
    // The section always runs from support 1 to support 2.
    if (aMajorIndex == myStart) {
        aCurve->Reverse();
    }
    Algo_VarBlendSection_Copy (aCurve, thePoles, theWeights);
    return true;
}

// Both values come from law 1. With equal peaks of 2 this gives 4 pi, the same as a circle of
// radius 2.
double RotEllipseSection::MaximalSection (const opencascade::handle<Geom2d_Curve>& theLaw1,
                                          const opencascade::handle<Geom2d_Curve>&) const
{
    const gp_Pnt2d aMax = Algo_VarBlendSection_Max (theLaw1);
    return M_PI * (aMax.X() + aMax.Y());
}

void RotEllipseSection::GetMinimalWeight (TColStd_Array1OfReal& theWeights) const
{
    theWeights.Init (0.85353433019615);
}

void RollingBallSection::SectionShape (int& theNbPoles, int& theNbKnots, int& theDegree) const
{
    theNbPoles = 7;
    theNbKnots = 2;
    theDegree  = 6;
}

// The spine point itself is the centre. The ball radius goes into both projections, where the
// chamfer passes 0, and a failure on either support ends the section before any pole is written.
bool RollingBallSection::ComputeSection (const gp_Ax2&, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter1,
                                         const gp_Pnt2d& theLaw1, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theInter2,
                                         const gp_Pnt2d&, TColgp_Array1OfPnt2d& thePoles, TColStd_Array1OfReal& theWeights) const
{
    const gp_Pnt2d anOrigin (0., 0.);
    const double   r = theLaw1.X();
    gp_Pnt2d aQ1, aQ2;
    double   aD = 0.;
    if (!AlgoBlend_Support::Project (anOrigin, theInter1, aQ1, aD, r)
        || !AlgoBlend_Support::Project (anOrigin, theInter2, aQ2, aD, r)) {
        return false;
    }
    Arc (anOrigin, aQ1, aQ2, thePoles, theWeights);
    return true;
}

// Like CircularSection, a full turn at the greatest radius of law 1.
double RollingBallSection::MaximalSection (const opencascade::handle<Geom2d_Curve>& theLaw1,
                                           const opencascade::handle<Geom2d_Curve>&) const
{
    return 2. * M_PI * Algo_VarBlendSection_Max (theLaw1).X();
}

void RollingBallSection::GetMinimalWeight (TColStd_Array1OfReal& theWeights) const
{
    theWeights.Init (0.85353433019615);
}

} // namespace internal
} // namespace velto
