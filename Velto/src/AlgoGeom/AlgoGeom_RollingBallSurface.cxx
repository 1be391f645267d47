/*
 * Evaluates the blend surface swept by a ball whose centre follows a spine curve while it touches
 * two supports: U runs along the spine, V from 0 at one contact to 1 at the other. Construct fixes
 * the path range, solves a chart of centre and contact records, settles the contact order and last
 * builds a B-spline approximation from sampled sections. Points and first derivatives come from
 * the section solved at the asked U, higher derivatives from the approximation. Solving a section
 * reads the chart, so evaluation needs a completed Construct with a radius of at least 1e-7.
 */
#include <AlgoGeom_RollingBallSurface.hxx>

#include <AlgoBlend_CurveSupport.hxx>
#include <AlgoBlend_SurfaceSupport.hxx>
#include <AlgoGeom_CurveAdaptor.hxx>
#include <AlgoGeom_CurveHelper.hxx>
#include <AlgoGeom_CurveSplitHelper.hxx>
#include <AlgoGeom_ExtendedCurve.hxx>
#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_IntersectionCurveHelper.hxx>
#include <AlgoGeom_ProceduralGeometryHelper.hxx>
#include <AlgoGeom_SurfaceAdaptor.hxx>
#include <AlgoGeom_SurfaceHelper.hxx>
#include <AlgoProject_PointOnCurve.hxx>
#include <Algo_MakeBSplineHelper.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_UndefinedDerivative.hxx>
#include <Geom_UndefinedValue.hxx>
#include <ShapeAnalysis.hxx>
#include <ShapeCustom_Surface.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt.hxx>
#include <gp_Ax1.hxx>
#include <gp_Dir.hxx>

#include <algorithm>
#include <cmath>
#include <exception>
#include <functional>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_RollingBallSurface, AlgoGeom_ProceduralSurface)

namespace {

// The surface a support's projections run on: none for a ball that is only
// its spine; one level of kernel offset unwrapped into theOffset; extended.
boost::intrusive_ptr<Geom_Surface> RollingBall_PrepareSupport (const boost::intrusive_ptr<Geom_Surface>& theSurface,
                                                               double&                                   theOffset)
{
    if (!theSurface) {
        return nullptr;
    }
    if (const AlgoGeom_RollingBallSurface* aBall = dynamic_cast<const AlgoGeom_RollingBallSurface*> (theSurface.get())) {
        if (aBall->IsCurve()) {
            return nullptr;
        }
    }
    boost::intrusive_ptr<Geom_Surface> aBase = theSurface;
    if (const Geom_OffsetSurface* anOffset = dynamic_cast<const Geom_OffsetSurface*> (theSurface.get())) {
        // The offset is added to what the caller passes, so that variable must start at a known
        // value; the constructor relies on myOffsets being zero at this moment. From then on the
        // distance to the unwrapped basis is radius plus offset: a signed radius of 3 on a support
        // offset by 2 gives 5.
        theOffset += anOffset->Offset();
        aBase = anOffset->BasisSurface().get();
    }
    return new AlgoGeom_ExtendedSurface (aBase, AlgoGeom_ExtendedSurface::DefaultExtFactor());
}

// The point at theV of the section of a solved record: the spherical
// interpolation of the two radius vectors, and its V derivative. Returns the
// angle between the radius vectors; below 1e-9 the contacts coincide and
// the point is their middle.
double RollingBall_SectionPoint (const AlgoBlend_PointData& theRecord, const Geom_Curve& theSpine, double theV, gp_Pnt& theP,
                                 gp_Vec& theDv)
{
    const gp_Pnt& C = theRecord.Position;
    const gp_Vec  a (C, theRecord.Supports[0].Position);
    const gp_Vec  b (C, theRecord.Supports[1].Position);
    const double  aLa = a.Magnitude(), aLb = b.Magnitude();
    // Both lengths are divided by below and gp_Dir cannot be built from a zero vector, so a
    // contact lying on the centre is refused first.
    if (aLa <= 0. || aLb <= 0.) {
        throw Geom_UndefinedValue ("AlgoGeom_RollingBallSurface: zero radius vector");
    }
    const double theta = gp_Dir (a).Angle (gp_Dir (b));
    if (std::abs (theta) <= 1e-9) {
        theP  = gp_Pnt ((theRecord.Supports[0].Position.XYZ() + theRecord.Supports[1].Position.XYZ()) * 0.5);
        theDv = gp_Vec (0., 0., 0.);
        return theta;
    }
    const double aCross = a.Crossed (b).Magnitude();
    // The cross product's length is |a||b| sin theta. Tiny angles have already returned above, so
    // this test fails only next to a half turn, where sin theta vanishes and the formula would
    // divide by it.
    if (aCross > 1e-12 * aLa * aLb) {
        const double s = std::sin (theV * theta), c = std::cos (theV * theta);
        // k is 1 / sin theta and cot is cos theta / sin theta, both taken from vector products.
        // The point is then a weighted by sin((1 - V) theta) / sin theta plus b weighted by sin(V
        // theta) / sin theta, which gives a at V = 0 and b at V = 1 with their own lengths. For a
        // quarter turn at V = 0.5, k = 1 and cot = 0, so the point is C + 0.7071 (a + b).
        const double k   = aLa * aLb / aCross;
        const double cot = a.Dot (b) / (aLa * aLb) * k;
        theP  = C.Translated (a * (c - s * cot) + b * (s * k));
        theDv = theta * (b * (c * k) - a * (s + cot * c));
        return theta;
    }
    // Opposite contacts: the arc lies in the plane normal to the spine; a
    // turns about the spine tangent while its length goes from |a| to |b|.
    gp_Pnt aS;
    gp_Vec aT;
    theSpine.D1 (theRecord.Parameter, aS, aT);
    if (aT.SquareMagnitude() <= 0.) {
        throw Geom_UndefinedValue ("AlgoGeom_RollingBallSurface: no spine tangent");
    }
    const gp_Dir anAxis (aT);
    const gp_Vec aTurned = a.Rotated (gp_Ax1 (gp::Origin(), anAxis), theV * theta);
    // The factor runs linearly from 1 to |b| / |a|: with lengths 2 and 3 it is 1.25 at V = 0.5, a
    // radius of 2.5. The derivative below therefore has one term for the turning and one for the
    // change of length.
    const double aScale  = (1. - theV) + theV * aLb / aLa;
    theP  = C.Translated (aTurned * aScale);
    theDv = gp_Vec (anAxis).Crossed (aTurned) * (theta * aScale) + aTurned * ((aLb - aLa) / aLa);
    return theta;
}

} // namespace

