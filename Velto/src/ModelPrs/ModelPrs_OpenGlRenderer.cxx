/*
 * Connects a renderer to the process-wide back-end factory and forwards frame-buffer copies to
 * back-ends that support them.
 */
#include <ModelPrs_OpenGlRenderer.hxx>

#include <ModelPrs_OpenGlRendererBackend.hxx>
#include <ModelPrs_VisualisationBackendFactory.hxx>

namespace velto {
namespace internal {

ModelPrs_OpenGlRenderer::ModelPrs_OpenGlRenderer (InitializedTag)
    : ModelPrs_Renderer (ModelPrs_VisualisationBackendFactory::Instance().Renderer())
{
}

bool ModelPrs_OpenGlRenderer::DrawFBO()
{
    // A missing back-end and one that is not OpenGL both cast to null, hence false.
    auto* aBackend = dynamic_cast<ModelPrs_OpenGlRendererBackend*> (myBackend.get());
    return aBackend ? aBackend->DrawFBO() : false;
}

} // namespace internal
} // namespace velto
