// The once-only start-up, in a process of its own: registered steps run in
// their order; a step that throws leaves the start-up to be run again, whole,
// by the next call; many threads starting at once all see full tables.

#include <STEPBase_Helper.hxx>
#include <STEPBase_KeywordRows.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace STEPBase_StartUpTestLocal {

namespace vi = velto::internal;

std::mutex               THE_MUTEX;
std::vector<std::string> THE_LOG;
std::atomic<int>         THE_FAILURES { 1 };

void Log (const char* theStep)
{
    std::lock_guard<std::mutex> aLock (THE_MUTEX);
    THE_LOG.push_back (theStep);
}

void Pmi() { Log ("pmi"); }
void Appearance()
{
    Log ("appearance");
    if (THE_FAILURES.fetch_sub (1) > 0) {
        throw std::runtime_error ("appearance table not ready");
    }
}
void Geometry() { Log ("geometry"); }
void Topology() { Log ("topology"); }

TEST (STEPBase_StartUp, StepsInOrderRetriedAfterAFailure)
{
    // Registered out of order; they run in the order of their steps.
    vi::STEPBase_Helper::RegisterStartUp (vi::STEPBase_StartUpStep_TopologyHelper, &Topology);
    vi::STEPBase_Helper::RegisterStartUp (vi::STEPBase_StartUpStep_Appearance, &Appearance);
    vi::STEPBase_Helper::RegisterStartUp (vi::STEPBase_StartUpStep_PMITables, &Pmi);
    EXPECT_TRUE (THE_LOG.empty()); // nothing runs before the start-up

    std::atomic<int> aThrown { 0 };
    std::atomic<int> aFull { 0 };
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 16; ++i) {
        aThreads.emplace_back ([&] {
            try {
                vi::STEPBase_Helper::InitStatic();
            } catch (const std::runtime_error&) {
                ++aThrown;
                vi::STEPBase_Helper::InitStatic();
            }
            if (vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers().size() == vi::STEPBase_KeywordRows::Size()
             && vi::P21RM_Parser<vi::STEPBase_Model>::GetCombinedBases().size() == 13) {
                ++aFull;
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (aThrown, 1);
    EXPECT_EQ (aFull, 16);
    EXPECT_EQ (vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers().size(), 351u); // each row once
    const std::vector<std::string> anExpected { "pmi", "appearance", "pmi", "appearance", "topology" };
    EXPECT_EQ (THE_LOG, anExpected);

    // Later calls run nothing; a step registered now runs once, at once.
    vi::STEPBase_Helper::InitStatic();
    vi::STEPBase_Helper::RegisterStartUp (vi::STEPBase_StartUpStep_GeometryHelper, &Geometry);
    vi::STEPBase_Helper::InitStatic();
    const std::vector<std::string> aLater { "pmi", "appearance", "pmi", "appearance", "topology", "geometry" };
    EXPECT_EQ (THE_LOG, aLater);
}

} // namespace STEPBase_StartUpTestLocal
