// Representations and their lazy providers, including many threads making
// the first access at once.

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_ProviderFlusher.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <Base_ConversionErrors.hxx>
#include <Base_ProgressStatus.hxx>
#include <BRepBndLib.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <Bnd_Box.hxx>
#include <BRep_Builder.hxx>
#include <ModelData_Face.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_arena.h>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

namespace ModelData_RepresentationTest {

using velto::ModelData_BaseObject;
using velto::ModelData_BRepRepresentation;
using velto::ModelData_BodyList;
using velto::ModelData_Part;
using velto::ModelData_PolyRepresentation;
using velto::ModelData_Shape;

// The edge length also serves as a label: tests give each box its own size and later tell bodies
// apart by measuring them.
TopoDS_Shape Box (double theSize)
{
    return BRepPrimAPI_MakeBox (theSize, theSize, theSize).Solid();
}

//! Adds one box per run, optionally slowly, optionally failing after adding.
class BoxProvider : public ModelData_BRepRepresentation::Provider
{
public:
    explicit BoxProvider (double theSize, int theDelayMs = 0) : mySize (theSize), myDelayMs (theDelayMs) {}

    void Feed (ModelData_BRepRepresentation& theRep) const override
    {
        // Counted before the delay and before any throw, so an attempt that fails counts as a run.
        ++myRuns;
        if (myDelayMs > 0) {
            std::this_thread::sleep_for (std::chrono::milliseconds (myDelayMs));
        }
        // Added before the possible throw, so a failed attempt leaves a body that the
        // representation has to take back.
        theRep.Add (Box (mySize));
        // fetch_sub returns the value before the subtraction. With 1, the first run sees 1 and
        // throws, the second sees 0 and completes; later runs just take the counter further below
        // zero.
        if (myFailures.fetch_sub (1) > 0) {
            throw std::runtime_error ("half-read section");
        }
    }

    double                   mySize;
    int                      myDelayMs;
    mutable std::atomic<int> myRuns {0};
    mutable std::atomic<int> myFailures {0};
};

// Measures the body at theIndex along X. The bounding box is widened by a small gap, so the result
// slightly exceeds the edge length and callers compare it with a tolerance of 1e-6.
double FirstBodySize (const ModelData_BodyList& theBodies, size_t theIndex)
{
    Bnd_Box aBox;
    BRepBndLib::Add (static_cast<const TopoDS_Shape&> (theBodies.Element (theIndex)), aBox);
    double aXmin, aYmin, aZmin, aXmax, aYmax, aZmax;
    aBox.Get (aXmin, aYmin, aZmin, aXmax, aYmax, aZmax);
    return aXmax - aXmin;
}

TEST (ModelData_RepresentationTest, NewRepresentationIsEmpty)
{
    // An initialized handle is not null but has no content: Get answers with a null list, not with
    // a list of size 0.
    ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
    EXPECT_TRUE (aBRep.Get().IsNull());
    EXPECT_FALSE (aBRep.Impl()->HasShape());
    ModelData_PolyRepresentation aPoly ((ModelData_BaseObject::initialized()));
    EXPECT_TRUE (aPoly.Get().IsNull());
    EXPECT_FALSE (aPoly.Impl()->HasNodes());
}

TEST (ModelData_RepresentationTest, AddWrapsShapesIntoBodies)
{
    ModelData_BRepRepresentation aRep;
    // The handle starts out null and the first Add creates the representation behind it. The
    // returned shape is the body made around the solid, not the solid passed in.
    const ModelData_Shape aRoot = aRep.Add (Box (1.));
    EXPECT_FALSE (aRep.IsNull());
    EXPECT_EQ (aRoot.Type(), velto::ModelData_ST_Body);
    EXPECT_EQ (aRep.Get().Size(), 1u);

    TopoDS_Compound aCompound;
    BRep_Builder    aBuilder;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < 3; ++i) {
        // Edges of 2, 3 and 4, so the compound holds three different solids.
        aBuilder.Add (aCompound, Box (i + 2.));
    }
    // A compound of solids comes back as a body list, and each solid counts as a body of its own:
    // 1 from before plus 3 makes 4.
    const ModelData_Shape aList = aRep.Add (velto::ModelData_ShapeFactory::Create (aCompound));
    EXPECT_EQ (aList.Type(), velto::ModelData_ST_BodyList);
    EXPECT_EQ (aRep.Get().Size(), 4u);

