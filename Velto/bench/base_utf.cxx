// UTF-8 <-> UTF-16 conversion throughput of the core's text conversions,
// beside the C library's iconv and Boost.Locale's UTF converter on the same
// text.

#include <Base_Helper.hxx>

#include <benchmark/benchmark.h>

#include <boost/locale/encoding_utf.hpp>

#include <iconv.h>
#include <random>
#include <string>

namespace {

//! Mixed text: mostly ASCII with Latin, CJK and supplementary characters.
std::string MakeText (size_t theBytes)
{
    // The fixed seed makes the text the same for a given size, so the converters are compared on
    // equal input.
    std::mt19937 aGen (3);
    std::wstring aWide;
    size_t       aSize = 0;
    // aSize counts the UTF-8 bytes that the characters will take, not the characters. The text can
    // end up to three bytes above theBytes: at 63 of 64, a four-byte character gives 67.
    while (aSize < theBytes) {
        const unsigned aPick = aGen() % 100;
        wchar_t        aCp   = 0;
        // The shares are 80, 12, 6 and 2 percent for one to four bytes, about 1.3 bytes per
        // character, so a 4096-byte text holds some 3150 characters.
        if (aPick < 80) {
            // Gives 0x20 to 0x7E. No branch yields a zero character, which matters because the
            // text is handed on as a zero-terminated string.
            aCp = 0x20 + aGen() % 0x5F;
            aSize += 1;
        } else if (aPick < 92) {
            aCp = 0xC0 + aGen() % 0x100;
            aSize += 2;
        } else if (aPick < 98) {
            aCp = 0x4E00 + aGen() % 0x1000;
            aSize += 3;
        } else {
            // These lie above 0xFFFF, so they need a surrogate pair in UTF-16 and a wchar_t wider
            // than 16 bits here.
            aCp = 0x1F300 + aGen() % 0x100;
            aSize += 4;
        }
        aWide.push_back (aCp);
    }
    velto::internal::Base_Helper::UTF8Buffer aBuf;
    const size_t n = velto::internal::Base_Helper::WCharToUTF8 (aWide.c_str(), aBuf);
    return std::string (aBuf.Data(), n);
}

void BM_UTF8ToUTF16 (benchmark::State& theState)
{
    const std::string                        aText = MakeText (static_cast<size_t> (theState.range (0)));
    velto::internal::Base_Helper::UTF16Buffer aBuf;
    for (auto _ : theState) {
        benchmark::DoNotOptimize (velto::internal::Base_Helper::UTF8ToUTF16 (aText.c_str(), aBuf));
    }
    // The rate counts UTF-8 bytes in both directions, also where the input is UTF-16, so that the
    // figures can be compared.
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * aText.size()));
}

void BM_UTF16ToUTF8 (benchmark::State& theState)
{
    const std::string                         aText = MakeText (static_cast<size_t> (theState.range (0)));
    velto::internal::Base_Helper::UTF16Buffer aUTF16;
    // Done once before the loop, so that only the way back to UTF-8 is timed.
    velto::internal::Base_Helper::UTF8ToUTF16 (aText.c_str(), aUTF16);
    velto::internal::Base_Helper::UTF8Buffer aBuf;
    for (auto _ : theState) {
        benchmark::DoNotOptimize (velto::internal::Base_Helper::UTF16ToUTF8 (aUTF16.Data(), aBuf));
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * aText.size()));
}

void BM_UTF16StringFromNarrow (benchmark::State& theState)
{
    const std::string aText = MakeText (static_cast<size_t> (theState.range (0)));
    for (auto _ : theState) {
        velto::Base_UTF16String aString (aText.c_str()); // validity test + decoding
        benchmark::DoNotOptimize (aString.Data());
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * aText.size()));
}

