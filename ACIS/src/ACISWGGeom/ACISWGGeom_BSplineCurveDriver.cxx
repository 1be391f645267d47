/*
 * Turns a B-spline curve into an ACIS intcurve entity that holds the spline as its full
 * approximation, with null surfaces on both sides. Paste opens a periodic curve on a copy, scales
 * the poles to the target length unit and passes the knots to ConvertKnots, which rewrites their
 * multiplicities. The pieces are then nested: spline definition, exact intcurve, curve definition,
 * entity.
 */
#include <ACISWGGeom_BSplineCurveDriver.hxx>

#include <ACISGeom_Bs3CurveDef.hxx>
#include <ACISGeom_ExactIntCur.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_IntCurveDef.hxx>
#include <ACISGeom_NullSurfaceDef.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>
#include <Algo_Curve.hxx>

#include <TColgp_HArray1OfPnt.hxx>

#include <vector>

namespace velto {
namespace internal {

// Lowers the multiplicity of the first and last knots by one and keeps the inner ones. A clamped
// cubic with knots 0, 1, 2 and multiplicities 4, 1, 4 gives 3, 1, 3. An end knot of multiplicity 1
// falls to 0 and is dropped, so the output can be shorter than the input. Both output arrays start
// at 1 and stay parallel.
void ACISWGGeom_BSplineCurveDriver::ConvertKnots (const TColStd_Array1OfReal&                    theKnots,
                                                  const TColStd_Array1OfInteger&                 theMults,
                                                  opencascade::handle<TColStd_HArray1OfReal>&    theACISKnots,
                                                  opencascade::handle<TColStd_HArray1OfInteger>& theACISMults)
{
    std::vector<double> aKnots;
    std::vector<int>    aMults;
    for (int i = theKnots.Lower(); i <= theKnots.Upper(); ++i) {
        // The two arrays may start at different indices, so the position is shifted from one lower
        // bound to the other; they must have the same length.
        int aMult = theMults.Value (i - theKnots.Lower() + theMults.Lower());
        if (i == theKnots.Lower() || i == theKnots.Upper()) {
            aMult -= (theKnots.Lower() == theKnots.Upper() && i == theKnots.Lower()) ? 2 : 1;
        }
        if (aMult > 0) {
            aKnots.push_back (theKnots.Value (i));
            aMults.push_back (aMult);
        }
    }
    const int aNb = static_cast<int> (aKnots.size());
    theACISKnots  = new TColStd_HArray1OfReal (1, std::max (aNb, 1));
    theACISMults  = new TColStd_HArray1OfInteger (1, std::max (aNb, 1));
    for (int i = 0; i < aNb; ++i) {
        theACISKnots->SetValue (i + 1, aKnots[i]);
        theACISMults->SetValue (i + 1, aMults[i]);
    }
}

void ACISWGGeom_BSplineCurveDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                           opencascade::handle<Standard_Transient>&       theResult,
                                           Base_GeneratorV2*                              theGenerator) const
{
    // The source must be a Geom_BSplineCurve, since the cast result is used without a null test.
    const opencascade::handle<Geom_BSplineCurve> aSource = opencascade::handle<Geom_BSplineCurve>::DownCast (theSource);
    const double                                 aFirst  = aSource->FirstParameter();
    const double                                 aLast   = aSource->LastParameter();
    opencascade::handle<Geom_BSplineCurve>       aCurve  = aSource;
    if (aSource->IsPeriodic()) {
        // SetNotPeriodic changes poles and knots in place, so it works on a copy and the caller's
        // curve stays periodic.
        aCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (aSource->Copy());
        aCurve->SetNotPeriodic();
    }
    const double aFactor = ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);

    opencascade::handle<ACISGeom_Bs3CurveDef> aDef = new ACISGeom_Bs3CurveDef();
    aDef->kind    = aCurve->IsRational() ? ACISGeom::Spline_Nurbs : ACISGeom::Spline_Nubs;
    aDef->degree  = aCurve->Degree();
    // Periodicity is asked of the source, because the working curve has already lost it; the
    // geometric test for closure decides only for the other curves.
    aDef->closure = aSource->IsPeriodic() ? ACISGeom::Closure_Periodic
                  : Algo_Curve::IsClosed (aCurve.get(), -1.0) ? ACISGeom::Closure_Closed
                                                              : ACISGeom::Closure_Open;
    aDef->controlPoints = new TColgp_HArray1OfPnt (1, aCurve->NbPoles());
    for (int i = 1; i <= aCurve->NbPoles(); ++i) {
        // Only the poles carry length. Knots, weights and the parameter range are left unscaled,
        // so a parameter still finds the same point of the curve after a unit change.
        aDef->controlPoints->SetValue (i, gp_Pnt (aCurve->Pole (i).XYZ() * aFactor));
    }
    if (aCurve->IsRational()) {
        // Weights are allocated for rational curves alone, in line with the kind chosen above.
        aDef->weights = new TColStd_HArray1OfReal (1, aCurve->NbPoles());
        for (int i = 1; i <= aCurve->NbPoles(); ++i) {
            aDef->weights->SetValue (i, aCurve->Weight (i));
        }
    }
    ConvertKnots (aCurve->Knots(), aCurve->Multiplicities(), aDef->knots, aDef->multiplicities);

    opencascade::handle<ACISGeom_ExactIntCur> anIntCur = new ACISGeom_ExactIntCur();
    anIntCur->approxLevel = ACISGeom::ApproxLevel_Full;
    anIntCur->approxCurve = aDef;
    // Taken from the spline definition so that both records state the same closure.
    anIntCur->closure     = aDef->closure;
    // The range and the exact range both repeat the source's own parameter bounds.
    anIntCur->rangeStart  = aFirst;
    anIntCur->rangeEnd    = aLast;
    anIntCur->surface1    = new ACISGeom_NullSurfaceDef();
    anIntCur->surface2    = new ACISGeom_NullSurfaceDef();
    anIntCur->exactStart  = aFirst;
    anIntCur->exactEnd    = aLast;

    opencascade::handle<ACISGeom_IntCurveDef> aCurveDef = new ACISGeom_IntCurveDef();
    aCurveDef->reversed                                 = false;
    aCurveDef->intCur                                   = anIntCur;
    opencascade::handle<ACISGeom_IntCurve> anEntity     = new ACISGeom_IntCurve();
    anEntity->definition                                = aCurveDef;
    theResult                                           = anEntity;
}

} // namespace internal
} // namespace velto