    // A null shape adds nothing and is answered with a null root, so the count stays at 4.
    EXPECT_TRUE (aRep.Add (ModelData_Shape()).IsNull());
    EXPECT_EQ (aRep.Get().Size(), 4u);
}

TEST (ModelData_RepresentationTest, ProvidersRunOnceInOrderAfterDirectShapes)
{
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    auto anA = std::make_shared<BoxProvider> (2.);
    auto aB  = std::make_shared<BoxProvider> (3.);
    aRep.AddProvider (anA);
    aRep.AddProvider (aB);
    aRep.Add (Box (1.)); // added before the first read: comes first

    // This first read runs both providers in the order they were added. The direct box is already
    // stored by then, so the sizes come out as 1, 2, 3 although it was added last.
    const ModelData_BodyList& aBodies = aRep.Get();
    ASSERT_EQ (aBodies.Size(), 3u);
    EXPECT_NEAR (FirstBodySize (aBodies, 0), 1., 1e-6);
    EXPECT_NEAR (FirstBodySize (aBodies, 1), 2., 1e-6);
    EXPECT_NEAR (FirstBodySize (aBodies, 2), 3., 1e-6);
    // Both providers completed above and are no longer pending, so a second read leaves the
    // counters at 1.
    aRep.Get();
    EXPECT_EQ (anA->myRuns, 1);
    EXPECT_EQ (aB->myRuns, 1);
}

TEST (ModelData_RepresentationTest, FailedProviderLeavesNoDuplicates)
{
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    auto aDone   = std::make_shared<BoxProvider> (1.);
    auto aFailed = std::make_shared<BoxProvider> (2.);
    auto aLater  = std::make_shared<BoxProvider> (3.);
    // The first read keeps the body of aDone, takes back the one aFailed had added and passes the
    // exception on. The second read starts at aFailed and then runs aLater, so the runs are 1, 2
    // and 1.
    aFailed->myFailures = 1;
    aRep.AddProvider (aDone);
    aRep.AddProvider (aFailed);
    aRep.AddProvider (aLater);

    EXPECT_THROW (aRep.Get(), std::runtime_error);
    EXPECT_TRUE (aRep.Impl()->HasProviders());

    const ModelData_BodyList& aBodies = aRep.Get();
    ASSERT_EQ (aBodies.Size(), 3u); // one body per provider, none twice
    // The retried provider keeps its turn, so its body of size 2 still stands between the other
    // two.
    EXPECT_NEAR (FirstBodySize (aBodies, 1), 2., 1e-6);
    EXPECT_EQ (aDone->myRuns, 1);
    EXPECT_EQ (aFailed->myRuns, 2);
    EXPECT_EQ (aLater->myRuns, 1);
}

//! Records an ERROR line as its conversion would, then adds a box;
//! optionally fails after both, once.
class RecordingProvider : public BoxProvider
{
public:
    RecordingProvider (double theSize, const char* theLine) : BoxProvider (theSize), myLine (theLine) {}

    void Feed (ModelData_BRepRepresentation& theRep) const override
    {
        // Without an implementation or an error list there is nowhere to record the line, and the
        // box alone is added.
        if (theRep.Impl() && theRep.Impl()->Errors()) {
            // Recorded before the base Feed, which may throw, so a failing attempt has left both a
            // line and a body to take back.
            theRep.Impl()->Errors()->Add (myLine);
        }
        // The base class does the counting and the failing, so myRuns and myFailures work here as
        // in BoxProvider.
        BoxProvider::Feed (theRep);
    }

    std::string myLine;
};

