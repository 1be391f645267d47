/*
 * Turns a 2D B-spline lying on a surface into an ACIS pcurve. The B-spline data is built first,
 * and the surface is then converted through the generator, so that the explicit parameter curve
 * can refer to its ACIS definition. The result is assigned only at the very end, so each early
 * return leaves theResult as the caller passed it.
 */
#include <ACISWGGeom_Curve2dDriver.hxx>

#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_ExpParCur.hxx>
#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_Surface.hxx>
#include <ACISWGGeom_BSplineCurveDriver.hxx>
#include <ACISWGGeom_Surface.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <Algo_Curve.hxx>
#include <Base_GeneratorV2.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <TColgp_HArray1OfPnt2d.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_Curve2dDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<BaseGGeom_PCurve> aSource = opencascade::handle<BaseGGeom_PCurve>::DownCast (theSource);
    // A source of another type and a curve that is not a B-spline both end up as a null
    // aSourceCurve, so one test covers them. Past that test aSource is known to be non-null as
    // well.
    const opencascade::handle<Geom2d_BSplineCurve> aSourceCurve =
        aSource.IsNull() ? opencascade::handle<Geom2d_BSplineCurve>() : opencascade::handle<Geom2d_BSplineCurve>::DownCast (aSource->Curve());
    if (aSourceCurve.IsNull()) {
        ACISWGTopo_ShapeDriverHelper::Report (theGenerator, theSource, Message_Fail, "Invalid pcurve type. Skipped.");
        return;
    }
    opencascade::handle<Geom2d_BSplineCurve> aCurve = aSourceCurve;
    // SetNotPeriodic changes the curve in place, so it is applied to a copy and the model's own
    // pcurve stays periodic.
    if (aSourceCurve->IsPeriodic()) {
        aCurve = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aSourceCurve->Copy());
        aCurve->SetNotPeriodic();
    }
    opencascade::handle<ACISGeom_Bs2CurveDef> aDef = new ACISGeom_Bs2CurveDef();
    aDef->kind    = aCurve->IsRational() ? ACISGeom::Spline_Nurbs : ACISGeom::Spline_Nubs;
    aDef->degree  = aCurve->Degree();
    // The source decides on periodicity, because aCurve has already lost it when the source was
    // periodic. The geometric closure test is reached only for curves that are not periodic.
    aDef->closure = aSourceCurve->IsPeriodic()                ? ACISGeom::Closure_Periodic
                  : Algo_Curve::IsClosed (aCurve.get(), -1.0) ? ACISGeom::Closure_Closed
                                                              : ACISGeom::Closure_Open;
    aDef->controlPoints = new TColgp_HArray1OfPnt2d (1, aCurve->NbPoles());
    for (int i = 1; i <= aCurve->NbPoles(); ++i) {
        aDef->controlPoints->SetValue (i, aCurve->Pole (i));
    }
    // Weights are allocated only for a rational curve, in agreement with the Nurbs kind chosen
    // above; for Nubs the array is not set here.
    if (aCurve->IsRational()) {
        aDef->weights = new TColStd_HArray1OfReal (1, aCurve->NbPoles());
        for (int i = 1; i <= aCurve->NbPoles(); ++i) {
            aDef->weights->SetValue (i, aCurve->Weight (i));
        }
    }
    // Knots are read from the unrolled curve, as the poles were. A clamped quadratic with
    // multiplicities 3, 1, 3 gets 2, 1, 2.
    ACISWGGeom_BSplineCurveDriver::ConvertKnots (aCurve->Knots(), aCurve->Multiplicities(), aDef->knots, aDef->multiplicities);

    opencascade::handle<Standard_Transient> aSurfaceResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    // A pcurve has no meaning without its surface, so a surface that cannot be converted ends the
    // work here without a message from this driver.
    if (!ACISWGTopo_ShapeDriverHelper::PasteChild (theGenerator, opencascade::handle<Standard_Transient> (aSource->Surface()), aSurfaceResult,
                                                   aBinder)) {
        return;
    }
    const opencascade::handle<ACISWGGeom_Surface> aWrapper = opencascade::handle<ACISWGGeom_Surface>::DownCast (aSurfaceResult);
    // The surface drivers return a wrapper, so the ACIS entity has to be taken out of it before
    // its definition can be used.
    if (aWrapper.IsNull() || aWrapper->Surface().IsNull()) {
        return;
    }
    opencascade::handle<ACISGeom_ExpParCur> aParCur = new ACISGeom_ExpParCur();
    aParCur->curve                                  = aDef;
    aParCur->fitTolerance                           = 0.0;
    // The parameter curve refers to the definition of the converted surface instead of building a
    // second one.
    aParCur->surface                                = aWrapper->Surface()->definition;
    opencascade::handle<ACISGeom_PCurveDef> aPDef   = new ACISGeom_PCurveDef();
    aPDef->parCur                                   = aParCur;
    opencascade::handle<ACISGeom_PCurve> aPCurve    = new ACISGeom_PCurve();
    aPCurve->definition                             = aPDef;
    theResult                                       = aPCurve;
}

} // namespace internal
} // namespace velto
