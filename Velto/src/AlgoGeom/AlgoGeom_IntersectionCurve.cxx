/*
 * Evaluates the curve along which two surfaces meet, starting from a chart of points on it.
 * Construction turns the chart into records with position, tangent and parameter, then builds an
 * approximation, which the range queries and DoDN prefer from then on. If a surface is a blend
 * boundary, the approximation is instead an iso line of the blend's spline surface and the chart
 * is not projected. Without an approximation, DoDN returns a chart record or solves between two
 * neighbours. ComputeCOS fills myCOS, the curves on the two surfaces, separately. mySense is
 * applied at evaluation, so chart and approximation keep their own direction.
 */
#include <AlgoGeom_IntersectionCurve.hxx>

#include <AlgoBlend_SurfaceSupport.hxx>
#include <AlgoGeom_BlendBoundSurface.hxx>
#include <AlgoGeom_CurveAdaptor.hxx>
#include <AlgoGeom_CurveHelper.hxx>
#include <AlgoGeom_CurveSplitHelper.hxx>
#include <AlgoGeom_EvaluationHelper.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_IntersectionCurveHelper.hxx>
#include <AlgoGeom_ProceduralGeometryHelper.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_SurfaceHelper.hxx>
#include <AlgoInt_InterSSFunc.hxx>
#include <Algo_Curve.hxx>
#include <Algo_IntSSPV2Func.hxx>

#include <ElCLib.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Standard_Failure.hxx>
#include <math_Vector.hxx>

#include <algorithm>
#include <cmath>
#include <exception>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_IntersectionCurve, AlgoGeom_ProceduralCurve)

namespace {

// The pointers are borrowed: the result is usable only while theSupports keeps its objects alive.
AlgoBlend_SupportV2PtrPair IntersectionCurve_Pointers (const AlgoBlend_SupportV2Pair& theSupports)
{
    return {theSupports[0].get(), theSupports[1].get()};
}

} // namespace

// Leaves the chart empty and the approximation null, a state in which FirstParameter and
// LastParameter both return 0.
AlgoGeom_IntersectionCurve::AlgoGeom_IntersectionCurve()
    : myTolerance (1e-5), myOffsets {0., 0.}, myFirst (0.), myLast (0.), myIsoParameter (0.),
      myIsApproxReversed (false), mySense (true), myIsBlendBound (false)
{}

AlgoGeom_IntersectionCurve::AlgoGeom_IntersectionCurve (const ChartDataType& theChart, const PointVector& thePoints,
                                                        const LimitArray& theLimits, const SurfaceArray& theSurfaces,
                                                        bool theSense)
    : myTolerance (1e-5), myChart (theChart), myLimits (theLimits), myOffsets {0., 0.}, myFirst (0.), myLast (0.),
      myIsoParameter (0.), myIsApproxReversed (false), mySense (theSense), myIsBlendBound (false)
{
    for (int k = 0; k < 2; ++k) {
        const boost::intrusive_ptr<Geom_Surface>& aSurface = theSurfaces[k].first;
        if (!aSurface) {
            throw std::exception();
        }
        mySurfaces[k] = aSurface;
        // A blend boundary gets neither a support nor a work surface, so both stay null for this
        // side. Code that dereferences them belongs to the branch without blend boundaries.
        if (dynamic_cast<const AlgoGeom_BlendBoundSurface*> (aSurface.get())) {
            continue;
        }
        // An offset surface is split into its basis and its distance. The basis is extended first
        // and the offset is then put back around the extension, so the work surface lies at the
        // same distance outside the original bounds too. The support receives the extended basis
        // without the offset, which is why myOffsets accompanies mySupports into the projection.
        boost::intrusive_ptr<Geom_Surface> aBase = aSurface;
        if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*> (aSurface.get())) {
            myOffsets[k] = anOffset->Offset();
            aBase        = anOffset->BasisSurface().get();
        }
        const boost::intrusive_ptr<Geom_Surface> anExtended =
            new AlgoGeom_ExtendedSurface (aBase, AlgoGeom_ExtendedSurface::DefaultExtFactor());
        myWorkSurfaces[k] = myOffsets[k] != 0. ? boost::intrusive_ptr<Geom_Surface> (new Geom_OffsetSurface (
                                                     opencascade::handle<Geom_Surface> (anExtended.get()), myOffsets[k]))
                                               : anExtended;
        mySupports[k] = std::make_shared<AlgoBlend_SurfaceSupport> (anExtended, theSurfaces[k].second);
    }

    // Chart records: the limit points replace the chart's end points, a
    // terminator adds a record beyond them.
    const size_t aNbPoints = thePoints.size();
    // Two records are the minimum for a curve. Five chart points with a terminator at the start
    // only give six records: the start limit goes to record 0, points 0 to 4 go to records 1 to 5,
    // and the end limit then replaces the position in record 5.
    const size_t aNb       = aNbPoints + (myLimits[0].Kind == 2 ? 1 : 0) + (myLimits[1].Kind == 2 ? 1 : 0);
    if (aNb < 2 || aNbPoints == 0) {
        throw std::exception();
    }
    myChartVec.resize (aNb);
    for (AlgoBlend_PointData& aRecord : myChartVec) {
        aRecord = AlgoBlend_PointData();
        aRecord.Init (0.);
    }
    myChartVec[0].Position = myLimits[0].Points[0];
    const size_t aShift = myLimits[0].Kind == 2 ? 1 : 0;
    // Without a start terminator, point 0 is skipped because record 0 already holds the limit
    // point that stands in for it.
    for (size_t i = aShift ? 0 : 1; i < aNbPoints; ++i) {
        myChartVec[i + aShift].Position = thePoints[i];
        myChartVec[i + aShift].Kind     = 1;
    }
    myChartVec[aNb - 1].Position = myLimits[1].Points[0];
    if (myLimits[1].Kind == 2) {
        myChartVec[aNb - 1].Kind = 0;
    }

    // The curve can't be more exact than a blend it lies on, so the larger tolerance wins. This
    // comes before the chart is computed because ComputeChartVec derives its limits from
    // myTolerance.
    for (int k = 0; k < 2; ++k) {
        double aTol = 0.;
        if (const AlgoGeom_RollingBallSurface* aBall = dynamic_cast<const AlgoGeom_RollingBallSurface*> (mySurfaces[k].get())) {
            aTol = aBall->Tolerance();
        } else if (const AlgoGeom_BlendBoundSurface* aBound =
                       dynamic_cast<const AlgoGeom_BlendBoundSurface*> (mySurfaces[k].get())) {
            aTol = aBound->Blend()->Tolerance();
        }
        myTolerance = std::max (myTolerance, aTol);
    }

    if (dynamic_cast<const AlgoGeom_BlendBoundSurface*> (mySurfaces[0].get())
        || dynamic_cast<const AlgoGeom_BlendBoundSurface*> (mySurfaces[1].get())) {
        myIsBlendBound = true;
        ConstructBlendBound();
    } else {
        // The order matters. The interpolated curve needs the parameters and derivatives set by
        // ComputeChartVec, and ComputeApproximation evaluates this object while myApproximation is
        // still null, so DoDN takes the chart path and may need myCurve3d near a terminator.
        ComputeChartVec();
        myCurve3d = AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d (myChartVec).get();
        myApproximation = ComputeApproximation();
    }
    // Read last, because both bounds come from the approximation as soon as there is one, and only
    // otherwise from the chart.
    myFirst = FirstParameter();
    myLast  = LastParameter();
}

