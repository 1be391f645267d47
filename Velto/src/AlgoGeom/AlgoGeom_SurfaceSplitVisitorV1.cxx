/*
 * Answers the same split question for the cells of one face, with the face's swept geometry
 * prepared in the constructor and shared by all later tests. For each cell the caller sets the
 * box, applies the visitor to the surface and then reads the two flags. Circular directions use
 * span and radius, profiles and meridians go through a reused curve visitor, and free-form
 * surfaces and kernel offsets pass a curvature stage followed by a comparison of corner tangents.
 * The flags are the only result and are cleared with each new box.
 */
#include <AlgoGeom_SurfaceSplitVisitorV1.hxx>

#include <AlgoGeom_CurveSplitHelper.hxx>
#include <AlgoGeom_CurveSplitVisitor.hxx>
#include <AlgoGeom_CurveVisitorApplier.hxx>
#include <AlgoGeom_SurfaceNormalEvaluator.hxx>
#include <ModelData_Box2d.hxx>

#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <GCPnts_TangentialDeflection.hxx>
#include <Geom_BSplineSurface.hxx>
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
#include <TopoDS_Face.hxx>
#include <gp_Lin.hxx>

#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace {

// Serves as lower limit for the normal part of a second derivative, for a parameter step and for
// the length of a tangent.
const double THE_SPLITV1_PARAM_TOL = 1e-7 / 100.;

} // namespace

// Until SetCurrentDomain is called the cell spans the whole range of double, whose width overflows
// to infinity, so a box has to be set before the visitor is applied.
AlgoGeom_SurfaceSplitVisitorV1::AlgoGeom_SurfaceSplitVisitorV1 (const TopoDS_Face& theFace, double theChordal, double theAngular)
    : myUMin (-std::numeric_limits<double>::max()), myVMin (-std::numeric_limits<double>::max()),
      myUMax (std::numeric_limits<double>::max()), myVMax (std::numeric_limits<double>::max()), myChordal (theChordal),
      myAngular (theAngular), myToSplit { { false, false } }
{
    opencascade::handle<Geom_Surface> aSurface = BRep_Tool::Surface (theFace);
    // Takes off one level of trimming, so that a trimmed extrusion or revolution is recognised by
    // the casts below.
    if (const Geom_RectangularTrimmedSurface* aTrimmed = dynamic_cast<const Geom_RectangularTrimmedSurface*> (aSurface.get())) {
        aSurface = aTrimmed->BasisSurface();
    }
    const Geom_SurfaceOfLinearExtrusion* anExtrusion = dynamic_cast<const Geom_SurfaceOfLinearExtrusion*> (aSurface.get());
    const Geom_SurfaceOfRevolution* aRevolution = dynamic_cast<const Geom_SurfaceOfRevolution*> (aSurface.get());
    // For other kinds the adaptor stays null and the samples stay empty; the swept operations test
    // for exactly that.
    if (!anExtrusion && !aRevolution) {
        return;
    }
    double aU1, aU2, aV1, aV2;
    // The face's bounds limit the prepared curve to the part in use: the U range for an
    // extrusion's profile, the V range for a revolution's meridian.
    BRepTools::UVBounds (theFace, aU1, aU2, aV1, aV2);
    if (anExtrusion) {
        myAdaptor = new GeomAdaptor_Curve (anExtrusion->BasisCurve(), aU1, aU2);
        return;
    }
    myAdaptor = new GeomAdaptor_Curve (aRevolution->BasisCurve(), aV1, aV2);
    // The meridian's distances from the axis at its tangential-deflection
    // points: the revolution's U test becomes a look-up.
    const GCPnts_TangentialDeflection aPoints (*myAdaptor, theAngular, theChordal, 2, 1e-9, 1e-7);
    const gp_Lin anAxis (aRevolution->Axis());
    for (int i = 1; i <= aPoints.NbPoints(); ++i) {
        // The distance from the axis is the radius of the circle this meridian point sweeps. The
        // point indices of the kernel start at 1.
        mySamples.emplace_back (aPoints.Parameter (i), anAxis.Distance (aPoints.Value (i)));
    }
}

AlgoGeom_SurfaceSplitVisitorV1::~AlgoGeom_SurfaceSplitVisitorV1() {}

void AlgoGeom_SurfaceSplitVisitorV1::SetCurrentDomain (const ModelData_Box2d& theBox)
{
    // X of the box is U and Y is V.
    myUMin = theBox.MinCorner().X();
    myVMin = theBox.MinCorner().Y();
    myUMax = theBox.MaxCorner().X();
    myVMax = theBox.MaxCorner().Y();
    myToSplit = { { false, false } };
}

