/*
 * Finds the unit normal of a surface at one parameter point by visiting the surface. Each static
 * Normal builds a short-lived evaluator, lets the visitor applier reach the operator for the
 * surface's kind, then copies out the direction and the found flag. Elementary kinds delegate to
 * the analytic helper, while free-form and swept kinds share DoVisit, which crosses the first
 * derivatives. The current parameters move while an extended surface is being visited; the query
 * parameters stay constant so that they can be put back.
 */
#include <AlgoGeom_SurfaceNormalEvaluator.hxx>

#include <AlgoGeom_ExtendedSurface.hxx>
#include <AlgoGeom_RollingBallSurface.hxx>
#include <AlgoGeom_SurfaceNormalEvaluatorHelper.hxx>
#include <AlgoGeom_SurfaceVisitorApplier.hxx>

#include <Adaptor3d_Surface.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_BezierSurface.hxx>
#include <Geom_ConicalSurface.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_Plane.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_SurfaceOfLinearExtrusion.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <Geom_ToroidalSurface.hxx>

#include <cmath>

namespace velto {
namespace internal {

// The direction starts as (1, 0, 0) with the flag false, so a visit in which no rule runs still
// yields a defined direction and a false result. The adaptor is held as a raw pointer and must
// outlive the visit.
AlgoGeom_SurfaceNormalEvaluator::AlgoGeom_SurfaceNormalEvaluator (const Adaptor3d_Surface* theAdaptor, double theU, double theV)
    : myAdaptor (theAdaptor), myNormal (1., 0., 0.), myU (theU), myV (theV), myQueryU (theU), myQueryV (theV), myIsFound (false)
{}

bool AlgoGeom_SurfaceNormalEvaluator::Normal (const Geom_Surface& theSurface, double theU, double theV, gp_Dir& theNormal)
{
    AlgoGeom_SurfaceNormalEvaluator anEvaluator (nullptr, theU, theV);
    AlgoGeom_SurfaceVisitorApplier::Apply (theSurface, anEvaluator);
    theNormal = anEvaluator.myNormal;
    return anEvaluator.myIsFound;
}

bool AlgoGeom_SurfaceNormalEvaluator::Normal (const Geom_Surface& theSurface, const Adaptor3d_Surface& theAdaptor, double theU,
                                              double theV, gp_Dir& theNormal)
{
    AlgoGeom_SurfaceNormalEvaluator anEvaluator (&theAdaptor, theU, theV);
    AlgoGeom_SurfaceVisitorApplier::Apply (theSurface, anEvaluator);
    theNormal = anEvaluator.myNormal;
    return anEvaluator.myIsFound;
}

void AlgoGeom_SurfaceNormalEvaluator::DoVisit (const Geom_Surface& theSurface)
{
    gp_Pnt aP;
    gp_Vec aDU, aDV;
    if (myAdaptor) {
        myAdaptor->D1 (myU, myV, aP, aDU, aDV);
    } else {
        theSurface.D1 (myU, myV, aP, aDU, aDV);
    }
    const gp_Vec aN = aDU.Crossed (aDV);
    const double aSq = aN.SquareMagnitude();
    // The limit applies to the length of the cross product, compared squared so that the root is
    // taken only when needed. Perpendicular derivatives of lengths 1 and 1e-8 give 1e-16, below
    // 1e-14: nothing is found, myNormal keeps its value and no vanishing length is divided by.
    myIsFound = aSq > 1e-7 * 1e-7;
    if (myIsFound) {
        myNormal = gp_Dir (aN / std::sqrt (aSq));
    }
}

void AlgoGeom_SurfaceNormalEvaluator::operator() (const Geom_Plane& theSurface)
{
    // A plane has one normal everywhere, so the parameters are not passed on.
    myIsFound = AlgoGeom_SurfaceNormalEvaluatorHelper::PlaneNormal (theSurface.Position(), myNormal);
}

void AlgoGeom_SurfaceNormalEvaluator::operator() (const Geom_ToroidalSurface& theSurface)
{
    myIsFound = AlgoGeom_SurfaceNormalEvaluatorHelper::TorusNormal (theSurface.Position(), theSurface.MajorRadius(),
                                                                   theSurface.MinorRadius(), myU, myV, myNormal);
}

void AlgoGeom_SurfaceNormalEvaluator::operator() (const Geom_ConicalSurface& theSurface)
{
    myIsFound = AlgoGeom_SurfaceNormalEvaluatorHelper::ConeNormal (theSurface.Position(), theSurface.RefRadius(),
                                                                  theSurface.SemiAngle(), myU, myV, myNormal);
}

void AlgoGeom_SurfaceNormalEvaluator::operator() (const Geom_CylindricalSurface& theSurface)
{
    // Only u matters, as the normal is constant along a generator.
    myIsFound = AlgoGeom_SurfaceNormalEvaluatorHelper::CylinderNormal (theSurface.Position(), myU, myNormal);
}

void AlgoGeom_SurfaceNormalEvaluator::operator() (const Geom_SphericalSurface& theSurface)
{
    myIsFound = AlgoGeom_SurfaceNormalEvaluatorHelper::SphereNormal (theSurface.Position(), myU, myV, myNormal);
}

void AlgoGeom_SurfaceNormalEvaluator::operator() (const Geom_BezierSurface& theSurface) { DoVisit (theSurface); }
void AlgoGeom_SurfaceNormalEvaluator::operator() (const Geom_BSplineSurface& theSurface) { DoVisit (theSurface); }
void AlgoGeom_SurfaceNormalEvaluator::operator() (const Geom_SurfaceOfLinearExtrusion& theSurface) { DoVisit (theSurface); }
void AlgoGeom_SurfaceNormalEvaluator::operator() (const Geom_SurfaceOfRevolution& theSurface) { DoVisit (theSurface); }
void AlgoGeom_SurfaceNormalEvaluator::operator() (const AlgoGeom_RollingBallSurface& theSurface) { DoVisit (theSurface); }

bool AlgoGeom_SurfaceNormalEvaluator::VisitEnter (const AlgoGeom_ExtendedSurface& theSurface)
{
    bool aFlags[2];
    // Starts from the query point and moves the current parameters, which the later rules read;
    // this has to happen before the basis is visited. The flags are not used here.
    const gp_Pnt2d anAt = theSurface.FindEvaluationPoint (myQueryU, myQueryV, aFlags);
    myU = anAt.X();
    myV = anAt.Y();
    return true;
}

void AlgoGeom_SurfaceNormalEvaluator::VisitLeave (const AlgoGeom_ExtendedSurface&)
{
    // Undoes the move made on entry, so the evaluator is back at the point it was asked for.
    myU = myQueryU;
    myV = myQueryV;
}

} // namespace internal
} // namespace velto
