/*
 * Runs the event dispatcher with real threads and checks order of delivery, stopping and
 * restarting, and survival of exceptions. Traced payloads travel inside events from Dispatch to
 * the receiver and report their destruction to a shared tracer, which shows who released them.
 * Since delivery happens on another thread, the tests poll a condition with a time limit and guard
 * shared records with mutexes or atomics. The later tests call a view item and look at where the
 * resulting event lands: in the implementation's myEvents, or in the item's action signal.
 */
#include <UZQuickOcc_View3d.hxx>
#include <UZQuickOcc_View3dEventDispatcher.hxx>
#include <UZQuickOcc_View3dImpl.hxx>

#include <Graphic3d_NameOfMaterial.hxx>
#include <Standard_Failure.hxx>

#include <QCursor>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

namespace {

using velto::internal::UZQuickOcc_Event;
using velto::internal::UZQuickOcc_View3dEvent;
using velto::internal::UZQuickOcc_View3dEventDispatcher;
typedef UZQuickOcc_View3dEvent::Type UZType;

// A payload that reports where and how often it died.
struct UZQuickOccTracer
{
    // Producers and the worker can release payloads at the same moment, so both maps are used
    // under this lock.
    std::mutex                               myMutex;
    // Keyed by producer * 100000 + sequence: event 17 of producer 2 is 200017. The keys stay
    // distinct while a producer makes fewer than 100000 events.
    std::map<int, int>                       myDeaths;
    std::map<int, std::thread::id>           myThreads;
    void Died (int theId)
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        ++myDeaths[theId];
        myThreads[theId] = std::this_thread::get_id();
    }
};

class UZQuickOccTracedEvent : public UZQuickOcc_Event
{
public:
    UZQuickOccTracedEvent (UZQuickOccTracer& theTracer, int theProducer, int theSeq)
        : myTracer (theTracer), myProducer (theProducer), mySeq (theSeq)
    {
    }
    // Runs on the thread that drops the last shared pointer, so the thread recorded is that of the
    // last owner.
    ~UZQuickOccTracedEvent() override { myTracer.Died (myProducer * 100000 + mySeq); }
    // The tracer has to outlive the payloads. The tests declare it before the dispatcher, so
    // events still queued when the dispatcher is destroyed can report their end.
    UZQuickOccTracer& myTracer;
    const int         myProducer;
    const int         mySeq;
};

// Wraps the payload in a shared pointer, so copies of the event refer to one payload and its death
// is counted once.
UZQuickOcc_View3dEvent UZQuickOccTraced (UZQuickOccTracer& theTracer, int theProducer, int theSeq)
{
    return UZQuickOcc_View3dEvent (UZType::Notify, std::make_shared<UZQuickOccTracedEvent> (theTracer, theProducer, theSeq));
}

// Checks the condition on the calling thread every millisecond for up to 30 seconds. A lost event
// thus fails a test instead of hanging it, and a condition that already holds returns without
// sleeping. The condition must take its own lock when it reads data that is not atomic.
bool UZQuickOccWaitFor (const std::function<bool()>& theDone)
{
    const auto anEnd = std::chrono::steady_clock::now() + std::chrono::seconds (30);
    while (!theDone()) {
        if (std::chrono::steady_clock::now() > anEnd) {
            return false;
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (1));
    }
    return true;
}

} // namespace

