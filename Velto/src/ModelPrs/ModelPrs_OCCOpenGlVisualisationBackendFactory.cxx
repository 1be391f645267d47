/*
 * Supplies the pair of back-ends that work together: the viewport back-end's Initialize accepts
 * only a renderer of the type made here. Every call makes a new object, which the caller shares in
 * owning.
 */
#include <ModelPrs_OCCOpenGlVisualisationBackendFactory.hxx>

#include <ModelPrs_OCCOpenGlRendererBackend.hxx>
#include <ModelPrs_OCCOpenGlViewPortImplBackend.hxx>

namespace velto {
namespace internal {

ModelPrs_OCCOpenGlVisualisationBackendFactory::~ModelPrs_OCCOpenGlVisualisationBackendFactory() = default;

std::shared_ptr<ModelPrs_RendererBackend> ModelPrs_OCCOpenGlVisualisationBackendFactory::Renderer() const
{
    return std::make_shared<ModelPrs_OCCOpenGlRendererBackend>();
}

std::shared_ptr<ModelPrs_ViewPortImplBackend> ModelPrs_OCCOpenGlVisualisationBackendFactory::ViewPortImpl() const
{
    return std::make_shared<ModelPrs_OCCOpenGlViewPortImplBackend>();
}

} // namespace internal
} // namespace velto