// Stores its arguments and takes the spine's own range without solving anything: no support
// objects, chart or approximation are made, and FillPointAtParameter throws on an object left in
// this state. A null spine is accepted here, unlike in the other two constructors, and leaves the
// range at 0 to 0.
AlgoGeom_RollingBallSurface::AlgoGeom_RollingBallSurface (const boost::intrusive_ptr<Geom_Curve>& theSpine,
                                                          const SupportArray&                     theSupports,
                                                          const std::array<double, 2>& theRadii, double theTolerance)
    : myFlags (0), myTolerance (std::max (theTolerance, 1e-7)), mySpine (theSpine), myPathRange {0., 0.},
      myConstructedRange {0., 0.}, myIsReversed (false), mySupports (theSupports), myRadii (theRadii), myOffsets {0., 0.}
{
    if (mySpine) {
        myPathRange = {mySpine->FirstParameter(), mySpine->LastParameter()};
    }
}

// Takes ready support objects, so mySupports and myEquivalent stay empty and both offsets stay
// zero. The contacts then keep the positions that the projection gives them, and
// ComputeApproximation finds no support to replace.
AlgoGeom_RollingBallSurface::AlgoGeom_RollingBallSurface (const boost::intrusive_ptr<Geom_Curve>& theSpine,
                                                          const LimitArray& theLimits, const AlgoBlend_SupportV2Pair& theSupports,
                                                          bool theIsReversed, const std::array<double, 2>& theRadii)
    : myFlags (0), myTolerance (1e-7), mySpine (theSpine), myLimits (theLimits), myPathRange {0., 0.},
      myConstructedRange {0., 0.}, myIsReversed (theIsReversed), mySupportObjects (theSupports), myRadii (theRadii),
      myOffsets {0., 0.}
{
    if (!mySpine) {
        throw std::exception();
    }
    myPathRange = {mySpine->FirstParameter(), mySpine->LastParameter()};
    // The radii trade places while the support objects keep their order, and each radius is later
    // paired with the support object of the same index. The constructor from surfaces does not
    // swap them.
    if (theIsReversed) {
        std::swap (myRadii[0], myRadii[1]);
    }
}

// Derives three things per support that must agree by index: the projection surface with its
// offset taken out, the equivalent surface with the offset put back, and the support object
// wrapping the projection surface. A true flag beside a surface negates that side's radius, so
// signed radii are normal from here on and size tests need the absolute value.
AlgoGeom_RollingBallSurface::AlgoGeom_RollingBallSurface (const boost::intrusive_ptr<Geom_Curve>& theSpine,
                                                          const LimitArray& theLimits, const SurfaceArray& theSurfaces,
                                                          const std::array<double, 2>& theRadii, bool theIsReversed,
                                                          BlendType theType)
    : myFlags (theType == BlendTypeE ? 2 : 0), myTolerance (1e-7), mySpine (theSpine), myLimits (theLimits),
      myPathRange {0., 0.}, myConstructedRange {0., 0.}, myIsReversed (theIsReversed), myRadii (theRadii),
      myOffsets {0., 0.}
{
    if (!mySpine) {
        throw std::exception();
    }
    myPathRange = {mySpine->FirstParameter(), mySpine->LastParameter()};
    for (int i = 0; i < 2; ++i) {
        if (theSurfaces[i].second) {
            myRadii[i] = -myRadii[i];
        }
        mySupports[i] = theSurfaces[i].first;
        if (!mySupports[i]) {
            throw std::exception();
        }
        const boost::intrusive_ptr<Geom_Surface> aPrepared = RollingBall_PrepareSupport (mySupports[i], myOffsets[i]);
        myEquivalent[i] = aPrepared;
        if (aPrepared && std::abs (myOffsets[i]) > 0.) {
            // The last argument skips the kernel's continuity check, which would otherwise refuse
            // a basis surface that is only C0.
            myEquivalent[i] = new Geom_OffsetSurface (opencascade::handle<Geom_Surface> (aPrepared.get()), myOffsets[i], Standard_True);
        }
        if (aPrepared) {
            mySupportObjects[i] = std::make_shared<AlgoBlend_SurfaceSupport> (aPrepared, theSurfaces[i].second);
        } else {
            // The support was checked for null above, so a missing prepared surface can only mean
            // a ball that IsCurve accepts. That is what makes the static cast valid; the contact
            // is then sought on that ball's spine.
            const AlgoGeom_RollingBallSurface& aBall = static_cast<const AlgoGeom_RollingBallSurface&> (*mySupports[i]);
            mySupportObjects[i] = std::make_shared<AlgoBlend_CurveSupport> (aBall.Spine());
        }
    }
}

boost::intrusive_ptr<AlgoGeom_RollingBallSurface> AlgoGeom_RollingBallSurface::Build (
    const boost::intrusive_ptr<Geom_Curve>& theSpine, const LimitArray& theLimits, const AlgoBlend_SupportV2Pair& theSupports,
    bool theIsReversed, const std::array<double, 2>& theRadii)
{
    // The pointer owns the object before Construct runs, so an exception thrown there releases it.
    // A radius below 1e-7 does not throw: the caller gets a surface without chart or
    // approximation.
    boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aSurface =
        new AlgoGeom_RollingBallSurface (theSpine, theLimits, theSupports, theIsReversed, theRadii);
    aSurface->Construct();
    return aSurface;
}

boost::intrusive_ptr<AlgoGeom_RollingBallSurface> AlgoGeom_RollingBallSurface::Build (
    const boost::intrusive_ptr<Geom_Curve>& theSpine, const LimitArray& theLimits, const SurfaceArray& theSurfaces,
    const std::array<double, 2>& theRadii, bool theIsReversed, BlendType theType)
{
    boost::intrusive_ptr<AlgoGeom_RollingBallSurface> aSurface =
        new AlgoGeom_RollingBallSurface (theSpine, theLimits, theSurfaces, theRadii, theIsReversed, theType);
    aSurface->Construct();
    return aSurface;
}

