// Applying representation visitors over models, sequentially and in
// parallel, and the background-loading representation accessor.

#include <Base_ProgressStatus.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_RepresentationAccessor.hxx>
#include <ModelData_RepresentationAccessorImpl.hxx>
#include <ModelData_RepresentationAccessorVisitor.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>

#include <BRepPrimAPI_MakeBox.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace ModelData_ApplierTest {

using velto::Base_UTF16String;
using velto::ModelData_Assembly;
using velto::ModelData_BaseObject;
using velto::ModelData_BRepRepresentation;
using velto::ModelData_Model;
using velto::ModelData_Part;
using velto::internal::ModelData_RepresentationVisitorApplier;
using velto::internal::ModelData_SceneGraphElementAnyFilter;

// Checks how a visitor is applied to the B-reps of a model, and how an accessor loads them in the
// background. The test models hold parts whose representations stay pending until a counting
// provider feeds them, so a test can compare the number of feeds with the number of visits a
// recorder saw. One group of tests passes model, filter, visitor, selector and status to Apply,
// mostly both sequentially and in parallel; the other creates an accessor and visits from the
// foreground, with or without a Spawn before. Feeds and visits may come from several threads, so
// what they share is atomic or under a mutex.
class SlowBox : public ModelData_BRepRepresentation::Provider
{
public:
    explicit SlowBox (int theDelayMs = 0) : myDelayMs (theDelayMs) {}
    void Feed (ModelData_BRepRepresentation& theRep) const override
    {
        if (myDelayMs > 0) {
            std::this_thread::sleep_for (std::chrono::milliseconds (myDelayMs));
        }
        theRep.Add (BRepPrimAPI_MakeBox (1., 1., 1.).Solid());
        // Counted after the box is added, so a run that shows in the total has delivered its
        // shape.
        ++myRuns;
    }
    int                      myDelayMs;
    // One provider serves a whole LazyModel and may be fed for several parts at once, hence
    // atomic; mutable because Feed is const.
    mutable std::atomic<int> myRuns {0};
};

//! A model of n parts, each with a pending B-rep; one part used three times.
struct LazyModel
{
    // The parts share one provider, so its myRuns is the total over the model: 20 parts fed once
    // give 20.
    explicit LazyModel (int theNbParts, int theDelayMs = 0) : myProvider (std::make_shared<SlowBox> (theDelayMs))
    {
        ModelData_Assembly aRoot ("root");
        for (int i = 0; i < theNbParts; ++i) {
            // The inner parentheses force an expression; a type name there would otherwise turn
            // the line into a function declaration.
            ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
            aRep.AddProvider (myProvider);
            ModelData_Part aPart (aRep, Base_UTF16String ("p"));
            aRoot.AddInstance (aPart, Base_UTF16String());
            // Part 0 gets two more instances, so 20 parts make 22 instances. A traversal that went
            // by instance instead of by part would record 22 visits.
            if (i == 0) {
                aRoot.AddInstance (aPart, Base_UTF16String());
                aRoot.AddInstance (aPart, Base_UTF16String());
            }
            // Kept in creation order, so that a test can reach a representation by index without
            // walking the scene graph.
            myParts.push_back (aPart);
        }
        myModel.AddRoot (aRoot);
    }

    ModelData_Model                 myModel;
    std::shared_ptr<SlowBox>        myProvider;
    std::vector<ModelData_Part>     myParts;
};

//! Records the threads and representations it sees.
class Recorder : public ModelData_Part::RepresentationVisitor
{
public:
    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        // A parallel Apply may call this from several threads; without the lock the set, the
        // vector and the plain int below would race.
        std::lock_guard<std::mutex> aLock (myMutex);
        myThreads.insert (std::this_thread::get_id());
        myReps.push_back (theRep.Impl());
        // Counts a representation whose providers are already gone when the visitor sees it. One
        // that is still pending adds 0, so myLoaded falls below myReps.size().
        myLoaded += theRep.Impl()->HasProviders() ? 0 : 1;
    }
    void operator() (const velto::ModelData_PolyRepresentation&) override {}

    std::mutex                     myMutex;
    std::set<std::thread::id>      myThreads;
    std::vector<const void*>       myReps;
    int                            myLoaded = 0;
};