// Takes the curve straight from the blend's spline surface as one of its v iso lines, then uses
// the chart points only to find out whether that line runs the right way.
void AlgoGeom_IntersectionCurve::ConstructBlendBound()
{
    for (int k = 0; k < 2; ++k) {
        const AlgoGeom_BlendBoundSurface* aBound = dynamic_cast<const AlgoGeom_BlendBoundSurface*> (mySurfaces[k].get());
        if (!aBound) {
            continue;
        }
        const AlgoGeom_RollingBallSurface& aBall = *aBound->Blend();
        myTolerance = std::max (myTolerance, aBall.Tolerance());
        const opencascade::handle<Geom_BSplineSurface> aSurface =
            opencascade::handle<Geom_BSplineSurface>::DownCast (aBall.Approximation());
        if (aSurface.IsNull()) {
            throw std::exception();
        }
        const int s = aBound->Boundary();
        // The flag bit decides whether the boundary index is used directly or mirrored. For
        // boundary 0 the iso line is at v = 0 with the bit set and at v = 1 without it.
        myIsoParameter  = (aBall.Flags() & 1) ? s : 1 - s;
        myApproximation = aSurface->VIso (myIsoParameter);
    }
    // Plain chord length starting at 0: points 3 and then 4 apart get 0, 3 and 7. These values
    // serve the interpolated curve; the range of the curve itself comes from the approximation.
    myChartVec[0].Parameter = 0.;
    for (size_t i = 1; i < myChartVec.size(); ++i) {
        myChartVec[i].Parameter = myChartVec[i - 1].Parameter + myChartVec[i].Position.Distance (myChartVec[i - 1].Position);
    }
    myCurve3d = InterpolateCurve3d();
    // The chart order defines the forward direction. An iso line running against it is reversed
    // here once, and myIsApproxReversed remembers this, so mySense keeps its meaning for both
    // kinds of curve.
    if (myCurve3d && !AreAligned (opencascade::handle<Geom_Curve> (myCurve3d.get()), myApproximation)) {
        myApproximation->Reverse();
        myIsApproxReversed = true;
    }
}

// A side without a support, such as a blend boundary, yields false, because the cast of a null
// pointer is null.
bool AlgoGeom_IntersectionCurve::IsSupportReversed (int theIndex) const
{
    const AlgoBlend_SurfaceSupport* aSupport = dynamic_cast<const AlgoBlend_SurfaceSupport*> (mySupports[theIndex].get());
    return aSupport && aSupport->IsReversed();
}

