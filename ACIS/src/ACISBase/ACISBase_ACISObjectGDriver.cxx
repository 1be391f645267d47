/*
 * Leaves the result handle as the caller passed it and makes no use of the generator.
 */
#include <ACISBase_ACISObjectGDriver.hxx>

namespace velto {
namespace internal {

void ACISBase_ACISObjectGDriver::Paste (const opencascade::handle<Standard_Transient>&,
                                        opencascade::handle<Standard_Transient>&, Base_GeneratorV2*) const
{
}

} // namespace internal
} // namespace velto
