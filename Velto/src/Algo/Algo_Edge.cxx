#include <Algo_Edge.hxx>

#include <AlgoGeom_CurveAdaptor.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoProject_PointOnCurve.hxx>
#include <Algo_Curve.hxx>
#include <Algo_CurveOnSurfaceAdaptor.hxx>
#include <BaseGTopo_Builder.hxx>
#include <BaseGTopo_CurveOnClosedSurface.hxx>
#include <BaseGTopo_CurveOnSurface.hxx>
#include <Base_Debugger.hxx>
#include <Base_Logger.hxx>

#include <BRep_Builder.hxx>
#include <BRep_GCurve.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <ElCLib.hxx>
#include <Geom2dConvert.hxx>
#include <Geom2dConvert_CompCurveToBSplineCurve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom2d_BezierCurve.hxx>
#include <Geom2d_Line.hxx>
#include <Geom2d_TrimmedCurve.hxx>
#include <GeomLib.hxx>
#include <GeomLib_Tool.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <Precision.hxx>
#include <ShapeAnalysis_Curve.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>
#include <vector>

namespace velto {
namespace internal {

namespace {

//! The parametric confusion, computed so: the double just below 1e-9.
const double THE_ALGO_EDGE_PTOL = Precision::Confusion() / 100.;

//! The key of one of the kit's own pcurve representations; false for the
//! kernel's own ones, which carry none.
bool Algo_EdgeRepresentationKey (const opencascade::handle<BRep_CurveRepresentation>& theRep, int64_t& theKey)
{
    if (theRep->IsKind (STANDARD_TYPE (BaseGTopo_CurveOnClosedSurface))) {
        theKey = static_cast<const BaseGTopo_CurveOnClosedSurface*> (theRep.get())->Tag();
        return true;
    }
    if (theRep->IsKind (STANDARD_TYPE (BaseGTopo_CurveOnSurface))) {
        theKey = static_cast<const BaseGTopo_CurveOnSurface*> (theRep.get())->Tag();
        return true;
    }
    return false;
}

//! The first stored pcurve of the edge on the surface and location,
//! optionally only among the own representations with the key.
bool Algo_EdgeFindPCurve (const TopoDS_Edge&                       theEdge,
                          const opencascade::handle<Geom_Surface>& theSurface,
                          const TopLoc_Location&                   theLocation,
                          const int64_t*                           theKey,
                          opencascade::handle<Geom2d_Curve>&       thePCurve,
                          double&                                  theFirst,
                          double&                                  theLast)
{
    if (theEdge.IsNull()) {
        return false;
    }
    const TopLoc_Location aLoc = theLocation.Predivided (theEdge.Location());
    const bool isReversed = theEdge.Orientation() == TopAbs_REVERSED;
    const BRep_TEdge* aTEdge = static_cast<const BRep_TEdge*> (theEdge.TShape().get());
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        const opencascade::handle<BRep_CurveRepresentation>& aRep = anIt.Value();
        if (!aRep->IsCurveOnSurface (theSurface, aLoc)) {
            continue;
        }
        int64_t aKey = 0;
        if (theKey && (!Algo_EdgeRepresentationKey (aRep, aKey) || aKey != *theKey)) {
            continue;
        }
        const BRep_GCurve* aGCurve = static_cast<const BRep_GCurve*> (aRep.get());
        aGCurve->Range (theFirst, theLast);
        thePCurve = (isReversed && aRep->IsCurveOnClosedSurface()) ? aRep->PCurve2() : aRep->PCurve();
        return true;
    }
    return false;
}

//! Bounds at or beyond this mark an unbounded range.
const double THE_ALGO_EDGE_UNBOUNDED = 1e100;

bool Algo_EdgeIsUnbounded (const Algo_Edge::Range& theRange)
{
    return std::abs (theRange[0]) >= THE_ALGO_EDGE_UNBOUNDED || std::abs (theRange[1]) >= THE_ALGO_EDGE_UNBOUNDED;
}

//! Moves the range into the period that starts at theFirst.
void Algo_EdgeAdjustPeriodic (double theFirst, double thePeriod, double theTolerance, Algo_Edge::Range& theRange)
{
    ElCLib::AdjustPeriodic (theFirst, theFirst + thePeriod, theTolerance, theRange[0], theRange[1]);
}

//! The periodic adjustment of a 3D range. A trimmed periodic curve is
//! periodic with its basis's period, not with its trimmed length.
void Algo_EdgeAdjust3d (const opencascade::handle<Geom_Curve>& theCurve, Algo_Edge::Range& theRange)
{
    if (theCurve->IsPeriodic()) {
        Algo_EdgeAdjustPeriodic (theCurve->FirstParameter(), theCurve->Period(), Precision::Confusion(), theRange);
    }
}

//! Step of the range search shared by 3D curves and pcurves: each end
//! projected and taken when it is at least 10 percent closer.
template <typename Evaluator>
void Algo_EdgeImproveEnds (const Algo_Edge::EndPoints& thePoints,
                           const double (&theProjected)[2],
                           double theTolerance,
                           const Evaluator& theValue,
                           Algo_Edge::Range& theRange,
                           Algo_Edge::Range& theSquaredDeviations)
{
    for (size_t i = 0; i < 2; ++i) {
        if (std::abs (theProjected[i] - theRange[i]) <= THE_ALGO_EDGE_PTOL
            || theSquaredDeviations[i] <= theTolerance * theTolerance) {
            continue;
        }
        const double aSquare = thePoints[i].SquareDistance (theValue (theProjected[i]));
        if (aSquare < 0.81 * theSquaredDeviations[i]) {
            theRange[i] = theProjected[i];
            theSquaredDeviations[i] = aSquare;
        }
    }
}

//! The share of the distance between an edge's two points up to which an
//! end of its curve lying off its point counts as a slip.
const double THE_ALGO_EDGE_MAX_SLIP = 0.01;

//! The parameters of the points on the curve nearest to them, searched
//! from the range's ends, where a reader's curves end within a small slip
//! of their points: a local search converges in a few steps where a
//! projection over the whole curve on a surface samples it densely. An end
//! whose nearest point lies no 10 percent closer than it stays as it is,
//! as the range search would leave it. False when the search does not
//! converge (the whole-curve projection then decides both ends).
bool Algo_EdgeProjectNearEnds (const Adaptor3d_Curve&      theCurve,
                               const Algo_Edge::EndPoints& thePoints,
                               const Algo_Edge::Range&     theRange,
                               const Algo_Edge::Range&     theSquaredDeviations,
                               double                      theTolerance,
                               double (&theProjected)[2])
{
    const double aFirst = theCurve.FirstParameter(), aLast = theCurve.LastParameter();
    // A slip is small beside the distance of the two points; an end farther
    // off (a pcurve over a whole period) may have its nearest point anywhere
    // on the curve. A closed edge's two points are one: its slip is small
    // beside the loop's reach (from its point to its middle), or its end,
    // projected anywhere, finds its start and the pcurve turns back there
    // (a teapot's spout, its face six times its area through STEP).
    const double aSpan = std::max (thePoints[0].Distance (thePoints[1]), thePoints[0].Distance (theCurve.Value (0.5 * (aFirst + aLast))));
    const double aSlip = THE_ALGO_EDGE_MAX_SLIP * aSpan;
    for (size_t i = 0; i < 2; ++i) {
        theProjected[i] = theRange[i];
        if (theSquaredDeviations[i] <= theTolerance * theTolerance) {
            continue;
        }
        if (!(theRange[i] >= aFirst && theRange[i] <= aLast) || !(theSquaredDeviations[i] <= aSlip * aSlip)) {
            return false;
        }
        // Newton's steps on the derivative of the squared distance, kept
        // inside the curve's range.
        double t = theRange[i];
        bool   isConverged = false;
        for (int aStep = 0; aStep < 20 && !isConverged; ++aStep) {
            gp_Pnt aP;
            gp_Vec aD1, aD2;
            theCurve.D2 (t, aP, aD1, aD2);
            const gp_Vec aV (thePoints[i], aP);
            const double f = aV.Dot (aD1), df = aD1.SquareMagnitude() + aV.Dot (aD2);
            if (!(df > 0.)) {
                return false;
            }
            double aNext = std::max (aFirst, std::min (aLast, t - f / df));
            isConverged = std::abs (aNext - t) <= 1e-12 * std::max (1., std::abs (t));
            // Within the parametric confusion of an end the curve on a
            // B-spline surface is evaluated at the end itself: the steps
            // there creep on without changing the point, and the end is as
            // near as any parameter the evaluation can tell from it.
            for (const double anEnd : { aFirst, aLast }) {
                if (!isConverged && std::abs (t - anEnd) <= Precision::PConfusion() && std::abs (aNext - anEnd) <= Precision::PConfusion()) {
                    aNext = anEnd;
                    isConverged = true;
                }
            }
            t = aNext;
        }
        if (!isConverged) {
            return false;
        }
        if (thePoints[i].SquareDistance (theCurve.Value (t)) < 0.81 * theSquaredDeviations[i]) {
            theProjected[i] = t;
        }
    }
    return theProjected[0] < theProjected[1];
}

//! How many times farther than the median of its control points (from the
//! first end point) one control point may lie before the curve counts as
//! damaged: control polygons hug their curves, and a number changed to
//! 1e10 in a file sends one pole that far. Projecting onto such a curve
//! finds thousands of spurious extrema and takes seconds to minutes.
const double THE_ALGO_EDGE_FAR_POLE = 1e6;

//! Whether one control point lies more than THE_ALGO_EDGE_FAR_POLE times
//! farther from the poles' centre (their coordinate-wise median, which a
//! single damaged pole does not move) than the median pole, or theScale,
//! or is no number.
template <int N, typename Point>
bool Algo_EdgeIsFarPole (const std::vector<Point>& thePoles, double theScale)
{
    const size_t n = thePoles.size();
    if (n < 3) {
        return false;
    }
    std::array<double, N> aCentre;
    std::vector<double>   aValues (n);
    for (int k = 0; k < N; ++k) {
        for (size_t i = 0; i < n; ++i) {
            aValues[i] = thePoles[i].Coord (k + 1);
            if (!(std::abs (aValues[i]) <= 1e300)) {
                return true;
            }
        }
        std::nth_element (aValues.begin(), aValues.begin() + n / 2, aValues.end());
        aCentre[static_cast<size_t> (k)] = aValues[n / 2];
    }
    double aFar = 0.;
    for (size_t i = 0; i < n; ++i) {
        double aSquare = 0.;
        for (int k = 0; k < N; ++k) {
            const double d = thePoles[i].Coord (k + 1) - aCentre[static_cast<size_t> (k)];
            aSquare += d * d;
        }
        aValues[i] = std::sqrt (aSquare);
        aFar = std::max (aFar, aValues[i]);
    }
    std::nth_element (aValues.begin(), aValues.begin() + n / 2, aValues.end());
    return aFar > THE_ALGO_EDGE_FAR_POLE * std::max (aValues[n / 2], theScale);
}

//! Whether the weights of a rational curve span more than
//! THE_ALGO_EDGE_FAR_POLE (or are not positive numbers): a weight that
//! large pulls the curve onto its pole as a far pole pushes it away.
template <typename Curve>
bool Algo_EdgeHasFarWeight (const Curve& theCurve)
{
    if (!theCurve.IsRational()) {
        return false;
    }
    double aLeast = DBL_MAX, aMost = 0.;
    for (int i = 1; i <= theCurve.NbPoles(); ++i) {
        const double w = theCurve.Weight (i);
        if (!(w > 0. && w <= 1e300)) {
            return true;
        }
        aLeast = std::min (aLeast, w);
        aMost  = std::max (aMost, w);
    }
    return aMost > THE_ALGO_EDGE_FAR_POLE * aLeast;
}

//! Algo_EdgeIsFarPole or Algo_EdgeHasFarWeight of a B-spline or Bezier
//! curve, 3D or 2D; false for any other kind.
template <int N, typename Point, typename BSpline, typename Bezier, typename Curve>
bool Algo_EdgeHasFarPoleOf (const Curve& theBasis, double theScale)
{
    std::vector<Point> aPoles;
    if (const BSpline* aBSpline = dynamic_cast<const BSpline*> (theBasis.get())) {
        if (Algo_EdgeHasFarWeight (*aBSpline)) {
            return true;
        }
        for (int i = 1; i <= aBSpline->NbPoles(); ++i) {
            aPoles.push_back (aBSpline->Pole (i));
        }
    } else if (const Bezier* aBezier = dynamic_cast<const Bezier*> (theBasis.get())) {
        if (Algo_EdgeHasFarWeight (*aBezier)) {
            return true;
        }
        for (int i = 1; i <= aBezier->NbPoles(); ++i) {
            aPoles.push_back (aBezier->Pole (i));
        }
    }
    return Algo_EdgeIsFarPole<N> (aPoles, theScale);
}

//! Whether the (trimmed) 3D curve's basis has a far pole or weight; the
//! points' distance and theTolerance count as its least size.
bool Algo_EdgeHasFarPole (const opencascade::handle<Geom_Curve>& theBasis, const Algo_Edge::EndPoints& thePoints, double theTolerance)
{
    return Algo_EdgeHasFarPoleOf<3, gp_Pnt, Geom_BSplineCurve, Geom_BezierCurve> (
      theBasis, std::max (thePoints[0].Distance (thePoints[1]), theTolerance));
}

//! The same for a pcurve's basis, in its parameter plane.
bool Algo_EdgeHasFarPole (const opencascade::handle<Geom2d_Curve>& theBasis)
{
    return Algo_EdgeHasFarPoleOf<2, gp_Pnt2d, Geom2d_BSplineCurve, Geom2d_BezierCurve> (theBasis, Precision::PConfusion());
}

//! The one warning of a curve whose range is kept as given.
void Algo_EdgeReportFarPole()
{
    VELTO_LOG_WARNING ("A curve has a control point a million times farther off than its others (or a weight a million "
                       "times larger); its range is kept as given, its ends not fitted to the edge's points");
}

//! The 3D range routine; only the two-vertex MakeEdge may swap the ends.
bool Algo_EdgeRange3d (const Algo_Edge::EndPoints&            thePoints,
                       const opencascade::handle<Geom_Curve>& theCurve,
                       const Algo_Edge::Range&                theProposed,
                       bool                                   theCanSwap,
                       double                                 theTolerance,
                       Algo_Edge::Range&                      theRange,
                       Algo_Edge::Range&                      theSquaredDeviations,
                       opencascade::handle<Geom_Curve>&       theBasis,
                       bool&                                  theIsSwapped)
{
    theIsSwapped = false;
    theBasis = theCurve;
    if (const Geom_TrimmedCurve* aTrimmed = dynamic_cast<const Geom_TrimmedCurve*> (theCurve.get())) {
        theBasis = aTrimmed->BasisCurve();
    }
    Algo_Edge::Range aWork = theProposed;
    if (Algo_EdgeIsUnbounded (aWork)) {
        aWork = { theCurve->FirstParameter(), theCurve->LastParameter() };
    }
    if (theCurve->IsPeriodic()) {
        Algo_EdgeAdjust3d (theCurve, aWork);
    } else {
        aWork[0] = aWork[0] < theBasis->FirstParameter() - THE_ALGO_EDGE_PTOL ? theBasis->FirstParameter() : aWork[0];
        aWork[1] = aWork[1] > theBasis->LastParameter() + THE_ALGO_EDGE_PTOL ? theBasis->LastParameter() : aWork[1];
    }
    const double aTolSquare = theTolerance * theTolerance;
    if (!Algo_EdgeIsUnbounded (aWork)) {
        const gp_Pnt aStart = theCurve->Value (aWork[0]), anEnd = theCurve->Value (aWork[1]);
        theRange = aWork;
        theSquaredDeviations = { thePoints[0].SquareDistance (aStart), thePoints[1].SquareDistance (anEnd) };
        const double aCross = std::max (thePoints[0].SquareDistance (anEnd), thePoints[1].SquareDistance (aStart));
        if (std::max (theSquaredDeviations[0], theSquaredDeviations[1]) <= aTolSquare) {
            return true;
        }
        if (theCanSwap && aCross <= aTolSquare) {
            theIsSwapped = true;
            return true;
        }
    }
    if (!Algo_EdgeIsUnbounded (aWork) && Algo_EdgeHasFarPole (theBasis, thePoints, theTolerance)) {
        Algo_EdgeReportFarPole();
        return true;
    }
    const AlgoGeom_CurveAdaptor anAdaptor (boost::intrusive_ptr<Geom_Curve> (theCurve.get()));
    double aProjected[2] = { 0., 0. };
    if (!AlgoProject_PointOnCurve::Perform (anAdaptor, thePoints[0], thePoints[1], theTolerance, aProjected[0], aProjected[1])) {
        return false;
    }
    Algo_EdgeImproveEnds (thePoints, aProjected, theTolerance, [&] (double t) { return theCurve->Value (t); }, theRange,
                          theSquaredDeviations);
    Algo_EdgeAdjust3d (theCurve, theRange);
    return true;
}

//! The given pcurve, or its basis when it is trimmed, as a B-spline copy cut
//! to [theFrom, theTo]; any other kind is converted first.
opencascade::handle<Geom2d_BSplineCurve> Algo_EdgeBSplinePiece (const opencascade::handle<Geom2d_Curve>& theCurve,
                                                                double theFrom,
                                                                double theTo)
{
    opencascade::handle<Geom2d_Curve> aBasis = theCurve;
    if (const Geom2d_TrimmedCurve* aTrimmed = dynamic_cast<const Geom2d_TrimmedCurve*> (theCurve.get())) {
        aBasis = aTrimmed->BasisCurve();
    }
    opencascade::handle<Geom2d_BSplineCurve> aPiece = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aBasis);
    if (!aPiece.IsNull()) {
        aPiece = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aPiece->Copy());
    } else {
        aPiece = Geom2dConvert::CurveToBSplineCurve (new Geom2d_TrimmedCurve (aBasis, theCurve->FirstParameter(),
                                                                              theCurve->LastParameter()));
    }
    aPiece->Segment (theFrom, theTo);
    return aPiece;
}