// Works in passes over the chart: project the points on both supports, derive normals and
// tangents, assign parameters, and finally compute first derivatives. Each pass reads what the one
// before it stored. It throws if a point can't be placed on both supports or lies too far from
// them.
void AlgoGeom_IntersectionCurve::ComputeChartVec()
{
    double aDeviation = myTolerance;
    AlgoGeom_ProceduralGeometryHelper::PopulatePointVecByProjection (myChartVec, mySupports, myOffsets, myLimits, aDeviation);
    // With the initial tolerance of 1e-5, a deviation up to 1e-3 is accepted and becomes the new
    // tolerance; anything larger means that the chart does not belong to these surfaces.
    if (aDeviation > 100. * myTolerance) {
        throw std::exception();
    }
    myTolerance = std::max (myTolerance, aDeviation);
    const AlgoBlend_SupportV2PtrPair aSupports = IntersectionCurve_Pointers (mySupports);
    for (AlgoBlend_PointData& aRecord : myChartVec) {
        for (int k = 0; k < 2; ++k) {
            if (!aRecord.Supports[k].IsValid) {
                throw std::exception();
            }
        }
        AlgoInt_InterSSFunc::ComputeData (aRecord, aSupports, 1);
        for (int k = 0; k < 2; ++k) {
            const gp_Pnt2d& aUV = aRecord.Supports[k].Parameters;
            // The projection ran on the supports without offset, so the position is evaluated
            // again on the work surface, which includes it.
            aRecord.Supports[k].Position = myWorkSurfaces[k]->Value (aUV.X(), aUV.Y());
        }
        aRecord.UpdateIsTangent (std::min (myTolerance, 1e-4));
        if (!aRecord.IsTangency) {
            // The curve lies in both surfaces, so its tangent is perpendicular to both normals.
            // Where the normals are parallel the product vanishes, and such a record is left
            // without this tangent.
            const gp_Vec aT = aRecord.Supports[0].Normal.Crossed (aRecord.Supports[1].Normal);
            if (aT.SquareMagnitude() > 0.) {
                aRecord.UnitTangent[0] = aT.Normalized();
            }
        }
    }
    if (myLimits[0].Kind == 2) {
        myChartVec[0].IsTangency = 1;
    }
    const size_t n      = myChartVec.size();
    const size_t aFirst = myLimits[0].Kind == 2 ? 1 : 0;
    myChartVec[aFirst].Parameter = myChart.BaseParameter;
    double aScale = myChart.BaseScale;
    // Each step is the chord length times the current scale. ComputeF looks at the chords on both
    // sides of record i, and its factor takes effect from the next chord on. When it returns false
    // the scale carries over unchanged.
    for (size_t i = aFirst + 1; i < n; ++i) {
        myChartVec[i].Parameter =
            myChartVec[i - 1].Parameter + myChartVec[i].Position.Distance (myChartVec[i - 1].Position) * aScale;
        double aFactor = 1.;
        if (ComputeF (i, aFactor)) {
            aScale *= aFactor;
        }
    }
    // The terminator is placed backwards from record 1, so that BaseParameter still belongs to the
    // first chart point. With a base of 0, a scale of 1 and a distance of 0.5, it gets -0.5.
    if (aFirst == 1) {
        myChartVec[0].Parameter =
            myChartVec[1].Parameter - myChartVec[1].Position.Distance (myChartVec[0].Position) * myChart.BaseScale;
    }
    // The derivative follows the tangent, with its length chosen so that its component along the
    // chord equals chord length over parameter step. For a chord of 2, a step of 2 and a unit
    // tangent at 60 degrees, c.Dot (d) is 1 and the factor is 4 / 2 = 2, so the component along
    // the chord is 1. The sign of d cancels out. The last record uses the chord back to its
    // predecessor, whose parameter step is negative as well.
    for (size_t i = 0; i < n; ++i) {
        const bool   anIsLast = i + 1 == n;
        const size_t j        = anIsLast ? n - 2 : i + 1;
        const gp_Vec c (myChartVec[i].Position, myChartVec[j].Position);
        const gp_Vec d = myChartVec[i].IsTangency ? c : (anIsLast ? -myChartVec[i].UnitTangent[0] : myChartVec[i].UnitTangent[0]);
        const double aDenominator = c.Dot (d) * (myChartVec[j].Parameter - myChartVec[i].Parameter);
        myChartVec[i].Derivatives[0] = aDenominator != 0. ? d * (c.SquareMagnitude() / aDenominator) : gp_Vec();
    }
}