bool AlgoGeom_RollingBallSurface::IsCurve() const
{
    // Only the first radius is tested, and the limit is tighter than the 1e-7 in Construct: a ball
    // of radius 5e-8 is not a curve by this test, yet it gets no chart.
    return std::abs (myRadii[0]) < 1e-9;
}

int AlgoGeom_RollingBallSurface::SupportIndex (int theIndex) const
{
    // Bit 1 of myFlags means that solved contacts are handed out in swapped order, so an index
    // seen from outside is mirrored to reach the stored support: 0 becomes 1 and 1 becomes 0.
    return (myFlags & 1) ? 1 - theIndex : theIndex;
}

void AlgoGeom_RollingBallSurface::Construct()
{
    if (std::abs (myRadii[0]) < 1e-7) {
        return;
    }
    ComputePathRange();
    // Only a range unbounded at both ends is cut, which gives a straight spine finite ends to
    // approximate between. The cut does not admit other curves: a parabola cut to plus or minus
    // 1e10 is still beyond 1e9 and fails the next test.
    if (std::abs (myPathRange[0]) >= 1e100 && std::abs (myPathRange[1]) >= 1e100) {
        myPathRange = {-1e10, 1e10};
    }
    // Only a straight spine is solved once; any other is sampled along the
    // whole range, which an unbounded curve without limits (a parabola read
    // from a file, say) would make endless.
    if (!dynamic_cast<const Geom_Line*> (mySpine.get())
        && !dynamic_cast<const AlgoGeom_IntersectionCurve*> (mySpine.get())
        && (std::abs (myPathRange[0]) >= 1e9 || std::abs (myPathRange[1]) >= 1e9)) {
        throw std::exception();
    }
    myTolerance = 1e-7;
    // The working tolerance cannot be finer than that of the geometry it builds on, so the largest
    // value wins: an intersection spine solved to 1e-5 raises 1e-7 to 1e-5. It must be settled
    // before the chart, whose projections use it.
    if (const AlgoGeom_IntersectionCurve* aCurve = dynamic_cast<const AlgoGeom_IntersectionCurve*> (mySpine.get())) {
        myTolerance = std::max (myTolerance, aCurve->Tolerance());
    }
    for (int i = 0; i < 2; ++i) {
        if (const AlgoGeom_RollingBallSurface* aBall = dynamic_cast<const AlgoGeom_RollingBallSurface*> (mySupports[i].get())) {
            myTolerance = std::max (myTolerance, aBall->Tolerance());
        }
    }
    ComputeChartVec();
    if (myChart.empty()) {
        throw std::exception();
    }
    const AlgoBlend_PointData& aFirst = myChart.front();
    const gp_Vec a (aFirst.Position, aFirst.Supports[0].Position);
    const gp_Vec b (aFirst.Position, aFirst.Supports[1].Position);
    gp_Pnt aP;
    gp_Vec aT;
    mySpine->D1 (aFirst.Parameter, aP, aT);
    // The first record settles the contact order for the whole surface: the vectors a and b handed
    // out there must not give a x b a positive component along the spine tangent. If the stored
    // order does, bit 1 makes FillPointAtParameter swap them. This has to come before
    // ComputeApproximation, because its sections already pass through that swap.
    if (a.Crossed (b).Dot (aT) > 0.) {
        myFlags |= 1;
    }
    myConstructedRange = myPathRange;
    // The approximation is built last. While it is still null, Bounds answers with the path range,
    // and ComputeApproximation takes its difference step and stencil limits from there.
    myApproximation    = ComputeApproximation();
}

void AlgoGeom_RollingBallSurface::ComputePathRange()
{
    if (myLimits[0].Kind == 0 || myLimits[1].Kind == 0) {
        return;
    }
    const AlgoGeom_CurveAdaptor anAdaptor (mySpine);
    double aT1 = myPathRange[0], aT2 = myPathRange[1];
    // Both limits must be set for the range to be narrowed. The first point of each is projected
    // onto the spine, and when that fails the range stays as it was.
    if (AlgoProject_PointOnCurve::Perform (anAdaptor, myLimits[0].Points[0], myLimits[1].Points[0], 1e-7, aT1, aT2)) {
        myPathRange = {aT1, aT2};
    }
}

void AlgoGeom_RollingBallSurface::ComputeChartVec (AlgoBlend_PointDataVec::base_type*)
{
    if (myIsReversed) {
        // This replaces the spine member itself, so a second call on the same object would turn
        // the spine back again. The records below are taken from the spine as it stands after this
        // step.
        mySpine = AlgoGeom_CurveHelper::Copy (mySpine->Reversed());
    }
    myChart.clear();
    if (const AlgoGeom_IntersectionCurve* aCurve = dynamic_cast<const AlgoGeom_IntersectionCurve*> (mySpine.get())) {
        const AlgoBlend_PointDataVec& aRecords = aCurve->ChartRecords();
        myChart.assign (aRecords.begin(), aRecords.end());
        myChart.myFlags = aRecords.myFlags;
    } else if (dynamic_cast<const Geom_Line*> (mySpine.get())) {
        // A straight spine needs a single record, at parameter 0, because FillPointAtParameter
        // obtains the other sections by shifting this one along the line.
        AlgoBlend_PointData aRecord;
        aRecord.Init (0.);
        aRecord.Position = mySpine->Value (0.);
        myChart.push_back (aRecord);
    } else {
        AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
        const AlgoGeom_CurveSplitHelper::ParameterList aParams = AlgoGeom_CurveSplitHelper::Discretize (
            mySpine, myPathRange[0], myPathRange[1], 0.1, 0.2617993877991494, aCache);
        for (const double t : aParams) {
            AlgoBlend_PointData aRecord;
            aRecord.Init (t);
            // Points that the discretisation has already evaluated are taken from its cache; the
            // spine is evaluated only for parameters missing there.
            const auto aHit = aCache.find (t);
            aRecord.Position = aHit != aCache.end() ? std::get<0> (aHit->second) : mySpine->Value (t);
            myChart.push_back (aRecord);
        }
        myChart.RemoveOverlapping();
    }
    AlgoGeom_ProceduralGeometryHelper::PopulatePointVecByProjection (
        myChart, mySupportObjects, {myRadii[0] + myOffsets[0], myRadii[1] + myOffsets[1]}, myLimits, myTolerance);
    // The projection finds parameters on the basis without its offset. Evaluating the equivalent
    // surface at the same parameters puts the contact on the support with the offset included. A
    // support without an equivalent surface, such as a curve, keeps its projected position.
    for (AlgoBlend_PointData& aRecord : myChart) {
        for (int i = 0; i < 2; ++i) {
            if (myEquivalent[i]) {
                const gp_Pnt2d& aUV = aRecord.Supports[i].Parameters;
                aRecord.Supports[i].Position = myEquivalent[i]->Value (aUV.X(), aUV.Y());
            }
        }
    }
}