bool AlgoGeom_SurfaceSplitVisitorV1::arcRule (double theSpan, double theRadius) const
{
    // The second term is the sagitta, the greatest gap between arc and chord. With radius 10,
    // angular limit 0.5 and chordal limit 0.1, a span of 0.4 passes the angle but has a gap of 10
    // * (1 - cos 0.2), about 0.199, and is cut; its halves have about 0.05 and are kept.
    return theSpan > myAngular || theRadius * (1. - std::cos (theSpan * 0.5)) > myChordal;
}

bool AlgoGeom_SurfaceSplitVisitorV1::checkCurve (const Geom_Curve& theCurve, double theFirst, double theLast)
{
    AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
    if (!myCurveVisitor) {
        myCurveVisitor = std::allocate_shared<AlgoGeom_CurveSplitVisitor> (Base_Allocator<AlgoGeom_CurveSplitVisitor>(), myChordal,
                                                                           myAngular, aCache);
    }
    // Renewed on each call because the same curve visitor goes from interval to interval and,
    // through CheckSplit, possibly from curve to curve.
    myCurveVisitor->SetCache (aCache);
    myCurveVisitor->SetCurrentDomain ({ theFirst, theLast });
    AlgoGeom_CurveVisitorApplier::Apply (theCurve, *myCurveVisitor);
    return myCurveVisitor->ToSplit();
}

bool AlgoGeom_SurfaceSplitVisitorV1::CheckSplit (const opencascade::handle<GeomAdaptor_Curve>& theAdaptor,
                                                 const std::pair<double, double>& theInterval)
{
    // The interval tested is theInterval, not the adaptor's own bounds. The adaptor must not be
    // null, as it is dereferenced at once.
    return checkCurve (*theAdaptor->Curve(), theInterval.first, theInterval.second);
}

bool AlgoGeom_SurfaceSplitVisitorV1::checkCurvature (const gp_Vec& theD, const gp_Vec& theDD, const gp_Dir& theN, double theStep) const
{
    // Works on one direction at one point: theD and theDD are the first and second derivatives,
    // theStep the cell's width in that parameter. The curve is treated as a circle of radius s * s
    // / k run at speed s.
    const double k = std::abs (theDD.Dot (gp_Vec (theN)));
    const double s = theD.Magnitude();
    // Flat, singular or very narrow: no cut is asked for, and the divisions by k and s below stay
    // away from zero.
    if (k < THE_SPLITV1_PARAM_TOL || s < 1e-7 || theStep < THE_SPLITV1_PARAM_TOL) {
        return false;
    }
    const double R = s * s / k;
    if (R < 1e-7) {
        return false;
    }
    // The arc length theStep * s divided by R is the angle turned; the comparison is that angle
    // limit solved for the step.
    if (theStep > myAngular * R / s) {
        return true;
    }
    // A deflection larger than the radius tolerates the curve as it is. Leaving here also keeps
    // the root below real, since its argument would turn negative once myChordal exceeded 2 * R.
    if (myChordal > R) {
        return false;
    }
    // A chord with sagitta h in a circle of radius R is 2 * sqrt ((2R - h) * h) long, and dividing
    // by s turns it into a parameter step. With R = 10, s = 10 and h = 0.1 the limit is about
    // 0.282, so a step of 0.4 is cut and one of 0.25 is not.
    return theStep > 2. * std::sqrt ((2. * R - myChordal) * myChordal) / s;
}

void AlgoGeom_SurfaceSplitVisitorV1::DoVisit (const Geom_Surface& theSurface)
{
    // Deflections this small disable the test as a whole: the tangent stage
    // would otherwise split every curved cell down to the mesher's minimum.
    if (myChordal < 1e-7 || myAngular < 1e-12) {
        return;
    }
    const double aSteps[2] = { std::abs (myUMax - myUMin), std::abs (myVMax - myVMin) };
    const double aPoints[5][2] = { { myUMin, myVMin }, { (myUMin + myUMax) * 0.5, (myVMin + myVMax) * 0.5 }, { myUMax, myVMax },
                                   { myUMin, myVMax }, { myUMax, myVMin } };
    gp_Vec aD[5][2];   // Su and Sv at the five points, for the tangent stage
    for (int p = 0; p < 5; ++p) {
        if (myToSplit[0] && myToSplit[1]) {
            return;
        }
        gp_Pnt aS;
        gp_Vec aDD[2], aSuv;
        theSurface.D2 (aPoints[p][0], aPoints[p][1], aS, aD[p][0], aD[p][1], aDD[0], aDD[1], aSuv);
        const gp_Vec aCross = aD[p][0].Crossed (aD[p][1]);
        gp_Dir aN;
        if (aCross.SquareMagnitude() > 1e-7 * 1e-7) {
            aN = gp_Dir (aCross);
        } else {
            AlgoGeom_SurfaceNormalEvaluator::Normal (theSurface, aPoints[p][0], aPoints[p][1], aN);
        }
        for (int d = 0; d < 2; ++d) {
            // Flags go only from false to true here, so one point that is curved too strongly is
            // enough to cut the cell.
            if (!myToSplit[d]) {
                myToSplit[d] = checkCurvature (aD[p][d], aDD[d], aN, aSteps[d]);
            }
        }
    }
    if (myToSplit[0] && myToSplit[1]) {
        return;
    }
    for (const auto& aPair : aD) {
        // A vanishing tangent has no direction to compare. One such point among the five, the
        // middle included, ends the second stage, and the answers of the curvature stage stand.
        if (aPair[0].Magnitude() < THE_SPLITV1_PARAM_TOL || aPair[1].Magnitude() < THE_SPLITV1_PARAM_TOL) {
            return;
        }
    }
    // The tangents across the cell: corners 0 (umin, vmin), 2 (umax, vmax),
    // 3 (umin, vmax) and 4 (umax, vmin).
    auto aTurns = [&] (int theA, int theB, int theDir) { return gp_Dir (aD[theA][theDir]).Angle (gp_Dir (aD[theB][theDir])) > myAngular; };
    if (!myToSplit[0]) {
        // Both pairs differ in U alone, along the low and the high V edge. Su and Sv are both
        // compared, so a twist of the V tangent across U also cuts U.
        myToSplit[0] = aTurns (0, 4, 0) || aTurns (3, 2, 0) || aTurns (0, 4, 1) || aTurns (3, 2, 1);
    }
    if (!myToSplit[1]) {
        // The same for V, along the high and the low U edge.
        myToSplit[1] = aTurns (2, 4, 1) || aTurns (3, 0, 1) || aTurns (2, 4, 0) || aTurns (3, 0, 0);
    }
}

