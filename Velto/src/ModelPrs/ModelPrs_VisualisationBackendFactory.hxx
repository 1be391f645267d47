#ifndef _ModelPrs_VisualisationBackendFactory_HeaderFile
#define _ModelPrs_VisualisationBackendFactory_HeaderFile

#include <ModelPrs_VisualisationBackendFactoryImpl.hxx>

#include <memory>

namespace velto {
namespace internal {

//! The process-wide maker of scene, renderer and viewport back-ends. Its
//! implementation is chosen at first use and lives until exit.
class VELTO_EXPORT ModelPrs_VisualisationBackendFactory
{
public:
    //! The factory; the first call of the process creates it, once, even when
    //! several threads ask at the same time.
    static ModelPrs_VisualisationBackendFactory& Instance();

    //! Makes the kernel-and-OpenGL implementation the factory's, replacing any other.
    void Initialize();

    std::shared_ptr<ModelPrs_SceneBackend>        Scene() const;
    std::shared_ptr<ModelPrs_RendererBackend>     Renderer() const;
    std::shared_ptr<ModelPrs_ViewPortImplBackend> ViewPortImpl() const;

    const std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl>& Impl() const { return myImpl; }

private:
    ModelPrs_VisualisationBackendFactory() = default;
    ModelPrs_VisualisationBackendFactory (const ModelPrs_VisualisationBackendFactory&) = delete;
    ModelPrs_VisualisationBackendFactory& operator= (const ModelPrs_VisualisationBackendFactory&) = delete;

    //! The static instance, initialised when its implementation is empty; not
    //! safe for a first call from two threads (Instance is).
    static ModelPrs_VisualisationBackendFactory& GetInstance();

    std::shared_ptr<ModelPrs_VisualisationBackendFactoryImpl> myImpl;
};

} // namespace internal
} // namespace velto

#endif
