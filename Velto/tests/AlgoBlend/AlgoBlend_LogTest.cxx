/*
 * Counts log lines in a child process and reads them back from its output. The child calls
 * ReInitializeExtrema with 1 and then 2 on a wave support and prints running totals after each
 * call. Going from AFTER1 0 to AFTER2 1 1 therefore means that the second call alone logged, once,
 * with factor 1.
 */
#include "AlgoBlend_TestTools.hxx"

#include <Base_TestChild.hxx>
#include <VeltoLogCapture.hxx>

#include <cstdio>

namespace abt = AlgoBlend_TestTools;

TEST (AlgoBlend_LogTest, DensifyingChild)
{
    VELTO_CHILD_ONLY();
    VeltoTest::LogCapture aCapture (velto::Base_Logger::TRACE);
    const auto aWave = abt::SurfaceSupport (abt::Wave());
    aWave->ReInitializeExtrema (1);
    std::printf ("AFTER1 %d\n", static_cast<int> (aCapture.Count ("Increased grid density")));
    aWave->ReInitializeExtrema (2);
    std::printf ("AFTER2 %d %d\n", static_cast<int> (aCapture.Count ("Increased grid density")),
                 static_cast<int> (aCapture.Count ("(factor = 1)")));
    std::fflush (stdout);
}

// Building the grid says nothing; densifying it says so once, at TRACE.
TEST (AlgoBlend_LogTest, DensifyingTheGridIsTraced)
{
    const std::string anOut = Base_TestChild::Run ("AlgoBlend_LogTest.DensifyingChild", "VELTO_DEBUG=1");
    EXPECT_NE (anOut.find ("AFTER1 0"), std::string::npos) << anOut;
    EXPECT_NE (anOut.find ("AFTER2 1 1"), std::string::npos) << anOut;
}