//! Continues a pcurve past its end by a copy translated over one turn of the
//! closed surface, so that the range [a, b] with b beyond the end has a curve.
void Algo_EdgeUnroll (const opencascade::handle<Geom2d_Curve>& thePCurve,
                      Algo_Edge::Range&                        theRange,
                      opencascade::handle<Geom2d_Curve>&       theResult)
{
    const double f = thePCurve->FirstParameter(), l = thePCurve->LastParameter(), aPeriod = l - f;
    Algo_EdgeAdjustPeriodic (f, aPeriod, THE_ALGO_EDGE_PTOL, theRange);
    const double a = theRange[0], b = theRange[1], aWrapped = b - aPeriod;
    const gp_Vec2d aShift (thePCurve->Value (f), thePCurve->Value (l));
    if (Algo_Curve::IsIsoLike (thePCurve)) {
        theResult = MakeCurve (thePCurve->Value (a), thePCurve->Value (aWrapped).Translated (aShift), a, b);
        return;
    }
    const opencascade::handle<Geom2d_BSplineCurve> aHead = Algo_EdgeBSplinePiece (thePCurve, a, l);
    const opencascade::handle<Geom2d_BSplineCurve> aTail = Algo_EdgeBSplinePiece (thePCurve, f, aWrapped);
    aTail->Translate (aShift);
    Geom2dConvert_CompCurveToBSplineCurve aJoin (aHead, Convert_TgtThetaOver2);
    aJoin.Add (aTail, THE_ALGO_EDGE_PTOL, Standard_False);
    theResult = aJoin.BSplineCurve();
    theRange[1] = theResult->LastParameter();
}

