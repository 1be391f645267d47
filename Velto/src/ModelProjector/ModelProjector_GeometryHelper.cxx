/*
 * Tidies projected 2D curves and offers cheap tests of whether curves or points keep a distance.
 * ProjectorPostProccess drops curves that are too short, converts thin trimmed hyperbolas and
 * hands untrimmed curves to SimplifyBSpline. For the distance tests, EnclosingBoxes turns a curve
 * into boxes and segments, which a caller then passes to AreApart or IsApart. Those tests err to
 * one side: true proves the distance, while false only means that the pieces did not prove it. The
 * functions share no state, but ComputeBSplineBBox changes the curve it is given.
 */
#include <ModelProjector_GeometryHelper.hxx>

#include <Convert_HyperbolaToBSplineCurve.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2dAPI_ProjectPointOnCurve.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Circle.hxx>
#include <Geom2d_Ellipse.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeCustom_BSplineRestriction.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColStd_HArray1OfInteger.hxx>
#include <TColStd_HArray1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

opencascade::handle<Geom2d_Curve> ModelProjector_GeometryHelper::ProjectorPostProccess (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    if (theCurve.IsNull()) {
        return theCurve;
    }
    // The length decides only whether the curve is too short to draw and how
    // a spline with many knots is simplified; elsewhere a path through three
    // of its points, never longer than the curve, settles it for less.
    const double                                   aF = theCurve->FirstParameter(), aL = theCurve->LastParameter();
    const opencascade::handle<Geom2d_BSplineCurve> aSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (theCurve);
    bool aNeedsLength = Precision::IsInfinite (aF) || Precision::IsInfinite (aL) || (!aSpline.IsNull() && aSpline->NbKnots() > 199);
    if (!aNeedsLength) {
        const gp_Pnt2d aStart = theCurve->Value (aF), aMiddle = theCurve->Value (0.5 * (aF + aL)), anEnd = theCurve->Value (aL);
        // The middle point keeps closed curves from looking empty: a circle of radius 1 has equal
        // ends, yet its path is 2 + 2 = 4. The limit lies a little above 0.001, so a path of
        // 0.00105 is still measured, while one of 0.0011 or more already proves the curve long
        // enough.
        aNeedsLength          = aStart.Distance (aMiddle) + aMiddle.Distance (anEnd) < 0.0011;
    }
    double aLength = 0.0;
    if (aNeedsLength) {
        Geom2dAdaptor_Curve anAdaptor (theCurve);
        aLength = GCPnts_AbscissaPoint::Length (anAdaptor, 1e-7);
        if (aLength < 0.001) {
            return opencascade::handle<Geom2d_Curve>();
        }
    }
    opencascade::handle<Geom2d_TrimmedCurve> aTrimmed = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (theCurve);
    if (!aTrimmed.IsNull()) {
        opencascade::handle<Geom2d_Hyperbola> aHyperbola = opencascade::handle<Geom2d_Hyperbola>::DownCast (aTrimmed->BasisCurve());
        if (!aHyperbola.IsNull()) {
            if (aHyperbola->MinorRadius() > 0.01 && aHyperbola->MajorRadius() > 0.01) {
                return theCurve;
            }
            return ConvertHyperbolaToBSpline (aHyperbola, aTrimmed->FirstParameter(), aTrimmed->LastParameter());
        }
        // A trimmed piece of any other curve is kept as it is: a simplified
        // basis would cover more than the projected piece.
        return theCurve;
    }
    opencascade::handle<Geom2d_Curve> aSimplified;
    // aLength is passed as theTolerance. It is still 0 if nothing was measured, which has no
    // effect: such a curve is not a spline above 199 knots and is turned down before the value
    // counts.
    if (SimplifyBSpline (theCurve, aLength, aSimplified) && !aSimplified.IsNull()) {
        return aSimplified;
    }
    return theCurve;
}

Bnd_Box2d ModelProjector_GeometryHelper::ComputeBSplineBBox (const opencascade::handle<Geom2d_BSplineCurve>& theCurve,
                                                             double theFirst, double theLast)
{
    // Segment rewrites the caller's curve, so pass a copy if the full curve is still needed.
    // Cutting first matters for the box: the poles left belong to the piece alone, and poles of
    // the rest would widen it.
    theCurve->Segment (theFirst, theLast);
    Bnd_Box2d aBox;
    aBox.SetGap (0.0);
    for (int i = 1; i <= theCurve->NbPoles(); ++i) {
        aBox.Add (theCurve->Pole (i));
    }
    return aBox;
}

