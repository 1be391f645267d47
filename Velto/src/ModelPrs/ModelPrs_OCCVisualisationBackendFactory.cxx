/*
 * Hands out scene back-ends as shared pointers; Scene() builds a new one on each call, so two
 * callers never receive the same object.
 */
#include <ModelPrs_OCCVisualisationBackendFactory.hxx>

#include <ModelPrs_OCCSceneBackend.hxx>

namespace velto {
namespace internal {

ModelPrs_OCCVisualisationBackendFactory::~ModelPrs_OCCVisualisationBackendFactory() = default;

std::shared_ptr<ModelPrs_SceneBackend> ModelPrs_OCCVisualisationBackendFactory::Scene() const
{
    return std::make_shared<ModelPrs_OCCSceneBackend>();
}

} // namespace internal
} // namespace velto