// Expects the U parameter in the record and fills in the centre and both contacts. On a straight
// spine only positions are written, and the support parameters stay as Init left them.
void AlgoGeom_RollingBallSurface::FillPointAtParameter (AlgoBlend_PointData& theRecord) const
{
    if (myChart.empty()) {
        // No chart (a ball below 1e-7): nothing can be evaluated.
        throw std::exception();
    }
    double t = theRecord.Parameter;
    if (dynamic_cast<const Geom_Line*> (mySpine.get())) {
        gp_Vec D;
        mySpine->D1 (t, theRecord.Position, D);
        for (int i = 0; i < 2; ++i) {
            // The only record sits at parameter 0 and the tangent of a line has unit length, so at
            // t = 5 both contacts move 5 along the line and no projection is run.
            theRecord.Supports[i].Position = myChart.front().Supports[i].Position.Translated (t * D);
        }
    } else {
        if (mySpine->IsPeriodic()) {
            // AdjustToPeriod returns the shift and not the shifted value, hence the added t: for a
            // range of 0 to 10, t = 12 gives -10 + 12 = 2. The reduced value is written back so
            // that the record matches the parameter used for the chart.
            t = ShapeAnalysis::AdjustToPeriod (t, myPathRange[0], myPathRange[1]) + t;
            theRecord.Parameter = t;
        }
        int anIndex = 0;
        // A parameter found in the chart returns its stored record without a new projection.
        // Otherwise anIndex names the record whose support parameters start the projection.
        if (myChart.Locate (t, anIndex)) {
            theRecord = myChart[anIndex];
        } else {
            theRecord.Position = mySpine->Value (t);
            ProjectPoint (theRecord, anIndex);
        }
    }
    // The swap comes last and touches only the outgoing record. The chart and support objects keep
    // their stored order, so radius, offset, start parameters and support of one index belong
    // together while projecting.
    if (myFlags & 1) {
        std::swap (theRecord.Supports[0].Position, theRecord.Supports[1].Position);
        std::swap (theRecord.Supports[0].Parameters, theRecord.Supports[1].Parameters);
    }
}

// Needs theRecord.Position to hold the ball centre and theStart to be a valid chart index. Each
// support is solved on its own, starting from the parameters stored in that chart record, and the
// contacts are then moved onto the equivalent surfaces as in ComputeChartVec.
void AlgoGeom_RollingBallSurface::ProjectPoint (AlgoBlend_PointData& theRecord, int theStart) const
{
    const gp_Pnt C = theRecord.Position;
    for (int i = 0; i < 2; ++i) {
        AlgoBlend_PointData::SupportData& aBlock = theRecord.Supports[i];
        aBlock.Parameters = myChart[theStart].Supports[i].Parameters;
        aBlock.IsValid    = 1;
        double d = myRadii[i] + myOffsets[i];
        AlgoBlend_SupportV2* aSupport = mySupportObjects[i].get();
        if (!aSupport) {
            throw std::exception();
        }
        if (const AlgoBlend_SurfaceSupport* aSurface = dynamic_cast<const AlgoBlend_SurfaceSupport*> (aSupport)) {
            const boost::intrusive_ptr<Geom_Surface> aBasis =
                AlgoGeom_IntersectionCurveHelper::GetBasisSurface (aSurface->Surface(), d);
            // A support whose basis is itself a rolling ball surface is projected on the extended
            // form of that basis, not through the support object. The offset output is a dummy: a
            // ball surface is not an offset surface, so nothing is added to it.
            if (dynamic_cast<const AlgoGeom_RollingBallSurface*> (aBasis.get())) {
                double anUnused = 0.;
                const boost::intrusive_ptr<Geom_Surface> aPrepared = RollingBall_PrepareSupport (aBasis, anUnused);
                gp_Pnt2d aResult = aBlock.Parameters;
                AlgoGeom_IntersectionCurveHelper::GetSurfaceParametersAtPoint (aPrepared, C, aBlock.Parameters, aResult, d,
                                                                               true, myTolerance);
                aBlock.Parameters = aResult;
                aBlock.Position   = aSurface->Surface()->Value (aResult.X(), aResult.Y());
                continue;
            }
        }
        aSupport->ProjectWithApproximation (C, d, aBlock.Parameters, aBlock.Position, myTolerance);
    }
    for (int i = 0; i < 2; ++i) {
        if (myEquivalent[i]) {
            const gp_Pnt2d& aUV = theRecord.Supports[i].Parameters;
            theRecord.Supports[i].Position = myEquivalent[i]->Value (aUV.X(), aUV.Y());
        }
    }
}

