#include <Generator_TestTools.hxx>

#include <Base_ConcurrentGeneratorApplier.hxx>
#include <Base_RWInfo.hxx>
#include <Base_ThreadSanitizerHints.hxx>

#include <Standard_Failure.hxx>

#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <stdexcept>
#include <thread>


namespace Base_GeneratorConcurrencyTest {

using namespace velto::internal;
using Generator_TestTools::Entity;
using Generator_TestTools::Value;

//! A directed acyclic graph: entity i refers to up to four entities after it,
//! so that most entities are shared by several parents.
std::vector<opencascade::handle<Entity>> MakeDag (int theSize, unsigned theSeed)
{
    std::mt19937 aRandom (theSeed);
    std::vector<opencascade::handle<Entity>> anEntities;
    for (int i = 0; i < theSize; ++i) {
        anEntities.push_back (new Entity (i));
    }
    for (int i = 0; i + 1 < theSize; ++i) {
        const int aCount = aRandom() % 5;
        for (int c = 0; c < aCount; ++c) {
            const int aSpan = std::min (theSize - i - 1, 64);
            anEntities[i]->myChildren.push_back (anEntities[i + 1 + aRandom() % aSpan]);
        }
    }
    return anEntities;
}

//! The values the driver must produce, computed on one thread.
std::vector<uint64_t> ExpectedValues (const std::vector<opencascade::handle<Entity>>& theEntities)
{
    std::vector<uint64_t> aValues (theEntities.size());
    for (int i = static_cast<int> (theEntities.size()) - 1; i >= 0; --i) {
        uint64_t aSum = static_cast<uint64_t> (i);
        for (const opencascade::handle<Entity>& aChild : theEntities[i]->myChildren) {
            aSum += aValues[aChild->myId];
        }
        aValues[i] = aSum;
    }
    return aValues;
}

void CheckConvertedOnce (const Base_GeneratorV2& theGen, const std::vector<opencascade::handle<Entity>>& theEntities)
{
    const std::vector<uint64_t> anExpected = ExpectedValues (theEntities);
    int aWrong = 0;
    for (const opencascade::handle<Entity>& anEntity : theEntities) {
        const boost::intrusive_ptr<Base_Binder> aBinder = theGen.Impl().Result (anEntity);
        const opencascade::handle<Value> aValue = aBinder ? opencascade::handle<Value>::DownCast (aBinder->Result()) : nullptr;
        if (anEntity->myConversions != 1 || aValue.IsNull() || aValue->myValue != anExpected[anEntity->myId]) {
            ++aWrong;
        }
    }
    EXPECT_EQ (aWrong, 0);
}

//! Aborts the process when a test hangs, so that a deadlock is reported
//! instead of stalling the run.
class Watchdog
{
public:
    explicit Watchdog (int theSeconds)
        : myThread ([this, theSeconds] {
              std::unique_lock<std::mutex> aLock (myMutex);
              if (!myCond.wait_for (aLock, std::chrono::seconds (theSeconds), [this] { return myIsDone; })) {
                  std::fprintf (stderr, "deadlock: the test did not finish in %d s\n", theSeconds);
                  std::abort();
              }
          })
    {}

