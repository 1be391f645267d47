/*
 * Converts a curve entity by handing its definition to the generator, which writes the outcome
 * straight into the caller's result.
 */
#include <ACISGGeom_CurveDriver.hxx>

#include <ACISGeom_Curve.hxx>
#include <ACISGeom_CurveDef.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_CurveDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_Curve);
}

void ACISGGeom_CurveDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_Curve& aCurve = static_cast<const ACISGeom_Curve&> (*theSource);
    // An entity without a definition leaves the result as the caller passed it, and no message is
    // added here.
    if (!aCurve.definition.IsNull()) {
        theGenerator->Paste (aCurve.definition, theResult, true);
    }
}

} // namespace internal
} // namespace velto
