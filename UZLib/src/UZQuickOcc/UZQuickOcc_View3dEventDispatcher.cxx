/*
 * Runs one worker thread that pops events from a blocking queue and passes them to the owner's
 * signal or to a receiver function. Stop wakes and joins the worker by setting a flag and queuing
 * a None event, and counters track whether that marker was used up. Start and Stop change myWorker
 * without a lock, so callers must not run them at the same time.
 */
#include <UZQuickOcc_View3dEventDispatcher.hxx>

#include <UZQuickOcc_View3d.hxx>

#include <Base_Logger.hxx>

#include <Standard_Failure.hxx>

#include <exception>

namespace velto {
namespace internal {

UZQuickOcc_View3dEventDispatcher::UZQuickOcc_View3dEventDispatcher (UZQuickOcc_View3d* theOwner)
    : myOwner (theOwner), myStop (false), myStaleMarkers (0), myConsumedMarkers (0)
{
}

UZQuickOcc_View3dEventDispatcher::UZQuickOcc_View3dEventDispatcher (const Receiver& theReceiver)
    : myOwner (nullptr), myReceiver (theReceiver), myStop (false), myStaleMarkers (0), myConsumedMarkers (0)
{
}

UZQuickOcc_View3dEventDispatcher::~UZQuickOcc_View3dEventDispatcher()
{
    Stop();
}

void UZQuickOcc_View3dEventDispatcher::Start()
{
    // Cleared before the thread exists; otherwise a restarted worker would leave after its first
    // event.
    myStop = false;
    if (!myWorker) {
        myWorker.reset (new std::thread ([this] { Run(); }));
    }
}

void UZQuickOcc_View3dEventDispatcher::Stop()
{
    if (!myWorker) {
        return;
    }
    myStop = true;
    // Read before the push, since the worker may take the marker at once and the comparison below
    // would then miss it.
    const int aConsumed = myConsumedMarkers;
    myQueue.push (UZQuickOcc_View3dEvent());
    // Waits for the event in hand, so Stop must not be called from the receiver on the worker
    // thread: a thread cannot join itself.
    myWorker->join();
    myWorker.reset();
    if (myConsumedMarkers == aConsumed) {
        ++myStaleMarkers; // the worker left through the flag: our marker stays queued
    }
}

void UZQuickOcc_View3dEventDispatcher::Dispatch (const UZQuickOcc_View3dEvent& theEvent)
{
    myQueue.push (theEvent);
}

void UZQuickOcc_View3dEventDispatcher::Deliver (const UZQuickOcc_View3dEvent& theEvent)
{
    // A kernel failure inside one event must not take the program down with
    // the worker: the event is logged and the next one goes on.
    try {
        if (myOwner) {
            Q_EMIT myOwner->action (theEvent);
        } else if (myReceiver) {
            // With neither an owner nor a callable receiver, the event is dropped silently.
            myReceiver (theEvent);
        }
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("UZQuickOcc_View3dEventDispatcher: event " << UZQuickOcc_View3dEvent::TypeName (theEvent.myType)
                         << " failed [" << aFailure.GetMessageString() << "]");
    } catch (const std::exception& anError) {
        VELTO_LOG_ERROR ("UZQuickOcc_View3dEventDispatcher: event " << UZQuickOcc_View3dEvent::TypeName (theEvent.myType)
                         << " failed [" << anError.what() << "]");
    } catch (...) {
        VELTO_LOG_ERROR ("UZQuickOcc_View3dEventDispatcher: event " << UZQuickOcc_View3dEvent::TypeName (theEvent.myType)
                         << " failed");
    }
}

void UZQuickOcc_View3dEventDispatcher::Run()
{
    for (;;) {
        bool isEnd = false;
        {
            UZQuickOcc_View3dEvent anEvent;
            myQueue.pop (anEvent);
            if (anEvent.myType != UZQuickOcc_View3dEvent::Type::None) {
                Deliver (anEvent);
            } else if (myStaleMarkers > 0) {
                --myStaleMarkers;
            } else {
                isEnd = true;
            }
        } // the payload is released here, before the next pop
        if (isEnd) {
            ++myConsumedMarkers;
            return;
        }
        // Checked after each event, so a stop does not wait for the backlog to drain.
        if (myStop) {
            return;
        }
    }
}

} // namespace internal
} // namespace velto
