// The shared test helpers decide where every test reads and writes: a
// mistake there sends all tests of all build trees into one folder.

#include <VeltoTest.hxx>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

// CTest hands every folder to each test; a build that passed only the first
// of them left the tests writing under the system's temporary folder.
TEST (VeltoTestHelpersTest, CTestPassesBothFolders)
{
    const char* aData = std::getenv ("VELTO_TESTDATA_DIR");
    const char* aTemp = std::getenv ("VELTO_TEST_TMPDIR");
    if (aData == nullptr && aTemp == nullptr) {
        GTEST_SKIP() << "run outside CTest";
    }
    ASSERT_NE (aData, nullptr);
    ASSERT_NE (aTemp, nullptr);
    for (const char* aName : { "VELTO_TESTS_DIR", "VELTO_BUILD_DIR" }) {
        const char* aValue = std::getenv (aName);
        ASSERT_NE (aValue, nullptr) << aName;
        EXPECT_TRUE (std::filesystem::is_directory (aValue)) << aName << "=" << aValue;
    }
    EXPECT_TRUE (std::filesystem::exists (std::string (aData) + "/MANIFEST.md")) << aData;

    const std::string aDir = VeltoTest::TempDir();
    EXPECT_EQ (aDir, std::string (aTemp) + "/VeltoTestHelpersTest.CTestPassesBothFolders");
    EXPECT_TRUE (std::filesystem::is_directory (aDir));
}

// A folder that cannot be made fails the test instead of quietly sending its
// files to a folder other tests share.
TEST (VeltoTestHelpersTest, TempDirThatCannotBeMadeFails)
{
    const std::string aFile = VeltoTest::TempDir() + "/plain-file";
    std::ofstream (aFile) << "x";
    const char*       anOld = std::getenv ("VELTO_TEST_TMPDIR");
    const std::string aSaved = anOld ? anOld : "";
    ::setenv ("VELTO_TEST_TMPDIR", (aFile + "/below").c_str(), 1);
    EXPECT_THROW (VeltoTest::TempDir(), std::runtime_error);
    if (anOld) {
        ::setenv ("VELTO_TEST_TMPDIR", aSaved.c_str(), 1);
    } else {
        ::unsetenv ("VELTO_TEST_TMPDIR");
    }
}

// The comma locale is what the locale tests rely on: when it is active,
// printf really writes a decimal comma, and leaving the scope restores "C".
TEST (VeltoTestHelpersTest, CommaLocaleWritesAComma)
{
    {
        VeltoTest::CommaLocale aLocale;
        VELTO_REQUIRE_COMMA_LOCALE (aLocale);
        char aProbe[16];
        std::snprintf (aProbe, sizeof (aProbe), "%.1f", 1.5);
        EXPECT_STREQ (aProbe, "1,5");
    }
    char aProbe[16];
    std::snprintf (aProbe, sizeof (aProbe), "%.1f", 1.5);
    EXPECT_STREQ (aProbe, "1.5");
}