// Fills theD in the order of the kernel's D3: U, V, UU, VV, UV, UUU, VVV, UUV, UVV. The array
// needs 2 slots for order 1, 5 for order 2 and 9 for order 3, and it is not touched for order 0.
bool AlgoGeom_RollingBallSurface::DN (double theU, double theV, int theN, gp_Pnt& theP, gp_Vec* theD) const
{
    AlgoBlend_PointData aRecord;
    aRecord.Init (theU);
    FillPointAtParameter (aRecord);
    gp_Vec       aDv;
    const double theta = RollingBall_SectionPoint (aRecord, *mySpine, theV, theP, aDv);
    if (theN >= 1) {
        if (std::abs (theta) > 1e-9) {
            theD[0] = DerivDu (theU, theV);
            theD[1] = aDv;
        } else {
            // With coinciding contacts the section has shrunk to a point, so nothing changes along
            // V, and the spine tangent serves as the U derivative.
            gp_Pnt aS;
            mySpine->D1 (theU, aS, theD[0]);
            theD[1] = gp_Vec (0., 0., 0.);
        }
    }
    if (theN >= 2) {
        // Higher orders are not known exactly: the approximation gives them.
        if (myApproximation.IsNull()) {
            throw Geom_UndefinedDerivative ("AlgoGeom_RollingBallSurface: no approximation for higher derivatives");
        }
        gp_Pnt aP;
        gp_Vec aV[9];
        if (theN == 2) {
            myApproximation->D2 (theU, theV, aP, aV[0], aV[1], aV[2], aV[3], aV[4]);
        } else {
            myApproximation->D3 (theU, theV, aP, aV[0], aV[1], aV[2], aV[3], aV[4], aV[5], aV[6], aV[7], aV[8]);
        }
        const int aCount = theN == 2 ? 5 : 9;
        // The copy starts at 2 so that the first derivatives found above from the solved sections
        // are not overwritten by those of the approximation.
        for (int k = 2; k < aCount; ++k) {
            theD[k] = aV[k];
        }
    }
    return true;
}

gp_Vec AlgoGeom_RollingBallSurface::DN (const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
                                        const Standard_Integer theNv) const
{
    // Every order asked for here comes from the approximation, the first included, so results can
    // differ slightly from the first derivatives of the other DN, which come from solved sections.
    if (myApproximation.IsNull()) {
        throw Geom_UndefinedDerivative ("AlgoGeom_RollingBallSurface: no approximation for derivatives");
    }
    return myApproximation->DN (theU, theV, theNu, theNv);
}

double AlgoGeom_RollingBallSurface::VParameterHint (const gp_Pnt& theP, double theU, double theDistance) const
{
    if (myChart.empty()) {
        // No chart to solve a section from: the nearest sample of the
        // section, refined by halving.
        double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
        Bounds (aU1, aU2, aV1, aV2);
        if (std::abs (aV1) >= 1e100 || std::abs (aV2) >= 1e100 || aV2 <= aV1) {
            return 0.;
        }
        const int aNb   = 32;
        double    aStep = (aV2 - aV1) / aNb, aBest = aV1, aBestDist = Value (theU, aV1).SquareDistance (theP);
        for (int i = 1; i <= aNb; ++i) {
            const double aV = aV1 + i * aStep, aDist = Value (theU, aV).SquareDistance (theP);
            if (aDist < aBestDist) {
                aBest     = aV;
                aBestDist = aDist;
            }
        }
        for (int k = 0; k < 30 && aStep > 1e-12; ++k) {
            aStep *= 0.5;
            for (const double aV : {std::max (aBest - aStep, aV1), std::min (aBest + aStep, aV2)}) {
                const double aDist = Value (theU, aV).SquareDistance (theP);
                if (aDist < aBestDist) {
                    aBest     = aV;
                    aBestDist = aDist;
                }
            }
        }
        return aBest;
    }
    AlgoBlend_PointData aRecord;
    aRecord.Init (theU);
    FillPointAtParameter (aRecord);
    const gp_Pnt& C = aRecord.Position;
    const gp_Vec  a (C, aRecord.Supports[0].Position);
    const gp_Vec  b (C, aRecord.Supports[1].Position);
    const gp_Vec  w (C, theP);
    const gp_Vec  aN = a.Crossed (b);
    if (a.SquareMagnitude() <= 0. || b.SquareMagnitude() <= 0. || w.SquareMagnitude() <= 0. || aN.SquareMagnitude() <= 0.) {
        throw Geom_UndefinedValue ("AlgoGeom_RollingBallSurface: degenerate section");
    }
    // Angles are measured about a x b, so theta lies between 0 and pi, and phi is the signed angle
    // from the first contact to theP. Coinciding or opposite contacts give no axis and a point at
    // the centre gives no direction; those cases have thrown above.
    const gp_Dir N (aN);
    const double theta = gp_Dir (a).AngleWithRef (gp_Dir (b), N);
    double       phi   = gp_Dir (a).AngleWithRef (gp_Dir (w), N);
    const double r     = std::abs (myRadii[0]);
    const gp_Pnt Q1    = C.Translated (w.Normalized() * r);
    const gp_Pnt Q2    = C.Translated (w.Normalized() * -r);
    phi += ShapeAnalysis::AdjustToPeriod (phi, 0., 2. * M_PI);
    // Q1 is the point of the ball on theP's side and Q2 the one opposite. The one whose distance
    // to theP fits theDistance better decides the direction. With a radius of 2, theP at 1 from
    // the centre and a distance of 3, Q1 is 1 away and Q2 is 3 away, so phi turns by pi.
    if (std::abs (Q2.Distance (theP) - std::abs (theDistance)) < std::abs (Q1.Distance (theP) - std::abs (theDistance))) {
        phi += M_PI;
        phi += ShapeAnalysis::AdjustToPeriod (phi, 0., 2. * M_PI);
    }
    // Angles within the arc map to V from 0 to 1. The rest of the circle is divided opposite the
    // arc's middle, at theta / 2 + pi, so that each side extends V from its nearer contact. For
    // theta = pi / 2, phi = 7 pi / 4 is past 5 pi / 4 and gives -0.5, while phi = pi gives 2.
    if (phi < theta) {
        return phi / theta;
    }
    if (phi >= theta / 2. + M_PI) {
        return -std::abs (phi - 2. * M_PI) / theta;
    }
    return (phi - theta) / theta + 1.;
}