TEST (UZQuickOcc_View3dEventDispatcherTest, FourProducersAreCarriedOutInOrderOneAtATime)
{
    constexpr int THE_PRODUCERS = 4;
    // Four times 2500 makes 10000 events, and the sequence stays well below the 100000 on which
    // the tracer's keys depend.
    constexpr int THE_PER       = 2500;
    UZQuickOccTracer      aTracer;
    std::mutex            aRendererLock;
    std::atomic<int>      anInFlight (0);
    std::atomic<int>      anOverlaps (0);
    std::atomic<int>      aCount (0);
    // Starting at -1 makes sequence 0 the expected successor for a producer's first event.
    std::vector<int>      aLast (THE_PRODUCERS, -1);
    std::atomic<int>      anOutOfOrder (0);
    std::thread::id       aWorker;
    // Neither atomic nor separately locked: the receiver fills it under aRendererLock, and the
    // test reads it only after Stop.
    std::set<std::thread::id> aWorkers;

    UZQuickOcc_View3dEventDispatcher aDispatcher ([&] (const UZQuickOcc_View3dEvent& theEvent) {
        // The renderer's side: its lock held while it carries the event out.
        std::lock_guard<std::mutex> aLock (aRendererLock);
        if (++anInFlight != 1) {
            ++anOverlaps;
        }
        const auto* aPayload = dynamic_cast<const UZQuickOccTracedEvent*> (theEvent.myEvent.get());
        // A failed assertion leaves just this call of the lambda. The count then falls short and
        // the wait below runs into its limit.
        ASSERT_NE (aPayload, nullptr);
        // Order is required within one producer only; events of different producers may interleave
        // freely. After sequence 6 of producer 1, its next event has to be 7, whatever came in
        // between.
        if (aPayload->mySeq != aLast[static_cast<size_t> (aPayload->myProducer)] + 1) {
            ++anOutOfOrder;
        }
        aLast[static_cast<size_t> (aPayload->myProducer)] = aPayload->mySeq;
        aWorkers.insert (std::this_thread::get_id());
        --anInFlight;
        // Raised last, so a waiter that sees the full count also knows that the bookkeeping above
        // is finished.
        ++aCount;
    });
    // Started before the producers, so queueing and delivery overlap in time.
    aDispatcher.Start();
    std::vector<std::thread> aProducers;
    // Sized up front: each thread writes its own element without moving the others, and the values
    // are read after the joins.
    std::vector<std::thread::id> aProducerIds (THE_PRODUCERS);
    for (int p = 0; p < THE_PRODUCERS; ++p) {
        // The index is captured by value because the loop goes on changing p while the threads
        // run. The rest is captured by reference and outlives the joins.
        aProducers.emplace_back ([&, p] {
            aProducerIds[static_cast<size_t> (p)] = std::this_thread::get_id();
            for (int i = 0; i < THE_PER; ++i) {
                aDispatcher.Dispatch (UZQuickOccTraced (aTracer, p, i));
            }
        });
    }
    for (std::thread& aProducer : aProducers) {
        aProducer.join();
    }
    // The wait has to come before Stop, because Stop leaves queued events undelivered.
    ASSERT_TRUE (UZQuickOccWaitFor ([&] { return aCount == THE_PRODUCERS * THE_PER; }));
    // Once the worker has ended it holds no event any more, which the death count below relies on.
    aDispatcher.Stop();

    EXPECT_EQ (anOverlaps, 0);
    EXPECT_EQ (anOutOfOrder, 0);
    EXPECT_EQ (aWorkers.size(), 1u);
    // Every payload died exactly once, on whichever of its two owners let go
    // last: the worker, or the producer whose temporary outlived the delivery.
    std::lock_guard<std::mutex> aLock (aTracer.myMutex);
    EXPECT_EQ (aTracer.myDeaths.size(), static_cast<size_t> (THE_PRODUCERS * THE_PER));
    for (const auto& aDeath : aTracer.myDeaths) {
        EXPECT_EQ (aDeath.second, 1) << aDeath.first;
        const std::thread::id aThread = aTracer.myThreads[aDeath.first];
        // Dividing by 100000 recovers the producer from the key: 200017 gives 2.
        EXPECT_TRUE (aWorkers.count (aThread) == 1 || aThread == aProducerIds[static_cast<size_t> (aDeath.first / 100000)])
            << aDeath.first;
    }
}

