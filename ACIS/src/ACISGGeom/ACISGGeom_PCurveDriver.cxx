/*
 * Converts a pcurve entity by handing its definition to the generator, whose result is passed on
 * unchanged.
 */
#include <ACISGGeom_PCurveDriver.hxx>

#include <ACISGeom_PCurve.hxx>
#include <ACISGeom_PCurveDef.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_PCurveDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_PCurve);
}

void ACISGGeom_PCurveDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_PCurve& aPCurve = static_cast<const ACISGeom_PCurve&> (*theSource);
    // Without a definition the result stays as it came and no fail is added here, so callers must
    // be ready for a null result.
    if (!aPCurve.definition.IsNull()) {
        theGenerator->Paste (aPCurve.definition, theResult, true);
    }
}

} // namespace internal
} // namespace velto
