#include <ModelPrs_AsyncEventDispatcher.hxx>

#include <Base_Logger.hxx>

#include <Standard_Failure.hxx>

#include <exception>

namespace velto {
namespace internal {

namespace {

// The empty event that Stop queues carries the generation of the worker it is
// meant for. When a user's own type-0 event has ended that worker already,
// the marker stays queued and must not end the next worker that Start makes.
class ModelPrs_DispatcherStopMark : public ModelPrs_EventImpl
{
public:
    explicit ModelPrs_DispatcherStopMark (uint64_t theGeneration) : Generation (theGeneration) {}
    uint64_t Generation;
};

} // namespace

ModelPrs_AsyncEventDispatcher::ModelPrs_AsyncEventDispatcher (ModelPrs_AsyncEventDispatcherListener& theListener)
    : myListener (theListener), myGeneration (0)
{
}

ModelPrs_AsyncEventDispatcher::~ModelPrs_AsyncEventDispatcher()
{
    Stop();
}

bool ModelPrs_AsyncEventDispatcher::IsRunning() const
{
    std::lock_guard<std::mutex> aLock (myStartStopMutex);
    return myWorker != nullptr;
}

void ModelPrs_AsyncEventDispatcher::Start()
{
    std::lock_guard<std::mutex> aLock (myStartStopMutex);
    if (myWorker) {
        return;
    }
    const uint64_t aGeneration = ++myGeneration;
    myWorker.reset (new std::thread ([this, aGeneration]() { Run (aGeneration); }));
}

void ModelPrs_AsyncEventDispatcher::Stop()
{
    // Held across the join, so that a concurrent Start cannot slip a second
    // worker in and a concurrent Stop cannot join the same thread again.
    std::lock_guard<std::mutex> aLock (myStartStopMutex);
    if (!myWorker) {
        return;
    }
    myQueue.push (ModelPrs_Event (0, std::make_shared<ModelPrs_DispatcherStopMark> (myGeneration)));
    if (myWorker->joinable()) {
        myWorker->join();
    }
    myWorker.reset();
}

void ModelPrs_AsyncEventDispatcher::Dispatch (const ModelPrs_Event& theEvent)
{
    myQueue.push (theEvent);
}

void ModelPrs_AsyncEventDispatcher::Run (uint64_t theGeneration)
{
    for (;;) {
        ModelPrs_Event anEvent;
        myQueue.pop (anEvent);
        if (anEvent.Kind == 0) {
            const auto* aMark = dynamic_cast<const ModelPrs_DispatcherStopMark*> (anEvent.Data.get());
            if (aMark && aMark->Generation != theGeneration) {
                continue; // meant for a worker that had already ended
            }
            return;
        }
        // An escaping exception would end the process from a thread nobody
        // waits on; the event is lost, the worker goes on with the next.
        try {
            myListener.OnEvent (anEvent);
        } catch (const Standard_Failure& anError) {
            VELTO_LOG_ERROR ("Event " << anEvent.Kind << " failed: " << anError.GetMessageString());
        } catch (const std::exception& anError) {
            VELTO_LOG_ERROR ("Event " << anEvent.Kind << " failed: " << anError.what());
        }
    }
}

} // namespace internal
} // namespace velto
