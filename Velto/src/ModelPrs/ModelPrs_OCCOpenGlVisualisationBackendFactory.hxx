#ifndef _ModelPrs_OCCOpenGlVisualisationBackendFactory_HeaderFile
#define _ModelPrs_OCCOpenGlVisualisationBackendFactory_HeaderFile

#include <ModelPrs_OCCVisualisationBackendFactory.hxx>

namespace velto {
namespace internal {

//! The factory of this system: kernel scenes drawn with the kernel's OpenGL driver.
class VELTO_EXPORT ModelPrs_OCCOpenGlVisualisationBackendFactory : public ModelPrs_OCCVisualisationBackendFactory
{
public:
    ~ModelPrs_OCCOpenGlVisualisationBackendFactory() override;

    std::shared_ptr<ModelPrs_RendererBackend>     Renderer() const override;
    std::shared_ptr<ModelPrs_ViewPortImplBackend> ViewPortImpl() const override;
};

} // namespace internal
} // namespace velto

#endif