//! One iconv conversion of the whole text into a preallocated output.
void RunIconv (benchmark::State& theState, const char* theTo, const char* theFrom, const std::string& theIn, size_t theOutSize)
{
    iconv_t     aCd = iconv_open (theTo, theFrom);
    // Allocated once outside the loop, so the timing covers conversion only, while the
    // Boost.Locale loops also pay for a new string on each pass.
    std::string anOut (theOutSize, '\0');
    for (auto _ : theState) {
        // iconv advances both pointers and lowers both counts, so all four are set afresh on each
        // pass; otherwise the second pass would find no input left. The cast only suits iconv's
        // parameter type.
        char*  anIn      = const_cast<char*> (theIn.data());
        size_t anInLeft  = theIn.size();
        char*  anOutPtr  = &anOut[0];
        size_t anOutLeft = anOut.size();
        iconv (aCd, &anIn, &anInLeft, &anOutPtr, &anOutLeft);
        benchmark::DoNotOptimize (anOutLeft);
    }
    iconv_close (aCd);
}

void BM_UTF8ToUTF16_iconv (benchmark::State& theState)
{
    const std::string aText = MakeText (static_cast<size_t> (theState.range (0)));
    // One UTF-8 byte becomes at most two UTF-16 bytes: ASCII goes from 1 to 2, CJK from 3 to 2,
    // supplementary characters from 4 to 4. Twice the size is therefore enough. Naming the byte
    // order keeps iconv from writing a byte order mark.
    RunIconv (theState, "UTF-16LE", "UTF-8", aText, aText.size() * 2 + 16);
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * aText.size()));
}

void BM_UTF16ToUTF8_iconv (benchmark::State& theState)
{
    const std::string                         aText = MakeText (static_cast<size_t> (theState.range (0)));
    velto::internal::Base_Helper::UTF16Buffer aUTF16;
    const size_t                              n = velto::internal::Base_Helper::UTF8ToUTF16 (aText.c_str(), aUTF16);
    // n counts 16-bit units, hence n * 2 bytes. Passing them on as UTF-16LE relies on a
    // little-endian machine.
    const std::string anIn (reinterpret_cast<const char*> (aUTF16.Data()), n * 2);
    RunIconv (theState, "UTF-8", "UTF-16LE", anIn, aText.size() + 16);
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * aText.size()));
}

void BM_UTF8ToUTF16_BoostLocale (benchmark::State& theState)
{
    const std::string aText = MakeText (static_cast<size_t> (theState.range (0)));
    for (auto _ : theState) {
        std::u16string aRes = boost::locale::conv::utf_to_utf<char16_t> (aText);
        benchmark::DoNotOptimize (aRes.data());
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * aText.size()));
}

void BM_UTF16ToUTF8_BoostLocale (benchmark::State& theState)
{
    const std::string    aText  = MakeText (static_cast<size_t> (theState.range (0)));
    // The input comes from Boost.Locale itself and is made before timing starts.
    const std::u16string aUTF16 = boost::locale::conv::utf_to_utf<char16_t> (aText);
    for (auto _ : theState) {
        std::string aRes = boost::locale::conv::utf_to_utf<char> (aUTF16);
        benchmark::DoNotOptimize (aRes.data());
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * aText.size()));
}

} // namespace

// The sizes are 64 bytes, 4 KiB and 1 MiB, the same for each converter so that the rows line up.
BENCHMARK (BM_UTF8ToUTF16)->Arg (64)->Arg (4096)->Arg (1 << 20);
BENCHMARK (BM_UTF8ToUTF16_iconv)->Arg (64)->Arg (4096)->Arg (1 << 20);
BENCHMARK (BM_UTF8ToUTF16_BoostLocale)->Arg (64)->Arg (4096)->Arg (1 << 20);
BENCHMARK (BM_UTF16ToUTF8)->Arg (64)->Arg (4096)->Arg (1 << 20);
BENCHMARK (BM_UTF16ToUTF8_iconv)->Arg (64)->Arg (4096)->Arg (1 << 20);
BENCHMARK (BM_UTF16ToUTF8_BoostLocale)->Arg (64)->Arg (4096)->Arg (1 << 20);
BENCHMARK (BM_UTF16StringFromNarrow)->Arg (64)->Arg (4096)->Arg (1 << 20);

BENCHMARK_MAIN();
