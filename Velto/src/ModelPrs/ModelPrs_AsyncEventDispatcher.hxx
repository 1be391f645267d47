#ifndef _ModelPrs_AsyncEventDispatcher_HeaderFile
#define _ModelPrs_AsyncEventDispatcher_HeaderFile

#include <ModelPrs_AsyncEventDispatcherListener.hxx>

#include <tbb/concurrent_queue.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

namespace velto {
namespace internal {

//! A worker thread that hands queued events to one listener, one at a time and
//! in dispatch order, until an event of type 0 ends it.
//!
//! Dispatch may be called from any thread. Start and Stop may be called from
//! several threads at once: they are serialised, so there is never more than
//! one worker and a worker is joined once. Stop must not be called from the
//! listener (the worker would wait for its own end).
class VELTO_EXPORT ModelPrs_AsyncEventDispatcher
{
public:
    explicit ModelPrs_AsyncEventDispatcher (ModelPrs_AsyncEventDispatcherListener& theListener);

    //! Stop(), then the events still queued are dropped.
    ~ModelPrs_AsyncEventDispatcher();

    //! Starts the worker unless one exists.
    void Start();

    //! Delivers the events dispatched before it, then ends the worker.
    void Stop();

    //! Queues a copy of the event (its data is shared). Never waits.
    void Dispatch (const ModelPrs_Event& theEvent);

    bool IsRunning() const;

private:
    ModelPrs_AsyncEventDispatcher (const ModelPrs_AsyncEventDispatcher&) = delete;
    ModelPrs_AsyncEventDispatcher& operator= (const ModelPrs_AsyncEventDispatcher&) = delete;

    void Run (uint64_t theGeneration);

    tbb::concurrent_bounded_queue<ModelPrs_Event> myQueue;
    std::unique_ptr<std::thread>                  myWorker;
    ModelPrs_AsyncEventDispatcherListener&        myListener;
    mutable std::mutex                            myStartStopMutex;
    uint64_t                                      myGeneration;
};

} // namespace internal
} // namespace velto

#endif
