// The two decompressors: deflate with and without the zlib wrapper against
// zlib's own compression, the implode decoder against the known stream of
// the format and against streams of the test encoder, its statuses, and the
// output bound of both.

#include <SLDTest.hxx>
#include <SLDTestImplode.hxx>

#include <BaseError_UnexpectedFormat.hxx>
#include <SLDUtils_Blast.hxx>
#include <SLDUtils_BlastDecompressor.hxx>
#include <SLDUtils_Decompressor.hxx>
#include <SLD_ReaderParameters.hxx>

#include <Velto/tests/common/VeltoTest.hxx>

#include <boost/iostreams/filter/zlib.hpp>

#include <gtest/gtest.h>
#include <zlib.h>

#include <fstream>
#include <random>
#include <string>
#include <vector>

namespace {

namespace vi = velto::internal;

// Level 6 is zlib's usual trade-off. The bomb test passes 9 to get the smallest input for its
// output.
std::vector<uint8_t> Deflate (const std::string& theText, int theLevel = 6)
{
    // compressBound gives the worst-case size, so compress2 cannot run out of room. aSize goes in
    // as the capacity and comes back as the bytes written, which is why the vector is cut to it
    // afterwards.
    uLongf               aSize = compressBound (static_cast<uLong> (theText.size()));
    std::vector<uint8_t> aBytes (aSize);
    // EXPECT rather than ASSERT, because gtest's fatal assertions need a function returning void
    // and this one returns the bytes.
    EXPECT_EQ (Z_OK, compress2 (aBytes.data(), &aSize, reinterpret_cast<const Bytef*> (theText.data()),
                                static_cast<uLong> (theText.size()), theLevel));
    aBytes.resize (aSize);
    return aBytes;
}

using SLDTest::SampleText;
using SLDTest::Text;
using SLDTest::View;

// Starts from an empty output, so the result is just what this stream produced. Exceptions of the
// decompressor pass through, which the EXPECT_THROW checks rely on.
std::string Inflate (const std::vector<uint8_t>& theBytes)
{
    vi::SLDUtils_Bytes anOutput;
    vi::SLDUtils_Decompressor::Decompress (View (theBytes), anOutput);
    return Text (anOutput);
}

TEST (SLDUtils_Decompressor, WrappedAndRawDeflate)
{
    const std::string    aText    = SampleText (100000);
    const std::vector<uint8_t> aWrapped = Deflate (aText);
    // 'x' is 0x78, the first zlib header byte for deflate with a 32 KB window. The header is two
    // bytes long, hence the begin() + 2 below.
    ASSERT_EQ ('x', aWrapped[0]);
    EXPECT_EQ (aText, Inflate (aWrapped));
    // Without the two wrapper bytes the rest is raw deflate; its checksum
    // behind the end mark is not read.
    EXPECT_EQ (aText, Inflate (std::vector<uint8_t> (aWrapped.begin() + 2, aWrapped.end())));
    // Nothing in, nothing out; what the vector held stays in front.
    vi::SLDUtils_Bytes anOutput { 'a', 'b' };
    vi::SLDUtils_Decompressor::Decompress (vi::Base_ByteView(), anOutput);
    EXPECT_EQ ("ab", Text (anOutput));
    // The same vector is used again without clearing, so this call must append behind "ab" and not
    // start over.
    vi::SLDUtils_Decompressor::Decompress (View (aWrapped), anOutput);
    EXPECT_EQ ("ab" + aText, Text (anOutput));
    // Bytes after the end mark (the next chunk of a partition) are left.
    std::vector<uint8_t> aFollowed = aWrapped;
    aFollowed.insert (aFollowed.end(), { 1, 2, 3, 4, 5, 6, 7, 8 });
    EXPECT_EQ (aText, Inflate (aFollowed));
}

TEST (SLDUtils_Decompressor, ReservedRoomIsUsedFirst)
{
    const std::string          aText = SampleText (50000);
    const std::vector<uint8_t> aData = Deflate (aText);
    vi::SLDUtils_Bytes         anOutput;
    // Room for exactly the text and no spare byte. The address taken next stays the same only if
    // the decompressor never grows the vector, not even to find the end of the stream.
    anOutput.reserve (aText.size());
    const uint8_t* aBuffer = anOutput.data();
    vi::SLDUtils_Decompressor::Decompress (View (aData), anOutput);
    EXPECT_EQ (aText, Text (anOutput));
    EXPECT_EQ (aBuffer, anOutput.data());
}

TEST (SLDUtils_Decompressor, BrokenStreamsRaiseTheZlibError)
{
    const std::string    aText = SampleText (40000);
    std::vector<uint8_t> aData = Deflate (aText);

    // Cut short: an error, not a quietly shorter entry; what came before
    // stays in the output.
    std::vector<uint8_t> aCut (aData.begin(), aData.begin() + static_cast<long> (aData.size() / 2));
    vi::SLDUtils_Bytes   anOutput;
    EXPECT_THROW (vi::SLDUtils_Decompressor::Decompress (View (aCut), anOutput), boost::iostreams::zlib_error);
    EXPECT_GT (anOutput.size(), 0u);
    // How much arrives before the cut is left open. It must be a true prefix of the text, with no
    // stray bytes behind it.
    EXPECT_EQ (aText.substr (0, anOutput.size()), Text (anOutput));

    // A wrong checksum of the wrapped form.
    std::vector<uint8_t> aBadSum = aData;
    // The zlib wrapper ends with an Adler-32 of the plain text. XOR with a non-zero value is
    // certain to change its last byte, while the deflate data before it stays intact.
    aBadSum.back() ^= 0x55;
    anOutput.clear();
    EXPECT_THROW (vi::SLDUtils_Decompressor::Decompress (View (aBadSum), anOutput), boost::iostreams::zlib_error);

    // A raw stream with an invalid block type, and garbage behind 'x'.
    const std::vector<uint8_t> aBadBlock = { 0x07, 0x00, 0x00 };
    // 0x07 has its three low bits set: the first marks the last block, the other two give block
    // type 3, which deflate reserves.
    EXPECT_THROW (Inflate (aBadBlock), boost::iostreams::zlib_error);
    const std::vector<uint8_t> aBadHeader = { 'x', 0x00, 0x01, 0x02 };
    // The two zlib header bytes, read as one big-endian number, must be a multiple of 31. 0x7800
    // is 30720, which leaves 30.
    EXPECT_THROW (Inflate (aBadHeader), boost::iostreams::zlib_error);
}

TEST (SLDUtils_Decompressor, OutputIsBounded)
{
    // 4 MB of zeros from a few kilobytes: refused past the bound, whatever
    // the caller reserved.
    const std::vector<uint8_t> aBomb = Deflate (std::string (4u << 20, '\0'), 9);
    // Deflate shrinks at best about 1032 to 1, so 4 MB of zeros come to a little over 4 KB.
    ASSERT_LT (aBomb.size(), 8192u);
    vi::SLDUtils_Bytes anOutput;
    // The capacity is eight times the bound passed next, so a decompressor that took the free room
    // as its limit would fail here.
    anOutput.reserve (8u << 20);
    EXPECT_THROW (vi::SLDUtils_Decompressor::Decompress (View (aBomb), anOutput, 1u << 20), velto::BaseError_UnexpectedFormat);
    EXPECT_LE (anOutput.size(), 1u << 20);
    anOutput.clear();
    // The bound is inclusive: output of exactly 4 MB passes with a bound of 4 MB.
    EXPECT_NO_THROW (vi::SLDUtils_Decompressor::Decompress (View (aBomb), anOutput, 4u << 20));
    EXPECT_EQ (4u << 20, anOutput.size());
    EXPECT_GE (vi::SLDUtils_Decompressor::MaxOutputSize, size_t (1) << 30);
}

TEST (SLDUtils_Decompressor, FileFormSkipsTheHeader)
{
    const std::string          aText = SampleText (3000);
    const std::vector<uint8_t> aData = Deflate (aText);
    const std::string          aPath = VeltoTest::TempDir() + "/entry__ZLB";
    {
        std::ofstream aFile (aPath, std::ios::binary);
        // The file form starts decoding behind 24 leading bytes, whose content does not matter
        // here. The inner scope closes the stream, so everything is on disk before it is read
        // back.
        aFile << std::string (24, '\x11');
        aFile.write (reinterpret_cast<const char*> (aData.data()), static_cast<std::streamsize> (aData.size()));
    }
    vi::SLDUtils_Bytes anOutput;
    vi::SLDUtils_Decompressor::Decompress (velto::Base_UTF16String (aPath), anOutput);
    EXPECT_EQ (aText, Text (anOutput));
    EXPECT_THROW (vi::SLDUtils_Decompressor::Decompress (velto::Base_UTF16String (aPath + ".missing"), anOutput),
                  std::ios_base::failure);
}

// ---- implode ----

struct BlastRun
{
    // 99 is none of the statuses checked in these tests, so it cannot pass for a result of blast.
    int         Status = 99;
    std::string Output;
    unsigned    Left = 0;
};

// Input callback of blast. It consumes the vector behind theHow from the front and points
// theBuffer at the byte handed out.
unsigned BlastTestIn (void* theHow, unsigned char** theBuffer)
{
    std::vector<uint8_t>& aBytes = *static_cast<std::vector<uint8_t>*> (theHow);
    // Zero bytes tell the decoder that the input is over. If it still needs bits then, it ends
    // with status 2.
    if (aBytes.empty()) {
        return 0;
    }
    // One byte per call: the decoder must ask again.
    static unsigned char THE_BYTE;
    // The byte is copied to static storage because the decoder reads it after this function has
    // returned, when the erase has already shifted the vector. Each call overwrites it.
    THE_BYTE   = aBytes.front();
    *theBuffer = &THE_BYTE;
    aBytes.erase (aBytes.begin());
    return 1;
}

// Output callback of blast. It appends each piece to the string behind theHow; returning 0 lets
// decoding go on, anything else stops it with status 1.
int BlastTestOut (void* theHow, unsigned char* theBuffer, unsigned theLength)
{
    static_cast<std::string*> (theHow)->append (reinterpret_cast<const char*> (theBuffer), theLength);
    return 0;
}

// Takes the bytes by value because BlastTestIn eats them, so the caller's vector survives. The
// output is kept for failing streams too.
BlastRun Blast (std::vector<uint8_t> theBytes)
{
    BlastRun aRun;
    aRun.Status = vi::blast (BlastTestIn, &theBytes, BlastTestOut, &aRun.Output);
    return aRun;
}

TEST (SLDUtils_Blast, KnownStream)
{
    // Two literals, "AI", then one match of length 11 at distance 2. The match overlaps its own
    // output and so repeats the pair: 2 + 11 = 13 characters.
    EXPECT_EQ ("AIAIAIAIAIAIA", Blast ({ 0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F }).Output);
    EXPECT_EQ (0, Blast ({ 0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F }).Status);

    // Input handed in advance is used first; what follows the end code is
    // given back unused.
    std::vector<uint8_t> aBytes = { 0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F, 0xAA, 0xBB };
    unsigned             aLeft  = static_cast<unsigned> (aBytes.size());
    unsigned char*       aNext  = aBytes.data();
    std::vector<uint8_t> aNone;
    std::string          anOutput;
    // aNone is empty, so the callback could only report the end of input. Status 0 shows that the
    // bytes given in advance were enough. aLeft and aNext are updated in place: 10 bytes less the
    // 8 used leave 2.
    EXPECT_EQ (0, vi::blast (BlastTestIn, &aNone, BlastTestOut, &anOutput, &aLeft, &aNext));
    EXPECT_EQ ("AIAIAIAIAIAIA", anOutput);
    EXPECT_EQ (2u, aLeft);
    EXPECT_EQ (aBytes.data() + 8, aNext);
}

TEST (SLDUtils_Blast, EncodedStreamsDecodeBack)
{
    // 9000 characters overrun the 4096-byte window twice (2 * 4096 + 808), so matches are also
    // decoded after it has wrapped.
    const std::string aText = SampleText (9000);
    // Flag 0 stores literals as plain 8-bit values, flag 1 codes them. Dictionary 4, 5 and 6 stand
    // for 1024, 2048 and 4096 bytes.
    for (int aFlag = 0; aFlag <= 1; ++aFlag) {
        for (int aDictionary = 4; aDictionary <= 6; ++aDictionary) {
            const std::vector<uint8_t> aData = SLDTest::Implode (aText, aFlag, aDictionary);
            const BlastRun             aRun  = Blast (aData);
            EXPECT_EQ (0, aRun.Status) << aFlag << " " << aDictionary;
            EXPECT_EQ (aText, aRun.Output) << aFlag << " " << aDictionary;
            vi::SLDUtils_Bytes anOutput;
            vi::SLDUtils_BlastDecompressor::Decompress (View (aData), anOutput);
            EXPECT_EQ (aText, Text (anOutput));
        }
    }
    // Every literal value through the literal code.
    std::string anAll;
    // The counter is an int because an 8-bit one would wrap at 255 and never end the loop.
    for (int i = 0; i < 256; ++i) {
        anAll.push_back (static_cast<char> (i));
    }
    EXPECT_EQ (anAll, Blast (SLDTest::Implode (anAll, 1, 4)).Output);
}

TEST (SLDUtils_Blast, LengthTwoTakesTwoLowBits)
{
    // "ab" then a 2-byte match 2 back: with dictionary 6 the distance still
    // takes 2 low bits; the longest reach of length 2 is 256.
    for (int aDictionary = 4; aDictionary <= 6; ++aDictionary) {
        SLDTest::ImplodeWriter aWriter (0, aDictionary);
        aWriter.Literal ('a');
        aWriter.Literal ('b');
        // "ab" becomes "abab"; the match of 3 at distance 1 then repeats the last 'b' three times,
        // giving "ababbbb".
        aWriter.Match (2, 2);
        aWriter.Match (3, 1);
        aWriter.End();
        const BlastRun aRun = Blast (aWriter.Bytes());
        EXPECT_EQ (0, aRun.Status);
        EXPECT_EQ ("ababbbb", aRun.Output);
    }
    std::string aText = SampleText (300);
    SLDTest::ImplodeWriter aWriter (0, 6);
    for (char aChar : aText) {
        aWriter.Literal (static_cast<uint8_t> (aChar));
    }
    // Six bits from the distance code and two low bits give 64 * 4 = 256 distances, so 300 cannot
    // be written. The refused match must leave nothing in the writer, since the same stream is
    // finished and decoded below.
    EXPECT_THROW (aWriter.Match (2, 300), std::invalid_argument);
    aWriter.Match (2, 256);
    aWriter.End();
    // 256 back from position 300 is position 44.
    EXPECT_EQ (aText + aText.substr (44, 2), Blast (aWriter.Bytes()).Output);
}

TEST (SLDUtils_Blast, Statuses)
{
    struct Case
    {
        const char*          Name;
        std::vector<uint8_t> Bytes;
        int                  Status;
        std::string          Output;
    };
    // End() is left out on purpose. Two plain literals take 18 bits, so the 6 bits left in the
    // third byte are too few for another one.
    SLDTest::ImplodeWriter anUnended (0, 4);
    anUnended.Literal ('z');
    anUnended.Literal ('y');
    // Only one byte has been written when the match asks for distance 2, which would start before
    // the output.
    SLDTest::ImplodeWriter aTooFar (0, 4);
    aTooFar.Literal ('z');
    aTooFar.Match (3, 2);
    aTooFar.End();
    SLDTest::ImplodeWriter anEmpty (1, 5);
    anEmpty.End();
    const Case THE_CASES[] = {
        { "literal flag 2", SLDTest::ImplodeWriter (2, 4).Bytes(), -1, "" },
        { "dictionary 7", SLDTest::ImplodeWriter (0, 7).Bytes(), -2, "" },
        { "dictionary 3", SLDTest::ImplodeWriter (1, 3).Bytes(), -2, "" },
        { "no end code", anUnended.Bytes(), 2, "zy" },
        { "nothing at all", {}, 2, "" },
        { "header only", { 0x00 }, 2, "" },
        { "before the first byte", aTooFar.Bytes(), -3, "z" },
        { "end code at once", anEmpty.Bytes(), 0, "" },
    };
    for (const Case& aCase : THE_CASES) {
        const BlastRun aRun = Blast (aCase.Bytes);
        EXPECT_EQ (aCase.Status, aRun.Status) << aCase.Name;
        // Bytes decoded before an error are still handed out: "zy" with status 2 and "z" with
        // status -3. A bad header fails before there is any output.
        EXPECT_EQ (aCase.Output, aRun.Output) << aCase.Name;
    }
}

TEST (SLDUtils_Blast, FarDistanceAfterTheFirstWindow)
{
    // 4096 literals fill and hand out the first window; then a distance of
    // 4096 reaches the first byte written and is accepted.
    std::string            aText = SampleText (4096);
    SLDTest::ImplodeWriter aWriter (1, 6);
    for (char aChar : aText) {
        aWriter.Literal (static_cast<uint8_t> (aChar));
    }
    aWriter.Match (10, 4096);
    aWriter.End();
    const BlastRun aRun = Blast (aWriter.Bytes());
    EXPECT_EQ (0, aRun.Status);
    EXPECT_EQ (aText + aText.substr (0, 10), aRun.Output);

    // The same reach inside the first window is refused.
    SLDTest::ImplodeWriter anEarly (1, 6);
    for (char aChar : aText.substr (0, 4000)) {
        anEarly.Literal (static_cast<uint8_t> (aChar));
    }
    // With 4000 bytes written, a distance of 4096 would start 96 bytes before the first one. The
    // dictionary size allows it, but the output so far does not.
    anEarly.Match (10, 4096);
    anEarly.End();
    const BlastRun anEarlyRun = Blast (anEarly.Bytes());
    EXPECT_EQ (-3, anEarlyRun.Status);
    EXPECT_EQ (aText.substr (0, 4000), anEarlyRun.Output);
}

// Counts its calls in the int behind theHow and refuses each one by returning non-zero.
int BlastRefusingOut (void* theHow, unsigned char*, unsigned)
{
    ++*static_cast<int*> (theHow);
    return 1;
}

TEST (SLDUtils_Blast, RefusedOutput)
{
    // Refused at the end: the successful decode becomes 1.
    std::vector<uint8_t> aBytes = { 0x00, 0x04, 0x82, 0x24, 0x25, 0x8F, 0x80, 0x7F };
    int                  aCalls = 0;
    EXPECT_EQ (1, vi::blast (BlastTestIn, &aBytes, BlastRefusingOut, &aCalls));
    // The 13 bytes do not fill a window, so they are handed out once, when decoding ends.
    EXPECT_EQ (1, aCalls);
    // Refused on a full window: stops at once, no second call.
    std::vector<uint8_t> aLong = SLDTest::Implode (SampleText (5000), 0, 6);
    aCalls                     = 0;
    // 5000 characters exceed the 4096-byte window, so the first call comes in mid-stream. The
    // remaining 904 must not be offered after the refusal.
    EXPECT_EQ (1, vi::blast (BlastTestIn, &aLong, BlastRefusingOut, &aCalls));
    EXPECT_EQ (1, aCalls);
}

TEST (SLDUtils_BlastDecompressor, KeepsWhatCameBeforeAnErrorAndIsBounded)
{
    SLDTest::ImplodeWriter aWriter (0, 4);
    for (char aChar : std::string ("partial")) {
        aWriter.Literal (static_cast<uint8_t> (aChar));
    }
    vi::SLDUtils_Bytes anOutput { '>' };
    // The stream has no end code, yet this call does not throw, unlike the deflate decompressor on
    // a cut stream. Callers get the decoded part, appended behind what was there.
    vi::SLDUtils_BlastDecompressor::Decompress (View (aWriter.Bytes()), anOutput);
    EXPECT_EQ (">partial", Text (anOutput));

    // 518-byte matches of one byte: far more output than input.
    SLDTest::ImplodeWriter aBomb (0, 4);
    aBomb.Literal ('0');
    for (int i = 0; i < 100; ++i) {
        // 518 is the longest match of the format, as 519 serves as the end code. One literal and
        // 100 matches make 1 + 100 * 518 = 51801 bytes.
        aBomb.Match (518, 1);
    }
    aBomb.End();
    anOutput.clear();
    EXPECT_THROW (vi::SLDUtils_BlastDecompressor::Decompress (View (aBomb.Bytes()), anOutput, 20000),
                  velto::BaseError_UnexpectedFormat);
    // The output must not pass the bound even for a moment that the caller could see: after the
    // exception it still holds at most 20000 bytes.
    EXPECT_LE (anOutput.size(), 20000u);
    anOutput.clear();
    vi::SLDUtils_BlastDecompressor::Decompress (View (aBomb.Bytes()), anOutput);
    EXPECT_EQ (std::string (51801, '0'), Text (anOutput));

    const std::string aPath = VeltoTest::TempDir() + "/entry__Zip";
    {
        std::ofstream aFile (aPath, std::ios::binary);
        // No leading bytes are written here: this file form reads the stream from the first byte,
        // while the deflate one skips 24.
        aFile.write (reinterpret_cast<const char*> (aWriter.Bytes().data()), static_cast<std::streamsize> (aWriter.Bytes().size()));
    }
    anOutput.clear();
    vi::SLDUtils_BlastDecompressor::Decompress (velto::Base_UTF16String (aPath), anOutput);
    EXPECT_EQ ("partial", Text (anOutput));
}

TEST (SLD_ReaderParameters, MetresByDefault)
{
    const velto::SLD_ReaderParameters aParameters;
    const velto::Base_ReaderParameters aBase;
    // The coefficient is the number of millimetres in one unit: 1000 for metres, 1 after the
    // switch to millimetres below.
    EXPECT_EQ (1000.0, aParameters.Impl()->myLengthCoefficient);
    // Compared with a fresh base object rather than fixed values, so the test still holds when the
    // base defaults change.
    EXPECT_EQ (aBase.Impl()->myConcurrency, aParameters.Impl()->myConcurrency);
    EXPECT_EQ (aBase.Impl()->myDelayedConversion, aParameters.Impl()->myDelayedConversion);
    EXPECT_EQ (aBase.Impl()->myApplyShapeHealing, aParameters.Impl()->myApplyShapeHealing);
    EXPECT_FALSE (aParameters.ReadPMI());
    EXPECT_EQ (1.0, aParameters.Impl()->myAngleCoefficient);
    // Copies share their options.
    velto::SLD_ReaderParameters aCopy = aParameters;
    aCopy.SetLengthUnit (velto::Base_LU_Millimeter);
    // Read through the original, which is const and was never set itself. Changing a copy
    // therefore changes every object that shares its options.
    EXPECT_EQ (1.0, aParameters.Impl()->myLengthCoefficient);
}

} // namespace