opencascade::handle<Geom_BezierCurve> AlgoGeom_RollingBallSurface::GetIsoU (double theU) const
{
    AlgoBlend_PointData aRecord;
    aRecord.Init (theU);
    FillPointAtParameter (aRecord);
    const gp_Pnt& A = aRecord.Supports[0].Position;
    const gp_Pnt& B = aRecord.Supports[1].Position;
    const gp_XYZ  aMid = (A.XYZ() + B.XYZ()) * 0.5;
    gp_Pnt        S;
    gp_Vec        aDv;
    const double  theta = RollingBall_SectionPoint (aRecord, *mySpine, 0.5, S, aDv);
    TColgp_Array1OfPnt   aPoles (1, 3);
    TColStd_Array1OfReal aWeights (1, 3);
    aPoles (1)   = A;
    aPoles (3)   = B;
    aWeights (1) = aWeights (3) = 1.;
    if (std::abs (theta) <= 1e-9) {
        // Coinciding contacts still get three poles and weights, since
        // RollingBall_HomogeneousSection reads exactly three.
        aPoles (2)   = gp_Pnt (aMid);
        aWeights (2) = 1.;
    } else {
        // The conic through both contacts and the section's middle S whose
        // middle weight is cos (theta / 2): with equal radius vectors that
        // is the arc itself, its middle pole where the tangents at the
        // contacts meet (S divides the segment from the chord's middle to
        // the pole in the ratio w : 1). A half turn has its pole at
        // infinity: the weight keeps a floor there.
        const double w = std::max (std::cos (theta / 2.), 1e-3);
        // For a unit quarter circle from (1, 0) to (0, 1), w = 0.7071, S = (0.7071, 0.7071) and
        // the chord's middle is (0.5, 0.5), so each coordinate is (1.2071 - 0.5) / 0.7071 = 1 and
        // the pole is the corner (1, 1). At a half turn the floor of 1e-3 puts the pole about 1001
        // radii from the centre.
        aPoles (2)   = gp_Pnt ((S.XYZ() * (1. + w) - aMid) / w);
        aWeights (2) = w;
    }
    return new Geom_BezierCurve (aPoles, aWeights);
}

namespace {

//! The difference stencil at x of a function over [a, b] with step h: up to
//! three (offset, coefficient) pairs, one-sided within h of either end.
struct RollingBall_Stencil
{
    int    Count;
    double Offsets[3];
    double Coefficients[3];

    RollingBall_Stencil (double x, double a, double b, double h)
    {
        // All three forms are exact for quadratics. The one-sided ones keep the samples inside [a,
        // b] for any x in it, provided the interval is at least 2h long; the central one needs
        // only two evaluations.
        if (x < a + h) {
            Count = 3;
            Offsets[0] = 0.;
            Offsets[1] = h;
            Offsets[2] = 2. * h;
            Coefficients[0] = -3. / (2. * h);
            Coefficients[1] = 4. / (2. * h);
            Coefficients[2] = -1. / (2. * h);
        } else if (x > b - h) {
            Count = 3;
            Offsets[0] = 0.;
            Offsets[1] = -h;
            Offsets[2] = -2. * h;
            Coefficients[0] = 3. / (2. * h);
            Coefficients[1] = -4. / (2. * h);
            Coefficients[2] = 1. / (2. * h);
        } else {
            Count = 2;
            Offsets[0] = h;
            Offsets[1] = -h;
            Coefficients[0] = 1. / (2. * h);
            Coefficients[1] = -1. / (2. * h);
        }
    }
};

gp_Vec RollingBall_Difference (const std::function<gp_Pnt (double)>& theP, double x, double a, double b, double h)
{
    const RollingBall_Stencil aStencil (x, a, b, h);
    gp_XYZ aSum (0., 0., 0.);
    for (int k = 0; k < aStencil.Count; ++k) {
        aSum += theP (x + aStencil.Offsets[k]).XYZ() * aStencil.Coefficients[k];
    }
    return gp_Vec (aSum);
}

//! A section in homogeneous form: its three poles times their weights, and
//! the weights.
struct RollingBall_HomogeneousSection
{
    gp_XYZ Poles[3];
    double Weights[3];

    explicit RollingBall_HomogeneousSection (const Geom_BezierCurve& theSection)
    {
        for (int j = 0; j < 3; ++j) {
            // Poles and weights of a Geom curve count from 1, the arrays here from 0.
            Weights[j] = theSection.Weight (j + 1);
            Poles[j]   = theSection.Pole (j + 1).XYZ() * Weights[j];
        }
    }

    RollingBall_HomogeneousSection()
    {
        // This form serves as an accumulator for the difference sums, which are built with += and
        // so need zeros to start from.
        for (int j = 0; j < 3; ++j) {
            Poles[j]   = gp_XYZ (0., 0., 0.);
            Weights[j] = 0.;
        }
    }
};

} // namespace

gp_Vec AlgoGeom_RollingBallSurface::DerivDu (double theU, double theV) const
{
    double aU1, aU2, aV1, aV2;
    Bounds (aU1, aU2, aV1, aV2);
    // The step is a fixed share of the U range, 0.001 for a range of 0 to 10. Each sample
    // evaluates the surface anew, so one derivative costs two or three section evaluations.
    return RollingBall_Difference ([this, theV] (double x) { return Value (x, theV); }, theU, aU1, aU2, (aU2 - aU1) * 1e-4);
}

gp_Vec AlgoGeom_RollingBallSurface::DerivDv (double theU, double theV) const
{
    double aU1, aU2, aV1, aV2;
    Bounds (aU1, aU2, aV1, aV2);
    return RollingBall_Difference ([this, theU] (double x) { return Value (theU, x); }, theV, aV1, aV2, (aV2 - aV1) * 1e-3);
}

