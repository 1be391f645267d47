/*
 * Stateless helpers for 2D and 3D curves: they fit parameter ranges to periods and knots, trim,
 * test closure and periodicity, recognise axis-parallel parameter curves, and compare the
 * directions of two curves. Where both dimensions need the same logic, a template in the unnamed
 * namespace does the work and the public overloads pick the curve types. Direction comparison has
 * two routes, a vote over projected samples when a curve is periodic and the closest pair of
 * samples otherwise. Most functions dereference their curve at once, so it must not be null.
 */
#include <Algo_Curve.hxx>

#include <BSplCLib.hxx>
#include <ElCLib.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_OffsetCurve.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomAPI.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <Precision.hxx>
#include <ShapeCustom_Curve.hxx>
#include <gp_Ax2.hxx>
#include <gp_Pln.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// An absolute distance in parameter units, whatever the length of the curve's range. It serves the
// knot snapping, the periodic adjustment and the whole-period test in trimming.
const double Algo_Curve_RangeTolerance = 1e-9;

//! The global XY plane on which 2D curves are measured as 3D curves.
gp_Pln Algo_Curve_XYPlane()
{
    return gp_Pln (gp_Ax3 (gp_Pnt (0., 0., 0.), gp_Dir (0., 0., 1.), gp_Dir (1., 0., 0.)));
}

//! Snaps theValue onto the knot of its span or the next one, within the
//! range tolerance; true when the value changed.
bool Algo_Curve_SnapToKnot (const TColStd_Array1OfReal& theKnots, double& theValue)
{
    // The search may end outside the knot array when the value lies before the first knot or past
    // the last one, so the index is clamped before it is used.
    int anIndex = 0;
    BSplCLib::Hunt (theKnots, theValue, anIndex);
    anIndex = std::max (theKnots.Lower(), std::min (anIndex, theKnots.Upper()));
    double aSnapped = theValue;
    // A value may fall just short of a knot or just past it, so both ends of the span are tried.
    // With knots 0, 1, 2 the value 1 + 1e-10 snaps to its own span's knot, and 1 - 1e-10, found in
    // the span of 0, snaps to the next.
    if (std::abs (theValue - theKnots (anIndex)) < Algo_Curve_RangeTolerance) {
        aSnapped = theKnots (anIndex);
    } else if (anIndex < theKnots.Upper() && std::abs (theValue - theKnots (anIndex + 1)) < Algo_Curve_RangeTolerance) {
        aSnapped = theKnots (anIndex + 1);
    }
    // Exact comparison on purpose: a value already on its knot counts as unchanged, so the caller
    // does not reload for nothing.
    if (aSnapped == theValue) {
        return false;
    }
    theValue = aSnapped;
    return true;
}

// The three leading types are named by the caller because they cannot be deduced; the last one
// follows from the argument.
template <typename BSpline, typename Bezier, typename Trimmed, typename Curve>
opencascade::handle<Curve> Algo_Curve_Trim (const boost::intrusive_ptr<Curve>& theCurve,
                                            double theFirst, double theLast, bool theSegment)
{
    // For exactly the full range the result is the input object itself, not a copy, so editing it
    // would edit the input.
    if (theFirst == theCurve->FirstParameter() && theLast == theCurve->LastParameter()) {
        return theCurve.get();
    }
    const bool aPeriodic = theCurve->IsPeriodic();
    // A range longer than one turn is cut to one period from its start: with a period of 6.283, 1
    // to 9 becomes 1 to 7.283.
    if (aPeriodic && theLast > theFirst + theCurve->Period()) {
        theLast = theFirst + theCurve->Period();
    }
    // With theSegment, B-splines and Beziers are really cut down to the range. The cut works in
    // place, hence on a copy so that the input stays as it was.
    if (theSegment) {
        if (const BSpline* aBSpline = dynamic_cast<const BSpline*> (theCurve.get())) {
            opencascade::handle<BSpline> aCopy = opencascade::handle<BSpline>::DownCast (aBSpline->Copy());
            aCopy->Segment (theFirst, theLast);
            // A cut leaves an open curve. When it spans the whole period the ends meet, so the
            // periodic form is restored.
            if (aPeriodic && std::abs ((theLast - theFirst) - theCurve->Period()) < Algo_Curve_RangeTolerance) {
                aCopy->SetPeriodic();
            }
            return aCopy;
        }
        if (const Bezier* aBezier = dynamic_cast<const Bezier*> (theCurve.get())) {
            opencascade::handle<Bezier> aCopy = opencascade::handle<Bezier>::DownCast (aBezier->Copy());
            aCopy->Segment (theFirst, theLast);
            return aCopy;
        }
    }
    // Other curve types, and all curves when theSegment is false, are wrapped with bounds in their
    // original direction. The last flag lets a periodic basis shift the bounds into its period.
    return new Trimmed (theCurve.get(), theFirst, theLast, true, true);
}

