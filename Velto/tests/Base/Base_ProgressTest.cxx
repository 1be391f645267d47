/*
 * Checks how scopes opened on a progress status move its value, how that value and a cancel reach
 * observers, and how two adapters tie the status to the kernel's progress indicator. A closing
 * scope hands its weight to its parent scope or, without one, to the status, which then notifies
 * its observers. Recorder stores what it hears and Checker gives a fixed cancel answer, so the
 * tests can compare callbacks with expected values. The tests share no state: each builds its own
 * status. An observer is registered before the scopes whose steps it should hear, and its records
 * are read once the threads that feed it have been joined.
 */
#include <Base_ProgressIndicatorAdapter.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressScopeImpl.hxx>
#include <Base_ProgressStatusAdapter.hxx>

#include <Message_ProgressScope.hxx>

#include <tbb/parallel_for.h>

#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace Base_ProgressTestTools {

// Callbacks arrive on whichever thread closes a scope, so both the value list and the completion
// data are written under myMutex. The tests read them without the lock, which holds only because
// the notifying threads have been joined by then.
class Recorder : public velto::Base_ProgressStatus::Observer
{
public:
    void ChangedValue (const velto::Base_ProgressStatus& theStatus) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myValues.push_back (theStatus.Value());
    }
    void Completed (const velto::Base_ProgressStatus& theStatus) override
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        ++myCompleted;
        myLastCompleted = theStatus.Value();
    }
    // Takes no lock: the counter is atomic because Cancel() may run on a thread of its own while
    // other threads are adding values.
    void Canceled (const velto::Base_ProgressStatus&) override { ++myCanceled; }

    std::mutex         myMutex;
    std::vector<float> myValues;
    int                myCompleted     = 0;
    // Starts outside the 0 to 100 range of a status, so "never completed" differs from "completed
    // at 0".
    float              myLastCompleted = -1.f;
    std::atomic<int>   myCanceled { 0 };
};

class Checker : public velto::Base_ProgressStatus::CancellationChecker
{
public:
    explicit Checker (bool theAnswer) : myAnswer (theAnswer) {}
    bool operator()() const override
    {
        ++myCalls;
        return myAnswer;
    }
    bool             myAnswer;
    // Mutable because the call operator is const; a plain int is enough as long as a single thread
    // asks the status.
    mutable int      myCalls = 0;
};

//! A kernel indicator that remembers its positions.
class KernelIndicator : public Message_ProgressIndicator
{
public:
    // GetPosition() is a fraction from 0 to 1, whereas a status counts from 0 to 100.
    void Show (const Message_ProgressScope&, const Standard_Boolean) override { myPositions.push_back (GetPosition()); }
    std::vector<double> myPositions;
};

} // namespace Base_ProgressTestTools

TEST (Base_ProgressTest, ScopesAndWeights)
{
    {
        // Without a weight, a scope claims the whole status, so opening and closing one takes it
        // from 0 to 100.
        velto::Base_ProgressStatus aStatus;
        EXPECT_EQ (aStatus.Value(), 0.f);
        { velto::Base_ProgressScope aScope (aStatus); }
        EXPECT_FLOAT_EQ (aStatus.Value(), 100.f);
    }
    {
        // Weights of top-level scopes are points of the status's 100: 30 and then 70 fill it.
        velto::Base_ProgressStatus aStatus;
        { velto::Base_ProgressScope aScope (aStatus, 30.f); }
        EXPECT_FLOAT_EQ (aStatus.Value(), 30.f);
        { velto::Base_ProgressScope aScope (aStatus, 70.f); }
        EXPECT_FLOAT_EQ (aStatus.Value(), 100.f);
    }
    {
        // A weight is cut to what the status has left. Of 150 only 100 fits, and the next scope
        // asks for 10 but gets 0.
        velto::Base_ProgressStatus aStatus;
        { velto::Base_ProgressScope aScope (aStatus, 150.f); }
        EXPECT_FLOAT_EQ (aStatus.Value(), 100.f);
        velto::Base_ProgressScope aLater (aStatus, 10.f);
        EXPECT_EQ (aLater.Impl()->Weight(), 0.f);
    }
}

