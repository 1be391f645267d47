/*
 * Exercises the stream helpers: file input with and without mapping, file output, a chunked memory
 * buffer, progress reporting, output suppression, byte views and byte-order conversion. Files are
 * made in the test directory by WriteFile and their paths pass through U to become UTF-16. The
 * input stream exposes its mutex, and callers that share it have to hold the lock across the seek
 * and the read together. Suppressors on one stream may overlap, and its buffer comes back only
 * after the last of them ends.
 */
#include <Base_ByteView.hxx>
#include <Base_EndianConverter.hxx>
#include <Base_IFStream.hxx>
#include <Base_OFStream.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_StreamBuffer.hxx>
#include <Base_StreamProgressStatusHelper.hxx>
#include <stream_suppressor.hxx>

#include <VeltoTest.hxx>

#include <TCollection_ExtendedString.hxx>

#include <cstring>
#include <fstream>
#include <iostream>
#include <sstream>
#include <thread>

#include <gtest/gtest.h>

namespace Base_StreamTestTools {

inline velto::Base_UTF16String U (const std::string& theText)
{
    return velto::Base_UTF16String (theText.c_str());
}

// The local stream is flushed and closed on return, so the bytes are on disk before the caller
// opens the path.
inline std::string WriteFile (const std::string& theName, const std::string& theBytes)
{
    const std::string aPath = VeltoTest::TempDir() + "/" + theName;
    std::ofstream     aFile (aPath, std::ios::binary);
    aFile << theBytes;
    return aPath;
}

} // namespace Base_StreamTestTools

TEST (Base_StreamTest, MappedAndBufferedInput)
{
    // The name contains a two-byte UTF-8 character, which checks that the path survives the
    // conversion to UTF-16 and back to the file system.
    const std::string aPath = Base_StreamTestTools::WriteFile ("ten-\xC3\xA9.bin", "0123456789");
    {
        velto::internal::Base_IFStream aStream (Base_StreamTestTools::U (aPath), true);
        ASSERT_TRUE (aStream.IsOpen());
        EXPECT_EQ (aStream.MMapSize(), 10u);
        EXPECT_EQ (std::memcmp (aStream.MMapData(), "0123456789", 10), 0);
        // A second Open is refused and must leave the current file usable, as the reads below
        // confirm.
        EXPECT_FALSE (aStream.Open (Base_StreamTestTools::U (aPath))); // already open
        EXPECT_TRUE (aStream.IsOpen());
        std::string aText;
        aStream.Stream().seekg (3);
        aStream.Stream() >> aText;
        EXPECT_EQ (aText, "3456789");
        aStream.Close();
        EXPECT_EQ (aStream.MMapData(), nullptr);
        EXPECT_EQ (aStream.MMapSize(), 0u);
        EXPECT_FALSE (aStream.IsOpen());
        EXPECT_TRUE (aStream.Open (Base_StreamTestTools::U (aPath))); // reopening is allowed
    }
    {
        velto::internal::Base_IFStream aStream (Base_StreamTestTools::U (aPath), false);
        ASSERT_TRUE (aStream.IsOpen());
        EXPECT_EQ (aStream.MMapData(), nullptr);
        // Declared after the stream, so the lock is released before the stream that owns the mutex
        // is destroyed.
        std::lock_guard<std::mutex> aLock (aStream.Mutex());
        aStream.Stream().seekg (8);
        // Only two bytes are read, so the third stays zero and ends the string for the comparison.
        char aBuf[3] = { 0 };
        aStream.Stream().read (aBuf, 2);
        EXPECT_STREQ (aBuf, "89");
    }
    const std::string anEmpty = Base_StreamTestTools::WriteFile ("empty.bin", "");
    // An empty file opens in buffered mode only; POSIX mmap refuses a length of zero.
    EXPECT_FALSE (velto::internal::Base_IFStream (Base_StreamTestTools::U (anEmpty), true).IsOpen());
    EXPECT_TRUE (velto::internal::Base_IFStream (Base_StreamTestTools::U (anEmpty), false).IsOpen());
    EXPECT_FALSE (velto::internal::Base_IFStream (Base_StreamTestTools::U (aPath + ".missing"), true).IsOpen());
    EXPECT_FALSE (velto::internal::Base_IFStream (Base_StreamTestTools::U (aPath + ".missing"), false).IsOpen());
}

