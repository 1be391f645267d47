// UTF-8 <-> UTF-16 conversion throughput of the core's text conversions.

#include <Base_Helper.hxx>

#include <benchmark/benchmark.h>

#include <random>
#include <string>

namespace {

//! Mixed text: mostly ASCII with Latin, CJK and supplementary characters.
std::string MakeText (size_t theBytes)
{
    std::mt19937 aGen (3);
    std::wstring aWide;
    size_t       aSize = 0;
    while (aSize < theBytes) {
        const unsigned aPick = aGen() % 100;
        wchar_t        aCp   = 0;
        if (aPick < 80) {
            aCp = 0x20 + aGen() % 0x5F;
            aSize += 1;
        } else if (aPick < 92) {
            aCp = 0xC0 + aGen() % 0x100;
            aSize += 2;
        } else if (aPick < 98) {
            aCp = 0x4E00 + aGen() % 0x1000;
            aSize += 3;
        } else {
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
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * aText.size()));
}

void BM_UTF16ToUTF8 (benchmark::State& theState)
{
    const std::string                         aText = MakeText (static_cast<size_t> (theState.range (0)));
    velto::internal::Base_Helper::UTF16Buffer aUTF16;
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

} // namespace

BENCHMARK (BM_UTF8ToUTF16)->Arg (64)->Arg (4096)->Arg (1 << 20);
BENCHMARK (BM_UTF16ToUTF8)->Arg (64)->Arg (4096)->Arg (1 << 20);
BENCHMARK (BM_UTF16StringFromNarrow)->Arg (64)->Arg (4096)->Arg (1 << 20);

BENCHMARK_MAIN();
