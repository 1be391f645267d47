// Parsers and formatters at once on the process-wide tables, and numbers
// unchanged whatever locale the process runs in.

#include <ACISTestCube.hxx>

#include <clocale>
#include <locale>
#include <thread>

namespace {

namespace vi = velto::internal;

// The expected dump and text are made on the main thread before any other thread starts, and all
// comparisons wait until every thread is joined.
TEST (ACISFile_Threads, EightParsersAndEightFormattersShareTheTables)
{
    const std::string aPrism = ACISTest::ReadFile (ACISTest::PrismPath());
    ASSERT_FALSE (aPrism.empty());
    const std::vector<std::string> aPrismDump = ACISTest::Dump (*ACISTest::Parse (aPrism));
    const std::string              aCubeText  = ACISTest::Format (ACISTest::MakeCube (1100));

    // Sized before the threads start, so no element moves while they run and each thread writes
    // only the slot of its own i.
    std::vector<std::vector<std::string> > aDumps (8);
    std::vector<std::string>               aTexts (8);
    std::vector<int>                       aChainHits (8, 0);
    std::vector<std::thread>               aThreads;
    for (int i = 0; i < 8; ++i) {
        // i is captured by value because the loop changes it; everything else is by reference, so
        // the threads must be joined before these locals go out of scope.
        aThreads.emplace_back ([&, i] {
            // Chain lookups write the table's caches while others read it.
            for (int k = 0; k < 50; ++k) {
                opencascade::handle<vi::ACISBase_ACISObjectMDriver> aDriver;
                const std::string aName = "mine" + std::to_string (k % 7) + "-attrib";
                // With k % 7 the 50 rounds use only seven names, "mine0-attrib" to "mine6-attrib",
                // so first lookups and repeated ones mix across the threads.
                aChainHits[i] += ACISTest::EntityTable()->FindDriver (aName, aName, aDriver) ? 1 : 0;
            }
            aDumps[i] = ACISTest::Dump (*ACISTest::Parse (aPrism));
        });
        aThreads.emplace_back ([&, i] {
            // Every geometry record looks its writer up through its bases.
            aTexts[i] = ACISTest::Format (ACISTest::MakeCube (1100));
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }
    for (int i = 0; i < 8; ++i) {
        EXPECT_EQ (aDumps[i], aPrismDump) << i;
        EXPECT_EQ (aTexts[i], aCubeText) << i;
        EXPECT_EQ (aChainHits[i], 50) << i;
    }
}

TEST (ACISFile_Threads, NumbersIgnoreTheLocale)
{
    // The reference texts are written before the locale is changed.
    const std::string aPrism   = ACISTest::ReadFile (ACISTest::PrismPath());
    const std::string aWritten = ACISTest::Format (ACISTest::Parse (aPrism), true);
    const std::string aCube    = ACISTest::Format (ACISTest::MakeCube (700), true);

    VeltoTest::CommaLocale aCLocale;
    VELTO_REQUIRE_COMMA_LOCALE (aCLocale);
    const std::locale anOld = std::locale::global (std::locale (VeltoTest::CommaLocale::Name()));
    // Proves that the switch took effect; without a comma here the comparisons below would show
    // nothing.
    EXPECT_EQ (std::use_facet<std::numpunct<char> > (std::locale()).decimal_point(), ',');
    const std::string aCommaWritten = ACISTest::Format (ACISTest::Parse (aPrism), true);
    const std::string aCommaCube    = ACISTest::Format (ACISTest::MakeCube (700), true);
    // Restored before the comparisons, so a mismatch there cannot leave the comma locale to later
    // tests.
    std::locale::global (anOld);
    EXPECT_EQ (aCommaWritten, aWritten);
    EXPECT_EQ (aCommaCube, aCube);
}

} // namespace