//! The angle tolerance test of an iso line: along U or along V, either way.
bool Algo_Curve_IsAxisLine (const Geom2d_Line& theLine, double theTolerance)
{
    const gp_Dir2d aDir = theLine.Direction();
    for (const gp_Dir2d& anAxis : { gp_Dir2d (1., 0.), gp_Dir2d (0., 1.) }) {
        // The angle is signed, so its absolute value covers both turning senses. A line running
        // against the axis gives an angle near pi, which the second test accepts: direction (-1,
        // 0) leaves pi - pi = 0.
        const double anAngle = std::abs (aDir.Angle (anAxis));
        if (anAngle <= theTolerance || M_PI - anAngle <= theTolerance) {
            return true;
        }
    }
    return false;
}

template <typename Poles>
bool Algo_Curve_PolesIsoLike (const Poles& thePoles)
{
    const gp_Pnt2d& aFirst = thePoles (thePoles.Lower());
    for (int i = thePoles.Lower() + 1; i <= thePoles.Upper(); ++i) {
        const gp_Pnt2d& aP = thePoles (i);
        // A pole fails only if both its coordinates differ from the first pole's, so poles sharing
        // one X or one Y pass. A single pole passes as well.
        if (std::abs (aP.X() - aFirst.X()) > 1e-9 && std::abs (aP.Y() - aFirst.Y()) > 1e-9) {
            return false;
        }
    }
    return true;
}

} // namespace

// On a periodic curve both ends are rewritten in place: the start moves into the base period and
// the end to within one period after it. On 0 to 6.283, the range 5 to 1 becomes 5 to 7.283. On
// other curves the values stay untouched and a reversed or empty range gives false.
bool Algo_Curve::ValidateRange (const Adaptor3d_Curve& theCurve, double& theFirst, double& theLast)
{
    if (theCurve.IsPeriodic()) {
        ElCLib::AdjustPeriodic (theCurve.FirstParameter(), theCurve.LastParameter(), Algo_Curve_RangeTolerance,
                                theFirst, theLast);
    }
    return theLast > theFirst;
}

bool Algo_Curve::AdjustRange (const opencascade::handle<GeomAdaptor_Curve>& theAdaptor)
{
    // Periodic B-splines and all other curve types are left alone. A true result means the adaptor
    // itself was reloaded with the new range.
    if (theAdaptor->GetType() != GeomAbs_BSplineCurve || theAdaptor->IsPeriodic()) {
        return false;
    }
    double aFirst = theAdaptor->FirstParameter();
    double aLast  = theAdaptor->LastParameter();
    // This handle must stay alive as long as aKnots, which may refer to the array inside the
    // curve.
    const opencascade::handle<Geom_BSplineCurve> aBSpline = theAdaptor->BSpline();
    const TColStd_Array1OfReal& aKnots = aBSpline->Knots();
    // Both calls are stored before testing, so that a change at the start does not skip the snap
    // at the end.
    const bool aFirstChanged = Algo_Curve_SnapToKnot (aKnots, aFirst);
    const bool aLastChanged  = Algo_Curve_SnapToKnot (aKnots, aLast);
    if (!aFirstChanged && !aLastChanged) {
        return false;
    }
    // A handle of its own keeps the curve alive while Load replaces what the adaptor holds.
    const opencascade::handle<Geom_Curve> aCurve = theAdaptor->Curve();
    theAdaptor->Load (aCurve, aFirst, aLast);
    return true;
}

opencascade::handle<Geom_Curve> Algo_Curve::Trim (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                  double theFirst, double theLast, bool theSegment)
{
    return Algo_Curve_Trim<Geom_BSplineCurve, Geom_BezierCurve, Geom_TrimmedCurve> (theCurve, theFirst, theLast, theSegment);
}

opencascade::handle<Geom2d_Curve> Algo_Curve::Trim (const boost::intrusive_ptr<Geom2d_Curve>& theCurve,
                                                    double theFirst, double theLast, bool theSegment)
{
    return Algo_Curve_Trim<Geom2d_BSplineCurve, Geom2d_BezierCurve, Geom2d_TrimmedCurve> (theCurve, theFirst, theLast, theSegment);
}

