/*
 * Sweeps a unit circle along a path curve to make a tube whose radius follows a law. The
 * constructor checks the path, one of the SetEvol overloads builds myLaw over the path's parameter
 * range, and Perform uses both to fill mySurface and myError. SetEvol must therefore run before
 * Perform, which otherwise leaves a null surface and an error of -1. A later SetEvol replaces the
 * law but not a surface already built, so Perform has to be run again.
 */
#include <ACISGGeom_Pipe.hxx>

#include <Adaptor3d_Curve.hxx>
#include <GeomFill_CorrectedFrenet.hxx>
#include <GeomFill_CurveAndTrihedron.hxx>
#include <GeomFill_EvolvedSection.hxx>
#include <GeomFill_Sweep.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Circle.hxx>
#include <Law_BSpFunc.hxx>
#include <Law_BSpline.hxx>
#include <Standard_DomainError.hxx>
#include <TColStd_Array1OfInteger.hxx>
#include <TColStd_Array1OfReal.hxx>
#include <TColgp_Array1OfPnt2d.hxx>
#include <gp.hxx>

#include <cmath>

namespace velto {
namespace internal {

ACISGGeom_Pipe::ACISGGeom_Pipe (const opencascade::handle<Adaptor3d_Curve>& thePath)
    : myPath (thePath), myError (-1.0), myWithKPart (false)
{
    // The comparisons are negated so that a NaN bound, which fails every comparison, is rejected
    // together with infinite ones. The null test comes first because the bounds are read through
    // the handle.
    if (thePath.IsNull() || !(std::fabs (thePath->FirstParameter()) < 1e100) || !(std::fabs (thePath->LastParameter()) < 1e100)) {
        throw Standard_DomainError ("ACISGGeom_Pipe::ACISGGeom_Pipe()");
    }
}

void ACISGGeom_Pipe::SetEvol (const opencascade::handle<Geom2d_BSplineCurve>& theLaw)
{
    const double aFirst = myPath->FirstParameter();
    const double aLast  = myPath->LastParameter();
    const int    aNbPoles = theLaw->NbPoles();
    TColStd_Array1OfReal aPoles (1, aNbPoles);
    for (int i = 1; i <= aNbPoles; ++i) {
        // The radius is carried by X alone; Y of the pole is ignored.
        aPoles (i) = theLaw->Pole (i).X();
    }
    const int            aNbKnots = theLaw->NbKnots();
    TColStd_Array1OfReal aKnots (1, aNbKnots);
    TColStd_Array1OfInteger aMults (1, aNbKnots);
    theLaw->Knots (aKnots);
    theLaw->Multiplicities (aMults);
    const double aK1 = aKnots (1);
    const double aKn = aKnots (aNbKnots);
    for (int i = 1; i <= aNbKnots; ++i) {
        // Maps the knots linearly so that the law and the path share one parameter. With a path
        // over [2, 6], knots 0, 0.5, 1 become 2, 4, 6; the multiplicities stay valid because the
        // order is kept.
        aKnots (i) = aFirst + (aKnots (i) - aK1) * (aLast - aFirst) / (aKn - aK1);
    }
    opencascade::handle<Law_BSpline> aLaw;
    if (theLaw->IsRational()) {
        TColStd_Array1OfReal aWeights (1, aNbPoles);
        theLaw->Weights (aWeights);
        aLaw = new Law_BSpline (aPoles, aWeights, aKnots, aMults, theLaw->Degree(), theLaw->IsPeriodic());
    } else {
        aLaw = new Law_BSpline (aPoles, aKnots, aMults, theLaw->Degree(), theLaw->IsPeriodic());
    }
    myLaw = new Law_BSpFunc (aLaw, aFirst, aLast);
}

void ACISGGeom_Pipe::SetEvol (double theR1, double theR2)
{
    TColgp_Array1OfPnt2d aPoles (1, 2);
    aPoles (1) = gp_Pnt2d (std::fabs (theR1), 0.0);
    aPoles (2) = gp_Pnt2d (std::fabs (theR2), 0.0);
    TColStd_Array1OfReal aKnots (1, 2);
    aKnots (1) = 0.0;
    aKnots (2) = 1.0;
    TColStd_Array1OfInteger aMults (1, 2);
    // Double end knots clamp the line to its poles: multiplicities 2 + 2 equal 2 poles + degree 1
    // + 1, as a non-periodic B-spline requires.
    aMults.Init (2);
    SetEvol (new Geom2d_BSplineCurve (aPoles, aKnots, aMults, 1, false));
}

void ACISGGeom_Pipe::Perform (double theTolerance, bool, GeomAbs_Shape theContinuity, int theMaxDegree, int theMaxSegments)
{
    // Clears the results of an earlier run first, so that a failed sweep can't be mistaken for the
    // old surface.
    mySurface.Nullify();
    myError = -1.0;
    if (myLaw.IsNull()) {
        return;
    }
    const opencascade::handle<Geom_Circle> aCircle = new Geom_Circle (gp::XOY(), 1.0);
    // A quarter turn about Z moves the circle's parameter origin from +X to +Y, which fixes where
    // the seam of the tube starts.
    aCircle->Rotate (gp::OZ(), 1.5707963267948966);
    const opencascade::handle<GeomFill_EvolvedSection> aSection = new GeomFill_EvolvedSection (aCircle, myLaw);
    const opencascade::handle<GeomFill_CurveAndTrihedron> aLocation =
        new GeomFill_CurveAndTrihedron (new GeomFill_CorrectedFrenet());
    aLocation->SetCurve (myPath);
    GeomFill_Sweep aSweep (aLocation, myWithKPart);
    aSweep.SetTolerance (theTolerance, 1.0, 1e-5, 1.0);
    aSweep.Build (aSection, GeomFill_Location, theContinuity, theMaxDegree, theMaxSegments);
    if (aSweep.IsDone()) {
        mySurface = aSweep.Surface();
        myError   = aSweep.ErrorOnSurface();
    }
}

} // namespace internal
} // namespace velto