std::shared_ptr<velto::ModelData_RepresentationSelector> BRepSelector()
{
    return std::make_shared<velto::ModelData_RepresentationMaskSelector> (velto::ModelData_RM_BRep);
}

TEST (ModelData_ApplierTest, EachDistinctPartOnceWithProvidersRun)
{
    for (const bool isParallel : { false, true }) {
        // A new model per pass: the first pass uses up the providers, and the second would find
        // nothing left to run.
        LazyModel aModel (20);
        Recorder aRecorder;
        ModelData_RepresentationVisitorApplier::Apply (aModel.myModel, ModelData_SceneGraphElementAnyFilter(), aRecorder,
                                                       BRepSelector(), isParallel, velto::Base_ProgressStatus());
        EXPECT_EQ (aRecorder.myReps.size(), 20u);
        EXPECT_EQ (aRecorder.myLoaded, 20); // with a status, providers run before the visit
        EXPECT_EQ (aModel.myProvider->myRuns, 20);
    }
}

TEST (ModelData_ApplierTest, OnePartRunsOnTheCallingThread)
{
    // Parallel is requested below, but a single part gives nothing to share out, and the visit
    // must stay on the caller's thread.
    LazyModel aModel (1);
    Recorder aRecorder;
    ModelData_RepresentationVisitorApplier::Apply (aModel.myModel, ModelData_SceneGraphElementAnyFilter(), aRecorder,
                                                   BRepSelector(), true, velto::Base_ProgressStatus());
    ASSERT_EQ (aRecorder.myThreads.size(), 1u);
    EXPECT_EQ (*aRecorder.myThreads.begin(), std::this_thread::get_id());
}

TEST (ModelData_ApplierTest, CancelledStatusVisitsNothing)
{
    for (const bool isParallel : { false, true }) {
        LazyModel aModel (10);
        Recorder aRecorder;
        velto::Base_ProgressStatus aStatus;
        // Cancelled before Apply starts, so neither a provider nor the visitor may run, in either
        // mode.
        aStatus.Cancel();
        ModelData_RepresentationVisitorApplier::Apply (aModel.myModel, ModelData_SceneGraphElementAnyFilter(), aRecorder,
                                                       BRepSelector(), isParallel, aStatus);
        EXPECT_TRUE (aRecorder.myReps.empty());
        EXPECT_EQ (aModel.myProvider->myRuns, 0);
    }
}

TEST (ModelData_ApplierTest, AccessorForegroundFindsBackgroundWork)
{
    // 40 feeds of 2 ms take about 80 ms on one thread, long enough for the foreground loop to meet
    // parts that are loaded, being loaded or not yet begun.
    LazyModel aModel (40, 2);
    // Declared before the accessor and so destroyed after it, because the background pass still
    // reads the filter once Spawn has returned.
    const ModelData_SceneGraphElementAnyFilter anAny;
    velto::internal::ModelData_RepresentationAccessorImpl anAccessor (true);
    anAccessor.Spawn (aModel.myModel, anAny, velto::ModelData_RM_BRep);

    velto::internal::ModelData_RepresentationTouchVisitor aTouch;
    for (const ModelData_Part& aPart : aModel.myParts) {
        anAccessor.Visit (aPart.BRepRepresentation(), aTouch);
        // A second feed of the same representation would add a second box and give 2 here.
        EXPECT_EQ (aPart.BRepRepresentation().Get().Size(), 1u);
    }
    // Foreground and background together feed a part once, whichever of them gets to it first.
    EXPECT_EQ (aModel.myProvider->myRuns, 40);
}