bool Algo_Curve::IsClosed (const boost::intrusive_ptr<Geom_Curve>& theCurve, double thePrecision)
{
    return ShapeAnalysis_Curve::IsClosed (theCurve.get(), thePrecision);
}

bool Algo_Curve::IsClosed (const boost::intrusive_ptr<Geom2d_Curve>& theCurve, double thePrecision)
{
    // A curve that declares itself closed is accepted without regard to thePrecision.
    if (theCurve->IsClosed()) {
        return true;
    }
    // The kernel's closure test never measures finer than its 3D confusion,
    // while parameter spaces are closed at the parametric confusion: the
    // same test with the precision as given.
    const double aFirst = theCurve->FirstParameter();
    const double aLast  = theCurve->LastParameter();
    // An unbounded curve, such as a full line, has no end points to compare.
    if (Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)) {
        return false;
    }
    // A zero or negative precision means the default one; squaring both sides of the comparison
    // then saves the root.
    const double aPrecision = thePrecision > 0. ? thePrecision : Precision::Confusion();
    return theCurve->Value (aFirst).SquareDistance (theCurve->Value (aLast)) <= aPrecision * aPrecision;
}

opencascade::handle<Geom_BSplineCurve> Algo_Curve::ConvertToPeriodic (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                                                                      double thePrecision)
{
    ShapeCustom_Curve aConverter (theCurve.get());
    // The cast passes a null handle through, so callers must check the result: a failed conversion
    // is reported only that way.
    return opencascade::handle<Geom_BSplineCurve>::DownCast (aConverter.ConvertToPeriodic (false, thePrecision));
}

opencascade::handle<Geom2d_BSplineCurve> Algo_Curve::ConvertToPeriodic (const boost::intrusive_ptr<Geom2d_Curve>& theCurve,
                                                                        double thePrecision)
{
    const gp_Pln aPlane = Algo_Curve_XYPlane();
    // The converter takes 3D curves only, so the curve is lifted onto the XY plane as (x, y, 0)
    // and brought back through the same plane, which preserves its coordinates.
    ShapeCustom_Curve aConverter (GeomAPI::To3d (theCurve.get(), aPlane));
    const opencascade::handle<Geom_Curve> aPeriodic = aConverter.ConvertToPeriodic (false, thePrecision);
    // Stops here because the way back to 2D needs a curve.
    if (aPeriodic.IsNull()) {
        return nullptr;
    }
    return opencascade::handle<Geom2d_BSplineCurve>::DownCast (GeomAPI::To2d (aPeriodic, aPlane));
}

// Compares only the length of the range, not where it starts, and is false for every curve that is
// not periodic.
bool Algo_Curve::IsWithinPeriod (const Geom2d_Curve& theCurve, double theFirst, double theLast)
{
    // A cut of a periodic B-spline accepts a range this much longer than
    // its period, and takes it as one whole period.
    return theCurve.IsPeriodic() && theLast - theFirst <= theCurve.Period() + Precision::PConfusion();
}

bool Algo_Curve::IsIso (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    // The cast of a null pointer is null, so a null curve gives false here. A trimmed line is not
    // a line to this test; IsIsoLike looks through such wrappers.
    const Geom2d_Line* aLine = dynamic_cast<const Geom2d_Line*> (theCurve.get());
    return aLine && Algo_Curve_IsAxisLine (*aLine, 1e-6);
}

// Far stricter on the angle than IsIso (1e-12 against 1e-6), but open to more curve types.
bool Algo_Curve::IsIsoLike (const Geom2d_Curve& theCurve)
{
    if (const Geom2d_Line* aLine = dynamic_cast<const Geom2d_Line*> (&theCurve)) {
        return Algo_Curve_IsAxisLine (*aLine, 1e-12);
    }
    if (const Geom2d_TrimmedCurve* aTrim = dynamic_cast<const Geom2d_TrimmedCurve*> (&theCurve)) {
        // Trimming does not change the direction, so the basis curve decides, through as many
        // wrappers as there are.
        return IsIsoLike (*aTrim->BasisCurve());
    }
    if (const Geom2d_OffsetCurve* anOffset = dynamic_cast<const Geom2d_OffsetCurve*> (&theCurve)) {
        // The offset of an axis-parallel line is parallel to it, so the basis curve decides here
        // too.
        return IsIsoLike (*anOffset->BasisCurve());
    }
    if (const Geom2d_BSplineCurve* aBSpline = dynamic_cast<const Geom2d_BSplineCurve*> (&theCurve)) {
        // Poles that share one X or Y force the whole curve onto that coordinate, because its
        // points are weighted means of the poles.
        return Algo_Curve_PolesIsoLike (aBSpline->Poles());
    }
    if (const Geom2d_BezierCurve* aBezier = dynamic_cast<const Geom2d_BezierCurve*> (&theCurve)) {
        return Algo_Curve_PolesIsoLike (aBezier->Poles());
    }
    return false;
}

