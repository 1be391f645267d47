/*
 * Creates the process's back-end factory on first use and forwards each request for a back-end to
 * the implementation it holds. Instance() checks an atomic flag, then checks it again under a spin
 * lock, so later calls take no lock.
 */
#include <ModelPrs_VisualisationBackendFactory.hxx>

#include <ModelPrs_OCCOpenGlVisualisationBackendFactory.hxx>

#include <Base_SpinLock.hxx>

#include <atomic>
#include <mutex>

namespace velto {
namespace internal {

namespace {

std::atomic<bool> THE_FACTORY_INITIALISED (false);
Base_SpinLock     THE_FACTORY_LOCK;

} // namespace

ModelPrs_VisualisationBackendFactory& ModelPrs_VisualisationBackendFactory::Instance()
{
    if (!THE_FACTORY_INITIALISED.load (std::memory_order_acquire)) {
        std::lock_guard<Base_SpinLock> aLock (THE_FACTORY_LOCK);
        // A thread that waited for the lock may find the work already done by the one before it.
        if (!THE_FACTORY_INITIALISED.load (std::memory_order_relaxed)) {
            GetInstance();
            THE_FACTORY_INITIALISED.store (true, std::memory_order_release);
        }
    }
    return GetInstance();
}

ModelPrs_VisualisationBackendFactory& ModelPrs_VisualisationBackendFactory::GetInstance()
{
    static ModelPrs_VisualisationBackendFactory anInstance;
    // Instance() sets the flag only after this returns, so the first call gets in here; later the
    // flag alone ends the test.
    if (!THE_FACTORY_INITIALISED.load (std::memory_order_acquire) && !anInstance.myImpl) {
        anInstance.Initialize();
    }
    return anInstance;
}

void ModelPrs_VisualisationBackendFactory::Initialize()
{
    myImpl = std::make_shared<ModelPrs_OCCOpenGlVisualisationBackendFactory>();
}

std::shared_ptr<ModelPrs_SceneBackend> ModelPrs_VisualisationBackendFactory::Scene() const
{
    return myImpl->Scene();
}

std::shared_ptr<ModelPrs_RendererBackend> ModelPrs_VisualisationBackendFactory::Renderer() const
{
    return myImpl->Renderer();
}

std::shared_ptr<ModelPrs_ViewPortImplBackend> ModelPrs_VisualisationBackendFactory::ViewPortImpl() const
{
    return myImpl->ViewPortImpl();
}

} // namespace internal
} // namespace velto
