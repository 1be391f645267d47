/*
 * Reads the points of a chart, scaled to model units, and interpolates a curve through them.
 */
#include <GGeom_CHARTDriver.hxx>

#include <ParaGGeom_CHARTDriverHelper.hxx>
#include <ParaSchema_CHART.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_CHARTDriver::GetSourceType()
{
    return STANDARD_TYPE (CHART);
}

void GGeom_CHARTDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                               opencascade::handle<Standard_Transient>&       theResult,
                               Base_GeneratorV2*                              theGenerator) const
{
    const CHART&                                   aChart  = static_cast<const CHART&> (*theSource);
    const opencascade::handle<TColgp_HArray1OfPnt> aPoints = ParaGGeom_CHARTDriverHelper::CreatePoints (aChart.hvec, theGenerator->UnitCoef());
    // Without points theResult stays as it was and no failure is reported here. The curve is
    // stored directly, without the wrapper and the sense step that the curve drivers use.
    if (!aPoints.IsNull()) {
        theResult = ParaGGeom_CHARTDriverHelper::Interpolate (aPoints);
    }
}

} // namespace internal
} // namespace velto