// Gives the ratio of scales that keeps the speed equal on both sides of a record. The speed there
// is 1 / (scale * cosine between chord and tangent), so the scale must grow by incoming cosine
// over outgoing cosine: 0.9 and 0.6 give 1.5. End records, tangencies and coincident neighbours
// have no usable ratio, and theFactor is then left untouched.
bool AlgoGeom_IntersectionCurve::ComputeF (size_t theI, double& theFactor) const
{
    if (theI == 0 || theI + 1 >= myChartVec.size()) {
        return false;
    }
    const AlgoBlend_PointData& aRecord = myChartVec[theI];
    if (aRecord.IsTangency || !aRecord.Supports[0].IsValid || !aRecord.Supports[1].IsValid) {
        return false;
    }
    const gp_Vec anIn (myChartVec[theI - 1].Position, aRecord.Position);
    const gp_Vec anOut (aRecord.Position, myChartVec[theI + 1].Position);
    if (anIn.SquareMagnitude() == 0. || anOut.SquareMagnitude() == 0.) {
        return false;
    }
    const double aNum = anIn.Normalized().Dot (aRecord.UnitTangent[0]);
    const double aDen = anOut.Normalized().Dot (aRecord.UnitTangent[0]);
    if (aDen == 0. || !std::isfinite (aNum / aDen)) {
        return false;
    }
    theFactor = aNum / aDen;
    return true;
}

boost::intrusive_ptr<Geom_Curve> AlgoGeom_IntersectionCurve::InterpolateCurve3d()
{
    return AlgoGeom_ProceduralGeometryHelper::ComputeCurve3d (myChartVec).get();
}

void AlgoGeom_IntersectionCurve::Transform (const gp_Trsf&) {}

opencascade::handle<Geom_Geometry> AlgoGeom_IntersectionCurve::Copy() const
{
    AlgoGeom_IntersectionCurve* aCopy = new AlgoGeom_IntersectionCurve (*this);
    // The handle takes the new object at once, so an exception in one of the copies below releases
    // it. The copy constructor has only shared the pointers; the steps that follow replace them
    // with duplicates, so that changing one curve's work surfaces, supports or curves does not
    // alter the other's.
    const opencascade::handle<Geom_Geometry> aResult (aCopy);
    for (int k = 0; k < 2; ++k) {
        if (aCopy->myWorkSurfaces[k]) {
            aCopy->myWorkSurfaces[k] = AlgoGeom_SurfaceHelper::Copy (aCopy->myWorkSurfaces[k]);
        }
        if (aCopy->mySupports[k]) {
            aCopy->mySupports[k] = aCopy->mySupports[k]->Copy();
        }
        if (aCopy->myCOS[k]) {
            aCopy->myCOS[k] = dynamic_cast<AlgoGeom_CurveOnSurface*> (aCopy->myCOS[k]->Copy().get());
        }
    }
    if (!myApproximation.IsNull()) {
        aCopy->myApproximation = AlgoGeom_CurveHelper::Copy (myApproximation).get();
    }
    if (myCurve3d) {
        aCopy->myCurve3d = AlgoGeom_CurveHelper::Copy (myCurve3d);
    }
    return aResult;
}

void AlgoGeom_IntersectionCurve::Reverse()
{
    mySense = !mySense;
}

// Mirrors the parameter within the range: on [2, 10], 3 becomes 9. The clamp also keeps rounding
// from pushing a mirrored end just outside the range, where DoDN would go on to ask for
// periodicity.
Standard_Real AlgoGeom_IntersectionCurve::ReversedParameter (const Standard_Real theU) const
{
    const double aFirst = FirstParameter();
    const double aLast  = LastParameter();
    return std::min (std::max (aFirst + aLast - theU, aFirst), aLast);
}

Standard_Real AlgoGeom_IntersectionCurve::TransformedParameter (const Standard_Real theU, const gp_Trsf& theTrsf) const
{
    // Values from 1e100 up stand for infinity in Open CASCADE and must not be scaled.
    return std::abs (theU) >= 1e100 ? theU : theU * std::abs (theTrsf.ScaleFactor());
}

Standard_Real AlgoGeom_IntersectionCurve::ParametricTransformation (const gp_Trsf& theTrsf) const
{
    return std::abs (theTrsf.ScaleFactor());
}

// The sources are tried in the same order as in LastParameter and DoDN. Changing it in one place
// alone would give a range that does not fit the evaluated curve.
Standard_Real AlgoGeom_IntersectionCurve::FirstParameter() const
{
    if (!myApproximation.IsNull()) {
        return myApproximation->FirstParameter();
    }
    if (myIsBlendBound && myCOS[0]) {
        return myCOS[0]->FirstParameter();
    }
    return myChartVec.empty() ? 0. : myChartVec.front().Parameter;
}

Standard_Real AlgoGeom_IntersectionCurve::LastParameter() const
{
    if (!myApproximation.IsNull()) {
        return myApproximation->LastParameter();
    }
    if (myIsBlendBound && myCOS[0]) {
        return myCOS[0]->LastParameter();
    }
    return myChartVec.empty() ? 0. : myChartVec.back().Parameter;
}