TEST (UZQuickOcc_View3dEventDispatcherTest, StartStopAndLeftoverMarkers)
{
    UZQuickOccTracer aTracer;
    std::vector<int> aSeen;
    std::mutex       aMutex;
    auto aReceiver = [&] (const UZQuickOcc_View3dEvent& theEvent) {
        std::lock_guard<std::mutex> aLock (aMutex);
        // The static cast holds because this test dispatches traced events only.
        aSeen.push_back (static_cast<const UZQuickOccTracedEvent*> (theEvent.myEvent.get())->mySeq);
    };
    // Declared after the tracer, the vector and the mutex, so it is destroyed first, while
    // everything its receiver refers to still exists.
    UZQuickOcc_View3dEventDispatcher aDispatcher (aReceiver);
    aDispatcher.Stop(); // idle: nothing happens

    // Events made before the start wait, then go in order.
    for (int i = 0; i < 5; ++i) {
        aDispatcher.Dispatch (UZQuickOccTraced (aTracer, 0, i));
    }
    aDispatcher.Start();
    aDispatcher.Start(); // a running worker stays the only one
    ASSERT_TRUE (UZQuickOccWaitFor ([&] { std::lock_guard<std::mutex> aLock (aMutex); return aSeen.size() == 5; }));

    // Several stop/start rounds: a marker left by a stop never ends a later worker.
    for (int aRound = 0; aRound < 3; ++aRound) {
        aDispatcher.Stop();
        aDispatcher.Start();
        // A Stop in the next round may come before this event is carried out. It then stays queued
        // for the following worker, so sequences 5, 6 and 7 still arrive, in order, for a total of
        // 8.
        aDispatcher.Dispatch (UZQuickOccTraced (aTracer, 0, 5 + aRound));
    }
    ASSERT_TRUE (UZQuickOccWaitFor ([&] { std::lock_guard<std::mutex> aLock (aMutex); return aSeen.size() == 8; }));
    EXPECT_EQ (aSeen, (std::vector<int> {0, 1, 2, 3, 4, 5, 6, 7}));
    // Leaves a running worker for the destructor to end.
    EXPECT_TRUE (aDispatcher.IsRunning());
}

TEST (UZQuickOcc_View3dEventDispatcherTest, StopWaitsForTheEventInHandAndKeepsTheRest)
{
    UZQuickOccTracer  aTracer;
    std::atomic<bool> anInside (false), aRelease (false);
    std::atomic<int>  aCount (0);
    {
        // Holds the worker inside its first event until aRelease is set, so the test decides when
        // that event finishes.
        UZQuickOcc_View3dEventDispatcher aDispatcher ([&] (const UZQuickOcc_View3dEvent&) {
            anInside = true;
            while (!aRelease) {
                std::this_thread::sleep_for (std::chrono::milliseconds (1));
            }
            ++aCount;
        });
        for (int i = 0; i < 10; ++i) {
            aDispatcher.Dispatch (UZQuickOccTraced (aTracer, 0, i));
        }
        aDispatcher.Start();
        // Makes sure that Stop meets an event in hand and not a worker that has yet to begin.
        ASSERT_TRUE (UZQuickOccWaitFor ([&] { return anInside.load(); }));
        // Stop blocks until the event in hand is done, and this thread is the one that releases
        // it. Calling Stop directly here would wait forever.
        std::thread aStopper ([&] { aDispatcher.Stop(); });
        // Gives the stopper time to make its request. If the release came first, the worker could
        // take the next event and the count would pass 1.
        std::this_thread::sleep_for (std::chrono::milliseconds (20));
        aRelease = true;
        aStopper.join();
        EXPECT_EQ (aCount, 1);
        EXPECT_FALSE (aDispatcher.IsRunning());
    } // destroyed with nine events queued: released, never carried out
    EXPECT_EQ (aCount, 1);
    std::lock_guard<std::mutex> aLock (aTracer.myMutex);
    // One payload was carried out and nine were released from the queue, which makes ten.
    EXPECT_EQ (aTracer.myDeaths.size(), 10u);
}