// What its conversion recorded stays with the representation, each
// provider's lines in turn; an attempt that throws takes its own back, as
// it takes back its bodies, and runs again.
TEST (ModelData_RepresentationTest, ConversionErrorsStayWithTheRepresentation)
{
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    EXPECT_TRUE (aRep.Impl()->ErrorLines().empty());
    auto aFirst  = std::make_shared<RecordingProvider> (1., "P/A: Failed to convert face");
    auto aFailed = std::make_shared<RecordingProvider> (2., "P/A: Failed to convert face bound");
    aFailed->myFailures = 1;
    aRep.AddProvider (aFirst);
    aRep.AddProvider (aFailed);
    EXPECT_THROW (aRep.Get(), std::runtime_error);
    // The line of the completed provider is kept, while the one recorded by the failed attempt is
    // gone. If it stayed, the retry below would list it twice.
    EXPECT_EQ (aRep.Impl()->ErrorLines(), (std::vector<std::string> { "P/A: Failed to convert face" }));
    aRep.Get();
    EXPECT_EQ (aRep.Impl()->ErrorLines(),
               (std::vector<std::string> { "P/A: Failed to convert face", "P/A: Failed to convert face bound" }));
    EXPECT_EQ (aFailed->myRuns, 2);
    // Clear empties the recorded lines along with the bodies.
    aRep.Impl()->Clear();
    EXPECT_TRUE (aRep.Impl()->ErrorLines().empty());
}

TEST (ModelData_RepresentationTest, ClearDropsPendingProviders)
{
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    auto aProvider = std::make_shared<BoxProvider> (1.);
    aRep.AddProvider (aProvider);
    // The provider is dropped before it ever ran, so the read below has nothing to run and gives a
    // null list.
    aRep.Clear();
    EXPECT_TRUE (aRep.Get().IsNull());
    EXPECT_EQ (aProvider->myRuns, 0);
    ModelData_BRepRepresentation().Clear(); // nothing on a null handle
}

TEST (ModelData_RepresentationTest, ManyThreadsFirstAccessRunsProvidersOnce)
{
    // The first access happens once per representation, so each round builds a new one to give a
    // race another chance to show.
    for (int aRound = 0; aRound < 20; ++aRound) {
        ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
        // The 5 ms delay keeps the first thread inside the provider long enough for the others to
        // arrive at Get meanwhile.
        auto aSlow = std::make_shared<BoxProvider> (1., 5);
        auto aFast = std::make_shared<BoxProvider> (2.);
        aRep.AddProvider (aSlow);
        aRep.AddProvider (aFast);

        std::atomic<int> aReady {0};
        // Both vectors get their full size before the threads start. Each thread then writes its
        // own element and nothing is reallocated, so no lock is needed.
        std::vector<size_t> aSizes (8, 0);
        std::vector<const void*> aLists (8, nullptr);
        std::vector<std::thread> aThreads;
        for (int t = 0; t < 8; ++t) {
            // t is captured by value because the loop changes it while the threads run. The rest
            // is captured by reference and stays alive until the joins below.
            aThreads.emplace_back ([&, t] {
                ++aReady;
                // Threads start one after another, so without this wait the first could finish its
                // read before the last one begins. All eight leave the loop close together.
                while (aReady < 8) {
                    std::this_thread::yield();
                }
                const ModelData_BodyList& aBodies = aRep.Get();
                aSizes[t] = aBodies.Size();
                aLists[t] = aBodies.Impl();
            });
        }
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        EXPECT_EQ (aSlow->myRuns, 1);
        EXPECT_EQ (aFast->myRuns, 1);
        for (int t = 0; t < 8; ++t) {
            // A size of 1 would mean that a thread saw the list after the slow provider but before
            // the fast one.
            EXPECT_EQ (aSizes[t], 2u);
            // Equal pointers show that all threads were given the same list and not copies of it.
            EXPECT_EQ (aLists[t], aLists[0]);
        }
    }
}

//! A provider that meshes in parallel while its representation is locked;
//! the other tasks of the outer loop want the same representation.
class ParallelProvider : public ModelData_BRepRepresentation::Provider
{
public:
    void Feed (ModelData_BRepRepresentation& theRep) const override
    {
        std::atomic<int> aWork {0};
        // The short sleeps keep the inner loop running for a while, so the thread that waits for
        // it has time to look for other tasks to take.
        tbb::parallel_for (0, 64, [&aWork] (int) {
            std::this_thread::sleep_for (std::chrono::microseconds (200));
            ++aWork;
        });
        theRep.Add (Box (1.));
        ++myRuns;
    }
    mutable std::atomic<int> myRuns {0};
};