opencascade::handle<Geom2d_BSplineCurve> ModelProjector_GeometryHelper::ConvertHyperbolaToBSpline (
  const opencascade::handle<Geom2d_Hyperbola>& theHyperbola, double theFirst, double theLast)
{
    if (theHyperbola.IsNull()) {
        return opencascade::handle<Geom2d_BSplineCurve>();
    }
    Convert_HyperbolaToBSplineCurve             aConverter (theHyperbola->Hypr2d(), theFirst, theLast);
    opencascade::handle<TColStd_HArray1OfReal>    aCosNumerator, aSinNumerator, aDenominator, aKnots;
    opencascade::handle<TColStd_HArray1OfInteger> aMults;
    int                                           aDegree = 0;
    aConverter.BuildCosAndSin (Convert_TgtThetaOver2, theFirst, theLast, aCosNumerator, aSinNumerator, aDenominator, aDegree,
                               aKnots, aMults);
    TColgp_Array1OfPnt2d aPoles (1, aConverter.NbPoles());
    for (int i = 1; i <= aConverter.NbPoles(); ++i) {
        aPoles.SetValue (i, aConverter.Pole (i));
    }
    return new Geom2d_BSplineCurve (aPoles, aKnots->Array1(), aMults->Array1(), aDegree, false);
}

// Approximates a heavy spline by one with fewer spans. False means that nothing was tried or that
// the conversion reported no success, and theResult should then not be used. theTolerance does not
// bound the error: it decides whether to try at all and how many spans to allow.
bool ModelProjector_GeometryHelper::SimplifyBSpline (const opencascade::handle<Geom2d_Curve>& theCurve, double theTolerance,
                                                     opencascade::handle<Geom2d_Curve>& theResult)
{
    opencascade::handle<Geom2d_BSplineCurve> aBSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (theCurve);
    if (aBSpline.IsNull() || aBSpline->NbKnots() <= 199 || theTolerance > 10.0) {
        return false;
    }
    opencascade::handle<ShapeCustom_BSplineRestriction> aRestriction = new ShapeCustom_BSplineRestriction();
    aRestriction->SetMaxDegree (2 * aBSpline->Degree());
    // The knot count is divided as integers, then scaled: 405 knots and theTolerance 2 give 40 *
    // 1.5 = 60 spans. At the upper limit of 10 the factor is 3.5.
    aRestriction->SetMaxNbSegments (static_cast<int> ((aBSpline->NbKnots() / 10) * (1.0 + 0.25 * theTolerance)));
    aRestriction->SetPriority (false);
    double anAchieved = 0.0;
    return aRestriction->ConvertCurve2d (theCurve, theResult, true, theCurve->FirstParameter(), theCurve->LastParameter(),
                                         anAchieved, true);
}

double ModelProjector_GeometryHelper::SegmentDistance (const gp_XY& thePoint, const gp_XY& theA, const gp_XY& theB)
{
    const gp_XY  aD  = theB - theA;
    const double aL2 = aD.SquareModulus();
    double       aT  = aL2 > 0.0 ? (thePoint - theA).Dot (aD) / aL2 : 0.0;
    // Clamping makes an end the nearest point when the foot of the perpendicular falls outside:
    // for (7, 4) against (0, 0) to (4, 0), aT is 28 / 16 = 1.75, cut to 1, and the distance is 5.
    aT               = std::min (1.0, std::max (0.0, aT));
    return (thePoint - (theA + aD * aT)).Modulus();
}

void ModelProjector_GeometryHelper::Box::Add (const gp_XY& thePoint)
{
    myBounds[0] = std::min (myBounds[0], thePoint.X());
    myBounds[1] = std::min (myBounds[1], thePoint.Y());
    myBounds[2] = std::max (myBounds[2], thePoint.X());
    myBounds[3] = std::max (myBounds[3], thePoint.Y());
}

