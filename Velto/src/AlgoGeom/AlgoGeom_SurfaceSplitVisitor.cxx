/*
 * Decides for one parameter cell whether it is too coarse in U or V for the chordal and angular
 * deflections. The caller sets the cell, may then set flags already known, lets the applier call
 * the operation for the surface's kind, and reads the flags last. Circular directions are judged
 * from span and radius, profile curves by a curve visitor that is kept between calls, and
 * free-form or offset surfaces by sampling second derivatives. Straight directions have no test of
 * their own.
 */
#include <AlgoGeom_SurfaceSplitVisitor.hxx>

#include <AlgoGeom_CurveSplitVisitor.hxx>
#include <AlgoGeom_CurveVisitorApplier.hxx>
#include <AlgoGeom_OffsetSurface.hxx>
#include <AlgoGeom_SurfaceNormalEvaluator.hxx>
#include <AlgoGeom_SurfaceOfRevolutionHelper.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_OffsetSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>

#include <cmath>

namespace velto {
namespace internal {

AlgoGeom_SurfaceSplitVisitor::AlgoGeom_SurfaceSplitVisitor (double theChordal, double theAngular)
    : myCell { { { 0., 0. }, { 0., 0. } } }, myChordal (theChordal), myAngular (theAngular), myToSplit { { false, false } }
{}

AlgoGeom_SurfaceSplitVisitor::~AlgoGeom_SurfaceSplitVisitor() {}

void AlgoGeom_SurfaceSplitVisitor::SetCurrentDomain (const Cell& theCell)
{
    myCell = theCell;
    // Needed because several operations assign one flag or none: without it, the V answer of the
    // previous cell would carry over to a cylinder, for instance.
    myToSplit = { { false, false } };
}

void AlgoGeom_SurfaceSplitVisitor::SetPrecomputedToSplit (const std::array<bool, 2>& theFlags)
{
    // A flag set here stays as given in directions the surface's operation does not assign, such
    // as both directions of a plane.
    myToSplit = theFlags;
}

void AlgoGeom_SurfaceSplitVisitor::arcRule (int theDirection, double theSpan, double theRadius)
{
    // The span is an angle in radians. Both comparisons are strict, so a span exactly at the
    // angular limit is not cut for its angle.
    myToSplit[theDirection] = theSpan > myAngular || AlgoGeom_CurveSplitHelper::CircularSegmentHeight (theRadius, theSpan) > myChordal;
}

void AlgoGeom_SurfaceSplitVisitor::DoVisit (const Geom_Surface& theSurface)
{
    if (myAdaptor.IsNull()) {
        // The handle shares ownership by the reference count inside the surface, so theSurface
        // must already be managed by handles; the cast is needed because a handle takes a
        // non-const pointer.
        myAdaptor = new GeomAdaptor_Surface (opencascade::handle<Geom_Surface> (const_cast<Geom_Surface*> (&theSurface)), myCell[0][0],
                                             myCell[0][1], myCell[1][0], myCell[1][1], 0., 0.);
    }
    const double aU[2] = { myCell[0][0], myCell[0][1] }, aV[2] = { myCell[1][0], myCell[1][1] };
    // Low corner, middle, high corner, then the two mixed corners: for (0, 4) x (0, 2) these are
    // (0, 0), (2, 1), (4, 2), (0, 2) and (4, 0).
    const double aPoints[5][2] = { { aU[0], aV[0] }, { (aU[0] + aU[1]) * 0.5, (aV[0] + aV[1]) * 0.5 }, { aU[1], aV[1] },
                                   { aU[0], aV[1] }, { aU[1], aV[0] } };
    const double aSteps[2] = { aU[1] - aU[0], aV[1] - aV[0] };
    for (const auto& aUV : aPoints) {
        // Once both directions are to be cut, further points cannot add anything; with both flags
        // preset, no derivative is evaluated at all.
        if (myToSplit[0] && myToSplit[1]) {
            return;
        }
        gp_Pnt aS;
        gp_Vec aD[2], aDD[2], aSuv;
        myAdaptor->D2 (aUV[0], aUV[1], aS, aD[0], aD[1], aDD[0], aDD[1], aSuv);
        const gp_Vec aCross = aD[0].Crossed (aD[1]);
        gp_Dir aN;
        // Squared length against squared tolerance, which saves a root. The test also keeps a
        // near-zero vector, as at a pole where one derivative vanishes, away from gp_Dir, which
        // raises an error on a null vector.
        if (aCross.SquareMagnitude() > 1e-7 * 1e-7) {
            aN = gp_Dir (aCross);
        } else if (!AlgoGeom_SurfaceNormalEvaluator::Normal (theSurface, *myAdaptor, aUV[0], aUV[1], aN)) {
            myToSplit = { { false, false } };
            continue;
        }
        for (int d = 0; d < 2; ++d) {
            if (myToSplit[d]) {
                continue;
            }
            // The part of the second derivative along the normal. With the speed s it gives the
            // radius of normal curvature s * s / k: a circle of radius 5 run by its angle has s =
            // 5 and k = 5, hence 25 / 5 = 5.
            const double k = std::abs (aDD[d].Dot (gp_Vec (aN)));
            // Practically flat in this direction at this point; skipping it also keeps k out of
            // the division below when it is zero.
            if (k < 1e-7 / 100.) {
                continue;
            }
            const double s = aD[d].Magnitude();
            myToSplit[d] = AlgoGeom_CurveSplitHelper::CheckSplitByParametricStep (s, s * s / k, aSteps[d], myChordal, myAngular);
        }
    }
}

bool AlgoGeom_SurfaceSplitVisitor::CheckSplit (const boost::intrusive_ptr<Geom_Curve>& theCurve, const std::array<double, 2>& theInterval)
{
    AlgoGeom_CurveSplitHelper::Cache aCache = AlgoGeom_CurveSplitHelper::MakeCache();
    if (!myCurveVisitor) {
        myCurveVisitor = std::allocate_shared<AlgoGeom_CurveSplitVisitor> (Base_Allocator<AlgoGeom_CurveSplitVisitor>(), myChordal,
                                                                           myAngular, aCache);
    }
    // The visitor outlives the call, so its cache and interval are both replaced before it is
    // applied again.
    myCurveVisitor->SetCache (aCache);
    myCurveVisitor->SetCurrentDomain (theInterval);
    AlgoGeom_CurveVisitorApplier::Apply (*theCurve, *myCurveVisitor);
    return myCurveVisitor->ToSplit();
}

void AlgoGeom_SurfaceSplitVisitor::operator() (const Geom_Plane&) {}

void AlgoGeom_SurfaceSplitVisitor::operator() (const Geom_ToroidalSurface& theSurface)
{
    // The largest radius over the cell's V range is the strictest case, as the sagitta of an arc
    // of given angle grows with its radius. In V the cell runs along the tube circle, whose radius
    // is constant.
    arcRule (0, myCell[0][1] - myCell[0][0], AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, myCell[1][0], myCell[1][1]));
    arcRule (1, myCell[1][1] - myCell[1][0], theSurface.MinorRadius());
}

void AlgoGeom_SurfaceSplitVisitor::operator() (const Geom_ConicalSurface& theSurface)
{
    // The V lines of a cone are straight, so just U is tested; the same holds for the cylinder.
    arcRule (0, myCell[0][1] - myCell[0][0], AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, myCell[1][0], myCell[1][1]));
}

