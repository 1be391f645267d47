#ifndef _ModelPrs_OCCVisualisationBackendFactory_HeaderFile
#define _ModelPrs_OCCVisualisationBackendFactory_HeaderFile

#include <ModelPrs_VisualisationBackendFactoryImpl.hxx>

namespace velto {
namespace internal {

//! The factory whose scenes are the kernel's interactive context.
class VELTO_EXPORT ModelPrs_OCCVisualisationBackendFactory : public ModelPrs_VisualisationBackendFactoryImpl
{
public:
    ~ModelPrs_OCCVisualisationBackendFactory() override;

    std::shared_ptr<ModelPrs_SceneBackend> Scene() const override;
};

} // namespace internal
} // namespace velto

#endif