// Closed means that the ends are nearer than 1e-5. A blend boundary compares evaluated ends,
// because its curve comes from the blend surface and the chart points only guide its direction;
// otherwise the end records are compared directly, without evaluation.
Standard_Boolean AlgoGeom_IntersectionCurve::IsClosed() const
{
    if (myIsBlendBound) {
        return Value (FirstParameter()).SquareDistance (Value (LastParameter())) < 1e-5 * 1e-5;
    }
    if (myChartVec.size() < 2) {
        return false;
    }
    return myChartVec.front().Position.SquareDistance (myChartVec.back().Position) < 1e-5 * 1e-5;
}

// A closed curve counts as periodic with its whole range as the period, which lets DoDN and Locate
// wrap parameters that lie outside.
Standard_Boolean AlgoGeom_IntersectionCurve::IsPeriodic() const
{
    return IsClosed();
}

GeomAbs_Shape AlgoGeom_IntersectionCurve::Continuity() const
{
    if (!myApproximation.IsNull()) {
        return myApproximation->Continuity();
    }
    return myCOS[0] ? myCOS[0]->Continuity() : GeomAbs_C0;
}

int AlgoGeom_IntersectionCurve::NbIntervals (GeomAbs_Shape theContinuity) const
{
    if (!myApproximation.IsNull()) {
        return AlgoGeom_CurveAdaptor (myApproximation.get()).NbIntervals (theContinuity);
    }
    return myCOS[0] ? myCOS[0]->NbIntervals (theContinuity) : 1;
}

void AlgoGeom_IntersectionCurve::Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    if (!myApproximation.IsNull()) {
        AlgoGeom_CurveAdaptor (myApproximation.get()).Intervals (theParams, theContinuity);
    } else if (myCOS[0]) {
        myCOS[0]->Intervals (theParams, theContinuity);
    } else {
        // Matches the single interval that NbIntervals reports when there is neither an
        // approximation nor a curve on the first surface.
        theParams (theParams.Lower()) = FirstParameter();
        theParams (theParams.Upper()) = LastParameter();
    }
}

double AlgoGeom_IntersectionCurve::Resolution (double theTolerance) const
{
    return theTolerance;
}

void AlgoGeom_IntersectionCurve::DomainExtension (std::array<double, 2>& theExtension) const
{
    theExtension = {0., 0.};
}

opencascade::handle<Geom_Curve> AlgoGeom_IntersectionCurve::ComputeApproximation() const
{
    if (!myApproximation.IsNull()) {
        return myApproximation;
    }
    return ComputeApproximation (FirstParameter(), LastParameter());
}

// An existing approximation is returned as it is, and both bounds are ignored: the result covers
// the whole curve. A newly built one is handed to the caller and not stored here.
opencascade::handle<Geom_Curve> AlgoGeom_IntersectionCurve::ComputeApproximation (double, double) const
{
    if (!myApproximation.IsNull()) {
        return myApproximation;
    }
    // The approximation must follow the chart, since DoDN applies mySense on top of it; built with
    // a false sense, it would be reversed twice. The flag is therefore forced to true while the
    // helper samples this object, and restored on both the normal and the exceptional way out.
    const bool aSense = mySense;
    mySense           = true;
    try {
        const boost::intrusive_ptr<Geom_BSplineCurve> aResult = AlgoGeom_IntersectionCurveHelper::ComputeApproximation (*this);
        mySense = aSense;
        return opencascade::handle<Geom_Curve> (aResult.get());
    } catch (...) {
        mySense = aSense;
        throw;
    }
}

// The tolerance can only grow, so a smaller value has no effect.
void AlgoGeom_IntersectionCurve::RaiseTolerance (double theValue) const
{
    myTolerance = std::max (myTolerance, theValue);
}

// theV must have room for theN vectors and is not touched when theN is 0. Orders outside 0 to 3
// return false, while a failed evaluation leaves as an exception from DoDN.
bool AlgoGeom_IntersectionCurve::DN (double theU, int theN, gp_Pnt& theP, gp_Vec* theV) const
{
    if (theN < 0 || theN > 3) {
        return false;
    }
    AlgoBlend_PointData aRecord;
    aRecord.Init (1.7976931348623157e308);
    DoDN (theU, theN, aRecord);
    theP = aRecord.Position;
    for (int k = 0; k < theN; ++k) {
        theV[k] = aRecord.Derivatives[k];
    }
    return true;
}

// Returns true with a copy of the record when u falls on one. Otherwise theRecord is blank apart
// from its parameter, and theIndex names the start of the segment that DoDN then solves between
// theIndex and theIndex + 1.
bool AlgoGeom_IntersectionCurve::Locate (double theU, AlgoBlend_PointData& theRecord, int& theIndex) const
{
    double u = theU;
    const double aFirst = FirstParameter();
    const double aLast  = LastParameter();
    if ((u < aFirst || u > aLast) && IsPeriodic()) {
        u = ElCLib::InPeriod (u, aFirst, aLast);
    }
    if (myChartVec.Locate (u, theIndex)) {
        theRecord = myChartVec[theIndex];
        return true;
    }
    theRecord = AlgoBlend_PointData();
    theRecord.Init (u);
    return false;
}

