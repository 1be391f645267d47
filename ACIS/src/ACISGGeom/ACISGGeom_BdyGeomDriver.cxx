/*
 * Supplies a Paste that leaves theResult as it came, for boundary drivers that do not override it.
 */
#include <ACISGGeom_BdyGeomDriver.hxx>

namespace velto {
namespace internal {

void ACISGGeom_BdyGeomDriver::Paste (const opencascade::handle<Standard_Transient>&, opencascade::handle<Standard_Transient>&,
                                       Base_GeneratorV2*) const
{}

} // namespace internal
} // namespace velto
