#ifndef _UZQuickOcc_View3dEventDispatcher_HeaderFile
#define _UZQuickOcc_View3dEventDispatcher_HeaderFile

#include <UZQuickOcc_Macro.hxx>

#include <UZQuickOcc_View3dEvent.hxx>

#include <tbb/concurrent_queue.h>

#include <atomic>
#include <functional>
#include <memory>
#include <thread>

namespace velto {
class UZQuickOcc_View3d;

namespace internal {

//! The dispatcher route of one 3D view: an unbounded queue and one worker
//! thread that hands each event, in order and one at a time, to the view's
//! receiver (the item's action signal, connected to the renderer).
class UZQUICK_EXPORT UZQuickOcc_View3dEventDispatcher
{
public:
    typedef std::function<void (const UZQuickOcc_View3dEvent&)> Receiver;

    //! Events go to the owner's action signal.
    explicit UZQuickOcc_View3dEventDispatcher (UZQuickOcc_View3d* theOwner);

    //! Events go to a receiver of the caller's (a view without an item).
    explicit UZQuickOcc_View3dEventDispatcher (const Receiver& theReceiver);

    ~UZQuickOcc_View3dEventDispatcher();

    UZQuickOcc_View3dEventDispatcher (const UZQuickOcc_View3dEventDispatcher&) = delete;
    UZQuickOcc_View3dEventDispatcher& operator= (const UZQuickOcc_View3dEventDispatcher&) = delete;

    //! Starts the worker unless one runs.
    void Start();

    //! Ends the worker after the event in hand; waiting events stay queued.
    void Stop();

    //! Queues a copy of the event; never blocks. Any thread.
    void Dispatch (const UZQuickOcc_View3dEvent& theEvent);

    bool IsRunning() const { return myWorker != nullptr; }

private:
    void Run();
    void Deliver (const UZQuickOcc_View3dEvent& theEvent);

private:
    tbb::concurrent_bounded_queue<UZQuickOcc_View3dEvent> myQueue;
    std::unique_ptr<std::thread>                          myWorker;
    UZQuickOcc_View3d*                                    myOwner;
    Receiver                                              myReceiver;
    std::atomic<bool>                                     myStop;
    //! End markers of earlier stops still in the queue: the worker of a
    //! later start passes over that many before an end marker ends it.
    std::atomic<int>                                      myStaleMarkers;
    std::atomic<int>                                      myConsumedMarkers;
};

} // namespace internal
} // namespace velto

#endif
