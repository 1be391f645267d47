/*
 * Owns the OpenGL renderer of a viewport and exposes it both as a general renderer and by its own
 * type. Both views are the same object, so a back-end set through Renderer() is the one DrawFBO()
 * uses.
 */
#ifndef _ModelPrs_OpenGlViewPortImplBackend_HeaderFile
#define _ModelPrs_OpenGlViewPortImplBackend_HeaderFile

#include <ModelPrs_OpenGlRenderer.hxx>
#include <ModelPrs_ViewPortImplBackend.hxx>

namespace velto {
namespace internal {

//! A viewport back-end that draws with an OpenGL renderer.
class VELTO_EXPORT ModelPrs_OpenGlViewPortImplBackend : public ModelPrs_ViewPortImplBackend
{
public:
    ModelPrs_Renderer&       Renderer() override { return myRenderer; }
    const ModelPrs_Renderer& Renderer() const override { return myRenderer; }

    ModelPrs_OpenGlRenderer& OpenGlRenderer() { return myRenderer; }
    bool                     DrawFBO() { return myRenderer.DrawFBO(); }

private:
    // Starts without a back-end, so DrawFBO() returns false until one is set.
    ModelPrs_OpenGlRenderer myRenderer;
};

} // namespace internal
} // namespace velto

#endif
