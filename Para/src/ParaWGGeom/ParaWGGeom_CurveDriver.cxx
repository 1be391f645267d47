/*
 * Finishes a curve node by setting its sense, after the derived driver has stored it in theResult.
 */
#include <ParaWGGeom_CurveDriver.hxx>

#include <ParaSchema_Curve.hxx>

namespace velto {
namespace internal {

void ParaWGGeom_CurveDriver::Paste (const opencascade::handle<Standard_Transient>&,
                                    opencascade::handle<Standard_Transient>& theResult,
                                    Base_GeneratorV2*) const
{
    // The cast gives null for an empty result or one that is not a Curve, and such a result passes
    // unchanged.
    if (Curve* aCurve = dynamic_cast<Curve*> (theResult.get())) {
        aCurve->sense = '+';
    }
}

} // namespace internal
} // namespace velto