TEST (Base_StreamTest, SharedStreamFromThreads)
{
    std::string aBytes;
    for (int i = 0; i < 1000; ++i) {
        aBytes += static_cast<char> ('a' + i % 26);
    }
    const std::string              aPath = Base_StreamTestTools::WriteFile ("shared.bin", aBytes);
    velto::internal::Base_IFStream aStream (Base_StreamTestTools::U (aPath), false);
    std::vector<std::thread>       aThreads;
    std::atomic<int>               aBad (0);
    for (int t = 0; t < 4; ++t) {
        aThreads.emplace_back ([&aStream, &aBytes, &aBad, t]() {
            for (int i = 0; i < 500; ++i) {
                // The modulus keeps the offset at 989 or less, so ten bytes always fit in the
                // 1000. A short read would set the fail state and spoil the later reads of all
                // threads.
                const int aPos = (i * 7 + t * 13) % 990;
                char      aBuf[10];
                {
                    // Seek and read share one lock, since another thread could otherwise move the
                    // position between them. The comparison uses only local and constant data and
                    // stays outside.
                    std::lock_guard<std::mutex> aLock (aStream.Mutex());
                    aStream.Stream().seekg (aPos);
                    aStream.Stream().read (aBuf, 10);
                }
                if (std::memcmp (aBuf, aBytes.data() + aPos, 10) != 0) {
                    ++aBad;
                }
            }
        });
    }
    for (std::thread& aThread : aThreads) {
        // Joining comes before the count is read and before the locals captured by reference go
        // away.
        aThread.join();
    }
    EXPECT_EQ (aBad.load(), 0);
}

TEST (Base_StreamTest, OutputFile)
{
    const std::string aPath = VeltoTest::TempDir() + "/out-\xC3\xA9.bin";
    {
        velto::internal::Base_OFStream aStream (Base_StreamTestTools::U (aPath));
        ASSERT_TRUE (aStream.IsOpen());
        aStream.Stream() << "abc\n";
    }
    {
        velto::internal::Base_OFStream aStream (Base_StreamTestTools::U (aPath)); // truncates
        aStream.Stream() << "x";
    }
    std::ifstream aFile (aPath, std::ios::binary);
    // The extra parentheses around the first argument stop the line from being parsed as a
    // function declaration.
    std::string   aText ((std::istreambuf_iterator<char> (aFile)), std::istreambuf_iterator<char>());
    EXPECT_EQ (aText, "x");
    velto::internal::Base_OFStream aBad (Base_StreamTestTools::U ("/nonexistent-dir/out.bin"));
    EXPECT_FALSE (aBad.IsOpen());
    // Writing to a stream that failed to open must be harmless; the text is simply lost.
    aBad.Stream() << "lost";
}

TEST (Base_StreamTest, StreamBufferChunks)
{
    velto::internal::Base_StreamBuffer aBuffer;
    // 16351 bytes fill the first chunk exactly: no second chunk exists yet, and the single 'g'
    // that follows has to open one.
    const std::string                  aFull (16351, 'f');
    aBuffer.Append (aFull.data(), aFull.size());
    EXPECT_EQ (aBuffer.FirstChunk()->myNext, nullptr);
    aBuffer.Append ('g');
    ASSERT_NE (aBuffer.FirstChunk()->myNext, nullptr);
    EXPECT_EQ (aBuffer.FirstChunk()->myNext->myPos - aBuffer.FirstChunk()->myNext->myFirst, 1);
    // Only the low byte of the character is kept: 0x0141 becomes 0x41, which is the 'A' expected
    // in the output.
    aBuffer.Append (TCollection_ExtendedString (static_cast<Standard_ExtCharacter> (0x0141)));
    aBuffer.Append (nullptr, 0);
    std::string aBig (40000, 'h');
    aBuffer.Append (aBig.data(), aBig.size());
    EXPECT_EQ (aBuffer.Size(), 16351u + 2u + 40000u);
    std::ostringstream anOut;
    aBuffer.Write (anOut);
    EXPECT_EQ (anOut.str(), aFull + "g" + "A" + aBig);
}