TEST (ModelData_RepresentationTest, ParallelProviderUnderLockDoesNotDeadlock)
{
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    auto aProvider = std::make_shared<ParallelProvider>();
    aRep.AddProvider (aProvider);
    // Every outer task reads the representation; without isolation a thread
    // that holds the lock could steal one of them and wait for itself.
    tbb::parallel_for (0, 256, [&aRep] (int) { EXPECT_EQ (aRep.Get().Size(), 1u); });
    // A deadlock would show as a test that never ends, not as a failed check. This count then
    // confirms that one of the 256 readers ran the provider and the others used its result.
    EXPECT_EQ (aProvider->myRuns, 1);
}

//! Meshes in parallel and records how much of that work was done; says
//! when it has started, so that a failure beside it can come meanwhile.
class CountingParallelProvider : public ModelData_BRepRepresentation::Provider
{
public:
    void Feed (ModelData_BRepRepresentation& theRep) const override
    {
        std::atomic<int> aWork {0};
        // Set before the loop begins, because the failing provider waits for it in order to throw
        // while this work is under way.
        myStarted = true;
        // A grain of 1 with the simple partitioner gives 64 separate tasks. A cancelled
        // parallel_for skips the tasks not yet begun and still returns normally, so lost work
        // would show just as a count below 64.
        tbb::parallel_for (tbb::blocked_range<int> (0, 64, 1), [&aWork] (const tbb::blocked_range<int>& theRange) {
            for (int i = theRange.begin(); i < theRange.end(); ++i) {
                std::this_thread::sleep_for (std::chrono::milliseconds (2));
                ++aWork;
            }
        }, tbb::simple_partitioner());
        // Stays at -1 until the loop has returned, which tells a feed that never got here from one
        // that did part of its work.
        myDone = aWork.load();
        theRep.Add (Box (1.));
    }
    mutable std::atomic<bool> myStarted {false};
    mutable std::atomic<int>  myDone {-1};
};

//! Fails once the other provider is at work (or after a while, alone).
class FailingWhenOtherStartsProvider : public ModelData_BRepRepresentation::Provider
{
public:
    explicit FailingWhenOtherStartsProvider (const CountingParallelProvider& theOther) : myOther (theOther) {}
    void Feed (ModelData_BRepRepresentation&) const override
    {
        // Waits for about two seconds at most. If the other provider does not start, for instance
        // because this task came first on a lone thread, the wait gives up instead of hanging.
        for (int i = 0; i < 2000 && !myOther.myStarted; ++i) {
            std::this_thread::sleep_for (std::chrono::milliseconds (1));
        }
        // The other loop sleeps 64 times 2 ms, which is 128 ms in total or at least 32 ms on four
        // threads. After 10 ms the exception therefore falls in the middle of it.
        std::this_thread::sleep_for (std::chrono::milliseconds (10));
        throw std::runtime_error ("damaged part");
    }
    // Held by reference and not owned, so the other provider must be alive whenever this one is
    // fed.
    const CountingParallelProvider& myOther;
};

