/*
 * Checks the values of a circle node, builds the kernel circle in model units and hands it to the
 * common curve step, which applies the node's sense.
 */
#include <GGeom_CIRCLEDriver.hxx>

#include <ParaSchema_CIRCLE.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>

#include <Geom_Circle.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_CIRCLEDriver::GetSourceType()
{
    return STANDARD_TYPE (CIRCLE);
}

void GGeom_CIRCLEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                opencascade::handle<Standard_Transient>&       theResult,
                                Base_GeneratorV2*                              theGenerator) const
{
    const CIRCLE& aCircle = static_cast<const CIRCLE&> (*theSource);
    const double  aCoef   = theGenerator->UnitCoef();
    // The checks see the values as the file has them, before scaling. They return nothing, so the
    // circle is built whatever they report.
    CheckSize (theSource, "CIRCLE", "centre", aCircle.centre, theGenerator);
    CheckSize (theSource, "CIRCLE", "radius", aCircle.radius, theGenerator);
    CheckAxes (theSource, "CIRCLE", "normal", aCircle.normal, &aCircle.x_axis, theGenerator);
    theResult = new BaseGGeom_Curve (
        new Geom_Circle (CurveFrame (aCircle.centre, aCircle.normal, aCircle.x_axis, aCoef), Length (aCircle.radius, aCoef)));
    // Has to come after theResult is set, because it reverses the curve found there.
    GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
