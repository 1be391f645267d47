// The event thread of a scene: order, the end marker, and Start/Stop called
// from two threads at once (which once made two workers or joined one twice).

#include <ModelPrs_AsyncEventDispatcher.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>
#include <vector>

using velto::internal::ModelPrs_AsyncEventDispatcher;
using velto::internal::ModelPrs_AsyncEventDispatcherListener;
using velto::internal::ModelPrs_Event;
using velto::internal::ModelPrs_EventImpl;

namespace {

// Stores the Kind and the delivering thread's id under one mutex before it may throw, so a test
// can still see an event whose handler failed. OnEvent runs on the dispatcher's worker, the reads
// on the test's thread.
class DispatchRecordingListener : public ModelPrs_AsyncEventDispatcherListener
{
public:
    void OnEvent (const ModelPrs_Event& theEvent) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        Kinds.push_back (theEvent.Kind);
        Threads.insert (std::this_thread::get_id());
        // Kind 99 is the trigger for a failing handler. The lock guard releases the mutex while
        // the exception unwinds, so the next event can still be recorded.
        if (theEvent.Kind == 99) {
            throw std::runtime_error ("listener failure");
        }
    }
    std::vector<int> TakeKinds()
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        std::vector<int> aKinds;
        // The swap empties Kinds, so each call returns only what arrived since the call before,
        // which is how a test can check two worker runs separately.
        aKinds.swap (Kinds);
        return aKinds;
    }
    std::vector<int>          Kinds;
    // Being a set, it holds one entry per distinct thread however many events that thread
    // delivers. The test reads it without the lock, so only after Stop.
    std::set<std::thread::id> Threads;
    std::mutex                myMutex;
};

} // namespace

TEST (ModelPrs_AsyncEventDispatcher, DeliversInOrderBeforeStopReturns)
{
    DispatchRecordingListener             aListener;
    ModelPrs_AsyncEventDispatcher aDispatcher (aListener);
    aDispatcher.Stop(); // without Start: nothing
    aDispatcher.Start();
    // A repeated Start must not add a second worker; the check for one thread id below would then
    // be at risk.
    aDispatcher.Start();
    std::vector<int> anExpected;
    for (int i = 1; i <= 1000; ++i) {
        // Kinds run from 1 to 7 (i = 6 gives 7, i = 7 gives 1), so neither the end marker 0 nor
        // the throwing 99 is sent by chance.
        aDispatcher.Dispatch (ModelPrs_Event (i % 7 + 1));
        anExpected.push_back (i % 7 + 1);
    }
    aDispatcher.Stop();
    aDispatcher.Stop();
    // Nothing waits before this check: it holds only because Stop returns after the queued events
    // are delivered.
    EXPECT_EQ (aListener.TakeKinds(), anExpected);
    EXPECT_EQ (aListener.Threads.size(), 1u);
    EXPECT_EQ (aListener.Threads.count (std::this_thread::get_id()), 0u);
    EXPECT_FALSE (aDispatcher.IsRunning());
}

TEST (ModelPrs_AsyncEventDispatcher, PayloadIsSharedAndReleased)
{
    DispatchRecordingListener                   aListener;
    std::shared_ptr<ModelPrs_EventImpl> aData = std::make_shared<ModelPrs_EventImpl>();
    {
        ModelPrs_AsyncEventDispatcher aDispatcher (aListener);
        aDispatcher.Start();
        aDispatcher.Dispatch (ModelPrs_Event (5, aData));
        aDispatcher.Stop();
        // The count is back to 1 only if neither the queue nor the worker still holds a copy of
        // the delivered event.
        EXPECT_EQ (aData.use_count(), 1);
        aDispatcher.Dispatch (ModelPrs_Event (6, aData)); // after Stop: stays queued
        EXPECT_EQ (aData.use_count(), 2);
    }
    // Destroying the dispatcher drops the event of kind 6 undelivered and gives up its reference.
    EXPECT_EQ (aData.use_count(), 1);
    EXPECT_EQ (aListener.TakeKinds(), std::vector<int> ({5}));
}

// A user's own empty event ends the worker; the Stop that follows must not
// leave its marker behind to end the next worker at once.
TEST (ModelPrs_AsyncEventDispatcher, UserEndEventThenRestart)
{
    DispatchRecordingListener             aListener;
    ModelPrs_AsyncEventDispatcher aDispatcher (aListener);
    aDispatcher.Start();
    aDispatcher.Dispatch (ModelPrs_Event (3));
    aDispatcher.Dispatch (ModelPrs_Event (0));
    aDispatcher.Dispatch (ModelPrs_Event (4)); // waits for the next worker
    aDispatcher.Stop();
    // Kind 4 was queued behind the 0, so the first worker ended before reaching it.
    EXPECT_EQ (aListener.TakeKinds(), std::vector<int> ({3}));
    aDispatcher.Start();
    aDispatcher.Dispatch (ModelPrs_Event (5));
    aDispatcher.Stop();
    EXPECT_EQ (aListener.TakeKinds(), std::vector<int> ({4, 5}));
}

TEST (ModelPrs_AsyncEventDispatcher, ListenerExceptionDoesNotEndTheWorker)
{
    DispatchRecordingListener             aListener;
    ModelPrs_AsyncEventDispatcher aDispatcher (aListener);
    aDispatcher.Start();
    // An exception that left a thread's function would call std::terminate, so it has to be caught
    // around the listener call for 7 to arrive.
    aDispatcher.Dispatch (ModelPrs_Event (99));
    aDispatcher.Dispatch (ModelPrs_Event (7));
    aDispatcher.Stop();
    EXPECT_EQ (aListener.TakeKinds(), std::vector<int> ({99, 7}));
}

TEST (ModelPrs_AsyncEventDispatcher, StartAndStopFromTwoThreads)
{
    DispatchRecordingListener             aListener;
    ModelPrs_AsyncEventDispatcher aDispatcher (aListener);
    std::atomic<int>              aReady (0);
    auto aChurn = [&] (int theSeed) {
        ++aReady;
        // Spins until both threads have arrived, so that their loops overlap.
        while (aReady < 2) {
        }
        for (int i = 0; i < 300; ++i) {
            // Seeds 0 and 1 give the threads opposite calls at the same i: at i = 0 the first
            // starts while the second stops.
            if ((i + theSeed) % 2 == 0) {
                aDispatcher.Start();
            } else {
                aDispatcher.Stop();
            }
            aDispatcher.Dispatch (ModelPrs_Event (1));
        }
    };
    std::thread aFirst (aChurn, 0), aSecond (aChurn, 1);
    aFirst.join();
    aSecond.join();
    // Events dispatched after the last Stop are still queued; this pair runs a worker once more to
    // drain them, giving 2 * 300 = 600.
    aDispatcher.Start();
    aDispatcher.Stop();
    // Every event reached the listener once a worker ran after it.
    EXPECT_EQ (aListener.TakeKinds().size(), 600u);
}