TEST (ModelData_RepresentationTest, FailureOfOneRepresentationCutsNoWorkOfAnotherShort)
{
    // Parts read side by side for a writer: one fails, and the loop that
    // reads them is cancelled; the other part's feed must still do all of
    // its own parallel work, not come back with part of it undone.
    tbb::task_arena anArena (4);
    // Whether the two feeds overlap is up to the scheduler, so the case is tried several times.
    for (int aRun = 0; aRun < 5; ++aRun) {
        ModelData_BRepRepresentation aGood ((ModelData_BaseObject::initialized()));
        ModelData_BRepRepresentation aBad ((ModelData_BaseObject::initialized()));
        auto aCounting = std::make_shared<CountingParallelProvider>();
        aGood.AddProvider (aCounting);
        aBad.AddProvider (std::make_shared<FailingWhenOtherStartsProvider> (*aCounting));
        ModelData_BRepRepresentation* aReps[2] = {&aGood, &aBad};
        // Running inside the arena caps the loop at four threads. The range of 2 with a grain of 1
        // makes each representation a task of its own, so they can be read at the same time.
        anArena.execute ([&] {
            EXPECT_THROW (tbb::parallel_for (tbb::blocked_range<int> (0, 2, 1),
                                             [&aReps] (const tbb::blocked_range<int>& theRange) {
                                                 for (int i = theRange.begin(); i < theRange.end(); ++i) {
                                                     // For the bad representation this throws out of the
                                                     // task, which cancels the loop; parallel_for then
                                                     // throws the same exception again in the caller.
                                                     aReps[i]->Get();
                                                 }
                                             },
                                             tbb::simple_partitioner()),
                          std::runtime_error);
        });
        // If the failure came first, the good representation's task may have been cancelled before
        // it began. Then myDone is still -1 and there is nothing to check.
        if (aCounting->myStarted) {
            // Read beside the failure, or after it; either way whole.
            EXPECT_EQ (aCounting->myDone, 64) << "run " << aRun;
        }
        // Gives one body in both cases: either the provider completed in the loop above, or this
        // read runs it for the first time.
        EXPECT_EQ (aGood.Get().Size(), 1u);
    }
}

TEST (ModelData_RepresentationTest, FlusherRunsWhatTheMaskChooses)
{
    ModelData_BRepRepresentation aBRep ((ModelData_BaseObject::initialized()));
    auto aBRepProvider = std::make_shared<BoxProvider> (1.);
    aBRep.AddProvider (aBRepProvider);
    ModelData_PolyRepresentation aPoly ((ModelData_BaseObject::initialized()));
    class CountingPoly : public ModelData_PolyRepresentation::Provider
    {
    public:
        // Adds no geometry; the test needs to know just whether it was run.
        void Feed (ModelData_PolyRepresentation&) const override { ++myRuns; }
        mutable std::atomic<int> myRuns {0};
    };
    auto aPolyProvider = std::make_shared<CountingPoly>();
    aPoly.AddProvider (aPolyProvider);
    ModelData_Part aPart (aBRep, aPoly, velto::Base_UTF16String ("p"));

    // The walk reaches both representations through the part, but this mask leaves the polygonal
    // provider pending.
    velto::internal::ModelData_ProviderFlusher aBRepOnly (velto::ModelData_PM_BRep);
    aPart.Accept (aBRepOnly);
    EXPECT_EQ (aBRepProvider->myRuns, 1);
    EXPECT_EQ (aPolyProvider->myRuns, 0);

    velto::internal::ModelData_ProviderFlusher aPolyOnly (velto::ModelData_PM_Poly);
    // The first walk left the polygonal provider pending, so this one can still run it.
    aPart.Accept (aPolyOnly);
    EXPECT_EQ (aPolyProvider->myRuns, 1);
}

//! Adds one triangle per run and records a face for it.
class TriangleProvider : public ModelData_PolyRepresentation::Provider
{
public:
    explicit TriangleProvider (const TopoDS_Face& theFace, bool theFail = false) : myFace (theFace), myFail (theFail) {}

    void Feed (ModelData_PolyRepresentation& theRep) const override
    {
        ++myRuns;
        // No triangle is put into the set; being initialized is enough for it to be added and
        // counted.
        velto::ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
        theRep.Add (aSet);
        velto::internal::ModelData_PolyRepresentationImpl::PolyShapeMap aMap;
        // The map gets the same handle that was added above, so a look-up by face leads to the
        // stored set.
        aMap.emplace (myFace, aSet);
        theRep.Impl()->FillPolyShapeMap (aMap);
        // Thrown after both the set and the face table are filled, and just in the first run,
        // since myRuns was raised at the top.
        if (myFail && myRuns == 1) {
            throw std::runtime_error ("mesh section truncated");
        }
    }

    TopoDS_Face              myFace;
    bool                     myFail;
    mutable std::atomic<int> myRuns {0};
};