//! Saves objects of a call when debugging with saving is on.
bool Algo_EdgeIsSaving()
{
    const Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
    return aDebugger.DebugLevel() != 0 && aDebugger.IsSaving();
}

} // namespace

bool HasCurve (const TopoDS_Edge& theEdge, opencascade::handle<Geom_Curve>& theCurve)
{
    double aFirst = 0., aLast = 0.;
    theCurve = BRep_Tool::Curve (theEdge, aFirst, aLast);
    return !theCurve.IsNull();
}

bool HasCurve (const TopoDS_Edge& theEdge)
{
    opencascade::handle<Geom_Curve> aCurve;
    return HasCurve (theEdge, aCurve);
}

bool HasPCurve (const TopoDS_Edge& theEdge, double& theFirst, double& theLast)
{
    opencascade::handle<Geom2d_Curve> aPCurve;
    opencascade::handle<Geom_Surface> aSurface;
    TopLoc_Location aLoc;
    BRep_Tool::CurveOnSurface (theEdge, aPCurve, aSurface, aLoc, theFirst, theLast);
    return !aPCurve.IsNull();
}

bool HasPCurve (const TopoDS_Edge& theEdge)
{
    double aFirst = 0., aLast = 0.;
    return HasPCurve (theEdge, aFirst, aLast);
}