opencascade::handle<Geom_Surface> AlgoGeom_RollingBallSurface::ComputeApproximation() const
{
    // The method is const but may replace support members, so the cast is needed. The replacement
    // has to happen before the sampling below, because GetIsoU projects on whatever supports are
    // set at that time.
    AlgoGeom_RollingBallSurface& aThis = const_cast<AlgoGeom_RollingBallSurface&> (*this);
    for (int i = 0; i < 2; ++i) {
        const AlgoGeom_RollingBallSurface* aBall = dynamic_cast<const AlgoGeom_RollingBallSurface*> (mySupports[i].get());
        if (!aBall || aBall->IsCurve()) {
            continue;
        }
        double aU1, aU2, aV1, aV2;
        aBall->Bounds (aU1, aU2, aV1, aV2);
        bool anInside = true;
        for (const AlgoBlend_PointData& aRecord : myChart) {
            for (int j = 0; j < 2; ++j) {
                const gp_Pnt2d& aUV = aRecord.Supports[j].Parameters;
                anInside = anInside && aUV.X() >= aU1 && aUV.X() <= aU2 && aUV.Y() >= aV1 && aUV.Y() <= aV2;
            }
        }
        if (anInside) {
            const opencascade::handle<Geom_Surface>& anApprox = aBall->Approximation();
            if (!anApprox.IsNull()) {
                aThis.myEquivalent[i]     = anApprox.get();
                aThis.mySupportObjects[i] = std::make_shared<AlgoBlend_SurfaceSupport> (aThis.myEquivalent[i], false);
            }
        }
    }
    std::vector<double> aParams;
    if (const AlgoGeom_IntersectionCurve* aCurve = dynamic_cast<const AlgoGeom_IntersectionCurve*> (mySpine.get())) {
        for (const AlgoBlend_PointData& aSample : aCurve->Samples()) {
            aParams.push_back (aSample.Parameter);
        }
    } else if (dynamic_cast<const Geom_Line*> (mySpine.get())) {
        // The section does not change along a straight spine, so its two ends are enough for the
        // approximation.
        aParams = {myPathRange[0], myPathRange[1]};
    } else {
        for (const AlgoBlend_PointData& aRecord : myChart) {
            aParams.push_back (aRecord.Parameter);
        }
    }
    const size_t N = aParams.size();
    if (N < 2) {
        throw std::exception();
    }
    double aU1, aU2, aV1, aV2;
    Bounds (aU1, aU2, aV1, aV2);
    const double h = (aU2 - aU1) * 1e-4;
    // Each sample's exact section, with the U derivative of its poles and
    // weights taken in homogeneous form (poles times weights), so that the
    // cubic between two samples follows the rational sections and not only
    // their poles.
    Algo_MakeBSplineHelper::PntRows  aPoles (2 * N, Algo_MakeBSplineHelper::PntVector (3));
    Algo_MakeBSplineHelper::RealRows aWeights (2 * N, Algo_MakeBSplineHelper::RealVector (3, 1.));
    for (size_t i = 0; i < N; ++i) {
        const double t = aParams[i];
        const RollingBall_HomogeneousSection aSection (*GetIsoU (t));
        RollingBall_HomogeneousSection       aDerivative;
        const RollingBall_Stencil            aStencil (t, aU1, aU2, h);
        for (int k = 0; k < aStencil.Count; ++k) {
            const RollingBall_HomogeneousSection aSample (*GetIsoU (t + aStencil.Offsets[k]));
            for (int j = 0; j < 3; ++j) {
                aDerivative.Poles[j] += aSample.Poles[j] * aStencil.Coefficients[k];
                aDerivative.Weights[j] += aSample.Weights[j] * aStencil.Coefficients[k];
            }
        }
        // Distances to the neighbouring samples. The first and last sample lack one neighbour and
        // get 0 there, so their outer row of poles is the section itself.
        const double aSpans[2] = {i > 0 ? t - aParams[i - 1] : 0., i + 1 < N ? aParams[i + 1] - t : 0.};
        for (int j = 0; j < 3; ++j) {
            // The contacts keep weight 1; a middle weight that would fall
            // to half its value within a span keeps its value instead, its
            // pole moving as the exact one does.
            if (j != 1 || std::max (aSpans[0], aSpans[1]) * std::abs (aDerivative.Weights[j]) / 3. > 0.5 * aSection.Weights[j]) {
                const gp_XYZ aPole = aSection.Poles[j] / aSection.Weights[j];
                // The derivative of pole times weight is the sum of weight times pole derivative
                // and pole times weight derivative. Taking the second part away leaves the pole's
                // own movement at constant weight.
                aDerivative.Poles[j] -= aPole * aDerivative.Weights[j];
                aDerivative.Weights[j] = 0.;
            }
            for (int k = 0; k < 2; ++k) {
                // Each sample gives two rows of poles, a third of a span before and after it along
                // its derivative. These are the inner control points of the cubics on either side,
                // which therefore meet with the sample's value and derivative.
                const double aStep   = k == 0 ? -aSpans[0] / 3. : aSpans[1] / 3.;
                // The test above limits the change to half the section's weight, so this weight
                // stays positive and can be divided by.
                const double aWeight = aSection.Weights[j] + aStep * aDerivative.Weights[j];
                aPoles[2 * i + k][j]   = gp_Pnt ((aSection.Poles[j] + aDerivative.Poles[j] * aStep) / aWeight);
                aWeights[2 * i + k][j] = aWeight;
            }
        }
    }
    Algo_MakeBSplineHelper::RealVector aUKnots;
    for (int k = 0; k < 4; ++k) {
        aUKnots.push_back (aParams.front());
    }
    // Inner samples are double knots, which leaves a cubic with a continuous first derivative.
    // Samples at 0, 1 and 3 give the knots 0, 0, 0, 0, 1, 1, 3, 3, 3, 3: ten knots for six rows of
    // poles, as degree 3 requires.
    for (size_t i = 1; i + 1 < N; ++i) {
        aUKnots.push_back (aParams[i]);
        aUKnots.push_back (aParams[i]);
    }
    for (int k = 0; k < 4; ++k) {
        aUKnots.push_back (aParams.back());
    }
    // A single quadratic span, so each row of three poles and weights is used in V as one Bezier
    // section.
    const Algo_MakeBSplineHelper::RealVector aVKnots = {0., 0., 0., 1., 1., 1.};
    opencascade::handle<Geom_BSplineSurface> aResult =
        Algo_MakeBSplineHelper::MakeBSplineSurface (3, 2, aPoles, &aWeights, aUKnots, aVKnots, -1.0, nullptr);
    // A closed spine asks for a periodic surface. The result is null if the conversion yields no
    // B-spline surface, so users of myApproximation have to test for null.
    if (!aResult.IsNull() && IsUPeriodic() && !aResult->IsUPeriodic()) {
        ShapeCustom_Surface aConvert (aResult);
        aResult = opencascade::handle<Geom_BSplineSurface>::DownCast (aConvert.ConvertToPeriodic (Standard_False, 0.01));
    }
    return aResult;
}

void AlgoGeom_RollingBallSurface::Transform (const gp_Trsf&) {}