    ~Watchdog()
    {
        {
            std::lock_guard<std::mutex> aLock (myMutex);
            myIsDone = true;
        }
        myCond.notify_all();
        myThread.join();
    }

private:
    std::mutex              myMutex;
    std::condition_variable myCond;
    bool                    myIsDone = false;
    std::thread             myThread;
};

//! Converts an entity only after theCount threads have entered the driver,
//! so that every thread holds its entity before it asks for the next one.
class RendezvousDriver : public Generator_TestTools::EntityDriver
{
public:
    explicit RendezvousDriver (int theCount) : myCount (theCount) {}
    void Paste (const opencascade::handle<Standard_Transient>& theSource, opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2* theGenerator) const override
    {
        ++myArrived;
        const auto aDeadline = std::chrono::steady_clock::now() + std::chrono::seconds (5);
        while (myArrived < myCount && std::chrono::steady_clock::now() < aDeadline) {
            std::this_thread::sleep_for (std::chrono::microseconds (100));
        }
        Generator_TestTools::EntityDriver::Paste (theSource, theResult, theGenerator);
    }
    int                      myCount;
    mutable std::atomic<int> myArrived { 0 };
};



// Many threads paste every entity of a shared graph at once, each in its own
// order: each entity is converted exactly once, and every result is right.
TEST (Base_GeneratorConcurrency, SharedGraphIsConvertedOncePerEntity)
{
    for (unsigned aSeed = 1; aSeed <= 3; ++aSeed) {
        const std::vector<opencascade::handle<Entity>> anEntities = MakeDag (3000, aSeed);
        boost::shared_ptr<Base_GeneratorV2> aGen = Generator_TestTools::MakeEntityGenerator();
        std::vector<std::thread> aThreads;
        for (int t = 0; t < 8; ++t) {
            aThreads.emplace_back ([&, t] {
                std::vector<int> anOrder (anEntities.size());
                for (size_t i = 0; i < anOrder.size(); ++i) {
                    anOrder[i] = static_cast<int> (i);
                }
                std::shuffle (anOrder.begin(), anOrder.end(), std::mt19937 (aSeed * 100 + t));
                for (int i : anOrder) {
                    opencascade::handle<Standard_Transient> aResult;
                    aGen->Paste (anEntities[i], aResult, true);
                }
            });
        }
        for (std::thread& aThread : aThreads) {
            aThread.join();
        }
        CheckConvertedOnce (*aGen, anEntities);
    }
}

//! Converts like EntityDriver, then reports on its entity by the entity's
//! id: a warning (multiples of 3), a counted failure (multiples of 5), and an
//! exception after the result is assigned (multiples of 7, half of them kernel
//! exceptions).
class ReportingDriver : public Generator_TestTools::EntityDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource, opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2* theGenerator) const override
    {
        Generator_TestTools::EntityDriver::Paste (theSource, theResult, theGenerator);
        const int anId = opencascade::handle<Entity>::DownCast (theSource)->myId;
        if (anId % 3 == 0) {
            theGenerator->AddWarning (theSource, "multiple of three");
        }
        if (anId % 5 == 0) {
            theGenerator->AddFail (theSource, "multiple of five");
        }
        if (anId % 14 == 0) {
            throw Standard_Failure ("kernel failure");
        }
        if (anId % 7 == 0) {
            throw std::runtime_error ("driver failure");
        }
    }
};

