#include <ModelPrs_RendererBackend.hxx>

namespace velto {
namespace internal {

ModelPrs_RendererBackend::~ModelPrs_RendererBackend() = default;

} // namespace internal
} // namespace velto
