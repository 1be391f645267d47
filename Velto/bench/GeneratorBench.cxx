// Converts a synthetic entity graph of 1,000,000 entities through the
// generator at 1, 2, 4 and 8 threads: wall time, speed-up, processor time and
// how much of it went into waiting for entities other threads were converting,
// against the same conversion on one thread with a plain memo (the peer).
// Every run's results are checked against the peer's.
//
//   bench_GeneratorBench [work-iterations-per-entity=0] [entities=1000000] [count-waits=1]

#include <Base_ConstantMessageContextProviderV2.hxx>
#include <Base_GeneratorV2.hxx>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>
#include <tbb/task_arena.h>

#include <sys/resource.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <unordered_map>
#include <vector>

using namespace velto::internal;

namespace GeneratorBench {

class Node : public Standard_Transient
{
public:
    explicit Node (uint32_t theId) : myId (theId) {}
    uint32_t                               myId;
    std::vector<opencascade::handle<Node>> myChildren;
    DEFINE_STANDARD_RTTI_INLINE (Node, Standard_Transient)
};

class Sum : public Standard_Transient
{
public:
    explicit Sum (uint64_t theValue) : myValue (theValue) {}
    uint64_t myValue;
    DEFINE_STANDARD_RTTI_INLINE (Sum, Standard_Transient)
};

std::atomic<uint64_t> THE_WAITS (0);
std::atomic<uint64_t> THE_WAIT_NS (0);
std::atomic<uint64_t> THE_CONVERSIONS (0);
// Counting waits costs one more memo lookup per reference; off, the figures
// show the generator's own cost against the peer.
bool                  THE_COUNT_WAITS = true;

class NodeDriver : public Base_GDriverV3<opencascade::handle<Standard_Transient>, const opencascade::handle<Standard_Type>&>
{
public:
    explicit NodeDriver (int theWork) : myWork (theWork) {}

    const opencascade::handle<Standard_Type>& SourceType() const override { return STANDARD_TYPE (Node); }

    void Paste (const opencascade::handle<Standard_Transient>& theSource, opencascade::handle<Standard_Transient>& theResult,
                Base_GeneratorV2* theGenerator) const override
    {
        const Node& aNode = static_cast<const Node&> (*theSource);
        uint64_t aSum = aNode.myId;
        // Stands for the geometry work of a real driver.
        for (int i = 0; i < myWork; ++i) {
            aSum = aSum * 6364136223846793005ULL + 1442695040888963407ULL;
        }
        for (const opencascade::handle<Node>& aChild : aNode.myChildren) {
            // A child that is in progress on another thread means a wait.
            bool isWait = false;
            if (THE_COUNT_WAITS) {
                const boost::intrusive_ptr<Base_Binder> aBinder = theGenerator->Impl().Result (aChild);
                isWait = aBinder && aBinder->State() == Base_Binder::InProgress;
            }
            const auto aStart = std::chrono::steady_clock::now();
            opencascade::handle<Standard_Transient> aResult;
            if (theGenerator->Paste (aChild, aResult, true)) {
                aSum += static_cast<const Sum&> (*aResult).myValue;
            }
            if (isWait) {
                THE_WAITS.fetch_add (1, std::memory_order_relaxed);
                THE_WAIT_NS.fetch_add (std::chrono::duration_cast<std::chrono::nanoseconds> (
                                           std::chrono::steady_clock::now() - aStart).count(),
                                       std::memory_order_relaxed);
            }
        }
        theResult = new Sum (aSum);
        THE_CONVERSIONS.fetch_add (1, std::memory_order_relaxed);
    }

private:
    int myWork;
};

//! Seven layers, each entity referring to four random entities of the next
//! layer, so that most entities are shared by several parents (edges by
//! faces, vertices by edges) and the graph stays shallow.
std::vector<std::vector<opencascade::handle<Node>>> MakeGraph (size_t theTotal)
{
    const double aShares[] = { 0.01, 0.03, 0.06, 0.10, 0.20, 0.30, 0.30 };
    std::vector<std::vector<opencascade::handle<Node>>> aLayers;
    uint32_t anId = 0;
    for (double aShare : aShares) {
        aLayers.emplace_back();
        const size_t aSize = static_cast<size_t> (aShare * theTotal);
        for (size_t i = 0; i < aSize; ++i) {
            aLayers.back().push_back (new Node (anId++));
        }
    }
    std::mt19937 aRandom (12345);
    for (size_t l = 0; l + 1 < aLayers.size(); ++l) {
        const std::vector<opencascade::handle<Node>>& aNext = aLayers[l + 1];
        for (const opencascade::handle<Node>& aNode : aLayers[l]) {
            for (int c = 0; c < 4; ++c) {
                aNode->myChildren.push_back (aNext[aRandom() % aNext.size()]);
            }
        }
    }
    return aLayers;
}

//! The peer: the same conversion on one thread with a plain memo and no
//! framework (no binders, no type lookup, no waiting), what a converter
//! without the generator would cost at best.
class PlainConverter
{
public:
    explicit PlainConverter (int theWork) : myWork (theWork) {}