TEST (Base_ProgressTest, NestedRangeMovesParent)
{
    velto::Base_ProgressStatus aStatus;
    Base_ProgressTestTools::Recorder aRecorder;
    // With both thresholds at zero, no step is held back from the recorder.
    aStatus.Register (aRecorder, 0.f, 0);
    {
        velto::Base_ProgressScope anOuter (aStatus, 50.f);
        // The range rescales steps inside the scope without changing its weight: one unit of 10 is
        // worth 50 / 10 = 5 points of the status.
        anOuter.SetRange (0.f, 10.f);
        for (int i = 0; i < 10; ++i) {
            // Only the status is passed here; the parent is found as the innermost scope still
            // open on this thread.
            velto::Base_ProgressScope aStep (aStatus, 1.f); // nests in anOuter on this thread
            EXPECT_EQ (aStep.Impl()->Parent(), &anOuter);
        }
        EXPECT_FLOAT_EQ (anOuter.Value(), 10.f);
        // While anOuter is open, the status may have received at most its weight of 50; the exact
        // value is checked once it has closed.
        EXPECT_LE (aStatus.Value(), 50.f);
    }
    EXPECT_FLOAT_EQ (aStatus.Value(), 50.f);
    // Observed values only grow and end at the closing value.
    ASSERT_FALSE (aRecorder.myValues.empty());
    for (size_t i = 1; i < aRecorder.myValues.size(); ++i) {
        EXPECT_GE (aRecorder.myValues[i], aRecorder.myValues[i - 1]);
    }
    EXPECT_FLOAT_EQ (aRecorder.myValues.back(), 50.f);
    aStatus.Unregister (aRecorder);
}

// Scopes nest per thread: the thread of the status's first scope as well as
// the threads that come later; a scope closed on another thread is no
// parent of later ones on its own.
TEST (Base_ProgressTest, ScopesNestPerThread)
{
    velto::Base_ProgressStatus                 aStatus;
    // Held by pointer so that it can stay open across the blocks below and finally be closed by
    // another thread.
    std::unique_ptr<velto::Base_ProgressScope> aFirst (new velto::Base_ProgressScope (aStatus, 10.f));
    for (int i = 0; i < 2; ++i) { // a second thread, then a third
        // Each thread is joined at once, so the threads run one after the other and the captured
        // status outlives them. aFirst is open all the while, yet it must not become a parent here
        // because it belongs to the main thread.
        std::thread ([&aStatus] {
            velto::Base_ProgressScope aScope (aStatus, 1.f);
            EXPECT_EQ (aScope.Impl()->Parent(), nullptr);
            velto::Base_ProgressScope aNested (aStatus, 1.f);
            EXPECT_EQ (aNested.Impl()->Parent(), &aScope);
        }).join();
    }
    {
        // Scopes that came and went on other threads must not have disturbed the main thread's own
        // nesting.
        velto::Base_ProgressScope aNested (aStatus, 1.f);
        EXPECT_EQ (aNested.Impl()->Parent(), aFirst.get());
    }
    std::thread ([&aFirst] { aFirst.reset(); }).join();
    // The join above orders the reset before this line. The main thread must no longer find the
    // closed scope, or this one would point to a destroyed parent.
    velto::Base_ProgressScope aLater (aStatus, 1.f);
    EXPECT_EQ (aLater.Impl()->Parent(), nullptr);
}

TEST (Base_ProgressTest, ObserverThresholdsAndThreads)
{
    velto::Base_ProgressStatus       aStatus;
    Base_ProgressTestTools::Recorder anEvery;
    std::unique_ptr<Base_ProgressTestTools::Recorder> aForeign;
    // By default an observer hears only steps made on the thread that constructed it, so this one
    // is built on a short-lived thread and will miss the main thread's steps.
    std::thread ([&aForeign]() { aForeign.reset (new Base_ProgressTestTools::Recorder()); }).join();
    aStatus.Register (anEvery, 0.f, 0);
    aStatus.Register (*aForeign, 0.f, 0);
    for (int i = 0; i < 5; ++i) {
        velto::Base_ProgressScope aScope (aStatus, 10.f);
    }
    EXPECT_EQ (anEvery.myValues.size(), 5u);
    EXPECT_TRUE (aForeign->myValues.empty()); // created on another thread
    // Lifts the thread restriction while the observer stays registered; the next scope is heard
    // without registering again.
    aForeign->SetAllNotifyingThreads();
    { velto::Base_ProgressScope aScope (aStatus, 10.f); }
    EXPECT_EQ (aForeign->myValues.size(), 1u);

    // Registered twice, unregistered once: both registrations go.
    Base_ProgressTestTools::Recorder aTwice;
    aStatus.Register (aTwice, 0.f, 0);
    aStatus.Register (aTwice, 0.f, 0);
    // The status stands at 60 here, so the scope of 10 below still moves it. The silence of aTwice
    // thus comes from the unregistering and not from a full status.
    aStatus.Unregister (aTwice);
    { velto::Base_ProgressScope aScope (aStatus, 10.f); }
    EXPECT_TRUE (aTwice.myValues.empty());
    aStatus.Unregister (*aForeign);
    aStatus.Unregister (anEvery);
}

