// Reading a 100 MB file through Base_IFStream: memory-mapped bytes versus
// the buffered stream.

#include <Base_IFStream.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

const size_t THE_SIZE = 100u << 20;

const std::string& TestFile()
{
    static const std::string aPath = []() {
        const char*       aDir  = std::getenv ("TMPDIR");
        const std::string aName = std::string (aDir ? aDir : "/tmp") + "/velto_bench_100mb_" + std::to_string (getpid()) + ".bin";
        std::ofstream     aFile (aName, std::ios::binary);
        std::vector<char> aChunk (1 << 20);
        for (size_t i = 0; i < aChunk.size(); ++i) {
            aChunk[i] = static_cast<char> (i * 131 + 7);
        }
        for (size_t i = 0; i < THE_SIZE / aChunk.size(); ++i) {
            aFile.write (aChunk.data(), static_cast<std::streamsize> (aChunk.size()));
        }
        return aName;
    }();
    return aPath;
}

void BM_MappedScan (benchmark::State& theState)
{
    const velto::Base_UTF16String aPath (TestFile().c_str());
    for (auto _ : theState) {
        velto::internal::Base_IFStream aStream (aPath, true);
        const unsigned char* aData = reinterpret_cast<const unsigned char*> (aStream.MMapData());
        uint64_t             aSum  = 0;
        for (size_t i = 0, n = aStream.MMapSize(); i < n; ++i) {
            aSum += aData[i];
        }
        benchmark::DoNotOptimize (aSum);
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * THE_SIZE));
}

void BM_MappedStreamRead (benchmark::State& theState)
{
    const velto::Base_UTF16String aPath (TestFile().c_str());
    std::vector<char>             aBuf (64 << 10);
    for (auto _ : theState) {
        velto::internal::Base_IFStream aStream (aPath, true);
        uint64_t                       aSum = 0;
        while (aStream.Stream().read (aBuf.data(), static_cast<std::streamsize> (aBuf.size())) || aStream.Stream().gcount() > 0) {
            aSum += static_cast<unsigned char> (aBuf[0]);
        }
        benchmark::DoNotOptimize (aSum);
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * THE_SIZE));
}

void BM_BufferedStreamRead (benchmark::State& theState)
{
    const velto::Base_UTF16String aPath (TestFile().c_str());
    std::vector<char>             aBuf (64 << 10);
    for (auto _ : theState) {
        velto::internal::Base_IFStream aStream (aPath, false);
        uint64_t                       aSum = 0;
        while (aStream.Stream().read (aBuf.data(), static_cast<std::streamsize> (aBuf.size())) || aStream.Stream().gcount() > 0) {
            for (std::streamsize i = 0, n = aStream.Stream().gcount(); i < n; ++i) {
                aSum += static_cast<unsigned char> (aBuf[static_cast<size_t> (i)]);
            }
        }
        benchmark::DoNotOptimize (aSum);
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * THE_SIZE));
}

} // namespace

BENCHMARK (BM_MappedScan)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MappedStreamRead)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_BufferedStreamRead)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
    TestFile();
    benchmark::RunSpecifiedBenchmarks();
    std::remove (TestFile().c_str());
    return 0;
}