bool HasPCurve (const TopoDS_Edge&                       theEdge,
                const opencascade::handle<Geom_Surface>& theSurface,
                const TopLoc_Location&                   theLocation,
                opencascade::handle<Geom2d_Curve>&       thePCurve,
                double&                                  theFirst,
                double&                                  theLast)
{
    return Algo_EdgeFindPCurve (theEdge, theSurface, theLocation, nullptr, thePCurve, theFirst, theLast);
}

bool HasPCurve (const TopoDS_Edge&                 theEdge,
                const TopoDS_Face&                 theFace,
                opencascade::handle<Geom2d_Curve>& thePCurve,
                double&                            theFirst,
                double&                            theLast)
{
    TopLoc_Location aLoc;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, aLoc);
    TopoDS_Edge anEdge = theEdge;
    if (theFace.Orientation() == TopAbs_REVERSED) {
        anEdge.Reverse();
    }
    return Algo_EdgeFindPCurve (anEdge, aSurface, aLoc, nullptr, thePCurve, theFirst, theLast);
}

bool HasPCurve (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, opencascade::handle<Geom2d_Curve>& thePCurve)
{
    double aFirst = 0., aLast = 0.;
    return HasPCurve (theEdge, theFace, thePCurve, aFirst, aLast);
}

bool HasPCurve (const TopoDS_Edge&                       theEdge,
                const opencascade::handle<Geom_Surface>& theSurface,
                const TopLoc_Location&                   theLocation,
                int64_t                                  theKey,
                opencascade::handle<Geom2d_Curve>&       thePCurve,
                double&                                  theFirst,
                double&                                  theLast)
{
    return Algo_EdgeFindPCurve (theEdge, theSurface, theLocation, &theKey, thePCurve, theFirst, theLast);
}

TopoDS_Edge Algo_Edge::MakeDegenerated (const TopoDS_Vertex& theVertex)
{
    BRep_Builder aBuilder;
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge (anEdge);
    aBuilder.UpdateEdge (anEdge, Precision::Confusion());
    aBuilder.Add (anEdge, theVertex.Oriented (TopAbs_FORWARD));
    aBuilder.Add (anEdge, theVertex.Oriented (TopAbs_REVERSED));
    aBuilder.Degenerated (anEdge, Standard_True);
    return anEdge;
}

void Algo_Edge::EnsureSameRange (const TopoDS_Edge& theEdge)
{
    if (theEdge.IsNull() || !BRep_Tool::SameRange (theEdge)) {
        return;
    }
    BRep_TEdge* aTEdge = static_cast<BRep_TEdge*> (theEdge.TShape().get());
    double aMinFirst = RealLast(), aMaxFirst = RealFirst(), aMinLast = RealLast(), aMaxLast = RealFirst();
    int aCount = 0;
    auto isRanged = [] (const opencascade::handle<BRep_CurveRepresentation>& theRep) {
        if (!theRep->IsKind (STANDARD_TYPE (BRep_GCurve))) {
            return false;
        }
        return !theRep->IsCurve3D() || !theRep->Curve3D().IsNull();
    };
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        if (!isRanged (anIt.Value())) {
            continue;
        }
        double aFirst = 0., aLast = 0.;
        static_cast<const BRep_GCurve*> (anIt.Value().get())->Range (aFirst, aLast);
        aMinFirst = std::min (aMinFirst, aFirst);
        aMaxFirst = std::max (aMaxFirst, aFirst);
        aMinLast = std::min (aMinLast, aLast);
        aMaxLast = std::max (aMaxLast, aLast);
        ++aCount;
    }
    if (aCount == 0 || aMaxFirst - aMinFirst >= THE_ALGO_EDGE_PTOL || aMaxLast - aMinLast >= THE_ALGO_EDGE_PTOL
        || (aMaxFirst == aMinFirst && aMaxLast == aMinLast)) {
        return;
    }
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->ChangeCurves()); anIt.More(); anIt.Next()) {
        if (!isRanged (anIt.Value())) {
            continue;
        }
        BRep_GCurve* aGCurve = static_cast<BRep_GCurve*> (anIt.Value().get());
        aGCurve->SetRange (aMaxFirst, aMinLast);
        aGCurve->Update();
    }
    aTEdge->Modified (Standard_True);
}

bool Algo_Edge::ComputeCurveRange (const EndPoints&                       thePoints,
                                   const opencascade::handle<Geom_Curve>& theCurve,
                                   const Range&                           theProposed,
                                   double                                 theTolerance,
                                   Range&                                 theRange,
                                   Range&                                 theSquaredDeviations,
                                   opencascade::handle<Geom_Curve>&       theBasis)
{
    bool isSwapped = false;
    return Algo_EdgeRange3d (thePoints, theCurve, theProposed, false, theTolerance, theRange, theSquaredDeviations, theBasis,
                             isSwapped);
}

bool Algo_Edge::ComputeCurveRange (const EndPoints&                       thePoints,
                                   const opencascade::handle<Geom_Curve>& theCurve,
                                   const Range&                           theProposed,
                                   double                                 theTolerance,
                                   Range&                                 theRange)
{
    Range aDeviations = { 2e100, 2e100 };
    opencascade::handle<Geom_Curve> aBasis;
    return ComputeCurveRange (thePoints, theCurve, theProposed, theTolerance, theRange, aDeviations, aBasis);
}

