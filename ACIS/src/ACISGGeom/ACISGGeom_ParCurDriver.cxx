/*
 * Supplies the common base of the parameter-space curve drivers, with a conversion that does
 * nothing.
 */
#include <ACISGGeom_ParCurDriver.hxx>

#include <ACISGeom_ParCur.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_ParCurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_ParCur);
}

// Leaves the result untouched and records no fail; ACISGGeom_PCurveDefDriver reports the missing
// curve.
void ACISGGeom_ParCurDriver::Paste (const opencascade::handle<Standard_Transient>&, opencascade::handle<Standard_Transient>&,
                                    Base_GeneratorV2*) const
{}

} // namespace internal
} // namespace velto
