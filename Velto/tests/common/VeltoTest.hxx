#ifndef _VeltoTest_HeaderFile
#define _VeltoTest_HeaderFile

// Helpers shared by the kit's tests: where the shared reader test files are
// and where a test may write.

#include <cstdlib>
#include <string>

#include <gtest/gtest.h>

namespace VeltoTest {

//! Folder of the shared reader test files (real files written by other
//! programs), passed in by CTest as VELTO_TESTDATA_DIR.
inline std::string DataDir()
{
    const char* aDir = std::getenv ("VELTO_TESTDATA_DIR");
    if (aDir && *aDir) {
        return aDir;
    }
    return "/work/shared/testdata";
}

//! Path of a shared test file, e.g. DataPath ("step/screw.step").
inline std::string DataPath (const std::string& theRelative)
{
    return DataDir() + "/" + theRelative;
}

//! A writable folder of the running test alone: CTest runs tests as parallel
//! processes, so a folder shared by two tests would be cleared under the
//! other's feet. The folder is created; its content is left to the test.
inline std::string TempDir()
{
    const char* aDir = std::getenv ("VELTO_TEST_TMPDIR");
    std::string aPath = (aDir && *aDir) ? aDir : "/tmp/velto-tests";
    if (const ::testing::TestInfo* anInfo = ::testing::UnitTest::GetInstance()->current_test_info()) {
        aPath += std::string ("/") + anInfo->test_suite_name() + "." + anInfo->name();
    }
    std::string aCmd = "mkdir -p '" + aPath + "'";
    if (std::system (aCmd.c_str()) != 0) {
        return "/tmp";
    }
    return aPath;
}

//! Skips the current test when a shared test file is missing.
#define VELTO_REQUIRE_DATA(thePath)                                           \
    do {                                                                      \
        if (FILE* aF = std::fopen ((thePath).c_str(), "rb")) { std::fclose (aF); } \
        else { GTEST_SKIP() << "missing test data " << (thePath); }           \
    } while (0)

} // namespace VeltoTest

#endif