bool Algo_Edge::ComputeCurveRange (const EndPoints&                       thePoints,
                                   const opencascade::handle<Geom_Curve>& theCurve,
                                   double                                 theTolerance,
                                   Range&                                 theRange,
                                   Range&                                 theSquaredDeviations,
                                   opencascade::handle<Geom_Curve>&       theBasis)
{
    return ComputeCurveRange (thePoints, theCurve, Range { theCurve->FirstParameter(), theCurve->LastParameter() },
                              theTolerance, theRange, theSquaredDeviations, theBasis);
}

bool Algo_Edge::ComputeCurveRange (const EndPoints&                       thePoints,
                                   const opencascade::handle<Geom_Curve>& theCurve,
                                   double                                 theTolerance,
                                   Range&                                 theRange)
{
    Range aDeviations = { 2e100, 2e100 };
    opencascade::handle<Geom_Curve> aBasis;
    return ComputeCurveRange (thePoints, theCurve, theTolerance, theRange, aDeviations, aBasis);
}

bool Algo_Edge::ComputeCurveRange (const EndPoints&                         thePoints,
                                   const opencascade::handle<Geom2d_Curve>& thePCurve,
                                   const opencascade::handle<Geom_Surface>& theSurface,
                                   const Range&                             theProposed,
                                   double                                   theTolerance,
                                   Range&                                   theRange,
                                   Range&                                   theSquaredDeviations,
                                   opencascade::handle<Geom2d_Curve>&       theResult)
{
    theResult = thePCurve;
    if (const Geom2d_TrimmedCurve* aTrimmed = dynamic_cast<const Geom2d_TrimmedCurve*> (thePCurve.get())) {
        theResult = aTrimmed->BasisCurve();
    }
    opencascade::handle<Geom_Surface> aSurface = theSurface;
    if (const AlgoGeom_RollingBallSurface* aBall = dynamic_cast<const AlgoGeom_RollingBallSurface*> (theSurface.get())) {
        aSurface = aBall->Approximation();
    }
    Range aWork = theProposed;
    if (Algo_EdgeIsUnbounded (aWork)) {
        aWork = { thePCurve->FirstParameter(), thePCurve->LastParameter() };
    }
    // An unbounded pcurve (an infinite line) is seen over a window around
    // the working range: points cannot be projected on an unbounded curve
    // on a surface that has no closed form.
    const bool isUnbounded = Algo_EdgeIsUnbounded (Range { thePCurve->FirstParameter(), thePCurve->LastParameter() });
    const double aSpan = std::max (aWork[1] - aWork[0], 1.);
    const Algo_CurveOnSurfaceAdaptor anAdaptor =
      (isUnbounded && !Algo_EdgeIsUnbounded (aWork))
        ? Algo_CurveOnSurfaceAdaptor (thePCurve, aSurface, aWork[0] - aSpan, aWork[1] + aSpan)
        : Algo_CurveOnSurfaceAdaptor (thePCurve, aSurface);
    if (anAdaptor.IsPeriodic()) {
        Algo_EdgeAdjustPeriodic (thePCurve->FirstParameter(), thePCurve->LastParameter() - thePCurve->FirstParameter(),
                                 THE_ALGO_EDGE_PTOL, aWork);
    } else {
        aWork[0] = aWork[0] < theResult->FirstParameter() - THE_ALGO_EDGE_PTOL ? theResult->FirstParameter() : aWork[0];
        aWork[1] = aWork[1] > theResult->LastParameter() + THE_ALGO_EDGE_PTOL ? theResult->LastParameter() : aWork[1];
    }
    theRange = aWork;
    theSquaredDeviations = { thePoints[0].SquareDistance (anAdaptor.Value (aWork[0])),
                             thePoints[1].SquareDistance (anAdaptor.Value (aWork[1])) };
    // A closed edge along the whole of a closed curve whose ends lie within
    // a slip of its one point (a slip of the loop's size) ends where the
    // curve does, however near the point passes elsewhere: projected twice,
    // the point found two passes of a teapot lid's loop 5.6 apart and the
    // edge lost that much of its 172.
    bool isWholeLoop = false;
    if (anAdaptor.IsPeriodic() && thePoints[0].SquareDistance (thePoints[1]) <= theTolerance * theTolerance
        && std::abs ((aWork[1] - aWork[0]) - (thePCurve->LastParameter() - thePCurve->FirstParameter())) <= THE_ALGO_EDGE_PTOL) {
        const double aSlip = THE_ALGO_EDGE_MAX_SLIP * thePoints[0].Distance (anAdaptor.Value (0.5 * (aWork[0] + aWork[1])));
        isWholeLoop = std::max (theSquaredDeviations[0], theSquaredDeviations[1]) <= aSlip * aSlip;
    }
    if (!isWholeLoop && std::max (theSquaredDeviations[0], theSquaredDeviations[1]) > theTolerance * theTolerance) {
        if (Algo_EdgeHasFarPole (theResult)) {
            Algo_EdgeReportFarPole();
            return true;
        }
        double aProjected[2] = { 0., 0. };
        if (!Algo_EdgeProjectNearEnds (anAdaptor, thePoints, theRange, theSquaredDeviations, theTolerance, aProjected)
            && !AlgoProject_PointOnCurve::Perform (anAdaptor, thePoints[0], thePoints[1], theTolerance, aProjected[0], aProjected[1])) {
            return false;
        }
        Algo_EdgeImproveEnds (thePoints, aProjected, theTolerance, [&] (double t) { return anAdaptor.Value (t); }, theRange,
                              theSquaredDeviations);
    }
    if (theRange[1] > theResult->LastParameter() + THE_ALGO_EDGE_PTOL && !theResult->IsPeriodic()) {
        Algo_EdgeUnroll (thePCurve, theRange, theResult);
    }
    return true;
}

bool Algo_Edge::ComputeCurveRange (const EndPoints&                         thePoints,
                                   const opencascade::handle<Geom2d_Curve>& thePCurve,
                                   const opencascade::handle<Geom_Surface>& theSurface,
                                   double                                   theTolerance,
                                   Range&                                   theRange,
                                   Range&                                   theSquaredDeviations,
                                   opencascade::handle<Geom2d_Curve>&       theResult)
{
    return ComputeCurveRange (thePoints, thePCurve, theSurface, Range { thePCurve->FirstParameter(), thePCurve->LastParameter() },
                              theTolerance, theRange, theSquaredDeviations, theResult);
}

