/*
 * Sixteen threads calling ParaBase_Helper::InitStatic and eight parsing one shared byte string are
 * released together. Each parser thread stores its outcome at its own index, and the main thread
 * compares these after the joins with a parse it runs alone.
 */
#include <ParaTest.hxx>

#include <ParaBase_Helper.hxx>

#include <atomic>
#include <thread>
#include <vector>

using namespace velto::internal;

// The library's tables filled from many threads at once while parses of the
// real file run: every parse gives the same model, and the same bytes when
// written, as one parse alone.
TEST (ParaBase_ConcurrencyTest, InitStaticWhileParsing)
{
    const std::string aPath = ParaTest::RealFilePath();
    VELTO_REQUIRE_DATA (aPath);
    const std::string aBytes = ParaTest::ReadFile (aPath);

    const int                aNbInits  = 16;
    const int                aNbParses = 8;
    std::atomic<int>         aReady (0);
    std::vector<std::string> aWritten (aNbParses);
    std::vector<int>         aSlots (aNbParses, 0);
    // Elements are char because vector<bool> packs bits, so threads writing neighbouring flags
    // would race.
    std::vector<char>        anIsParsed (aNbParses, 0);
    std::vector<std::thread> aThreads;
    // Spins until all 16 + 8 = 24 threads have arrived; starting fewer would leave the others
    // waiting forever.
    const auto               aWait = [&aReady] {
        ++aReady;
        while (aReady.load() < aNbInits + aNbParses) {
            std::this_thread::yield();
        }
    };
    for (int i = 0; i < aNbInits; ++i) {
        aThreads.emplace_back ([&aWait] {
            aWait();
            ParaBase_Helper::InitStatic();
        });
    }
    for (int i = 0; i < aNbParses; ++i) {
        // The index is copied since the loop changes it; the locals captured by reference outlive
        // the threads through the joins.
        aThreads.emplace_back ([&, i] {
            aWait();
            ParaBase::Parser aParser;
            anIsParsed[static_cast<size_t> (i)] = ParaTest::Parse (aParser, aBytes);
            if (anIsParsed[static_cast<size_t> (i)]) {
                aSlots[static_cast<size_t> (i)]   = aParser.Model()->NbSlots();
                aWritten[static_cast<size_t> (i)] = ParaTest::Write (aParser.Model(), ParaBase_Formatter::FileFormat_Text);
                aParser.Model()->ClearReferences();
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        aThread.join();
    }

    ParaBase::Parser aParser;
    ASSERT_TRUE (ParaTest::Parse (aParser, aBytes));
    const std::string anExpected = ParaTest::Write (aParser.Model(), ParaBase_Formatter::FileFormat_Text);
    // Empty expected text would match the untouched aWritten entries of failed parses.
    ASSERT_FALSE (anExpected.empty());
    for (int i = 0; i < aNbParses; ++i) {
        EXPECT_TRUE (anIsParsed[static_cast<size_t> (i)]) << i;
        EXPECT_EQ (108, aSlots[static_cast<size_t> (i)]) << i;
        EXPECT_EQ (anExpected, aWritten[static_cast<size_t> (i)]) << i;
    }
    aParser.Model()->ClearReferences();
}
