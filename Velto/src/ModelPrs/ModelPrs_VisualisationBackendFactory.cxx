#include <ModelPrs_VisualisationBackendFactory.hxx>

#include <ModelPrs_OCCOpenGlVisualisationBackendFactory.hxx>

#include <atomic>
#include <thread>

namespace velto {
namespace internal {

namespace {

std::atomic<bool> THE_FACTORY_INITIALISED (false);
std::atomic_flag  THE_FACTORY_LOCK = ATOMIC_FLAG_INIT;

// Short waits spin with a growing number of pauses; longer ones give the
// processor away.
void ModelPrs_FactoryLockAcquire()
{
    int aPauses = 1;
    while (THE_FACTORY_LOCK.test_and_set (std::memory_order_acquire)) {
        if (aPauses <= 16) {
            for (int i = 0; i < aPauses; ++i) {
#if defined(__x86_64__) || defined(__i386__)
                __builtin_ia32_pause();
#endif
            }
            aPauses *= 2;
        } else {
            std::this_thread::yield();
        }
    }
}

} // namespace

ModelPrs_VisualisationBackendFactory& ModelPrs_VisualisationBackendFactory::Instance()
{
    if (!THE_FACTORY_INITIALISED.load (std::memory_order_acquire)) {
        ModelPrs_FactoryLockAcquire();
        if (!THE_FACTORY_INITIALISED.load (std::memory_order_relaxed)) {
            GetInstance();
            THE_FACTORY_INITIALISED.store (true, std::memory_order_release);
        }
        THE_FACTORY_LOCK.clear (std::memory_order_release);
    }
    return GetInstance();
}

ModelPrs_VisualisationBackendFactory& ModelPrs_VisualisationBackendFactory::GetInstance()
{
    static ModelPrs_VisualisationBackendFactory anInstance;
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