bool Algo_Curve::IsIsoLike (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    // Dereferences without a check, so unlike IsIso this needs a curve.
    return IsIsoLike (*theCurve);
}

// Adds up straight chords between evenly spaced parameters. A chord is never longer than its arc,
// so the sum does not overestimate; both parameter ends must be finite.
double Algo_Curve::ApproximateLength (const opencascade::handle<Geom_Curve>& theCurve)
{
    const double aFirst = theCurve->FirstParameter();
    const double aStep  = (theCurve->LastParameter() - aFirst) / 21.;
    double aLength = 0.;
    gp_Pnt aPrevious = theCurve->Value (aFirst);
    for (int i = 1; i <= 20; ++i) {
        const gp_Pnt aP = theCurve->Value (aFirst + i * aStep);
        aLength += aP.Distance (aPrevious);
        aPrevious = aP;
    }
    return aLength;
}

opencascade::handle<Geom_Curve> Algo_Curve::CurveForSurface (const opencascade::handle<Geom_Curve>& theCurve)
{
    return theCurve;
}

bool IsPeriodic (const opencascade::handle<Geom_Curve>& theCurve)
{
    if (theCurve->IsPeriodic()) {
        return true;
    }
    // Only a trimmed curve gets the second test, where ends that meet count as periodic: a circle
    // trimmed to a full turn passes. A closed B-spline without the periodic form stays false.
    if (!theCurve->IsKind (STANDARD_TYPE (Geom_TrimmedCurve))) {
        return false;
    }
    return GeomAdaptor_Curve (theCurve, theCurve->FirstParameter(), theCurve->LastParameter()).IsClosed();
}

bool IsPeriodic (const opencascade::handle<Geom2d_Curve>& theCurve)
{
    if (theCurve->IsPeriodic()) {
        return true;
    }
    if (!theCurve->IsKind (STANDARD_TYPE (Geom2d_TrimmedCurve))) {
        return false;
    }
    // The same rule as in 3D, with the closure measured by the 2D adaptor.
    return Geom2dAdaptor_Curve (theCurve).IsClosed();
}