// Picks the evaluator by what exists: the approximation, then the curves on surface of a blend
// boundary, then the chart. The record keeps theU as given, while the evaluation uses the mirrored
// and wrapped value u.
int AlgoGeom_IntersectionCurve::DoDN (double theU, int theN, AlgoBlend_PointData& theRecord) const
{
    theRecord.Parameter = theU;
    double u = mySense ? theU : ReversedParameter (theU);
    const double aFirst = FirstParameter();
    const double aLast  = LastParameter();
    // The range test must stay first. For a blend boundary IsPeriodic evaluates the two ends, and
    // since these are inside the range the question is not asked again; with the operands swapped
    // the calls would never end.
    if ((u < aFirst || u > aLast) && IsPeriodic()) {
        u = ElCLib::InPeriod (u, aFirst, aLast);
    }
    int aResult = 1;
    if (!myApproximation.IsNull()) {
        aResult = AlgoGeom_EvaluationHelper::DN (*myApproximation, u, theN, theRecord.Position, theRecord.Derivatives);
    } else if (myIsBlendBound) {
        const bool anOutside = (u < myFirst || u > myLast) && !IsPeriodic();
        const boost::intrusive_ptr<AlgoGeom_CurveOnSurface>& aCOS = anOutside && myCOS[1] ? myCOS[1] : myCOS[0];
        if (!aCOS) {
            throw std::exception();
        }
        aResult = AlgoGeom_EvaluationHelper::DN (*aCOS, u, theN, theRecord.Position, theRecord.Derivatives);
    } else {
        if (theN > 1) {
            // The chart path knows the first derivative only.
            throw std::exception();
        }
        AlgoBlend_PointData aLocated;
        int  i       = 0;
        const bool aMatch = Locate (u, aLocated, i);
        // On a record only its own supports matter; between records both neighbours need valid
        // supports, because the solve starts from their parameters.
        const bool aValid = aMatch ? (aLocated.Supports[0].IsValid && aLocated.Supports[1].IsValid)
                                   : (myChartVec[i].Supports[0].IsValid && myChartVec[i].Supports[1].IsValid
                                      && myChartVec[i + 1].Supports[0].IsValid && myChartVec[i + 1].Supports[1].IsValid);
        const size_t n = myChartVec.size();
        if (!aValid) {
            if (!myCOS[0]) {
                throw std::exception();
            }
            // Covers the two segments next to a terminator. With six records and a terminator at
            // the start, parameters below that of record 2 read the interpolated curve; with one
            // at the end, those above that of record 3 do. No intersection is solved there.
            aResult = AlgoGeom_EvaluationHelper::DN (*myCOS[0], u, theN, theRecord.Position, theRecord.Derivatives);
        } else if (myCurve3d && ((myLimits[0].Kind == 2 && n > 2 && u < myChartVec[2].Parameter)
                                 || (myLimits[1].Kind == 2 && n > 2 && u > myChartVec[n - 3].Parameter))) {
            aResult = AlgoGeom_EvaluationHelper::DN (*myCurve3d, u, theN, theRecord.Position, theRecord.Derivatives);
        } else if (aMatch) {
            theRecord = aLocated;
            theRecord.Parameter = theU;
        } else {
            AlgoBlend_PointData aWork = aLocated;
            if (!ComputeSSPIntersection (u, myChartVec[i], myChartVec[i + 1], aWork, theN >= 1)) {
                throw std::exception();
            }
            if (theN >= 1) {
                const gp_Vec& T = aWork.UnitTangent[0];
                // The same scaling as in the chart, applied to the rest of the segment: the
                // component of the derivative along the remaining chord covers that chord in the
                // remaining parameter.
                const gp_Vec  c (aWork.Position, myChartVec[i + 1].Position);
                const double  aDen = (myChartVec[i + 1].Parameter - u) * T.Dot (c);
                aWork.Derivatives[0] = aDen != 0. ? T * (c.SquareMagnitude() / aDen) : gp_Vec();
            }
            theRecord           = aWork;
            theRecord.Parameter = theU;
        }
    }
    // With the parameter running backwards, each differentiation brings a factor of -1, so the
    // first and third derivatives change sign and the second does not.
    if (!mySense) {
        theRecord.Derivatives[0].Reverse();
        theRecord.Derivatives[2].Reverse();
    }
    return aResult;
}

