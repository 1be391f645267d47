/*
 * Answers, for one interval at a time, whether a curve bends too much to be kept in one piece. The
 * caller sets the interval, applies the visitor to the curve and then reads ToSplit. Lines and
 * circles are decided from their shape alone; the other kinds are sampled at three parameters
 * through the shared cache. One visitor serves a whole dichotomy, so its answer holds only until
 * the next interval is set.
 */
#include <AlgoGeom_CurveSplitVisitor.hxx>

#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_BezierCurve.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Ellipse.hxx>
#include <Geom_Hyperbola.hxx>
#include <Geom_Line.hxx>
#include <Geom_OffsetCurve.hxx>
#include <Geom_Parabola.hxx>

namespace velto {
namespace internal {

AlgoGeom_CurveSplitVisitor::AlgoGeom_CurveSplitVisitor (double theChordal, double theAngular, AlgoGeom_CurveSplitHelper::Cache& theCache)
    : myCache (&theCache), myDomain { 0., 0. }, myChordal (theChordal), myAngular (theAngular), myToSplit (false)
{}

void AlgoGeom_CurveSplitVisitor::SetCurrentDomain (const std::array<double, 2>& theDomain)
{
    myDomain = theDomain;
    // Without this reset, a curve kind that sets no answer would inherit that of the previous
    // interval.
    myToSplit = false;
}

void AlgoGeom_CurveSplitVisitor::checkCurvature (const Geom_Curve& theCurve)
{
    const double aStep = myDomain[1] - myDomain[0];
    // Each sample is tested against the full interval length, and the first failure settles it.
    // After {0, 1} is halved, {0, 0.5} finds 0 and 0.5 in the cache and evaluates just 0.25.
    for (double t : { myDomain[0], (myDomain[0] + myDomain[1]) * 0.5, myDomain[1] }) {
        if (AlgoGeom_CurveSplitHelper::CheckSplitByParametricStep (theCurve, t, aStep, myChordal, myAngular, *myCache)) {
            myToSplit = true;
            return;
        }
    }
}

void AlgoGeom_CurveSplitVisitor::checkPolynomial (const Geom_Curve& theCurve)
{
    // Loading on each call would discard the adaptor's current span. The handle adds a reference
    // to theCurve, which must therefore already be owned by a counted pointer, or releasing the
    // handle would delete it.
    if (myAdapted != &theCurve) {
        myAdaptor.Load (opencascade::handle<Geom_Curve> (const_cast<Geom_Curve*> (&theCurve)));
        myAdapted = &theCurve;
    }
    const double aStep = myDomain[1] - myDomain[0];
    for (double t : { myDomain[0], (myDomain[0] + myDomain[1]) * 0.5, myDomain[1] }) {
        if (AlgoGeom_CurveSplitHelper::CheckSplitByParametricStep (myAdaptor, t, aStep, myChordal, myAngular, *myCache)) {
            myToSplit = true;
            return;
        }
    }
}

void AlgoGeom_CurveSplitVisitor::operator() (const Geom_Line&)
{
    myToSplit = false;
}

void AlgoGeom_CurveSplitVisitor::operator() (const Geom_Circle& theCurve)
{
    // A circle's parameter is its angle, so the interval length is the opening of the arc and no
    // evaluation is needed.
    myToSplit = AlgoGeom_CurveSplitHelper::ToSplitCircularArc (theCurve.Radius(), myDomain[1] - myDomain[0], myChordal, myAngular);
}

void AlgoGeom_CurveSplitVisitor::operator() (const Geom_Ellipse& theCurve) { checkCurvature (theCurve); }
void AlgoGeom_CurveSplitVisitor::operator() (const Geom_Parabola& theCurve) { checkCurvature (theCurve); }
void AlgoGeom_CurveSplitVisitor::operator() (const Geom_Hyperbola& theCurve) { checkCurvature (theCurve); }
void AlgoGeom_CurveSplitVisitor::operator() (const Geom_BezierCurve& theCurve) { checkPolynomial (theCurve); }
void AlgoGeom_CurveSplitVisitor::operator() (const Geom_BSplineCurve& theCurve) { checkPolynomial (theCurve); }
void AlgoGeom_CurveSplitVisitor::operator() (const AlgoGeom_IntersectionCurve& theCurve) { checkCurvature (theCurve); }
void AlgoGeom_CurveSplitVisitor::operator() (const AlgoGeom_CurveOnSurface& theCurve) { checkCurvature (theCurve); }

bool AlgoGeom_CurveSplitVisitor::VisitEnter (const Geom_OffsetCurve& theCurve)
{
    checkCurvature (theCurve);
    // False keeps the traversal out of the basis curve, whose own check would overwrite the answer
    // just found.
    return false;
}

} // namespace internal
} // namespace velto