namespace {

//! An infinite 2D line along U or V, trimmed to the surface's bounds in that
//! direction (where they are finite); any other pcurve as it is.
opencascade::handle<Geom2d_Curve> Algo_EdgeTrimInfiniteLine (const opencascade::handle<Geom2d_Curve>& thePCurve,
                                                             const opencascade::handle<Geom_Surface>& theSurface)
{
    if (thePCurve->DynamicType() != STANDARD_TYPE (Geom2d_Line)) {
        return thePCurve;
    }
    const Geom2d_Line& aLine = static_cast<const Geom2d_Line&> (*thePCurve);
    const gp_Dir2d aDir = aLine.Direction();
    const gp_Pnt2d anOrigin = aLine.Location();
    const bool isAlongU = std::abs (aDir.X()) == 1. && aDir.Y() == 0.;
    const bool isAlongV = std::abs (aDir.Y()) == 1. && aDir.X() == 0.;
    if (!isAlongU && !isAlongV) {
        return thePCurve;
    }
    double u1 = 0., u2 = 0., v1 = 0., v2 = 0.;
    theSurface->Bounds (u1, u2, v1, v2);
    const double aBounds[2] = { isAlongU ? u1 : v1, isAlongU ? u2 : v2 };
    double aParams[2] = { -2e100, 2e100 };
    for (int i = 0; i < 2; ++i) {
        if (std::abs (aBounds[i]) >= THE_ALGO_EDGE_UNBOUNDED) {
            continue;
        }
        const gp_Pnt2d aPoint = isAlongU ? gp_Pnt2d (aBounds[i], anOrigin.Y()) : gp_Pnt2d (anOrigin.X(), aBounds[i]);
        GeomLib_Tool::Parameter (thePCurve, aPoint, Precision::Confusion(), aParams[i]);
    }
    if (aDir.X() == -1. || aDir.Y() == -1.) {
        std::swap (aParams[0], aParams[1]);
    }
    if (std::abs (aParams[0]) >= THE_ALGO_EDGE_UNBOUNDED && std::abs (aParams[1]) >= THE_ALGO_EDGE_UNBOUNDED) {
        return thePCurve;
    }
    return new Geom2d_TrimmedCurve (thePCurve, aParams[0], aParams[1], Standard_True, Standard_True);
}

bool Algo_EdgeIsSameRange (const Algo_Edge::Range& theLeft, double theFirst, double theLast)
{
    return std::abs (theLeft[0] - theFirst) < THE_ALGO_EDGE_PTOL && std::abs (theLeft[1] - theLast) < THE_ALGO_EDGE_PTOL;
}

//! The curve one period of theSurface away from thePCurve, when thePCurve
//! repeats theStored over theRange and runs along the closed direction's
//! iso-line; null otherwise. It goes towards the middle of the period, so
//! that a curve on one end of the parameter range finds the other end.
opencascade::handle<Geom2d_Curve> Algo_EdgeSeamTwin (const opencascade::handle<Geom2d_Curve>& theStored,
                                                     const opencascade::handle<Geom2d_Curve>& thePCurve,
                                                     const Algo_Edge::Range&                  theRange,
                                                     const opencascade::handle<Geom_Surface>& theSurface)
{
    const double aParams[3] = { theRange[0], 0.5 * (theRange[0] + theRange[1]), theRange[1] };
    gp_Pnt2d     aPoints[3];
    for (int i = 0; i < 3; ++i) {
        aPoints[i] = thePCurve->Value (aParams[i]);
        if (aPoints[i].Distance (theStored->Value (aParams[i])) > THE_ALGO_EDGE_PTOL) {
            return nullptr;
        }
    }
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    theSurface->Bounds (aU1, aU2, aV1, aV2);
    for (int aDir = 0; aDir < 2; ++aDir) {
        const bool isPeriodic = aDir == 0 ? theSurface->IsUPeriodic() : theSurface->IsVPeriodic();
        if (!isPeriodic) {
            continue;
        }
        const double aPeriod = aDir == 0 ? theSurface->UPeriod() : theSurface->VPeriod();
        const double aStart  = aDir == 0 ? aU1 : aV1;
        const double aValue  = aPoints[0].Coord (aDir + 1);
        if (std::abs (aPoints[1].Coord (aDir + 1) - aValue) > THE_ALGO_EDGE_PTOL
            || std::abs (aPoints[2].Coord (aDir + 1) - aValue) > THE_ALGO_EDGE_PTOL) {
            continue;
        }
        const double aShift = aValue - aStart <= 0.5 * aPeriod ? aPeriod : -aPeriod;
        return opencascade::handle<Geom2d_Curve>::DownCast (
            thePCurve->Translated (gp_Vec2d (aDir == 0 ? aShift : 0., aDir == 0 ? 0. : aShift)));
    }
    return nullptr;
}

//! The second pcurve of a seam: brought onto the stored range and stored
//! with the first one, the forward one first.
bool Algo_EdgeAddSeam (const TopoDS_Edge&                       theEdge,
                       opencascade::handle<Geom2d_Curve>        thePCurve,
                       Algo_Edge::Range                         theRange,
                       const opencascade::handle<Geom2d_Curve>& theStored,
                       const Algo_Edge::Range&                  theStoredRange,
                       const opencascade::handle<Geom_Surface>& theSurface,
                       int64_t                                  theKey)
{
    if (!Algo_EdgeIsSameRange (theRange, theStoredRange[0], theStoredRange[1])) {
        opencascade::handle<Geom2d_Curve> aMoved;
        GeomLib::SameRange (THE_ALGO_EDGE_PTOL, thePCurve, theRange[0], theRange[1], theStoredRange[0], theStoredRange[1], aMoved);
        if (aMoved.IsNull()) {
            return false;
        }
        thePCurve = aMoved;
        theRange = theStoredRange;
    }
    // A seam given the same parameter curve for both its uses lies on both
    // ends of the period at once: its other use is that curve one period
    // away.
    if (const opencascade::handle<Geom2d_Curve> aTwin = Algo_EdgeSeamTwin (theStored, thePCurve, theRange, theSurface)) {
        thePCurve = aTwin;
    }
    const int aForward = ShapeAnalysis_Curve().SelectForwardSeam (theStored, thePCurve);
    if (aForward != 1 && aForward != 2) {
        return false;
    }
    BaseGTopo_Builder::UpdateEdge (theEdge, aForward == 1 ? theStored : thePCurve, aForward == 1 ? thePCurve : theStored,
                                   theSurface, TopLoc_Location(), theRange[0], theRange[1], theKey);
    return true;
}

} // namespace