// Under load, every message stays on the entity it is about, a throwing
// driver leaves its entity with one failure message and the result it had
// assigned, and the job's counters see every counted message once.
TEST (Base_GeneratorConcurrency, MessagesAndFailuresStayWithTheirSource)
{
    const std::vector<opencascade::handle<Entity>> anEntities = MakeDag (3000, 11);
    const std::shared_ptr<Base_RWInfo> anInfo = Base_RWInfo::Create();
    boost::shared_ptr<Base_GeneratorV2> aGen = Base_GeneratorV2::Create (true, 1., 1., anInfo, nullptr);
    aGen->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (
        boost::shared_ptr<ReportingDriver> (new ReportingDriver()));
    std::vector<std::thread> aThreads;
    for (int t = 0; t < 8; ++t) {
        aThreads.emplace_back ([&, t] {
            std::vector<int> anOrder (anEntities.size());
            for (size_t i = 0; i < anOrder.size(); ++i) {
                anOrder[i] = static_cast<int> (i);
            }
            std::shuffle (anOrder.begin(), anOrder.end(), std::mt19937 (500 + t));
            for (int i : anOrder) {
                opencascade::handle<Standard_Transient> aResult;
                aGen->Paste (anEntities[i], aResult, true);
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    CheckConvertedOnce (*aGen, anEntities);

    typedef std::vector<std::string> Texts;
    uint64_t aWarnings = 0, aFails = 0;
    int      aWrong = 0;
    for (const opencascade::handle<Entity>& anEntity : anEntities) {
        const int anId = anEntity->myId;
        Texts anExpectedFails;
        if (anId % 5 == 0) {
            anExpectedFails.push_back ("multiple of five");
            ++aFails;
        }
        if (anId % 7 == 0) {
            anExpectedFails.push_back ("Failed to convert due to internal failure");
        }
        const Texts anExpectedWarnings = anId % 3 == 0 ? Texts { "multiple of three" } : Texts();
        aWarnings += anExpectedWarnings.size();
        const boost::intrusive_ptr<Base_Binder> aBinder = aGen->Impl().Result (anEntity);
        if (Generator_TestTools::MessagesOf (*aBinder, Message_Fail) != anExpectedFails
         || Generator_TestTools::MessagesOf (*aBinder, Message_Warning) != anExpectedWarnings
         || aBinder->HasMessages (Message_Info) || aBinder->HasMessages (Message_Alarm)) {
            if (aWrong++ < 10) {
                ADD_FAILURE() << "messages of entity " << anId;
            }
        }
    }
    EXPECT_EQ (aWrong, 0);
    EXPECT_EQ (anInfo->myWarningCount.load(), aWarnings);
    EXPECT_EQ (anInfo->myFailCount.load(), aFails) << "exceptions are not counted as the driver's own failures";
}

TEST (Base_GeneratorConcurrency, ParallelLoopOverRoots)
{
    const std::vector<opencascade::handle<Entity>> anEntities = MakeDag (20000, 7);
    boost::shared_ptr<Base_GeneratorV2> aGen = Generator_TestTools::MakeEntityGenerator();
    tbb::task_arena anArena (8);
    Base_ThreadSanitizerHints::Release (&anEntities);
    anArena.execute ([&] {
        tbb::parallel_for (size_t (0), anEntities.size(), [&] (size_t i) {
            Base_ThreadSanitizerHints::Acquire (&anEntities);
            opencascade::handle<Standard_Transient> aResult;
            aGen->Paste (anEntities[i], aResult, true);
            Base_ThreadSanitizerHints::Release (&anEntities);
        });
    });
    Base_ThreadSanitizerHints::Acquire (&anEntities);
    CheckConvertedOnce (*aGen, anEntities);
}

// An entity that refers to itself, directly or through others on the same
// thread: the inner use fails with a message, the conversion completes.
TEST (Base_GeneratorConcurrency, CycleOnOneThreadFails)
{
    Watchdog aWatchdog (60);
    Generator_TestTools::LogCollector aLog;
    boost::shared_ptr<Base_GeneratorV2> aGen = Generator_TestTools::MakeEntityGenerator();
    const opencascade::handle<Entity> aSelf = new Entity (10);
    aSelf->myChildren.push_back (aSelf);
    const opencascade::handle<Entity> anA = new Entity (1), aB = new Entity (2);
    anA->myChildren.push_back (aB);
    aB->myChildren.push_back (anA);

    opencascade::handle<Standard_Transient> aResult;
    ASSERT_TRUE (aGen->Paste (aSelf, aResult, false));
    EXPECT_EQ (opencascade::handle<Value>::DownCast (aResult)->myValue, 10u);
    ASSERT_TRUE (aGen->Paste (anA, aResult, false));
    EXPECT_EQ (opencascade::handle<Value>::DownCast (aResult)->myValue, 3u);
    for (const opencascade::handle<Entity>& anEntity : { aSelf, anA }) {
        const boost::intrusive_ptr<Base_Binder> aBinder = aGen->Impl().Result (anEntity);
        EXPECT_TRUE (aBinder->IsDone());
        EXPECT_EQ (Generator_TestTools::MessagesOf (*aBinder, Message_Fail),
                   (std::vector<std::string> { "Failed to convert due to cyclic reference" }));
        EXPECT_EQ (anEntity->myConversions, 1);
    }
    EXPECT_TRUE (aGen->Impl().Result (aB)->IsDone());
    EXPECT_EQ (aLog.Find ("cyclic reference").size(), 2u);
    // Handles in a cycle never free each other.
    aSelf->myChildren.clear();
    anA->myChildren.clear();
}

// A cycle spread over threads: each thread holds one entity of the cycle and
// waits for the next one, held by another thread. One wait is given up, so
// every thread finishes.
TEST (Base_GeneratorConcurrency, CycleAcrossThreadsDoesNotHang)
{
    Watchdog aWatchdog (120);
    for (int aLength : { 2, 3, 5 }) {
        for (int aRound = 0; aRound < 5; ++aRound) {
            boost::shared_ptr<Base_GeneratorV2> aGen = Base_GeneratorV2::Create (true, 1., 1., nullptr, nullptr);
            boost::shared_ptr<RendezvousDriver> aDriver (new RendezvousDriver (aLength));
            aGen->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (aDriver);
            std::vector<opencascade::handle<Entity>> aCycle;
            for (int i = 0; i < aLength; ++i) {
                aCycle.push_back (new Entity (i));
            }
            for (int i = 0; i < aLength; ++i) {
                aCycle[i]->myChildren.push_back (aCycle[(i + 1) % aLength]);
            }
            std::vector<std::thread> aThreads;
            for (int i = 0; i < aLength; ++i) {
                aThreads.emplace_back ([&, i] {
                    opencascade::handle<Standard_Transient> aResult;
                    aGen->Paste (aCycle[i], aResult, false);
                });
            }
            for (std::thread& aThread : aThreads) {
                aThread.join();
            }
            int aFailures = 0;
            for (const opencascade::handle<Entity>& anEntity : aCycle) {
                const boost::intrusive_ptr<Base_Binder> aBinder = aGen->Impl().Result (anEntity);
                EXPECT_TRUE (aBinder->IsDone());
                EXPECT_EQ (anEntity->myConversions, 1);
                aFailures += aBinder->Messages (Message_Fail).Extent();
            }
            EXPECT_GE (aFailures, 1) << "cycle of " << aLength;
            aCycle.front()->myChildren.clear();
        }
    }
}


//! Converts an entity's children in a parallel loop of the concurrent
//! applier, then sums their values: a driver that hands its work to other
//! threads and waits for them inside the thread pool.
class LoopDriver : public Generator_TestTools::EntityDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                velto::internal::Base_GeneratorV2*             theGenerator) const override
    {
        const opencascade::handle<Entity> anEntity = opencascade::handle<Entity>::DownCast (theSource);
        anEntity->myConversions.fetch_add (1);
        typedef Base_ConcurrentGeneratorApplier<opencascade::handle<Standard_Transient>> Applier;
        Applier::GroupsType aGroups (1);
        for (const opencascade::handle<Entity>& aChild : anEntity->myChildren) {
            aGroups[0].push_back (aChild);
        }
        Applier::ApplyConcurrentConversion (*theGenerator, aGroups);
        uint64_t aSum = static_cast<uint64_t> (anEntity->myId);
        for (const opencascade::handle<Entity>& aChild : anEntity->myChildren) {
            const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator->Impl().Result (aChild);
            if (aBinder && aBinder->IsDone() && !aBinder->Result().IsNull()) {
                aSum += opencascade::handle<Value>::DownCast (aBinder->Result())->myValue;
            }
        }
        theResult = new Value (aSum);
    }
};

// An entity whose driver converts its children in the applier's parallel
// loop, each child referring back to it: the loop's tasks act for the
// thread that converts the entity, so each back reference is a cycle on any
// number of cores, as it is on one. Children that share a grandchild are no
// cycle: one waits for the other.
TEST (Base_GeneratorConcurrency, CycleThroughTheConcurrentApplierFails)
{
    Watchdog aWatchdog (120);
    for (int aRound = 0; aRound < 3; ++aRound) {
        boost::shared_ptr<Base_GeneratorV2> aGen = Base_GeneratorV2::Create (true, 1., 1., nullptr, nullptr);
        aGen->Impl().myTransientMapper = Generator_TestTools::MakeTransientMapper (boost::shared_ptr<LoopDriver> (new LoopDriver()));
        const opencascade::handle<Entity> aParent = new Entity (1000);
        const opencascade::handle<Entity> aShared = new Entity (7);
        for (int i = 0; i < 64; ++i) {
            opencascade::handle<Entity> aChild = new Entity (i + 1);
            aChild->myChildren.push_back (i % 2 == 0 ? aParent : aShared);
            aParent->myChildren.push_back (aChild);
        }
        tbb::task_arena anArena (8);
        opencascade::handle<Standard_Transient> aResult;
        anArena.execute ([&] { aGen->Paste (aParent, aResult, false); });

        EXPECT_EQ (aParent->myConversions, 1);
        EXPECT_EQ (aShared->myConversions, 1);
        const boost::intrusive_ptr<Base_Binder> aParentBinder = aGen->Impl().Result (aParent);
        ASSERT_TRUE (aParentBinder && aParentBinder->IsDone());
        const std::vector<std::string> aFailures = Generator_TestTools::MessagesOf (*aParentBinder, Message_Fail);
        ASSERT_FALSE (aFailures.empty());
        EXPECT_EQ (aFailures.front(), "Failed to convert due to cyclic reference");
        EXPECT_TRUE (Generator_TestTools::MessagesOf (*aGen->Impl().Result (aShared), Message_Fail).empty());
        // Every child is converted; the odd ones carry the shared grandchild.
        uint64_t anExpected = 1000;
        for (int i = 0; i < 64; ++i) {
            const boost::intrusive_ptr<Base_Binder> aBinder = aGen->Impl().Result (aParent->myChildren[i]);
            ASSERT_TRUE (aBinder && aBinder->IsDone()) << i;
            EXPECT_TRUE (Generator_TestTools::MessagesOf (*aBinder, Message_Fail).empty()) << i;
            anExpected += static_cast<uint64_t> (i + 1) + (i % 2 == 0 ? 0 : 7);
        }
        EXPECT_EQ (opencascade::handle<Value>::DownCast (aResult)->myValue, anExpected);
        aParent->myChildren.clear();
    }
}

}