// Finds the curve point between two neighbouring records by solving for u and v on both work
// surfaces, starting from a guess between the records. The records must have different parameters,
// as s divides by their gap. A solve that does not converge returns false; a result far off the
// segment throws.
bool AlgoGeom_IntersectionCurve::ComputeSSPIntersection (double theU, const AlgoBlend_PointData& theR0,
                                                         const AlgoBlend_PointData& theR1, AlgoBlend_PointData& theResult,
                                                         bool theWithDerivatives) const
{
    const double s = (theU - theR0.Parameter) / (theR1.Parameter - theR0.Parameter);
    const gp_Vec c (theR0.Position, theR1.Position);
    const gp_Pnt L (theR0.Position.XYZ() * (1. - s) + theR1.Position.XYZ() * s);
    // The chord is projected on each end tangent, which makes the end vectors independent of the
    // tangent's sign. A chord of 2 at 60 degrees to the tangent gives a vector of length 1.
    const gp_Vec V0 = theR0.UnitTangent[0] * theR0.UnitTangent[0].Dot (c);
    const gp_Vec V1 = theR1.UnitTangent[0] * theR1.UnitTangent[0].Dot (c);
    const gp_Pnt G  = AlgoGeom_IntersectionCurveHelper::InterpolatePoint (theR0.Position, theR1.Position, V0, V1, s);
    math_Vector aStart (1, 4);
    for (int k = 0; k < 2; ++k) {
        // The nearer record supplies the first parameters, which the projection of the guess G
        // then improves. If that projection fails, the record's own parameters are still a usable
        // start.
        const gp_Pnt2d aFrom = (s > 0.5 ? theR1 : theR0).Supports[k].Parameters;
        gp_Pnt2d       aUV   = aFrom;
        if (!AlgoGeom_IntersectionCurveHelper::GetSurfaceParametersAtPoint (myWorkSurfaces[k], G, aFrom, aUV, 0., false,
                                                                            myTolerance)) {
            aUV = aFrom;
        }
        // math_Vector counts from 1 here: entries 1 and 2 hold u and v on the first surface, 3 and
        // 4 those on the second.
        aStart (1 + 2 * k) = aUV.X();
        aStart (2 + 2 * k) = aUV.Y();
    }
    Algo_IntSSPV2Func aFunction ({myWorkSurfaces[0], myWorkSurfaces[1]}, L, theR0.Position, theR1.Position);
    math_Vector aSolution (1, 4);
    if (!AlgoGeom_IntersectionCurveHelper::SolveNonlinearSystem (aStart, aFunction, aSolution)) {
        return false;
    }
    gp_Pnt aS[2];
    for (int k = 0; k < 2; ++k) {
        AlgoBlend_PointData::SupportData& aBlock = theResult.Supports[k];
        aBlock.Parameters.SetCoord (aSolution (1 + 2 * k), aSolution (2 + 2 * k));
        aBlock.IsValid = 1;
        if (theWithDerivatives) {
            gp_Vec aDu, aDv;
            myWorkSurfaces[k]->D1 (aBlock.Parameters.X(), aBlock.Parameters.Y(), aS[k], aDu, aDv);
            aBlock.SrfDerivatives[0] = aDu;
            aBlock.SrfDerivatives[1] = aDv;
            aBlock.Normal            = aDu.Crossed (aDv);
            const double aLength     = aBlock.Normal.Magnitude();
            aBlock.UnitNormal[0]     = aLength > 0. ? aBlock.Normal / aLength : gp_Vec();
        } else {
            aS[k] = myWorkSurfaces[k]->Value (aBlock.Parameters.X(), aBlock.Parameters.Y());
        }
        aBlock.Position = aS[k];
    }
    if (theWithDerivatives) {
        const gp_Vec aT = theResult.Supports[0].UnitNormal[0].Crossed (theResult.Supports[1].UnitNormal[0]);
        theResult.UnitTangent[0] = aT.SquareMagnitude() > 0. ? aT.Normalized() : gp_Vec();
        theResult.XOrder         = 1;
    }
    // The two surface points agree only up to the solver's accuracy, so their mean is taken. A
    // point farther from the first record than the chord plus 0.5, such as 2.5 for a chord of 2,
    // has converged to some other place.
    theResult.Position = gp_Pnt ((aS[0].XYZ() + aS[1].XYZ()) * 0.5);
    if (theResult.Position.Distance (theR0.Position) > theR0.Position.Distance (theR1.Position) + 0.5) {
        throw std::exception();
    }
    return true;
}