opencascade::handle<Geom_Geometry> AlgoGeom_RollingBallSurface::Copy() const
{
    // The copy constructor only shares the pointers, so the members are duplicated one by one
    // below. This matters most for the approximation, which UReverse turns in place: a shared one
    // would turn under both objects. The original supports in mySupports stay shared.
    AlgoGeom_RollingBallSurface* aCopy = new AlgoGeom_RollingBallSurface (*this);
    // The handle takes ownership at once, so the new object is released if one of the copies below
    // throws.
    const opencascade::handle<Geom_Geometry> aResult (aCopy);
    if (mySpine) {
        aCopy->mySpine = AlgoGeom_CurveHelper::Copy (mySpine);
    }
    for (int i = 0; i < 2; ++i) {
        if (aCopy->myEquivalent[i]) {
            aCopy->myEquivalent[i] = AlgoGeom_SurfaceHelper::Copy (aCopy->myEquivalent[i]);
        }
        if (aCopy->mySupportObjects[i]) {
            aCopy->mySupportObjects[i] = aCopy->mySupportObjects[i]->Copy();
        }
    }
    if (!myApproximation.IsNull()) {
        aCopy->myApproximation = AlgoGeom_SurfaceHelper::Copy (myApproximation).get();
    }
    return aResult;
}

void AlgoGeom_RollingBallSurface::UReverse()
{
    if (!myApproximation.IsNull()) {
        myApproximation->UReverse();
    }
    if (mySpine) {
        mySpine = AlgoGeom_CurveHelper::Copy (mySpine->Reversed());
    }
    myFlags ^= 1;
}

Standard_Real AlgoGeom_RollingBallSurface::UReversedParameter (const Standard_Real theU) const
{
    return mySpine->ReversedParameter (theU);
}

void AlgoGeom_RollingBallSurface::VReverse() {}

Standard_Real AlgoGeom_RollingBallSurface::VReversedParameter (const Standard_Real theV) const
{
    return theV;
}

void AlgoGeom_RollingBallSurface::Bounds (Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1,
                                          Standard_Real& theV2) const
{
    // The approximation's range takes precedence once it exists; before that, and for a ball
    // without a chart, U is the path range and V runs from 0 to 1.
    if (!myApproximation.IsNull()) {
        myApproximation->Bounds (theU1, theU2, theV1, theV2);
        return;
    }
    theU1 = myPathRange[0];
    theU2 = myPathRange[1];
    theV1 = 0.;
    theV2 = 1.;
}

Standard_Boolean AlgoGeom_RollingBallSurface::IsUClosed() const
{
    if (!mySpine) {
        return false;
    }
    // Compares the spine at the ends of the path range, so a piece of a closed curve does not
    // count as closed. The limit is a squared distance: 1e-10 means the ends lie within 1e-5.
    // IsUPeriodic relies on this same test.
    return mySpine->Value (myPathRange[0]).SquareDistance (mySpine->Value (myPathRange[1])) < 1e-10;
}

Standard_Boolean AlgoGeom_RollingBallSurface::IsVClosed() const
{
    return false;
}

Standard_Boolean AlgoGeom_RollingBallSurface::IsUPeriodic() const
{
    return IsUClosed();
}

Standard_Boolean AlgoGeom_RollingBallSurface::IsVPeriodic() const
{
    return false;
}

void AlgoGeom_RollingBallSurface::DomainExtension (std::array<std::array<double, 2>, 2>& theExtension) const
{
    std::array<double, 2> anExt = {0., 0.};
    if (mySpine) {
        AlgoGeom_ExtendedCurve::DomainExtension (*mySpine, anExt);
    }
    // The U extension is what the spine allows and stays zero without a spine; V may be extended
    // by 10 at either end.
    theExtension = {{anExt, {10., 10.}}};
}

GeomAbs_Shape AlgoGeom_RollingBallSurface::UContinuity() const
{
    if (!myApproximation.IsNull()) {
        return AlgoGeom_SurfaceAdaptor (myApproximation.get()).UContinuity();
    }
    return AlgoGeom_CurveAdaptor (mySpine, myPathRange[0], myPathRange[1]).Continuity();
}

GeomAbs_Shape AlgoGeom_RollingBallSurface::VContinuity() const
{
    return GeomAbs_CN;
}

int AlgoGeom_RollingBallSurface::NbUIntervals (GeomAbs_Shape theContinuity) const
{
    // The choice between approximation and trimmed spine must match the one in UIntervals: a
    // caller sizes its array from this count, and the breakpoints have to come from the same
    // source.
    if (!myApproximation.IsNull()) {
        return AlgoGeom_SurfaceAdaptor (myApproximation.get()).NbUIntervals (theContinuity);
    }
    return AlgoGeom_CurveAdaptor (mySpine, myPathRange[0], myPathRange[1]).NbIntervals (theContinuity);
}

int AlgoGeom_RollingBallSurface::NbVIntervals (GeomAbs_Shape) const
{
    return 1;
}

void AlgoGeom_RollingBallSurface::UIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const
{
    if (!myApproximation.IsNull()) {
        AlgoGeom_SurfaceAdaptor (myApproximation.get()).UIntervals (theParams, theContinuity);
    } else {
        AlgoGeom_CurveAdaptor (mySpine, myPathRange[0], myPathRange[1]).Intervals (theParams, theContinuity);
    }
}

void AlgoGeom_RollingBallSurface::VIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape) const
{
    // One interval has two ends, so only the first and last entries are written, in line with the
    // count of 1 from NbVIntervals.
    theParams (theParams.Lower()) = 0.;
    theParams (theParams.Upper()) = 1.;
}

double AlgoGeom_RollingBallSurface::UResolution (double theTolerance3d) const
{
    if (!myApproximation.IsNull()) {
        return AlgoGeom_SurfaceAdaptor (myApproximation.get()).UResolution (theTolerance3d);
    }
    return AlgoGeom_CurveAdaptor (mySpine, myPathRange[0], myPathRange[1]).Resolution (theTolerance3d);
}

double AlgoGeom_RollingBallSurface::VResolution (double theTolerance3d) const
{
    const double r = std::abs (myRadii[0]);
    // Gives the angle whose chord on the ball equals the tolerance: for a radius of 5 and a
    // tolerance of 0.01 it is 2 asin(0.001), about 0.002. A tolerance of a full diameter or more
    // returns pi, which keeps the argument of asin below 1 and avoids dividing by a zero radius.
    return theTolerance3d < 2. * r ? 2. * std::asin (theTolerance3d / (2. * r)) : M_PI;
}

} // namespace internal
} // namespace velto
