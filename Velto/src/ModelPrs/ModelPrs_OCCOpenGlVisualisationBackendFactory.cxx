#include <ModelPrs_OCCOpenGlVisualisationBackendFactory.hxx>

namespace velto {
namespace internal {

ModelPrs_OCCOpenGlVisualisationBackendFactory::~ModelPrs_OCCOpenGlVisualisationBackendFactory() = default;

std::shared_ptr<ModelPrs_RendererBackend> ModelPrs_OCCOpenGlVisualisationBackendFactory::Renderer() const
{
    return nullptr;
}

std::shared_ptr<ModelPrs_ViewPortImplBackend> ModelPrs_OCCOpenGlVisualisationBackendFactory::ViewPortImpl() const
{
    return nullptr;
}

} // namespace internal
} // namespace velto
