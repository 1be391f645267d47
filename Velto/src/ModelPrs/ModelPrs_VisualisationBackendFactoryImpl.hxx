#ifndef _ModelPrs_VisualisationBackendFactoryImpl_HeaderFile
#define _ModelPrs_VisualisationBackendFactoryImpl_HeaderFile

#include <Base_HandledObject.hxx>

#include <memory>

namespace velto {
namespace internal {

class ModelPrs_SceneBackend;
class ModelPrs_RendererBackend;
class ModelPrs_ViewPortImplBackend;

//! Makes the back-ends of scenes, renderers and viewports; each call gives a
//! new object.
class VELTO_EXPORT ModelPrs_VisualisationBackendFactoryImpl : public Base_HandledObject
{
public:
    ~ModelPrs_VisualisationBackendFactoryImpl() override;

    virtual std::shared_ptr<ModelPrs_SceneBackend>        Scene() const        = 0;
    virtual std::shared_ptr<ModelPrs_RendererBackend>     Renderer() const     = 0;
    virtual std::shared_ptr<ModelPrs_ViewPortImplBackend> ViewPortImpl() const = 0;
};

} // namespace internal
} // namespace velto

#endif
