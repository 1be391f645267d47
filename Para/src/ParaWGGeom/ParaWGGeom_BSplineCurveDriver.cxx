/*
 * Turns a Geom_BSplineCurve into an XT curve node by the same steps as the 2D driver: open a
 * periodic curve, check its values, build the node, set its sense. The difference is the scale,
 * since these poles are model-space lengths and take the generator's unit coefficient.
 */
#include <ParaWGGeom_BSplineCurveDriver.hxx>

#include <Algo_Curve.hxx>
#include <ParaWGGeom_NurbsHelper.hxx>

#include <Geom_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_BSplineCurveDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_BSplineCurve);
}

void ParaWGGeom_BSplineCurveDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                           opencascade::handle<Standard_Transient>&       theResult,
                                           Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_BSplineCurve> aSource = opencascade::handle<Geom_BSplineCurve>::DownCast (theSource);
    opencascade::handle<Geom_BSplineCurve>       aCurve  = aSource;
    if (aSource->IsPeriodic()) {
        // The copy keeps the shared source periodic; MakeCurve gets both, the source as it was and
        // the curve without periodicity.
        aCurve = opencascade::handle<Geom_BSplineCurve>::DownCast (aSource->Copy());
        aCurve->SetNotPeriodic();
    }
    // The check looks at the opened curve, because its values are the ones to be written.
    if (!ParaWGGeom_NurbsHelper::IsFinite (*aCurve)) {
        ParaWGGeom_GeometryDriverHelper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    const bool isClosed = Algo_Curve::IsClosed (boost::intrusive_ptr<Geom_Curve> (aSource.get()), -1.0);
    theResult = ParaWGGeom_NurbsHelper::MakeCurve (*aSource, *aCurve, isClosed, theGenerator->UnitCoef(), theGenerator);
    ParaWGGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