void AlgoGeom_SurfaceSplitVisitor::operator() (const Geom_CylindricalSurface& theSurface)
{
    arcRule (0, myCell[0][1] - myCell[0][0], AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, myCell[1][0], myCell[1][1]));
}

void AlgoGeom_SurfaceSplitVisitor::operator() (const Geom_SphericalSurface& theSurface)
{
    arcRule (0, myCell[0][1] - myCell[0][0], AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, myCell[1][0], myCell[1][1]));
    // Meridians of a sphere are arcs of the sphere's own radius, whatever the latitude.
    arcRule (1, myCell[1][1] - myCell[1][0], theSurface.Radius());
}

void AlgoGeom_SurfaceSplitVisitor::operator() (const Geom_BezierSurface& theSurface) { DoVisit (theSurface); }
void AlgoGeom_SurfaceSplitVisitor::operator() (const Geom_BSplineSurface& theSurface) { DoVisit (theSurface); }

void AlgoGeom_SurfaceSplitVisitor::operator() (const Geom_SurfaceOfLinearExtrusion& theSurface)
{
    // U is the parameter of the extruded profile and V runs along straight lines, so the profile
    // alone decides.
    myToSplit[0] = CheckSplit (theSurface.BasisCurve().get(), myCell[0]);
}

void AlgoGeom_SurfaceSplitVisitor::operator() (const Geom_SurfaceOfRevolution& theSurface)
{
    arcRule (0, myCell[0][1] - myCell[0][0], AlgoGeom_SurfaceOfRevolutionHelper::MaxRadius (theSurface, myCell[1][0], myCell[1][1]));
    // V is the meridian's own parameter, so the cell's V interval can be handed to the curve check
    // unchanged.
    myToSplit[1] = CheckSplit (theSurface.BasisCurve().get(), myCell[1]);
}

bool AlgoGeom_SurfaceSplitVisitor::VisitEnter (const Geom_OffsetSurface& theSurface)
{
    DoVisit (theSurface);
    // Stops the descent. Otherwise the applier would visit the basis next and could overwrite the
    // flags with its answer: a cylinder of radius 10 offset outwards to 13 would be judged at
    // radius 10.
    return false;
}

bool AlgoGeom_SurfaceSplitVisitor::VisitEnter (const AlgoGeom_OffsetSurface& theSurface)
{
    DoVisit (*theSurface.OffsetSurface());
    return false;
}

void AlgoGeom_SurfaceSplitVisitor::operator() (const AlgoGeom_RollingBallSurface&) {}

} // namespace internal
} // namespace velto
