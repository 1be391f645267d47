#include <ModelPrs_OCCVisualisationBackendFactory.hxx>

namespace velto {
namespace internal {

ModelPrs_OCCVisualisationBackendFactory::~ModelPrs_OCCVisualisationBackendFactory() = default;

// The kernel scene back-end is not in the library yet: no scene back-end.
std::shared_ptr<ModelPrs_SceneBackend> ModelPrs_OCCVisualisationBackendFactory::Scene() const
{
    return nullptr;
}

} // namespace internal
} // namespace velto