namespace {

//! The vote of samples of curve A against their projections on curve B.
bool Algo_Curve_AlignedPeriodic (const opencascade::handle<Geom_Curve>& theA, double theF, double theL,
                                 const opencascade::handle<Geom_Curve>& theB, int theLevel)
{
    // Sample counts for levels 0, 1 and 2; theLevel indexes this array, so it must stay within
    // that range.
    static const int THE_SAMPLES[] = { 3, 6, 18 };
    const int aN = THE_SAMPLES[theLevel];
    ShapeAnalysis_Curve aProjector;
    int anAgree = 0;
    int aDisagree = 0;
    for (int i = 0; i < aN; ++i) {
        // Both ends are sampled: three samples over 0 to 6 fall at 0, 3 and 6.
        const double aT = theF + i * (theL - theF) / (aN - 1);
        gp_Pnt aP;
        gp_Vec aDA;
        theA->D1 (aT, aP, aDA);
        gp_Pnt aProj;
        double aParam = 0.;
        aProjector.Project (theB, aP, 1e-7, aProj, aParam, false);
        gp_Pnt aPB;
        gp_Vec aDB;
        theB->D1 (aParam, aPB, aDB);
        // Perpendicular or vanishing tangents count as disagreement.
        if (aDA.Dot (aDB) > 0.) {
            ++anAgree;
        } else {
            ++aDisagree;
        }
        // The first contradiction on a coarse level drops its votes and starts again with more
        // samples, 3 to 6 to 18. Levels 0 and 1 therefore finish only when unanimous.
        if (theLevel < 2 && anAgree > 0 && aDisagree > 0) {
            return Algo_Curve_AlignedPeriodic (theA, theF, theL, theB, theLevel + 1);
        }
    }
    // On the last level the majority decides, and a 9 to 9 tie counts as aligned.
    return anAgree >= aDisagree;
}

//! The tangents at the closest pair of 23 samples of each curve.
bool Algo_Curve_AlignedOpen (const opencascade::handle<Geom_Curve>& theA, const opencascade::handle<Geom_Curve>& theB)
{
    const int aN = 23;
    gp_Pnt aPA[aN];
    gp_Pnt aPB[aN];
    double aTA[aN];
    double aTB[aN];
    for (int i = 0; i < aN; ++i) {
        aTA[i] = theA->FirstParameter() + i * (theA->LastParameter() - theA->FirstParameter()) / aN;
        aTB[i] = theB->FirstParameter() + i * (theB->LastParameter() - theB->FirstParameter()) / aN;
        aPA[i] = theA->Value (aTA[i]);
        aPB[i] = theB->Value (aTB[i]);
    }
    // Larger than any realistic distance, so the first pair always replaces it. The strict
    // comparison below keeps the earliest pair on ties.
    double aBest = 2e100;
    int aBestA = 0;
    int aBestB = 0;
    for (int i = 0; i < aN; ++i) {
        for (int j = 0; j < aN; ++j) {
            const double aD = aPA[i].Distance (aPB[j]);
            if (aD < aBest) {
                aBest  = aD;
                aBestA = i;
                aBestB = j;
            }
        }
    }
    gp_Pnt aP;
    gp_Vec aDA, aDB;
    // Only the tangents matter from here on, so both calls write the point into the same variable.
    theA->D1 (aTA[aBestA], aP, aDA);
    theB->D1 (aTB[aBestB], aP, aDB);
    return aDA.Dot (aDB) > 0.;
}

// Works for a curve or an adaptor, as it asks for no more than D1 and DN.
template <typename CurveRef>
bool Algo_Curve_Section (const CurveRef& theCurve, double theT, gp_Ax2& theFrame)
{
    gp_Pnt aP;
    gp_Vec aD;
    theCurve->D1 (theT, aP, aD);
    // The origin is set before the direction is known, so it has moved even when the result is
    // false.
    theFrame.SetLocation (aP);
    const double aMinSquare = 1e-7 * 1e-7;
    // A direction cannot be built from a zero vector. Where the first derivative vanishes, as at a
    // doubled end pole of a Bezier, the second one gives the tangent line; if that vanishes too,
    // the frame keeps its old direction.
    if (aD.SquareMagnitude() <= aMinSquare) {
        aD = theCurve->DN (theT, 2);
        if (aD.SquareMagnitude() <= aMinSquare) {
            return false;
        }
    }
    theFrame.SetDirection (gp_Dir (aD));
    return true;
}

} // namespace

bool AreAligned (const opencascade::handle<Geom_Curve>& theC1, double theF1, double theL1,
                 const opencascade::handle<Geom_Curve>& theC2, double theF2, double theL2)
{
    opencascade::handle<Geom_Curve> aB = theC2;
    // The second curve is wrapped to its range so that projection and sampling stay inside it. The
    // comparison is exact, so an untouched full range avoids the wrapper.
    if (theC2->FirstParameter() != theF2 || theC2->LastParameter() != theL2) {
        aB = new Geom_TrimmedCurve (theC2, theF2, theL2, true, true);
    }
    // Asks the possibly trimmed aB rather than theC2, since trimming can change the answer. One
    // periodic curve is enough to choose the vote.
    if (theC1->IsPeriodic() || aB->IsPeriodic()) {
        return Algo_Curve_AlignedPeriodic (theC1, theF1, theL1, aB, 0);
    }
    return Algo_Curve_AlignedOpen (theC1, aB);
}

bool AreAligned (const opencascade::handle<Geom_Curve>& theC1, const opencascade::handle<Geom_Curve>& theC2)
{
    // Passing each curve's own bounds means that no trimmed wrapper is made.
    return AreAligned (theC1, theC1->FirstParameter(), theC1->LastParameter(),
                       theC2, theC2->FirstParameter(), theC2->LastParameter());
}

bool Section (const boost::intrusive_ptr<Geom_Curve>& theCurve, double theT, gp_Ax2& theFrame)
{
    return Algo_Curve_Section (theCurve, theT, theFrame);
}

bool Section (const opencascade::handle<Adaptor3d_Curve>& theCurve, double theT, gp_Ax2& theFrame)
{
    return Algo_Curve_Section (theCurve, theT, theFrame);
}

} // namespace internal
} // namespace velto