TEST (UZQuickOcc_View3dEventDispatcherTest, KernelFailureInOneEventIsLoggedAndTheNextGoesOn)
{
    std::atomic<int> aCount (0);
    UZQuickOcc_View3dEventDispatcher aDispatcher ([&] (const UZQuickOcc_View3dEvent& theEvent) {
        // Counted before the throws, so events that fail are included in the three.
        ++aCount;
        if (theEvent.myType == UZType::Display) {
            // An OCCT failure here and a standard exception below stand for two families of
            // errors. An exception that escapes a thread's function ends the whole process.
            throw Standard_Failure ("broken shape");
        }
        if (theEvent.myType == UZType::Erase) {
            throw std::runtime_error ("broken list");
        }
    });
    aDispatcher.Start();
    aDispatcher.Dispatch (UZQuickOcc_View3dEvent (UZType::Display));
    aDispatcher.Dispatch (UZQuickOcc_View3dEvent (UZType::Erase));
    // Its arrival shows that the same dispatcher went on after both failures.
    aDispatcher.Dispatch (UZQuickOcc_View3dEvent (UZType::UnSelectAll));
    EXPECT_TRUE (UZQuickOccWaitFor ([&] { return aCount == 3; }));
    EXPECT_TRUE (aDispatcher.IsRunning());
}

