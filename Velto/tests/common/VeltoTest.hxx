#ifndef _VeltoTest_HeaderFile
#define _VeltoTest_HeaderFile

// Helpers shared by the kit's tests: where the shared reader test files are
// and where a test may write.

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <langinfo.h>
#include <locale.h>
#include <stdexcept>
#include <string>
#include <system_error>

#include <gtest/gtest.h>

namespace VeltoTest {

//! A folder of shared files: the shared reader test files (theLine 0) or
//! the public corpora (theLine 1), as CTest passes it in theVariable. A test
//! program run without it (by hand, or by CTest asking it for its list of
//! tests) takes the folder the build was configured with, which the build
//! writes beside the test programs.
inline std::string SharedDir (const char* theVariable, int theLine)
{
    if (const char* aDir = std::getenv (theVariable); aDir && *aDir) {
        return aDir;
    }
    std::error_code             anError;
    const std::filesystem::path aProgram = std::filesystem::read_symlink ("/proc/self/exe", anError);
    std::ifstream               aList (aProgram.parent_path() / "velto-shared-dirs.txt");
    std::string                 aLine;
    for (int i = 0; std::getline (aList, aLine); ++i) {
        if (i == theLine) {
            return aLine;
        }
    }
    return std::string();
}

//! Folder of the shared reader test files (real files written by other
//! programs), passed in by CTest as VELTO_TESTDATA_DIR.
inline std::string DataDir()
{
    return SharedDir ("VELTO_TESTDATA_DIR", 0);
}

//! Path of a file of the public corpora (each the public original, byte for
//! byte, read in place; their README names each source and licence), passed
//! in by CTest as VELTO_CORPORA_DIR, e.g. CorpusPath ("ifcos/396.ifc").
inline std::string CorpusPath (const std::string& theRelative)
{
    return SharedDir ("VELTO_CORPORA_DIR", 1) + "/" + theRelative;
}

//! Path of a shared test file, e.g. DataPath ("step/screw.step").
inline std::string DataPath (const std::string& theRelative)
{
    return DataDir() + "/" + theRelative;
}

//! A writable folder of the running test alone: CTest runs tests as parallel
//! processes, so a folder shared by two tests would be cleared under the
//! other's feet. CTest passes the build tree's folder in VELTO_TEST_TMPDIR; a
//! test binary run by hand writes below the system's temporary folder. The
//! folder is created (a folder that cannot be made fails the test rather than
//! sending its files elsewhere); its content is left to the test.
inline std::string TempDir()
{
    const char*           aDir = std::getenv ("VELTO_TEST_TMPDIR");
    std::filesystem::path aPath =
        (aDir && *aDir) ? std::filesystem::path (aDir) : std::filesystem::temp_directory_path() / "velto-tests";
    if (const ::testing::TestInfo* anInfo = ::testing::UnitTest::GetInstance()->current_test_info()) {
        aPath /= std::string (anInfo->test_suite_name()) + "." + anInfo->name();
    }
    std::error_code anError;
    std::filesystem::create_directories (aPath, anError);
    if (anError || !std::filesystem::is_directory (aPath)) {
        throw std::runtime_error ("cannot make the test folder " + aPath.string() + ": " + anError.message());
    }
    return aPath.string();
}

//! Sets LC_NUMERIC to a locale that writes a decimal comma for the scope's
//! life, as a desktop toolkit does for a German user, and restores the old one.
//! The locale (de_DE.UTF-8, or fr_FR.UTF-8) is made once by
//! scripts/install-deps.sh; IsActive() is false where none is installed.
class CommaLocale
{
public:
    CommaLocale() : myOld (std::setlocale (LC_NUMERIC, nullptr))
    {
        const char* aName = Name();
        myIsActive        = aName && std::setlocale (LC_NUMERIC, aName) != nullptr;
    }
    ~CommaLocale()
    {
        if (myIsActive) {
            std::setlocale (LC_NUMERIC, myOld.c_str());
        }
    }
    CommaLocale (const CommaLocale&)            = delete;
    CommaLocale& operator= (const CommaLocale&) = delete;

    bool IsActive() const { return myIsActive; }

    //! The installed comma locale's name, looked up once per process; null if none.
    static const char* Name()
    {
        static const char* const aName = []() -> const char* {
            for (const char* aCand : { "de_DE.UTF-8", "de_DE.utf8", "fr_FR.UTF-8", "fr_FR.utf8" }) {
                if (locale_t aLoc = ::newlocale (LC_NUMERIC_MASK, aCand, static_cast<locale_t> (0))) {
                    const bool isComma = std::string (::nl_langinfo_l (RADIXCHAR, aLoc)) == ",";
                    ::freelocale (aLoc);
                    if (isComma) {
                        return aCand;
                    }
                }
            }
            return nullptr;
        }();
        return aName;
    }

private:
    std::string myOld;
    bool        myIsActive = false;
};

//! Skips the current test when no decimal-comma locale is installed.
#define VELTO_REQUIRE_COMMA_LOCALE(theScope)                                             \
    do {                                                                                 \
        if (!(theScope).IsActive()) {                                                    \
            GTEST_SKIP() << "no decimal-comma locale installed (scripts/install-deps.sh " \
                            "makes de_DE.UTF-8)";                                        \
        }                                                                                \
    } while (0)

//! Skips the current test when a shared test file is missing.
#define VELTO_REQUIRE_DATA(thePath)                                           \
    do {                                                                      \
        if (FILE* aF = std::fopen ((thePath).c_str(), "rb")) { std::fclose (aF); } \
        else { GTEST_SKIP() << "missing test data " << (thePath); }           \
    } while (0)

} // namespace VeltoTest

#endif