namespace {

typedef ModelProjector_GeometryHelper::Box ModelProjector_HullPiece;

ModelProjector_HullPiece ModelProjector_SegmentPiece (const gp_XY& theA, const gp_XY& theB)
{
    ModelProjector_HullPiece aPiece;
    aPiece.Add (theA);
    aPiece.Add (theB);
    aPiece.myIsSegment = true;
    aPiece.myA         = theA;
    aPiece.myB         = theB;
    return aPiece;
}

bool ModelProjector_BoxesApart (const ModelProjector_HullPiece& theA, const ModelProjector_HullPiece& theB, double theGap)
{
    return theA[2] + theGap < theB[0] || theB[2] + theGap < theA[0] || theA[3] + theGap < theB[1] || theB[3] + theGap < theA[1];
}

//! Whether every corner of the box lies beyond theGap on one side of the
//! segment's line (then so does the whole box).
bool ModelProjector_BoxOffSegmentLine (const ModelProjector_HullPiece& theSegment, const ModelProjector_HullPiece& theBox, double theGap)
{
    const gp_XY  aD       = theSegment.myB - theSegment.myA;
    const double aLength  = aD.Modulus();
    if (aLength <= 0.0) {
        return false;
    }
    const gp_XY  aNormal (-aD.Y() / aLength, aD.X() / aLength);
    const double aLine = aNormal.Dot (theSegment.myA);
    double       aMin = 1e300, aMax = -1e300;
    for (const double aX : {theBox[0], theBox[2]}) {
        for (const double aY : {theBox[1], theBox[3]}) {
            const double aSide = aNormal.Dot (gp_XY (aX, aY));
            aMin               = std::min (aMin, aSide);
            aMax               = std::max (aMax, aSide);
        }
    }
    // For the segment (0, 0) to (4, 4) and the box from (3, 0) to (4, 1), aLine is 0 and the
    // corners lie between about -2.83 and -1.41. With a gap of 1 the box is off the line, although
    // it overlaps the segment's own box.
    return aMax < aLine - theGap || aMin > aLine + theGap;
}

bool ModelProjector_PiecesApart (const ModelProjector_HullPiece& theA, const ModelProjector_HullPiece& theB, double theGap)
{
    if (ModelProjector_BoxesApart (theA, theB, theGap)) {
        return true;
    }
    if (theA.myIsSegment && theB.myIsSegment) {
        // Two segments that cross have no end near the other one: only a
        // crossing and the ends need be looked at.
        const gp_XY  aDA = theA.myB - theA.myA, aDB = theB.myB - theB.myA;
        // Each pair of signs tells whether the ends of one segment lie on different sides of the
        // other's line; both pairs must differ for a crossing. An end lying exactly on the other
        // segment gives 0 and may be missed here, but its distance of 0 then fails the test below
        // for a gap of 0 or more.
        const double aS1 = aDA.Crossed (theB.myA - theA.myA), aS2 = aDA.Crossed (theB.myB - theA.myA);
        const double aS3 = aDB.Crossed (theA.myA - theB.myA), aS4 = aDB.Crossed (theA.myB - theB.myA);
        if (((aS1 < 0.0) != (aS2 < 0.0)) && ((aS3 < 0.0) != (aS4 < 0.0))) {
            return false;
        }
        return std::min ({ModelProjector_GeometryHelper::SegmentDistance (theA.myA, theB.myA, theB.myB),
                          ModelProjector_GeometryHelper::SegmentDistance (theA.myB, theB.myA, theB.myB),
                          ModelProjector_GeometryHelper::SegmentDistance (theB.myA, theA.myA, theA.myB),
                          ModelProjector_GeometryHelper::SegmentDistance (theB.myB, theA.myA, theA.myB)})
             > theGap;
    }
    if (theA.myIsSegment) {
        return ModelProjector_BoxOffSegmentLine (theA, theB, theGap);
    }
    if (theB.myIsSegment) {
        return ModelProjector_BoxOffSegmentLine (theB, theA, theGap);
    }
    return false;
}

} // namespace