TEST (UZQuickOcc_View3dEventDispatcherTest, ItemRoutesEachKindAndItsPayload)
{
    using namespace velto::internal;
    velto::UZQuickOcc_View3d anItem;
    std::vector<UZQuickOcc_View3dEvent> aDispatched;
    std::mutex aMutex;
    // The direct connection runs the lambda on the emitting thread, hence the mutex. A queued one
    // would need this thread's event loop, which does not run while the test polls, so the waits
    // would time out.
    QObject::connect (&anItem, &velto::UZQuickOcc_View3d::action, &anItem,
                      [&] (UZQuickOcc_View3dEvent theEvent) {
                          std::lock_guard<std::mutex> aLock (aMutex);
                          aDispatched.push_back (theEvent);
                      },
                      Qt::DirectConnection);
    const std::shared_ptr<UZQuickOcc_View3dImpl>& anImpl = anItem.Impl();
    const velto::ModelPrs_View3dObject anObject;
    velto::UZQuickOcc_View3d::ObjectList aList (2, anObject);

    struct Case
    {
        std::function<void()> myCall;
        UZType                myType;
        // True when the event has to land in the implementation's myEvents, false when it has to
        // come out through the action signal.
        bool                  myFrame;
    };
    // The order of the rows matters, as a later check addresses a dispatched event by index.
    // fitAll and Update appear twice because their flag picks the route. The view cube and
    // projection rows pass values other than the initial ones, since an unchanged setting queues
    // nothing.
    const std::vector<Case> aCases = {
        {[&] { anItem.Display (aList, 1, 0); }, UZType::Display, false},
        {[&] { anItem.Erase (anObject); }, UZType::Erase, false},
        {[&] { anItem.Remove (aList); }, UZType::Remove, false},
        {[&] { anItem.EraseAll(); }, UZType::EraseAll, false},
        {[&] { anItem.RemoveAll(); }, UZType::RemoveAll, false},
        {[&] { anItem.Select (aList, true); }, UZType::Select, false},
        {[&] { anItem.UnSelect (anObject, {}); }, UZType::UnSelect, false},
        {[&] { anItem.UnSelectAll(); }, UZType::UnSelectAll, false},
        {[&] { anItem.AddFilter (velto::ModelPrs_SFT_PlanarFace); }, UZType::AddFilter, false},
        {[&] { anItem.RemoveFilters(); }, UZType::RemoveFilters, false},
        {[&] { anItem.fitAll(); }, UZType::OnAction, true},
        {[&] { anItem.fitAll (false); }, UZType::OnAction, false},
        {[&] { anItem.setViewOrientation (velto::UZQuickOcc_View3d::TOP); }, UZType::OnAction, true},
        {[&] { anItem.rotateToAngle (2, 0.5); }, UZType::RotateToAngle, true},
        {[&] { anItem.fitBox (velto::ModelData_Box()); }, UZType::FitBox, true},
        {[&] { anItem.setShowGridPlane (true); }, UZType::ShowGridPlane, true},
        {[&] { anItem.setShowViewCube (false); }, UZType::ShowViewCube, true},
        {[&] { anItem.setShowGlobalTrihedron (true); }, UZType::ShowGlobalTrihedron, true},
        {[&] { anItem.ChangeCameraView (QVector3D (1, 0, 0), QVector3D(), QVector3D (0, 0, 1)); }, UZType::ChangeCamera, true},
        {[&] { anItem.addClipPlane (0, 0, 0, 0, 0, 2); }, UZType::AddClipPlane, false},
        {[&] { anItem.changeClipPlane (1, 0, 0, 0, 0, 0, 1); }, UZType::ChangeClipPlane, false},
        {[&] { anItem.showClipPlane (1); }, UZType::ShowClipPlane, false},
        {[&] { anItem.hideClipPlane (1); }, UZType::HideClipPlane, false},
        {[&] { anItem.removeClipPlane (1); }, UZType::RemoveClipPlane, false},
        {[&] { anImpl->AddNotifyEvent (nullptr, true); }, UZType::Notify, false},
        {[&] { anItem.Update (true); }, UZType::Update, true},
        {[&] { anItem.Update (false); }, UZType::Update, false},
        {[&] { anItem.setBackground (1, Qt::red, Qt::blue); }, UZType::ChangeBackground, true},
        {[&] { anItem.changeLight (1, true, 1, Qt::white, false, 4); }, UZType::ChangeLight, true},
        {[&] { anItem.changeMaterial (Qt::red, Qt::green, Qt::blue, Qt::black, 0.5); }, UZType::ChangeMaterial, true},
        {[&] { anItem.changeThickness (2.); }, UZType::ChangeThickness, true},
        {[&] { anItem.changeViewCube (Qt::red, Qt::green, Qt::blue, Qt::black, Qt::white); }, UZType::ChangeViewCube, true},
        {[&] { anItem.setProjectionType (velto::UZQuickOcc_View3d::Perspective); }, UZType::ChangeProjectionType, true},
        {[&] { anItem.SetGlobalSelectionMode (4, true); }, UZType::ChangeGlobalSelectionMode, false},
        {[&] { anItem.AttachManipulator (aList, 3); }, UZType::AttachManipulator, false},
        {[&] { anItem.DetachManipulator(); }, UZType::DetachManipulator, false},
        {[&] { anItem.changeManipulatorStyle (Qt::red, Qt::green, Qt::blue, Qt::black, Qt::white); }, UZType::ChangeManipulatorStyle, false},
        {[&] { anItem.ChangeGhostHideStyle (velto::ModelData_Material(), 1); }, UZType::ChangeGhostStyle, true},
        {[&] { anItem.ChangeGhostHideModeEnabled (true); }, UZType::ChangeGhostModeEnabled, true},
    };
    // Without a running worker the dispatched rows would stay queued and the first wait would
    // fail.
    anImpl->StartDipatcher();
    size_t anExpectedDispatched = 0;
    for (const Case& aCase : aCases) {
        // Emptied before each call, so a size of 1 can only come from this row.
        anImpl->myEvents.clear();
        aCase.myCall();
        if (aCase.myFrame) {
            ASSERT_EQ (anImpl->myEvents.size(), 1u) << static_cast<int> (aCase.myType);
            EXPECT_EQ (anImpl->myEvents.front().myType, aCase.myType);
        } else {
            ++anExpectedDispatched;
            // An event of the dispatched kind must not appear in the other queue as well.
            ASSERT_TRUE (anImpl->myEvents.empty()) << static_cast<int> (aCase.myType);
            // Waiting for this row's event before the next call ties back() to this row.
            ASSERT_TRUE (UZQuickOccWaitFor ([&] { std::lock_guard<std::mutex> aLock (aMutex); return aDispatched.size() == anExpectedDispatched; }))
                << static_cast<int> (aCase.myType);
            EXPECT_EQ (aDispatched.back().myType, aCase.myType);
        }
    }
    // Payloads carry what the call said.
    std::lock_guard<std::mutex> aLock (aMutex);
    const auto* aDisplay = aDispatched.front().As<DisplayEvent>();
    ASSERT_NE (aDisplay, nullptr);
    EXPECT_EQ (aDisplay->myObjects.size(), 2u);
    EXPECT_EQ (aDisplay->myDisplayMode, 1);
    // The rows from Display to RemoveFilters fill indices 0 to 9 and fitAll (false) is 10, so
    // addClipPlane is 11. Another dispatched row placed before it would shift this index.
    const auto* aClip = aDispatched[11].As<ClipPlaneEvent>();
    ASSERT_NE (aClip, nullptr);
    EXPECT_NEAR (aClip->myPlane.Axis().Direction().Z(), 1., 1e-12); // the normal is made unit
    EXPECT_EQ (anItem.GetGlobalSelectionMode(), 4);
    // Ends the worker before aMutex and aDispatched, declared after the item, are destroyed; the
    // direct slot uses both.
    anImpl->StopDipatcher();
}