TEST (ModelData_ApplierTest, AccessorWithoutConcurrencyJustVisits)
{
    LazyModel aModel (3);
    velto::internal::ModelData_RepresentationAccessorImpl anAccessor (false);
    anAccessor.Spawn (aModel.myModel, ModelData_SceneGraphElementAnyFilter(), velto::ModelData_RM_BRep);
    EXPECT_EQ (aModel.myProvider->myRuns, 0); // nothing in the background
    Recorder aRecorder;
    EXPECT_TRUE (anAccessor.Visit (aModel.myParts[0].BRepRepresentation(), aRecorder));
    EXPECT_EQ (aRecorder.myReps.size(), 1u);
}

//! A provider that holds every Feed until it is let go.
class GatedBox : public ModelData_BRepRepresentation::Provider
{
public:
    // Waiting releases the mutex, so other feeds can enter and Open can take it while this one is
    // held. The predicate also covers a feed that starts after Open: it passes straight through.
    void Feed (ModelData_BRepRepresentation& theRep) const override
    {
        std::unique_lock<std::mutex> aLock (myMutex);
        ++myEntered;
        // Entry and opening share one condition variable with different predicates, so notify_all
        // is needed; notify_one could wake a waiter whose condition is still false.
        myChange.notify_all();
        myChange.wait (aLock, [this] { return myIsOpen; });
        theRep.Add (BRepPrimAPI_MakeBox (1., 1., 1.).Solid());
        ++myFinished;
    }
    //! False when no Feed started within the time (a thread pool with no
    //! worker, on one core, runs the background only when someone waits).
    bool WaitForEntry() const
    {
        // The predicate is tested before waiting, so a feed that entered before this call is not
        // missed.
        std::unique_lock<std::mutex> aLock (myMutex);
        return myChange.wait_for (aLock, std::chrono::seconds (2), [this] { return myEntered > 0; });
    }
    void Open() const
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        myIsOpen = true;
        myChange.notify_all();
    }
    int Finished() const
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        return myFinished;
    }
    int Entered() const
    {
        std::lock_guard<std::mutex> aLock (myMutex);
        return myEntered;
    }

private:
    // Guards the two counters and the flag. A feed is inside the provider exactly while myEntered
    // exceeds myFinished.
    mutable std::mutex              myMutex;
    mutable std::condition_variable myChange;
    mutable int                     myEntered = 0;
    mutable int                     myFinished = 0;
    mutable bool                    myIsOpen = false;
};

// The accessor's destructor returns only once the background work it
// started is complete: a provider still running then would write into
// representations its owner may already be releasing.
TEST (ModelData_ApplierTest, AccessorDestructionWaitsForTheBackground)
{
    const auto aProvider = std::make_shared<GatedBox>();
    ModelData_Model aModel;
    ModelData_Assembly aRoot ("root");
    for (int i = 0; i < 8; ++i) {
        ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
        aRep.AddProvider (aProvider);
        aRoot.AddInstance (ModelData_Part (aRep, Base_UTF16String ("p")), Base_UTF16String());
    }
    aModel.AddRoot (aRoot);

    const ModelData_SceneGraphElementAnyFilter anAny; // the background reads it: it outlives the accessor
    // Held by pointer so that the destructor can be started at a chosen moment and from another
    // thread.
    auto anAccessor = std::make_unique<velto::internal::ModelData_RepresentationAccessorImpl> (true);
    anAccessor->Spawn (aModel, anAny, velto::ModelData_RM_BRep);
    const bool isEntered = aProvider->WaitForEntry();
    // -1 cannot be a count, so it stays distinct from a true zero.
    int aFinishedAtReturn = -1;
    int anEnteredAtReturn = -1;
    // The destructor blocks while a provider is held, and this thread has to open the gate.
    // Calling reset() here instead would deadlock.
    std::thread aDestroyer ([&]() {
        anAccessor.reset();
        // Read right after the destructor returns. Had it not waited for a held feed, this would
        // be 0 with at least 1 entered.
        aFinishedAtReturn = aProvider->Finished();
        anEnteredAtReturn = aProvider->Entered();
    });
    // Time for a destructor that does not wait to return while the
    // provider is held.
    std::this_thread::sleep_for (std::chrono::milliseconds (50));
    aProvider->Open();
    // The join also makes the two plain ints written by the other thread visible here.
    aDestroyer.join();
    // With no worker free, the background may not have begun before the destructor, and then 0
    // entered and 0 finished is a valid result.
    if (isEntered) {
        EXPECT_GT (anEnteredAtReturn, 0);
    }
    EXPECT_EQ (aFinishedAtReturn, anEnteredAtReturn) << "a provider was still running when the destructor returned";
    // Nothing starts after it.
    EXPECT_EQ (aProvider->Entered(), anEnteredAtReturn);
}