std::vector<ModelProjector_GeometryHelper::Box> ModelProjector_GeometryHelper::EnclosingBoxes (
  const opencascade::handle<Geom2d_Curve>& theCurve, size_t theMaxBoxes)
{
    std::vector<Box> aBoxes;
    if (theCurve.IsNull()) {
        return aBoxes;
    }
    const double aF = theCurve->FirstParameter(), aL = theCurve->LastParameter();
    // The negated comparison also turns away NaN parameters. An empty list means that no hull is
    // known, which AreApart and IsApart answer with false.
    if (Precision::IsInfinite (aF) || Precision::IsInfinite (aL) || !(aF <= aL)) {
        return aBoxes;
    }
    // A trimmed curve keeps its basis' parameters.
    opencascade::handle<Geom2d_Curve> aBasis = theCurve;
    while (aBasis->IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve))) {
        aBasis = opencascade::handle<Geom2d_TrimmedCurve>::DownCast (aBasis)->BasisCurve();
    }
    theMaxBoxes = std::max<size_t> (theMaxBoxes, 1);
    if (aBasis->IsKind (STANDARD_TYPE (Geom2d_Line))) {
        aBoxes.push_back (ModelProjector_SegmentPiece (aBasis->Value (aF).XY(), aBasis->Value (aL).XY()));
    } else if (aBasis->IsKind (STANDARD_TYPE (Geom2d_Circle)) || aBasis->IsKind (STANDARD_TYPE (Geom2d_Ellipse))) {
        // An arc of at most an eighth of a turn lies in the triangle of its
        // ends and the meeting point of its end tangents (an ellipse is a
        // circle stretched, which keeps that triangle).
        const gp_Pnt2d aCenter = opencascade::handle<Geom2d_Conic>::DownCast (aBasis)->Location();
        // One arc more than needed keeps the step under an eighth of a turn: a full circle asks
        // for 9 arcs of 40 degrees. If theMaxBoxes is 4, the arcs of 90 degrees are too wide for
        // the triangle rule, so no hull is given.
        const size_t   aNb     = std::min (theMaxBoxes, static_cast<size_t> (std::ceil ((aL - aF) / (M_PI / 4.0))) + 1);
        const double   aStep   = (aL - aF) / static_cast<double> (aNb);
        if (aStep > M_PI / 4.0) {
            return aBoxes;
        }
        // The end tangents meet on the ray through the arc's middle, at the radius divided by the
        // cosine of half the step: about 1.064 radii for 40 degrees.
        const double aScale = 1.0 / std::cos (0.5 * aStep);
        for (size_t k = 0; k < aNb; ++k) {
            const double aT0 = aF + aStep * static_cast<double> (k), aT1 = k + 1 == aNb ? aL : aT0 + aStep;
            Box          aBox;
            aBox.Add (aBasis->Value (aT0).XY());
            aBox.Add (aBasis->Value (aT1).XY());
            const gp_Pnt2d aMiddle = aBasis->Value (0.5 * (aT0 + aT1));
            aBox.Add (aCenter.XY() + (aMiddle.XY() - aCenter.XY()) * aScale);
            aBoxes.push_back (aBox);
        }
    } else if (aBasis->IsKind (STANDARD_TYPE (Geom2d_BezierCurve))) {
        const opencascade::handle<Geom2d_BezierCurve> aBezier = opencascade::handle<Geom2d_BezierCurve>::DownCast (aBasis);
        Box                                           aBox;
        for (int i = 1; i <= aBezier->NbPoles(); ++i) {
            aBox.Add (aBezier->Pole (i).XY());
        }
        aBoxes.push_back (aBox);
    } else if (aBasis->IsKind (STANDARD_TYPE (Geom2d_BSplineCurve))) {
        const opencascade::handle<Geom2d_BSplineCurve> aSpline = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aBasis);
        const int                                      aNbPoles = aSpline->NbPoles(), aDegree = aSpline->Degree();
        // A periodic spline's poles wrap round, so the pole indices used below would not fit; one
        // box of all poles holds it.
        if (aSpline->IsPeriodic()) {
            Box aBox;
            for (int i = 1; i <= aNbPoles; ++i) {
                aBox.Add (aSpline->Pole (i).XY());
            }
            aBoxes.push_back (aBox);
            return aBoxes;
        }
        // The stretch between flat knots k and k + 1 lies in the hull of
        // poles k - degree .. k (a segment between two poles at degree 1).
        TColStd_Array1OfReal aKnots (1, aNbPoles + aDegree + 1);
        aSpline->KnotSequence (aKnots);
        std::vector<Box> aSpans;
        // With degree 3 and 5 poles, k runs over 4 and 5, and the stretches use poles 1 to 4 and 2
        // to 5.
        for (int k = aDegree + 1; k <= aNbPoles; ++k) {
            // Repeated knots give stretches of no length, which add nothing to the curve.
            // Stretches outside the trimmed range are left out, while one that only touches aF or
            // aL stays.
            if (!(aKnots (k) < aKnots (k + 1)) || aKnots (k + 1) < aF || aKnots (k) > aL) {
                continue;
            }
            if (aDegree == 1) {
                aSpans.push_back (ModelProjector_SegmentPiece (aSpline->Pole (k - 1).XY(), aSpline->Pole (k).XY()));
                continue;
            }
            Box aBox;
            for (int i = k - aDegree; i <= k; ++i) {
                aBox.Add (aSpline->Pole (i).XY());
            }
            aSpans.push_back (aBox);
        }
        if (aSpans.size() <= theMaxBoxes) {
            return aSpans;
        }
        // Rounded up so that the limit holds: 10 spans and a limit of 4 give 3 per box, hence
        // boxes of 3, 3, 3 and 1. Merging keeps neighbours together but loses the segment ends, so
        // the merged pieces are judged as plain boxes.
        const size_t aPerBox = (aSpans.size() + theMaxBoxes - 1) / theMaxBoxes;
        for (size_t k = 0; k < aSpans.size(); k += aPerBox) {
            Box aBox;
            for (size_t j = k; j < std::min (aSpans.size(), k + aPerBox); ++j) {
                aBox.Add (gp_XY (aSpans[j][0], aSpans[j][1]));
                aBox.Add (gp_XY (aSpans[j][2], aSpans[j][3]));
            }
            aBoxes.push_back (aBox);
        }
    }
    return aBoxes;
}