    uint64_t Convert (const opencascade::handle<Node>& theNode)
    {
        const auto anIt = myMemo.find (theNode.get());
        if (anIt != myMemo.end()) {
            return anIt->second->myValue;
        }
        uint64_t aSum = theNode->myId;
        for (int i = 0; i < myWork; ++i) {
            aSum = aSum * 6364136223846793005ULL + 1442695040888963407ULL;
        }
        for (const opencascade::handle<Node>& aChild : theNode->myChildren) {
            aSum += Convert (aChild);
        }
        myMemo.emplace (theNode.get(), new Sum (aSum));
        return aSum;
    }

private:
    int                                                           myWork;
    std::unordered_map<const Node*, opencascade::handle<Sum>>     myMemo;
};

double CpuSeconds()
{
    rusage aUsage;
    getrusage (RUSAGE_SELF, &aUsage);
    return aUsage.ru_utime.tv_sec + aUsage.ru_utime.tv_usec * 1e-6 + aUsage.ru_stime.tv_sec + aUsage.ru_stime.tv_usec * 1e-6;
}

}

int main (int theArgc, char** theArgv)
{
    using namespace GeneratorBench;
    const int    aWork  = theArgc > 1 ? std::atoi (theArgv[1]) : 0;
    const size_t aTotal = theArgc > 2 ? static_cast<size_t> (std::atoll (theArgv[2])) : 1000000;
    THE_COUNT_WAITS     = theArgc > 3 ? std::atoi (theArgv[3]) != 0 : true;

    const std::vector<std::vector<opencascade::handle<Node>>> aLayers = MakeGraph (aTotal);
    const std::vector<opencascade::handle<Node>>& aRoots = aLayers.front();
    size_t aCount = 0;
    for (const auto& aLayer : aLayers) {
        aCount += aLayer.size();
    }
    std::printf ("entities %zu, roots %zu, work %d\n", aCount, aRoots.size(), aWork);
    std::printf ("threads  wall_s  speedup  vs_peer  cpu_s  cpu/wall  converted  waits  wait_s  wait/cpu\n");

    boost::shared_ptr<NodeDriver> aDriver (new NodeDriver (aWork));
    typedef Base_GeneratorImplV2::TransientMapper Mapper;
    boost::shared_ptr<Mapper::DriverMapType> aDrivers (new Mapper::DriverMapType());
    aDrivers->Bind (STANDARD_TYPE (Node), aDriver);

    // The roots' results, to check every run against the peer.
    uint64_t aPeerTotal = 0;
    double   aPeerWall  = 0.;
    for (int aRun = 0; aRun < 2; ++aRun) {
        const double aCpu0  = CpuSeconds();
        const auto   aWall0 = std::chrono::steady_clock::now();
        {
            PlainConverter aPeer (aWork);
            aPeerTotal = 0;
            for (const opencascade::handle<Node>& aRoot : aRoots) {
                aPeerTotal += aPeer.Convert (aRoot);
            }
        }
        const double aWall = std::chrono::duration<double> (std::chrono::steady_clock::now() - aWall0).count();
        if (aRun == 1) {
            aPeerWall = aWall;
            std::printf ("   peer  %6.3f  (plain memo, one thread)  cpu_s %5.2f\n", aWall, CpuSeconds() - aCpu0);
        }
    }

    double aBase = 0.;
    for (int aThreads : { 1, 2, 4, 8 }) {
        for (int aRun = 0; aRun < 2; ++aRun) {
            boost::shared_ptr<Base_GeneratorV2> aGen = Base_GeneratorV2::Create (true, 1., 1., nullptr, nullptr);
            boost::shared_ptr<Mapper> aMapper (new Mapper());
            aMapper->SetDrivers (aDrivers);
            aMapper->SetBinderFactories (Base_GMapperTypeTraits<opencascade::handle<Standard_Transient>>::DefaultBinders());
            aGen->Impl().myTransientMapper = aMapper;
            THE_WAITS = 0;
            THE_WAIT_NS = 0;
            THE_CONVERSIONS = 0;

            tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, aThreads);
            tbb::task_arena     anArena (aThreads);
            const double aCpu0  = CpuSeconds();
            const auto   aWall0 = std::chrono::steady_clock::now();
            std::atomic<uint64_t> aTotal (0);
            anArena.execute ([&] {
                tbb::parallel_for (size_t (0), aRoots.size(), [&] (size_t i) {
                    opencascade::handle<Standard_Transient> aResult;
                    if (aGen->Paste (aRoots[i], aResult, true)) {
                        aTotal.fetch_add (static_cast<const Sum&> (*aResult).myValue, std::memory_order_relaxed);
                    }
                });
            });
            const double aWall = std::chrono::duration<double> (std::chrono::steady_clock::now() - aWall0).count();
            const double aCpu  = CpuSeconds() - aCpu0;
            if (aThreads == 1 && aRun == 0) {
                aBase = aWall;
            }
            if (aRun == 1) {
                const double aWaitS = THE_WAIT_NS * 1e-9;
                std::printf ("%7d  %6.3f  %7.2f  %7.2f  %5.2f  %8.2f  %9llu  %5llu  %6.3f  %7.4f%s\n", aThreads, aWall,
                             aBase / aWall, aPeerWall / aWall, aCpu, aCpu / aWall, static_cast<unsigned long long> (THE_CONVERSIONS.load()),
                             static_cast<unsigned long long> (THE_WAITS.load()), aWaitS, aWaitS / aCpu,
                             aTotal.load() == aPeerTotal ? "" : "  WRONG RESULT");
                if (aThreads == 1) {
                    aBase = aWall;
                }
            }
            // The generator (and its million binders) goes before the next timing.
        }
    }
    return 0;
}
