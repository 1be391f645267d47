// The once-only start-up, in a process of its own: the registered steps run
// after the keyword table, in their order; a step that throws leaves the
// start-up to be run again, whole, by the next call; sixteen threads
// starting at once all return with full tables.

#include <IFCBase_Helper.hxx>
#include <IFCBase_KeywordRows.hxx>

#include <gtest/gtest.h>

#include <atomic>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

namespace IFCBase_StartUpTestLocal {

namespace vi = velto::internal;

std::mutex               THE_MUTEX;
std::vector<std::string> THE_LOG;
std::atomic<int>         THE_FAILURES { 1 };

void Log (const std::string& theStep)
{
    std::lock_guard<std::mutex> aLock (THE_MUTEX);
    THE_LOG.push_back (theStep);
}

// The writer's two steps: each sees the keyword table filled before it.
void Topology()
{
    Log ("topology " + std::to_string (vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers().size()));
    if (THE_FAILURES.fetch_sub (1) > 0) {
        throw std::runtime_error ("generator tables not ready");
    }
}
void Geometry() { Log ("geometry"); }
void Late() { Log ("late"); }

TEST (IFCBase_StartUp, StepsInOrderRetriedAfterAFailure)
{
    // Registered out of order; they run in the order of their steps.
    vi::IFCBase_Helper::RegisterStartUp (vi::IFCBase_StartUpStep_GeometryHelper, &Geometry);
    vi::IFCBase_Helper::RegisterStartUp (vi::IFCBase_StartUpStep_TopologyHelper, &Topology);
    vi::IFCBase_Helper::RegisterStartUp (vi::IFCBase_StartUpStep_NbSteps, &Late); // no such step: ignored
    EXPECT_TRUE (THE_LOG.empty()); // nothing runs before the start-up
    EXPECT_TRUE (vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers().empty());

    std::atomic<int> aThrown { 0 };
    std::atomic<int> aFull { 0 };
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 16; ++i) {
        aThreads.emplace_back ([&] {
            try {
                vi::IFCBase_Helper::InitStatic();
            } catch (const std::runtime_error&) {
                ++aThrown;
                vi::IFCBase_Helper::InitStatic();
            }
            if (vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers().size() == vi::IFCBase_KeywordRows::Size()
             && vi::P21RM_Parser<vi::IFCBase_Model>::GetCombinedBases().empty()) {
                ++aFull;
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    EXPECT_EQ (aThrown, 1);
    EXPECT_EQ (aFull, 16);
    EXPECT_EQ (vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers().size(), 300u); // each row once
    const std::vector<std::string> anExpected { "topology 300", "topology 300", "geometry" };
    EXPECT_EQ (THE_LOG, anExpected);

    // Later calls run nothing; a step registered now runs once, at once.
    vi::IFCBase_Helper::InitStatic();
    vi::IFCBase_Helper::RegisterStartUp (vi::IFCBase_StartUpStep_GeometryHelper, &Late);
    vi::IFCBase_Helper::InitStatic();
    const std::vector<std::string> aLater { "topology 300", "topology 300", "geometry", "late" };
    EXPECT_EQ (THE_LOG, aLater);
}

} // namespace IFCBase_StartUpTestLocal
