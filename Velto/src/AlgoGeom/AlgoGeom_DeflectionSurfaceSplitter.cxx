/*
 * Builds the U and V lists of one surface by reducing each direction to the cheapest sampling that
 * fits it. The surface applier picks the operator; directions that follow a curve go to the curve
 * splitter through splitCurve, straight ones get their two ends, and Bezier and B-spline surfaces
 * go to a dichotomy that fills both lists at once. Index 0 means U and 1 means V throughout,
 * selecting a list and its domain together.
 */
#include <AlgoGeom_DeflectionSurfaceSplitter.hxx>

#include <AlgoGeom_CurveVisitorApplier.hxx>
#include <AlgoGeom_DeflectionCurveSplitter.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_SurfaceAdaptor.hxx>
#include <AlgoGeom_SurfaceSplitHelper.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <TColStd_Array1OfReal.hxx>

#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace {

// Up to 64 breaks are stored in place, without an allocation.
typedef boost::container::small_vector<double, 64, Base_Allocator<double>> AlgoGeom_DeflectionSurfaceSplitter_Breaks;

AlgoGeom_DeflectionSurfaceSplitter_Breaks AlgoGeom_DeflectionSurfaceSplitter_Intervals (const AlgoGeom_SurfaceAdaptor& theAdaptor,
                                                                                       int theDirection)
{
    const int aNb = theDirection == 0 ? theAdaptor.NbUIntervals (GeomAbs_CN) : theAdaptor.NbVIntervals (GeomAbs_CN);
    // n intervals have n + 1 bounds, and the kernel fills an array indexed from 1.
    TColStd_Array1OfReal aT (1, aNb + 1);
    if (theDirection == 0) {
        theAdaptor.UIntervals (aT, GeomAbs_CN);
    } else {
        theAdaptor.VIntervals (aT, GeomAbs_CN);
    }
    return AlgoGeom_DeflectionSurfaceSplitter_Breaks (aT.begin(), aT.end());
}

} // namespace

// The lists are kept as pointers and must outlive the splitter. The largest double as chordal
// tolerance switches that criterion off in every splitter it is handed to.
AlgoGeom_DeflectionSurfaceSplitter::AlgoGeom_DeflectionSurfaceSplitter (AlgoGeom_CurveSplitHelper::ParameterList& theU,
                                                                        AlgoGeom_CurveSplitHelper::ParameterList& theV,
                                                                        const Domain& theDomain, double theAngular)
    : myLists { &theU, &theV }, myDomain (theDomain), myChordal (std::numeric_limits<double>::max()), myAngular (theAngular)
{}

void AlgoGeom_DeflectionSurfaceSplitter::PushBack (int theIndex, double theValue)
{
    AlgoGeom_CurveSplitHelper::DoPushBack (*myLists[theIndex], theValue, myDomain[theIndex]);
}

void AlgoGeom_DeflectionSurfaceSplitter::DoVisit (const Geom_Surface& theSurface)
{
    // The adaptor wants a handle, so a counted reference is taken to an object passed by plain
    // reference. The surface must already be owned by a handle elsewhere, or releasing this one
    // would delete it.
    const AlgoGeom_SurfaceAdaptor anAdaptor (boost::intrusive_ptr<Geom_Surface> (const_cast<Geom_Surface*> (&theSurface)));
    const AlgoGeom_DeflectionSurfaceSplitter_Breaks aU = AlgoGeom_DeflectionSurfaceSplitter_Intervals (anAdaptor, 0);
    const AlgoGeom_DeflectionSurfaceSplitter_Breaks aV = AlgoGeom_DeflectionSurfaceSplitter_Intervals (anAdaptor, 1);
    // Three U breaks and four V breaks give 2 x 3 = 6 cells, each free of inner knots where
    // smoothness drops. The cells span the surface's own range, not myDomain.
    for (size_t i = 0; i + 1 < aU.size(); ++i) {
        for (size_t j = 0; j + 1 < aV.size(); ++j) {
            DoVisit (theSurface, Domain { { { aU[i], aU[i + 1] }, { aV[j], aV[j + 1] } } });
        }
    }
}

void AlgoGeom_DeflectionSurfaceSplitter::DoVisit (const Geom_Surface& theSurface, const Domain& theCell)
{
    // Both lists are handed over directly, so PushBack and its domain test are not involved.
    AlgoGeom_SurfaceSplitHelper::SplitByDichotomy (theSurface, theCell, myChordal, myAngular, *myLists[0], *myLists[1]);
}

void AlgoGeom_DeflectionSurfaceSplitter::splitCurve (int theIndex, const Geom_Curve& theCurve)
{
    AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
    // The curve's parameter must be the surface parameter of direction theIndex, because that
    // direction's domain becomes the curve's domain.
    AlgoGeom_DeflectionCurveSplitter aSplitter (*myLists[theIndex], myDomain[theIndex], myChordal, myAngular, aCache);
    AlgoGeom_CurveVisitorApplier::Apply (theCurve, aSplitter);
}