void AlgoGeom_SurfaceSplitVisitorV1::operator() (const Geom_Plane&) {}
void AlgoGeom_SurfaceSplitVisitorV1::operator() (const AlgoGeom_RollingBallSurface&) {}

void AlgoGeom_SurfaceSplitVisitorV1::operator() (const Geom_ToroidalSurface& theSurface)
{
    myToSplit[0] = arcRule (myUMax - myUMin, AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, myVMin, myVMax));
    myToSplit[1] = arcRule (myVMax - myVMin, theSurface.MinorRadius());
}

void AlgoGeom_SurfaceSplitVisitorV1::operator() (const Geom_ConicalSurface& theSurface)
{
    // V is not assigned and so stays false from SetCurrentDomain: cones, and likewise cylinders,
    // are not cut along their straight lines.
    myToSplit[0] = arcRule (myUMax - myUMin, AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, myVMin, myVMax));
}

void AlgoGeom_SurfaceSplitVisitorV1::operator() (const Geom_CylindricalSurface& theSurface)
{
    myToSplit[0] = arcRule (myUMax - myUMin, AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, myVMin, myVMax));
}

void AlgoGeom_SurfaceSplitVisitorV1::operator() (const Geom_SphericalSurface& theSurface)
{
    myToSplit[0] = arcRule (myUMax - myUMin, AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, myVMin, myVMax));
    myToSplit[1] = arcRule (myVMax - myVMin, theSurface.Radius());
}

void AlgoGeom_SurfaceSplitVisitorV1::operator() (const Geom_BezierSurface& theSurface) { DoVisit (theSurface); }
void AlgoGeom_SurfaceSplitVisitorV1::operator() (const Geom_BSplineSurface& theSurface) { DoVisit (theSurface); }

// A swept surface reached without the prepared geometry (nested below more
// than one trim, or inside an own wrapper) is checked on its own curve, and
// a revolution then measures its radius on the meridian itself.
void AlgoGeom_SurfaceSplitVisitorV1::operator() (const Geom_SurfaceOfLinearExtrusion& theSurface)
{
    myToSplit[0] = checkCurve (myAdaptor.IsNull() ? *theSurface.BasisCurve() : *myAdaptor->Curve(), myUMin, myUMax);
}

void AlgoGeom_SurfaceSplitVisitorV1::operator() (const Geom_SurfaceOfRevolution& theSurface)
{
    // The samples exist just for a face recognised as a revolution by the constructor; they spare
    // a new evaluation of the meridian for each cell.
    const double aRadius = mySamples.empty() ? AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, myVMin, myVMax)
                                             : AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, mySamples, myVMin, myVMax);
    myToSplit[0] = arcRule (myUMax - myUMin, aRadius);
    myToSplit[1] = checkCurve (myAdaptor.IsNull() ? *theSurface.BasisCurve() : *myAdaptor->Curve(), myVMin, myVMax);
}

bool AlgoGeom_SurfaceSplitVisitorV1::VisitEnter (const Geom_OffsetSurface& theSurface)
{
    DoVisit (theSurface);
    // The offset was judged by its own derivatives, so the basis must not be visited and overwrite
    // the flags. There is no such override for AlgoGeom_OffsetSurface; by the inherited default,
    // the applier descends into what its OffsetSurface() returns.
    return false;
}

} // namespace internal
} // namespace velto
