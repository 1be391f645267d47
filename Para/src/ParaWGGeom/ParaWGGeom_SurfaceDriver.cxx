/*
 * Supplies the empty last step of the surface drivers; it leaves theResult as the driver set it.
 */
#include <ParaWGGeom_SurfaceDriver.hxx>

namespace velto {
namespace internal {

void ParaWGGeom_SurfaceDriver::Paste (const opencascade::handle<Standard_Transient>&,
                                      opencascade::handle<Standard_Transient>&,
                                      Base_GeneratorV2*) const
{}

} // namespace internal
} // namespace velto