// An observer hears of the first step at once and of later ones only past
// its value threshold and its time threshold, the steps of ten of a status
// closing ten scopes.
TEST (Base_ProgressTest, ObserverHearsStepsPastItsThresholds)
{
    // One row of the table: the two thresholds given to Register and the exact values that must be
    // heard.
    struct Case
    {
        const char*        myName;
        float              myValueThreshold;
        unsigned int       myTimeThreshold; //!< ms
        std::vector<float> myHeard;
    };
    // The distance is taken from the last value heard, not from the last step. With a threshold of
    // 25, 10 is heard, 20 and 30 are only 10 and 20 further on, and 40 is 30 further on and
    // passes; 70 and 100 follow likewise. A distance equal to the threshold passes, as the row
    // with 10 shows. Reaching 100 earns no exception: with 200, or with an hour between calls,
    // nothing follows the first step.
    const Case THE_CASES[] = {
        { "every step", 0.f, 0, { 10.f, 20.f, 30.f, 40.f, 50.f, 60.f, 70.f, 80.f, 90.f, 100.f } },
        { "every 25", 25.f, 0, { 10.f, 40.f, 70.f, 100.f } },
        { "exactly one step", 10.f, 0, { 10.f, 20.f, 30.f, 40.f, 50.f, 60.f, 70.f, 80.f, 90.f, 100.f } },
        { "past the end", 200.f, 0, { 10.f } },
        { "an hour apart", 0.f, 3600000, { 10.f } },
    };
    for (const Case& aCase : THE_CASES) {
        velto::Base_ProgressStatus       aStatus;
        Base_ProgressTestTools::Recorder aRecorder;
        aStatus.Register (aRecorder, aCase.myValueThreshold, aCase.myTimeThreshold);
        for (int i = 0; i < 10; ++i) {
            velto::Base_ProgressScope aScope (aStatus, 10.f);
        }
        // Stops the test on a length mismatch, because the loop below indexes both lists by the
        // same counter.
        ASSERT_EQ (aRecorder.myValues.size(), aCase.myHeard.size()) << aCase.myName;
        for (size_t i = 0; i < aCase.myHeard.size(); ++i) {
            EXPECT_FLOAT_EQ (aRecorder.myValues[i], aCase.myHeard[i]) << aCase.myName << ", step " << i;
        }
        aStatus.Unregister (aRecorder);
    }
}

// Many threads closing scopes of one range at once lose none of their
// shares, and the observer of the status hears values that only grow.
TEST (Base_ProgressTest, SharesOfManyThreadsAddUp)
{
    velto::Base_ProgressStatus       aStatus;
    Base_ProgressTestTools::Recorder aRecorder;
    // The recorder is built on the main thread but the steps come from eight others, which it
    // would otherwise not hear.
    aRecorder.SetAllNotifyingThreads();
    aStatus.Register (aRecorder, 0.f, 0);
    // Far below 2^24, so a float holds each whole count up to it exactly and the sum can later be
    // compared without tolerance.
    const int THE_COUNT = 20000;
    {
        velto::Base_ProgressScope aRoot (aStatus);
        aRoot.SetRange (0.f, static_cast<float> (THE_COUNT));
        std::atomic<int> aStarted (0);
        std::vector<std::thread> aThreads;
        for (int t = 0; t < 8; ++t) {
            aThreads.emplace_back ([&aRoot, &aStarted, t] {
                ++aStarted;
                // Holds the threads until all eight have started, so that they really close scopes
                // at the same time instead of one finishing before the next begins.
                while (aStarted.load() < 8) {
                    std::this_thread::yield();
                }
                // Thread t takes items t, t + 8, t + 16 and so on: 2500 each, with no item taken
                // twice.
                for (int i = t; i < THE_COUNT; i += 8) {
                    // The parent is named explicitly, since aRoot was opened on the main thread
                    // and would not be found from this one.
                    velto::Base_ProgressScope anItem (aRoot, 1.f);
                    // Closes before anItem and passes on half of it; anItem then adds the rest on
                    // closing, so an item is worth exactly 1 in aRoot, not 1.5.
                    velto::Base_ProgressScope aSub (anItem, 50.f);
                }
            });
        }
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        // Exact on purpose: a single update lost between threads would leave the sum short. It is
        // read after the joins but before aRoot closes, as closing would fill up any gap in the
        // status.
        EXPECT_EQ (aRoot.Value(), static_cast<float> (THE_COUNT));
    }
    ASSERT_FALSE (aRecorder.myValues.empty());
    for (size_t i = 1; i < aRecorder.myValues.size(); ++i) {
        EXPECT_GE (aRecorder.myValues[i], aRecorder.myValues[i - 1]) << i;
    }
    EXPECT_FLOAT_EQ (aStatus.Value(), 100.f);
    aStatus.Unregister (aRecorder);
}

