/*
 * Turns a Geom2d_BSplineCurve into an XT curve node. A periodic source is first opened on a copy,
 * the values are checked to be finite, and MakeCurve then builds the node from the source and the
 * opened curve together. The base Paste runs last because it sets the sense on the node held in
 * theResult; when the check fails, theResult stays as it came in.
 */
#include <ParaWGGeom_BSplineCurve2dDriver.hxx>

#include <Algo_Curve.hxx>
#include <ParaWGGeom_NurbsHelper.hxx>

#include <Geom2d_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_BSplineCurve2dDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom2d_BSplineCurve);
}

void ParaWGGeom_BSplineCurve2dDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                           opencascade::handle<Standard_Transient>&       theResult,
                                           Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom2d_BSplineCurve> aSource = opencascade::handle<Geom2d_BSplineCurve>::DownCast (theSource);
    opencascade::handle<Geom2d_BSplineCurve>       aCurve  = aSource;
    if (aSource->IsPeriodic()) {
        // SetNotPeriodic changes the curve in place, so it runs on a copy. The source stays
        // periodic for its other users and for the closure test below.
        aCurve = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aSource->Copy());
        aCurve->SetNotPeriodic();
    }
    if (!ParaWGGeom_NurbsHelper::IsFinite (*aCurve)) {
        ParaWGGeom_GeometryDriverHelper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    // Parameter-space points are never scaled.
    const bool isClosed = Algo_Curve::IsClosed (boost::intrusive_ptr<Geom2d_Curve> (aSource.get()), -1.0);
    theResult = ParaWGGeom_NurbsHelper::MakeCurve (*aSource, *aCurve, isClosed, 1.0, theGenerator);
    ParaWGGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