TEST (UZQuickOcc_View3dEventDispatcherTest, SettingsQueueOnlyRealChangesAndClipIndicesCount)
{
    velto::UZQuickOcc_View3d anItem;
    const auto& anImpl = anItem.Impl();
    anItem.setShowViewCube (true); // the initial value: nothing
    anItem.setProjectionType (velto::UZQuickOcc_View3d::Isometric);
    EXPECT_TRUE (anImpl->myEvents.empty());
    anItem.SetGlobalSelectionMode (0, false); // always queues, on the dispatcher

    const int aFirst  = anItem.addClipPlane (0, 0, 0, 0, 0, 1);
    // A temporary second item draws the next number, so an index identifies a plane across items.
    const int aSecond = velto::UZQuickOcc_View3d().addClipPlane (0, 0, 0, 1, 0, 0);
    EXPECT_GT (aFirst, 0);
    EXPECT_EQ (aSecond, aFirst + 1); // one counter for the process
    // Valid indices are above 0, which leaves 0 free to report the refusal.
    EXPECT_EQ (anItem.addClipPlane (0, 0, 0, 0, 0, 0), 0); // no normal, no plane

    QObject aResult;
    anItem.changeMaterial (static_cast<int> (Graphic3d_NOM_GOLD), &aResult);
    // Filled before the event is queued, so QML reads them at once.
    EXPECT_TRUE (aResult.property ("diffuseColor").value<QColor>().isValid());
    // A property that was never set reads as an invalid variant, which converts to 0 and would
    // fail here.
    EXPECT_GT (aResult.property ("shininess").toDouble(), 0.);
    EXPECT_EQ (anImpl->myEvents.back().myType, UZType::ChangeMaterial);
}

TEST (UZQuickOcc_View3dEventDispatcherTest, CursorIndicesOutsideTheTableAreRefused)
{
    velto::UZQuickOcc_View3d anItem;
    // Calls by name as QML does; the result is false if no method matches the name and argument
    // type.
    ASSERT_TRUE (QMetaObject::invokeMethod (&anItem, "SetCursor", Q_ARG (uint, 3u)));
    EXPECT_EQ (anItem.cursor().shape(), Qt::ClosedHandCursor);
    // A negative index from QML and one past the table change nothing.
    ASSERT_TRUE (QMetaObject::invokeMethod (&anItem, "SetCursor", Q_ARG (uint, static_cast<uint> (-1))));
    // The cast above turned -1 into the largest uint, 4294967295, so one upper bound can refuse
    // both values.
    ASSERT_TRUE (QMetaObject::invokeMethod (&anItem, "SetCursor", Q_ARG (uint, 7u)));
    // A refused index keeps the closed hand from index 3 and does not fall back to a default
    // shape.
    EXPECT_EQ (anItem.cursor().shape(), Qt::ClosedHandCursor);
    ASSERT_TRUE (QMetaObject::invokeMethod (&anItem, "SetCursor", Q_ARG (uint, 5u)));
    EXPECT_EQ (anItem.cursor().shape(), Qt::BitmapCursor); // the rotate picture
}
