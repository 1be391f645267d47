/*
 * Defines the context's destructor where the shared context is a complete type.
 */
#include <ACISWGTopo_GeneratorContext.hxx>

#include <ACISWGTopo_SharedGeneratorContext.hxx>

namespace velto {
namespace internal {

ACISWGTopo_GeneratorContext::~ACISWGTopo_GeneratorContext() = default;

} // namespace internal
} // namespace velto