bool AddPCurve (const TopoDS_Edge&                       theEdge,
                const opencascade::handle<Geom2d_Curve>& thePCurve,
                const opencascade::handle<Geom_Surface>& theSurface,
                tbb::spin_mutex&                         theMutex,
                int64_t                                  theKey,
                bool                                     theFlag,
                bool                                     theKeepSameParameter)
{
    (void) theMutex; // held by the caller
    (void) theFlag;
    if (theEdge.IsNull() || thePCurve.IsNull() || theSurface.IsNull()) {
        return false;
    }
    const bool isSaving = Algo_EdgeIsSaving();
    if (isSaving) {
        Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
        aDebugger.Save (theEdge, "edge");
        aDebugger.Save (thePCurve, "pcurve");
        aDebugger.Save (theSurface, "surface");
    }
    Algo_Edge::Range aCurveRange = { -2e100, 2e100 };
    opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (theEdge, aCurveRange[0], aCurveRange[1]);
    if (aCurve.IsNull()) {
        aCurveRange = { -2e100, 2e100 };
    }
    const bool hasBoundedCurve = !aCurve.IsNull() && !Algo_EdgeIsUnbounded (aCurveRange);

    opencascade::handle<Geom2d_Curve> aStored;
    Algo_Edge::Range aStoredRange = { 0., 0. };
    const bool hasStored = HasPCurve (theEdge, theSurface, TopLoc_Location(), theKey, aStored, aStoredRange[0], aStoredRange[1]);

    const opencascade::handle<Geom2d_Curve> aPCurve = Algo_EdgeTrimInfiniteLine (thePCurve, theSurface);
    // An unbounded pcurve starts from the 3D curve's range: readers give
    // pcurves parametrised like their edge's curve.
    Algo_Edge::Range aWork = { aPCurve->FirstParameter(), aPCurve->LastParameter() };
    if (Algo_EdgeIsUnbounded (aWork) && hasBoundedCurve) {
        aWork = aCurveRange;
    }
    TopoDS_Vertex aV1, aV2;
    TopExp::Vertices (theEdge, aV1, aV2);

    // Two ways to find the range: from the ends of the 3D curve, from the
    // vertices; the one that fits both ends better wins.
    Algo_Edge::Range aBest = aWork, aBestDeviations = { DBL_MAX, DBL_MAX };
    opencascade::handle<Geom2d_Curve> aBestCurve;
    bool isFound = false;
    Algo_Edge::EndPoints aCurveEnds;
    for (int anAttempt = 0; anAttempt < 2; ++anAttempt) {
        Algo_Edge::EndPoints aPoints;
        double aTolerance = Precision::Confusion();
        if (anAttempt == 0) {
            if (!hasBoundedCurve) {
                continue;
            }
            aPoints = { aCurve->Value (aCurveRange[0]), aCurve->Value (aCurveRange[1]) };
            aCurveEnds = aPoints;
        } else {
            if (aV1.IsNull() || aV2.IsNull()) {
                continue;
            }
            aPoints = { BRep_Tool::Pnt (aV1), BRep_Tool::Pnt (aV2) };
            aTolerance = hasBoundedCurve ? Precision::Confusion() : 0.1;
            // Vertices made at the curve's ends ask the same question again:
            // the answer cannot fit the ends better.
            if (hasBoundedCurve && aPoints[0].SquareDistance (aCurveEnds[0]) == 0. && aPoints[1].SquareDistance (aCurveEnds[1]) == 0.) {
                continue;
            }
        }
        Algo_Edge::Range aRange = aWork, aDeviations = { 0., 0. };
        opencascade::handle<Geom2d_Curve> aResult;
        if (!Algo_Edge::ComputeCurveRange (aPoints, aPCurve, theSurface, aWork, aTolerance, aRange, aDeviations, aResult)) {
            continue;
        }
        isFound = true;
        if (aDeviations[0] < aBestDeviations[0] && aDeviations[1] < aBestDeviations[1]) {
            aBest = aRange;
            aBestDeviations = aDeviations;
            aBestCurve = aResult;
            aWork = aRange;
        }
        if (std::max (aBestDeviations[0], aBestDeviations[1]) <= Precision::SquareConfusion()) {
            break;
        }
    }
    if (!isFound || aBestCurve.IsNull()) {
        return false;
    }
    if (const Geom2d_TrimmedCurve* aTrimmed = dynamic_cast<const Geom2d_TrimmedCurve*> (aBestCurve.get())) {
        aBestCurve = aTrimmed->BasisCurve();
    }
    if (hasStored) {
        if (!Algo_EdgeAddSeam (theEdge, aBestCurve, aBest, aStored, aStoredRange, theSurface, theKey)) {
            return false;
        }
    } else {
        double anOtherFirst = 0., anOtherLast = 0.;
        const bool hasPCurve = HasPCurve (theEdge, anOtherFirst, anOtherLast);
        BRep_TEdge* aTEdge = static_cast<BRep_TEdge*> (theEdge.TShape().get());
        bool isToUnify = true;
        if (hasBoundedCurve && !Algo_EdgeIsSameRange (aBest, aCurveRange[0], aCurveRange[1])) {
            aTEdge->SameRange (Standard_False);
            aTEdge->SameParameter (Standard_False);
            isToUnify = false;
        } else if (hasPCurve) {
            if (Algo_EdgeIsSameRange (aBest, anOtherFirst, anOtherLast)) {
                aTEdge->SameParameter (Standard_False);
            } else {
                aTEdge->SameRange (Standard_False);
                aTEdge->SameParameter (Standard_False);
                isToUnify = false;
            }
        } else if (hasBoundedCurve && !theKeepSameParameter) {
            aTEdge->SameParameter (Standard_False);
        }
        BaseGTopo_Builder::UpdateEdge (theEdge, aBestCurve, theSurface, TopLoc_Location(), aBest[0], aBest[1], theKey);
        if (isToUnify) {
            Algo_Edge::EnsureSameRange (theEdge);
        }
    }
    if (isSaving) {
        Base_Debugger::GlobalInstance().Save (theEdge, "edge");
    }
    return true;
}

bool Algo_Edge::AddPCurve (const TopoDS_Edge&                        theEdge,
                           const boost::intrusive_ptr<Geom2d_Curve>& thePCurve,
                           const boost::intrusive_ptr<Geom_Surface>& theSurface,
                           const void*                               theKey,
                           bool                                      theKeepSameParameter)
{
    tbb::spin_mutex aMutex;
    return internal::AddPCurve (theEdge, opencascade::handle<Geom2d_Curve> (thePCurve.get()),
                                opencascade::handle<Geom_Surface> (theSurface.get()), aMutex,
                                static_cast<int64_t> (reinterpret_cast<intptr_t> (theKey)), false, theKeepSameParameter);
}