TEST (Base_ProgressTest, CompletedWhenLastHandleGoes)
{
    // Declared outside the block because it is read after the status has gone.
    Base_ProgressTestTools::Recorder aRecorder;
    {
        velto::Base_ProgressStatus aStatus;
        aStatus.Register (aRecorder);
        // A copy is a second handle to the same status. Both go at the end of the block, and
        // completion must be reported once, not once per handle.
        velto::Base_ProgressStatus aCopy (aStatus);
        EXPECT_TRUE (aCopy == aStatus);
    }
    EXPECT_EQ (aRecorder.myCompleted, 1);
    // No scope was ever opened, yet the status completes at 100.
    EXPECT_FLOAT_EQ (aRecorder.myLastCompleted, 100.f);
}

TEST (Base_ProgressTest, ScopeOutlivesStatus)
{
    std::unique_ptr<velto::Base_ProgressScope> aScope;
    {
        velto::Base_ProgressStatus aStatus;
        aScope.reset (new velto::Base_ProgressScope (aStatus, 40.f));
        EXPECT_TRUE (aScope->Owner() == aStatus);
    }
    // A scope does not keep its status alive: with the last handle gone, asking for the owner
    // throws instead of returning a dead one.
    EXPECT_THROW (aScope->Owner(), std::bad_weak_ptr);
    aScope.reset(); // closes without a status to pass to
}

TEST (Base_ProgressTest, Cancellation)
{
    velto::Base_ProgressStatus       aStatus;
    Base_ProgressTestTools::Recorder aRecorder;
    aStatus.Register (aRecorder);
    EXPECT_FALSE (aStatus.WasCanceled());
    aStatus.Cancel();
    // Cancelling again changes nothing and must not notify a second time, hence the count of 1
    // below.
    aStatus.Cancel();
    EXPECT_TRUE (aStatus.WasCanceled());
    EXPECT_EQ (aRecorder.myCanceled.load(), 1);

    velto::Base_ProgressStatus       aChecked;
    Base_ProgressTestTools::Recorder aRecorder2;
    aChecked.Register (aRecorder2);
    Base_ProgressTestTools::Checker aNo (false), aYes (true);
    aChecked.SetCancellationChecker (aNo);
    EXPECT_FALSE (aChecked.WasCanceled());
    // A "no" is not remembered as a final answer; the checker was asked once because the status
    // was asked once.
    EXPECT_EQ (aNo.myCalls, 1);
    aChecked.SetCancellationChecker (aYes);
    EXPECT_TRUE (aChecked.WasCanceled());
    EXPECT_TRUE (aChecked.WasCanceled());
    EXPECT_EQ (aYes.myCalls, 1); // a cancelled status stays cancelled
    // The checker's "yes" counts as a real cancel: the observer is told although nobody called
    // Cancel() on this status.
    EXPECT_EQ (aRecorder2.myCanceled.load(), 1);
    aChecked.RemoveCancellationChecker();
    aChecked.Unregister (aRecorder2);
    aStatus.Unregister (aRecorder);
}

// Parallel work: each worker nests its scopes in an explicit parent, the
// status is cancelled from another thread, and the value ends at the total.
TEST (Base_ProgressTest, ConcurrentScopesAndCancel)
{
    velto::Base_ProgressStatus       aStatus;
    Base_ProgressTestTools::Recorder aRecorder;
    aRecorder.SetAllNotifyingThreads();
    aStatus.Register (aRecorder, 0.f, 0);
    std::atomic<int> aSeenCancel (0);
    {
        velto::Base_ProgressScope aRoot (aStatus);
        aRoot.SetRange (0.f, 1000.f);
        std::thread aCanceller ([&aStatus]() { aStatus.Cancel(); });
        tbb::parallel_for (0, 1000, [&] (int theIndex) {
            // On a loaded machine the canceller may not run before the loop
            // ends: the last item waits for it, so the loop sees the cancel.
            if (theIndex == 999) {
                // The wait is bounded to 10000 tries of 1 ms, so a cancel that never arrives fails
                // the checks below instead of hanging the test.
                for (int aTry = 0; aTry < 10000 && !aStatus.WasCanceled(); ++aTry) {
                    std::this_thread::sleep_for (std::chrono::milliseconds (1));
                }
            }
            velto::Base_ProgressScope anItem (aRoot, 1.f);
            {
                velto::Base_ProgressScope aSub (anItem, 50.f); // nested per worker thread
            }
            // The cancel is only counted. The loop runs on and its scopes keep closing, which is
            // why the status still reaches 100.
            if (aStatus.WasCanceled()) {
                ++aSeenCancel;
            }
        });
        // Needed before the block ends: destroying a std::thread that is still joinable terminates
        // the program.
        aCanceller.join();
    }
    EXPECT_FLOAT_EQ (aStatus.Value(), 100.f);
    EXPECT_TRUE (aStatus.WasCanceled());
    EXPECT_GT (aSeenCancel.load(), 0);
    EXPECT_EQ (aRecorder.myCanceled.load(), 1);
    aStatus.Unregister (aRecorder);
}

