#include <ModelProjector_ProjectionGenerator.hxx>

namespace velto {
namespace internal {

ModelProjector_ProjectionGenerator::~ModelProjector_ProjectionGenerator() = default;

} // namespace internal
} // namespace velto