// For elementary surfaces the lists stay as they are; inside a wrapper they still receive the
// domain's ends from enter and leave.
void AlgoGeom_DeflectionSurfaceSplitter::operator() (const Geom_Plane&) {}
void AlgoGeom_DeflectionSurfaceSplitter::operator() (const Geom_ToroidalSurface&) {}
void AlgoGeom_DeflectionSurfaceSplitter::operator() (const Geom_ConicalSurface&) {}
void AlgoGeom_DeflectionSurfaceSplitter::operator() (const Geom_CylindricalSurface&) {}
void AlgoGeom_DeflectionSurfaceSplitter::operator() (const Geom_SphericalSurface&) {}

void AlgoGeom_DeflectionSurfaceSplitter::operator() (const Geom_BezierSurface& theSurface)
{
    // A Bezier surface is a single patch parametrised on the unit square, so there are no knots to
    // cut at.
    DoVisit (theSurface, Domain { { { 0., 1. }, { 0., 1. } } });
}

void AlgoGeom_DeflectionSurfaceSplitter::operator() (const Geom_BSplineSurface& theSurface)
{
    DoVisit (theSurface);
}

void AlgoGeom_DeflectionSurfaceSplitter::operator() (const Geom_SurfaceOfLinearExtrusion& theSurface)
{
    // U runs along the extruded curve. V runs along a straight line, where the two ends are
    // enough.
    splitCurve (0, *theSurface.BasisCurve());
    PushBack (1, myDomain[1][0]);
    PushBack (1, myDomain[1][1]);
}

void AlgoGeom_DeflectionSurfaceSplitter::operator() (const Geom_SurfaceOfRevolution& theSurface)
{
    const double aU1 = myDomain[0][0], aU2 = myDomain[0][1];
    const double aCount = std::ceil ((aU2 - aU1) / myAngular);
    // U is the rotation angle. A range of 2 pi with an angle of 0.5 gives ceil(12.57) = 13 steps
    // of about 0.483. A count that is not finite, is below 1 or does not fit an int becomes 1,
    // which avoids a division by zero and leaves just the two ends.
    const int n = std::isfinite (aCount) && aCount >= 1. && aCount <= std::numeric_limits<int>::max() ? int (aCount) : 1;
    const double aStep = (aU2 - aU1) / n;
    PushBack (0, aU1);
    for (int i = 1; i < n; ++i) {
        PushBack (0, aU1 + i * aStep);
    }
    PushBack (0, aU2);
    // V is the parameter of the meridian, hence list 1.
    splitCurve (1, *theSurface.BasisCurve());
}

// Starts go in before the basis is visited and ends after it, in both directions, because the
// append rule keeps the lists increasing.
void AlgoGeom_DeflectionSurfaceSplitter::enter()
{
    PushBack (0, myDomain[0][0]);
    PushBack (1, myDomain[1][0]);
}

void AlgoGeom_DeflectionSurfaceSplitter::leave()
{
    PushBack (0, myDomain[0][1]);
    PushBack (1, myDomain[1][1]);
}

bool AlgoGeom_DeflectionSurfaceSplitter::VisitEnter (const Geom_RectangularTrimmedSurface&) { enter(); return true; }
void AlgoGeom_DeflectionSurfaceSplitter::VisitLeave (const Geom_RectangularTrimmedSurface&) { leave(); }
bool AlgoGeom_DeflectionSurfaceSplitter::VisitEnter (const Geom_OffsetSurface&) { enter(); return true; }
void AlgoGeom_DeflectionSurfaceSplitter::VisitLeave (const Geom_OffsetSurface&) { leave(); }
bool AlgoGeom_DeflectionSurfaceSplitter::VisitEnter (const AlgoGeom_OffsetSurface&) { enter(); return true; }
void AlgoGeom_DeflectionSurfaceSplitter::VisitLeave (const AlgoGeom_OffsetSurface&) { leave(); }
bool AlgoGeom_DeflectionSurfaceSplitter::VisitEnter (const AlgoGeom_ExtendedSurface&) { enter(); return true; }
void AlgoGeom_DeflectionSurfaceSplitter::VisitLeave (const AlgoGeom_ExtendedSurface&) { leave(); }

void AlgoGeom_DeflectionSurfaceSplitter::operator() (const AlgoGeom_RollingBallSurface& theSurface)
{
    // Without a spine, nothing is appended to U, while V still gets its two ends.
    if (theSurface.Spine()) {
        splitCurve (0, *theSurface.Spine());
    }
    PushBack (1, myDomain[1][0]);
    PushBack (1, myDomain[1][1]);
}

} // namespace internal
} // namespace velto