TEST (Base_ProgressTest, StatusAdapterFeedsTheStatus)
{
    velto::Base_ProgressStatus       aStatus;
    Base_ProgressTestTools::Recorder aRecorder;
    aStatus.Register (aRecorder, 0.f, 0);
    {
        velto::internal::Base_ProgressStatusAdapter anAdapter (aStatus);
        {
            // Kernel handles count references inside the object and normally delete it when the
            // count falls to zero. The adapter lives on the stack, so it must withstand that when
            // this handle goes.
            Handle (Message_ProgressIndicator) aHandle = &anAdapter;
            // Four steps, so each Next() is worth a quarter, or 25 points of the status. The
            // returned range is dropped at once, and its destruction is what reports the step.
            Message_ProgressScope aKernelScope (anAdapter.Start(), "work", 4);
            aKernelScope.Next();        // 0.25
            aKernelScope.Next();        // 0.5
            EXPECT_FALSE (anAdapter.UserBreak());
            EXPECT_TRUE (anAdapter.Show (false)); // no move: stays
        } // the last handle goes: the adapter survives
        // A lower bound only: two quarters were stepped, and the kernel scope completes its share
        // when it closes.
        EXPECT_GE (anAdapter.Scope().Value(), 0.5f);
        aStatus.Cancel();
        EXPECT_TRUE (anAdapter.UserBreak());
    }
    // Destroying the adapter closes its scope, which fills the status even after a cancel.
    EXPECT_FLOAT_EQ (aStatus.Value(), 100.f);
    // The first step always passes; later ones are subject to the 20 ms
    // propagation interval, and only the kernel's positions ever show.
    ASSERT_FALSE (aRecorder.myValues.empty());
    EXPECT_NEAR (aRecorder.myValues.front(), 25.f, 1e-3f);
    // Which of the later values are heard depends on timing, so each one is checked for being a
    // possible position and their number is left open.
    for (float aValue : aRecorder.myValues) {
        EXPECT_TRUE (std::abs (aValue - 25.f) < 1e-3f || std::abs (aValue - 50.f) < 1e-3f
                     || std::abs (aValue - 100.f) < 1e-3f) << aValue;
    }
    aStatus.Unregister (aRecorder);
}

TEST (Base_ProgressTest, IndicatorAdapterShowsTheStatus)
{
    Handle (Base_ProgressTestTools::KernelIndicator) anIndicator = new Base_ProgressTestTools::KernelIndicator();
    Message_ProgressScope aClient (anIndicator->Start(), "client", 100);
    // Puts the indicator at 0.4 before the adapter takes over the remaining 60 steps.
    aClient.Next (40);
    {
        velto::internal::Base_ProgressIndicatorAdapter anAdapter (aClient.Next (60));
        velto::Base_ProgressStatus aStatus;
        aStatus.Register (anAdapter, 0.f, 0);
        {
            // Half of the status is half of the adapter's range: 0.4 + 0.5 * 0.6 = 0.7.
            velto::Base_ProgressScope aHalf (aStatus, 50.f);
        }
        EXPECT_NEAR (anIndicator->GetPosition(), 0.7, 1e-6); // 40 + half of 60
        aStatus.Unregister (anAdapter);
    }
    const Handle (Message_ProgressIndicator) aNullHandle;
    // Without an indicator the adapter has nowhere to show progress, but it must still accept
    // being registered, notified and unregistered. No value is compared; getting through these
    // calls is the test.
    velto::internal::Base_ProgressIndicatorAdapter aNull (aNullHandle);
    velto::Base_ProgressStatus aStatus;
    aStatus.Register (aNull);
    { velto::Base_ProgressScope aScope (aStatus); }
    aStatus.Unregister (aNull);
}