TEST (ModelData_RepresentationTest, PolygonalProvidersFacesAndFailures)
{
    const TopoDS_Shape aBox = Box (1.);
    // The explorer walks the six faces of the box; the first two serve as a face with a
    // triangulation and one without.
    TopExp_Explorer anExp (aBox, TopAbs_FACE);
    const TopoDS_Face aFace = TopoDS::Face (anExp.Current());
    anExp.Next();
    const TopoDS_Face anOther = TopoDS::Face (anExp.Current());

    ModelData_PolyRepresentation aRep ((ModelData_BaseObject::initialized()));
    auto aProvider = std::make_shared<TriangleProvider> (aFace, true);
    aRep.AddProvider (aProvider);
    EXPECT_THROW (aRep.Get(), std::runtime_error);
    EXPECT_EQ (aRep.Get().Size(), 1u); // the failed run's set is taken back
    EXPECT_EQ (aProvider->myRuns, 2);

    EXPECT_FALSE (aRep.Triangulation (velto::ModelData_Face (aFace)).IsNull());
    // Reversing a face changes its orientation alone. The look-up ignores orientation, so both
    // forms lead to the same set.
    EXPECT_TRUE (aRep.Triangulation (velto::ModelData_Face (TopoDS::Face (aFace.Reversed())))
                 == aRep.Triangulation (velto::ModelData_Face (aFace)));
    // This face was not put into the table, and the answer is a null set, not an exception.
    EXPECT_TRUE (aRep.Triangulation (velto::ModelData_Face (anOther)).IsNull());

    // Still pending when Clear is called, so it is dropped without running.
    aRep.AddProvider (std::make_shared<TriangleProvider> (anOther));
    aRep.Clear();
    EXPECT_TRUE (aRep.Get().IsNull());
    EXPECT_FALSE (aRep.Triangulation (velto::ModelData_Face (aFace)).IsNull()); // the face table stays
}

TEST (ModelData_RepresentationTest, ProgressProvidersGetTheCallersStatus)
{
    // This base passes a progress status to Feed as well, and such a provider is added through the
    // same AddProvider call as the plain ones.
    class ReportingProvider : public velto::internal::ModelData_BRepRepresentationImpl::Provider
    {
    public:
        void Feed (ModelData_BRepRepresentation& theRep, velto::Base_ProgressStatus& theStatus) const override
        {
            // Feed is const, so the member that keeps the status is mutable. It is kept to be
            // compared with the caller's after the flush.
            myStatus = theStatus;
            theRep.Add (Box (1.));
        }
        mutable velto::Base_ProgressStatus myStatus;
    };
    ModelData_BRepRepresentation aRep ((ModelData_BaseObject::initialized()));
    auto aProvider = std::make_shared<ReportingProvider>();
    aRep.AddProvider (aProvider);
    velto::Base_ProgressStatus aStatus;
    // Flushing directly is what lets the caller pass in a status. The Get below finds the provider
    // done and adds no second body.
    aRep.Impl()->FlushProviders (aStatus);
    EXPECT_TRUE (aProvider->myStatus == aStatus);
    EXPECT_EQ (aRep.Get().Size(), 1u);
}

} // namespace ModelData_RepresentationTest

namespace ModelData_RepresentationTest {

TEST (ModelData_RepresentationTest, NullHandlesAnswerEmpty)
{
    const ModelData_BRepRepresentation aBRep;
    EXPECT_TRUE (aBRep.Get().IsNull());
    // An iterator over a null representation is simply at its end, so callers need no null check
    // before they loop.
    EXPECT_FALSE (ModelData_BRepRepresentation::SubshapeIterator (aBRep).HasNext());
    EXPECT_TRUE (aBRep.Name (Box (1.)).IsEmpty());
    const ModelData_PolyRepresentation aPoly;
    EXPECT_TRUE (aPoly.Get().IsNull());
    // Both the representation and the face are null here, and the answer is still a null set.
    EXPECT_TRUE (aPoly.Triangulation (velto::ModelData_Face()).IsNull());
}

} // namespace ModelData_RepresentationTest