TopoDS_Edge Algo_Edge::MakeEdge (const opencascade::handle<Geom_Curve>& theCurve,
                                 const TopoDS_Vertex&                   theFirst,
                                 const TopoDS_Vertex&                   theLast)
{
    if (Algo_EdgeIsSaving()) {
        Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
        aDebugger.Save (theCurve, "curve");
        aDebugger.Save (theFirst, "v1");
        aDebugger.Save (theLast, "v2");
    }
    if (theCurve.IsNull() || theFirst.IsNull() || theLast.IsNull()) {
        return TopoDS_Edge();
    }
    const EndPoints aPoints = { BRep_Tool::Pnt (theFirst), BRep_Tool::Pnt (theLast) };
    Range aRange = { -2e100, 2e100 }, aDeviations = { DBL_MAX, DBL_MAX };
    opencascade::handle<Geom_Curve> aBasis;
    bool isSwapped = false;
    if (!Algo_EdgeRange3d (aPoints, theCurve, Range { theCurve->FirstParameter(), theCurve->LastParameter() }, true,
                           Precision::Confusion(), aRange, aDeviations, aBasis, isSwapped)) {
        return TopoDS_Edge();
    }
    BRep_Builder aBuilder;
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge (anEdge);
    aBuilder.Add (anEdge, theFirst.Oriented (isSwapped ? TopAbs_REVERSED : TopAbs_FORWARD));
    aBuilder.Add (anEdge, theLast.Oriented (isSwapped ? TopAbs_FORWARD : TopAbs_REVERSED));
    aBuilder.UpdateEdge (anEdge, aBasis, TopLoc_Location(), Precision::Confusion());
    aBuilder.Range (anEdge, aRange[0], aRange[1]);
    anEdge.Orientation (isSwapped ? TopAbs_REVERSED : TopAbs_FORWARD);
    return anEdge;
}

TopoDS_Edge Algo_Edge::MakeEdge (const opencascade::handle<Geom_Curve>& theCurve,
                                 const std::array<TopoDS_Vertex, 2>&    theVertices,
                                 const Range&                           theProposed,
                                 bool                                   theReversed)
{
    BRep_Builder aBuilder;
    TopoDS_Edge anEdge;
    aBuilder.MakeEdge (anEdge);
    if (theReversed) {
        anEdge.Reverse();
    }
    Range aRange = theProposed;
    if (!(aRange[1] > aRange[0] + THE_ALGO_EDGE_PTOL)) {
        aRange = { -DBL_MAX, DBL_MAX };
    }
    std::array<TopoDS_Vertex, 2> aVertices = theVertices;
    if (aVertices[0].IsNull() || aVertices[1].IsNull()) {
        if (theCurve.IsNull()) {
            // Nothing to place a missing vertex on.
            if (!aVertices[0].IsNull()) {
                aBuilder.Add (anEdge, aVertices[0].Oriented (TopAbs_FORWARD));
            }
            if (!aVertices[1].IsNull()) {
                aBuilder.Add (anEdge, aVertices[1].Oriented (TopAbs_REVERSED));
            }
            return anEdge;
        }
        const Range aCurveRange = Algo_EdgeIsUnbounded (aRange) ? Range { theCurve->FirstParameter(), theCurve->LastParameter() } : aRange;
        if (aVertices[0].IsNull() && aVertices[1].IsNull()) {
            if (!Algo_EdgeIsUnbounded (aCurveRange)) {
                aRange = aCurveRange;
                const gp_Pnt aMiddle = theCurve->Value (aRange[0]).XYZ() * 0.5 + theCurve->Value (aRange[1]).XYZ() * 0.5;
                aBuilder.MakeVertex (aVertices[0], aMiddle, Precision::Confusion());
                aVertices[1] = aVertices[0];
            }
        } else {
            // One vertex given: the other is made where the curve ends on its
            // side (the start of travel is the curve's last end when reversed).
            const int aMissing = aVertices[0].IsNull() ? 0 : 1;
            const double anEnd = (aMissing == 0) != theReversed ? aCurveRange[0] : aCurveRange[1];
            if (std::abs (anEnd) < 1e100) {
                aBuilder.MakeVertex (aVertices[aMissing], theCurve->Value (anEnd), Precision::Confusion());
            }
        }
    }
    bool isDone = false;
    if (!theCurve.IsNull() && !aVertices[0].IsNull() && !aVertices[1].IsNull()) {
        const EndPoints aPoints = theReversed ? EndPoints { BRep_Tool::Pnt (aVertices[1]), BRep_Tool::Pnt (aVertices[0]) }
                                              : EndPoints { BRep_Tool::Pnt (aVertices[0]), BRep_Tool::Pnt (aVertices[1]) };
        Range aDeviations = { 2e100, 2e100 };
        opencascade::handle<Geom_Curve> aBasis;
        bool isSwapped = false;
        isDone = Algo_EdgeRange3d (aPoints, theCurve, aRange, false, Precision::Confusion(), aRange, aDeviations, aBasis, isSwapped);
    }
    if (!aVertices[0].IsNull()) {
        aBuilder.Add (anEdge, aVertices[0].Oriented (TopAbs_FORWARD));
    }
    if (!aVertices[1].IsNull()) {
        aBuilder.Add (anEdge, aVertices[1].Oriented (TopAbs_REVERSED));
    }
    if (isDone) {
        aBuilder.UpdateEdge (anEdge, Algo_Curve::CurveForEdge (theCurve, aRange[0], aRange[1]), TopLoc_Location(),
                             Precision::Confusion());
        aBuilder.Range (anEdge, aRange[0], aRange[1]);
    }
    return anEdge;
}

void Algo_Edge::CoverCurveEnds (const TopoDS_Shape& theShape, double theMaxTolerance)
{
    BRep_Builder aBuilder;
    for (TopExp_Explorer anEdges (theShape, TopAbs_EDGE); anEdges.More(); anEdges.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges.Current());
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        double aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aFirst, aLast);
        if (aCurve.IsNull() || Precision::IsInfinite (aFirst) || Precision::IsInfinite (aLast)) {
            continue;
        }
        TopoDS_Vertex aVertices[2];
        TopExp::Vertices (TopoDS::Edge (anEdge.Oriented (TopAbs_FORWARD)), aVertices[0], aVertices[1]);
        const double aParameters[2] = { aFirst, aLast };
        for (int i = 0; i < 2; ++i) {
            if (aVertices[i].IsNull()) {
                continue;
            }
            // The kernel's own margin over a measured gap.
            const double aGap = 1.000001 * BRep_Tool::Pnt (aVertices[i]).Distance (aCurve->Value (aParameters[i]));
            if (aGap > BRep_Tool::Tolerance (aVertices[i]) && aGap <= theMaxTolerance) {
                aBuilder.UpdateVertex (aVertices[i], aGap);
            }
        }
    }
}

} // namespace internal
} // namespace velto