// Samples the curve, projects the samples on the basis surfaces and builds the curves on surface
// from them. The old curves are dropped first, and a failure during projection or fitting is not
// passed on, so callers must expect null entries in myCOS.
void AlgoGeom_IntersectionCurve::ComputeCOS (double theFirst, double theLast) const
{
    myCOS = {};
    boost::intrusive_ptr<Geom_Curve> aWorking = Approximation().get();
    if (!aWorking) {
        return;
    }
    // Reversed returns a new curve, so the stored approximation keeps its direction while the
    // samples follow mySense.
    if (!mySense) {
        aWorking = aWorking->Reversed().get();
    }
    AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
    const AlgoGeom_CurveSplitHelper::ParameterList aParams =
        AlgoGeom_CurveSplitHelper::Discretize (aWorking, theFirst, theLast, 0.025, 0.1308996938995747, aCache);
    AlgoBlend_PointDataVec aRecords;
    for (const double t : aParams) {
        AlgoBlend_PointData aRecord;
        aRecord.Init (t);
        const auto aHit = aCache.find (t);
        if (aHit != aCache.end()) {
            aRecord.Position       = std::get<0> (aHit->second);
            aRecord.Derivatives[0] = std::get<1> (aHit->second);
        } else {
            aRecord.Position = aWorking->Value (t);
        }
        aRecords.push_back (aRecord);
    }
    aRecords.RemoveOverlapping();

    AlgoBlend_SupportV2Pair                         aLocalSupports;
    std::array<boost::intrusive_ptr<Geom_Surface>, 2> aLocalBasis;
    for (int k = 0; k < 2; ++k) {
        if (const AlgoBlend_SurfaceSupport* aSupport = dynamic_cast<const AlgoBlend_SurfaceSupport*> (mySupports[k].get())) {
            boost::intrusive_ptr<Geom_Surface> aBasis = AlgoGeom_IntersectionCurveHelper::GetBasisSurface (aSupport->Surface());
            // A plane gets no local support and hence no curve on surface; its entry in aSurfaces
            // stays null below.
            if (!aBasis || dynamic_cast<const Geom_Plane*> (aBasis.get())) {
                continue;
            }
            // A rolling ball surface is replaced by its spline approximation before it is
            // extended, so the projection works on the spline.
            if (const AlgoGeom_RollingBallSurface* aBall = dynamic_cast<const AlgoGeom_RollingBallSurface*> (aBasis.get())) {
                aBasis = aBall->Approximation().get();
            }
            aLocalBasis[k] = new AlgoGeom_ExtendedSurface (aBasis, AlgoGeom_ExtendedSurface::DefaultExtFactor());
            aLocalSupports[k] = std::make_shared<AlgoBlend_SurfaceSupport> (aLocalBasis[k], false);
        }
    }
    try {
        double aDeviation = 100. * myTolerance;
        AlgoGeom_ProceduralGeometryHelper::PopulatePointVecByProjection (aRecords, aLocalSupports, myOffsets, myLimits,
                                                                        aDeviation);
        for (int k = 0; k < 2; ++k) {
            if (!aLocalBasis[k]) {
                continue;
            }
            for (AlgoBlend_PointData& aRecord : aRecords) {
                gp_Pnt aP;
                gp_Vec aDu, aDv;
                const gp_Pnt2d& aUV = aRecord.Supports[k].Parameters;
                aLocalBasis[k]->D1 (aUV.X(), aUV.Y(), aP, aDu, aDv);
                const gp_Vec& D1 = aRecord.Derivatives[0];
                // Splits the 3D derivative into u and v rates by least squares: D1 = u' * Du + v'
                // * Dv, multiplied by Du and by Dv. With Du = (2, 0, 0), Dv = (0, 1, 0) and D1 =
                // (4, 3, 0) the equations are 4u' = 8 and v' = 3, giving (2, 3).
                const std::pair<double, double> aD = AlgoGeom_IntersectionCurveHelper::SolveLinearSystem (
                    aDu.Dot (aDu), aDu.Dot (aDv), aDu.Dot (D1), aDu.Dot (aDv), aDv.Dot (aDv), aDv.Dot (D1));
                aRecord.Supports[k].CrvDerivatives[0].SetCoord (aD.first, aD.second);
            }
        }
        AlgoGeom_ProceduralGeometryHelper::SurfacePair aSurfaces;
        for (int k = 0; k < 2; ++k) {
            if (aLocalBasis[k]) {
                aSurfaces[k] = mySurfaces[k];
            }
        }
        AlgoGeom_ProceduralGeometryHelper::ComputeSupportCOS (aSurfaces, aRecords, myCOS);
    } catch (const std::exception&) {
    } catch (const Standard_Failure&) {
    }
}

// Returns the largest distance between the curve and its curves on surface at equal parameters, so
// a shift in parameter counts as deviation even where the shapes coincide. Five samples over [0,
// 1] are 0.25 apart and include both ends; a single sample sits at the start. Without curves on
// surface, or with no samples, the result is 0.
double AlgoGeom_IntersectionCurve::ComputeDeviation (const std::array<double, 2>& theRange, int theCount) const
{
    if (theCount <= 0) {
        return 0.;
    }
    const double aStep = theCount > 1 ? (theRange[1] - theRange[0]) / (theCount - 1) : 0.;
    double aMax = 0.;
    for (int i = 0; i < theCount; ++i) {
        const double u = theRange[0] + i * aStep;
        const gp_Pnt aP = Value (u);
        for (const boost::intrusive_ptr<AlgoGeom_CurveOnSurface>& aCOS : myCOS) {
            if (aCOS) {
                gp_Pnt aQ;
                aCOS->D0 (u, aQ);
                aMax = std::max (aMax, aP.SquareDistance (aQ));
            }
        }
    }
    return std::sqrt (aMax);
}

} // namespace internal
} // namespace velto