bool ModelProjector_GeometryHelper::AreApart (const std::vector<Box>& theFirst, const std::vector<Box>& theSecond, double theGap)
{
    if (theFirst.empty() || theSecond.empty()) {
        return false;
    }
    for (const Box& anA : theFirst) {
        for (const Box& aB : theSecond) {
            if (!ModelProjector_PiecesApart (anA, aB, theGap)) {
                return false;
            }
        }
    }
    return true;
}

bool ModelProjector_GeometryHelper::IsApart (const gp_Pnt2d& thePoint, const std::vector<Box>& theBoxes, double theGap)
{
    if (theBoxes.empty()) {
        return false;
    }
    for (const Box& aB : theBoxes) {
        if (aB.myIsSegment ? ModelProjector_GeometryHelper::SegmentDistance (thePoint.XY(), aB.myA, aB.myB) <= theGap
                           : !(aB[2] + theGap < thePoint.X() || thePoint.X() + theGap < aB[0] || aB[3] + theGap < thePoint.Y()
                               || thePoint.Y() + theGap < aB[1])) {
            return false;
        }
    }
    return true;
}

// The test runs one way: theFirst may match a part of a longer theSecond, so swapping the curves
// can change the answer.
bool CurvesIsSame (const opencascade::handle<Geom2d_Curve>& theFirst, const opencascade::handle<Geom2d_Curve>& theSecond,
                   double theTolerance, size_t theSamples)
{
    const double aF = theFirst->FirstParameter(), aL = theFirst->LastParameter();
    if (std::abs (aL - aF) < 0.001 || theSamples < 2) {
        return true;
    }
    for (size_t i = 1; i < theSamples; ++i) {
        // The ends are not sampled: with theSamples 4 the points lie at 1/4, 1/2 and 3/4 of the
        // range.
        const gp_Pnt2d                aP = theFirst->Value (aF + static_cast<double> (i) * (aL - aF) / static_cast<double> (theSamples));
        Geom2dAPI_ProjectPointOnCurve aProjector (aP, theSecond);
        // The projector finds only perpendicular feet. A point past the end of theSecond may have
        // none, and the curves then count as different.
        if (aProjector.NbPoints() == 0 || aProjector.LowerDistance() > theTolerance) {
            return false;
        }
    }
    return true;
}

} // namespace internal
} // namespace velto