TEST (ModelData_ApplierTest, ForegroundVisitOfAnUnreachedRepresentation)
{
    LazyModel aModel (2);
    // Concurrency is on but Spawn is not called, so the accessor has no earlier record of the
    // representation.
    velto::internal::ModelData_RepresentationAccessorImpl anAccessor (true);
    Recorder aRecorder;
    // No background pass: the foreground records it first.
    EXPECT_TRUE (anAccessor.Visit (aModel.myParts[1].BRepRepresentation(), aRecorder));
    EXPECT_TRUE (anAccessor.Visit (aModel.myParts[1].BRepRepresentation(), aRecorder)); // visited before
}

//! A box after a few milliseconds, or at once an exception that names the
//! part.
class FailingBox : public ModelData_BRepRepresentation::Provider
{
public:
    // Keeps a reference to the counter, which must outlive the provider.
    FailingBox (int theIndex, bool theIsFailing, std::atomic<int>& theRuns)
        : myIndex (theIndex), myIsFailing (theIsFailing), myRuns (theRuns) {}
    void Feed (ModelData_BRepRepresentation& theRep) const override
    {
        // Throws before the delay, so the failure arrives while other parts are still sleeping or
        // not yet started. A failing part does not add to myRuns.
        if (myIsFailing) {
            throw std::runtime_error ("part " + std::to_string (myIndex));
        }
        std::this_thread::sleep_for (std::chrono::milliseconds (5));
        theRep.Add (BRepPrimAPI_MakeBox (1., 1., 1.).Solid());
        ++myRuns;
    }

private:
    int               myIndex;
    bool              myIsFailing;
    std::atomic<int>& myRuns;
};

// Parts whose providers throw: every other part still runs, and the
// exception told is that of the first failing part in their order, on one
// thread or on many. Let through at once, the first exception thrown
// cancelled the parts not yet started, and which was told depended on the
// threads.
TEST (ModelData_ApplierTest, AThrowingPartLetsTheOthersRunAndTellsTheFirstFailure)
{
    const int THE_PARTS = 64;
    for (const bool isParallel : { true, false }) {
        SCOPED_TRACE (isParallel ? "parallel" : "sequential");
        // Declared before the model, and so destroyed after the providers that refer to it.
        std::atomic<int>   aRuns {0};
        ModelData_Model    aModel;
        ModelData_Assembly aRoot ("root");
        for (int i = 0; i < THE_PARTS; ++i) {
            ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
            // Two failures far apart: part 40 may throw before part 1 when several threads run,
            // yet part 1 must be the one reported.
            aRep.AddProvider (std::make_shared<FailingBox> (i, i == 1 || i == 40, aRuns));
            aRoot.AddInstance (ModelData_Part (aRep, Base_UTF16String ("p")), Base_UTF16String());
        }
        aModel.AddRoot (aRoot);
        Recorder    aRecorder;
        std::string aTold;
        try {
            ModelData_RepresentationVisitorApplier::Apply (aModel, ModelData_SceneGraphElementAnyFilter(), aRecorder, BRepSelector(),
                                                           isParallel, velto::Base_ProgressStatus());
        } catch (const std::runtime_error& anError) {
            aTold = anError.what();
        }
        // Stays empty if nothing was thrown, so a swallowed exception fails here too.
        EXPECT_EQ (aTold, "part 1");
        // 64 parts less the 2 failing ones gives 62; a lower count means that a failure stopped
        // other parts.
        EXPECT_EQ (aRuns.load(), THE_PARTS - 2);
    }
}

} // namespace ModelData_ApplierTest