TEST (Base_StreamTest, ProgressHelper)
{
    std::string anInput (10000, 'r');
    std::istringstream anIn (anInput);
    velto::Base_ProgressStatus aStatus;
    {
        // The helper updates on every 2000th call. Records of 5 bytes make 2000 * 5 = 10000, the
        // whole input, so the first update jumps straight from 0 to 100.
        velto::internal::Base_StreamProgressStatusHelper aHelper (anIn, aStatus, 2000);
        char aBuf[5];
        for (int i = 1; i <= 1999; ++i) {
            anIn.read (aBuf, 5);
            EXPECT_TRUE (aHelper.CheckAndUpdate());
        }
        EXPECT_EQ (aStatus.Value(), 0.f); // no update yet
        anIn.read (aBuf, 5);
        EXPECT_TRUE (aHelper.CheckAndUpdate());
        EXPECT_FLOAT_EQ (aStatus.Value(), 100.f); // the 2000th record read the whole stream
        aStatus.Cancel();
        // Cancellation is noticed only at an update: 1999 more calls still return true and the
        // 2000th returns false.
        for (int i = 0; i < 1999; ++i) {
            EXPECT_TRUE (aHelper.CheckAndUpdate());
        }
        EXPECT_FALSE (aHelper.CheckAndUpdate());
    }
    std::istringstream anIn2 (anInput);
    velto::Base_ProgressStatus aStatus2;
    {
        // With a period of 1 each call updates: position 2500 of 10000 gives 25. The value reaches
        // 100 once the helper is destroyed, although the stream was not read to its end.
        velto::internal::Base_StreamProgressStatusHelper aHelper (anIn2, aStatus2, 1);
        anIn2.seekg (2500);
        aHelper.CheckAndUpdate();
        EXPECT_NEAR (aStatus2.Value(), 25.f, 1e-3f);
    }
    EXPECT_FLOAT_EQ (aStatus2.Value(), 100.f);
}

TEST (Base_StreamTest, SuppressorsOverlapOnThreads)
{
    std::ostringstream aTarget;
    // A second stream on the same buffer: suppression swaps the buffer of aStream, while aTarget
    // keeps its own and can be inspected at any time.
    std::ostream       aStream (aTarget.rdbuf());
    std::streambuf*    anOriginal = aStream.rdbuf();
    {
        velto::internal::stream_suppressor aFirst (aStream);
        aStream << "hidden";
        std::thread aWorker ([&aStream]() {
            for (int i = 0; i < 100; ++i) {
                velto::internal::stream_suppressor aSecond (aStream);
                aStream << "also hidden";
            }
        });
        aWorker.join();
        // The worker's suppressors have all ended by now, yet output must stay hidden because
        // aFirst is still alive.
        aStream << "hidden too";
    }
    EXPECT_EQ (aStream.rdbuf(), anOriginal);
    aStream << "shown";
    EXPECT_EQ (aTarget.str(), "shown");

    // Ending in the other order restores as well.
    auto* anA = new velto::internal::stream_suppressor (aStream);
    auto* aB  = new velto::internal::stream_suppressor (aStream);
    // Heap objects allow the older suppressor to end first, which scoped ones cannot do. The "x"
    // must still vanish, as aB remains.
    delete anA;
    aStream << "x";
    delete aB;
    EXPECT_EQ (aStream.rdbuf(), anOriginal);
    EXPECT_EQ (aTarget.str(), "shown");
}

TEST (Base_StreamTest, ByteViewAndEndian)
{
    const unsigned char     aBytes[] = { 'a', 'b', 'c', 'd' };
    velto::internal::Base_ByteView aView;
    aView.Init (aBytes, aBytes + 4);
    // The view shrinks from both ends without touching the bytes: "abcd" becomes "bcd", then "bc".
    aView += 1;
    aView.drop_back();
    EXPECT_EQ (aView.AsText(), "bc");

    // The expectations hold on a little-endian machine, where big-endian data needs swapping and
    // little-endian data passes unchanged.
    const velto::internal::Base_EndianConverter& aSwap = velto::internal::Base_EndianConverter::BigEndianParser();
    const velto::internal::Base_EndianConverter& aSame = velto::internal::Base_EndianConverter::LittleEndianParser();
    EXPECT_EQ (aSwap (0x01020304u), 0x04030201u);
    EXPECT_EQ (aSwap (static_cast<short> (0x0102)), 0x0201);
    EXPECT_EQ (aSwap (0x0102030405060708ul), 0x0807060504030201ul);
    EXPECT_EQ (aSame (0x01020304u), 0x01020304u);
    unsigned char aThree[] = { 1, 2, 3 };
    // A run of three bytes is not reversed; otherwise 3 would come first.
    aSwap (aThree, 3);
    EXPECT_EQ (aThree[0], 1);
    double aValue = 1.5;
    aSwap.Convert (aValue);
    aSwap.Convert (aValue);
    EXPECT_EQ (aValue, 1.5);
    float aFloat = 2.f;
    uint32_t aBits;
    aSwap.Convert (aFloat);
    // 2.f has the bits 0x40000000, which reversed are 0x00000040. Copying the bytes reads them
    // without breaking the aliasing rules.
    std::memcpy (&aBits, &aFloat, 4);
    EXPECT_EQ (aBits, 0x00000040u);
    // Comparing addresses shows that parser and formatter of one byte order are the same object,
    // as swapping is its own inverse.
    EXPECT_EQ (&velto::internal::Base_EndianConverter::BigEndianFormatter(), &aSwap);
    EXPECT_EQ (&velto::internal::Base_EndianConverter::LittleEndianFormatter(), &aSame);
}
