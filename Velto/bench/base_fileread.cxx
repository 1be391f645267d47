// Reading a 100 MB file through Base_IFStream: memory-mapped bytes versus
// the buffered stream, beside a plain standard file stream. Every variant
// touches every byte, and the file stays in the page cache (warm reads).

#include <Base_IFStream.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// 104857600 bytes, a whole multiple of the 1 MiB chunk that TestFile writes, so 100 writes give
// exactly this size.
const size_t THE_SIZE = 100u << 20;

} // namespace

namespace BenchFileReadTools {

//! Reads the stream in chunks of the buffer's size and sums every byte.
inline uint64_t SumChunks (std::istream& theStream, std::vector<char>& theBuf)
{
    // theBuf must not be empty: a read of zero characters succeeds, and the loop would not end.
    uint64_t aSum = 0;
    // A short last read sets the fail state but still delivers bytes, so gcount keeps the loop
    // going for them. With 64 KiB chunks the test file takes 1600 full reads, and the next one
    // delivers nothing and ends the loop.
    while (theStream.read (theBuf.data(), static_cast<std::streamsize> (theBuf.size())) || theStream.gcount() > 0) {
        for (std::streamsize i = 0, n = theStream.gcount(); i < n; ++i) {
            aSum += static_cast<unsigned char> (theBuf[static_cast<size_t> (i)]);
        }
    }
    return aSum;
}

} // namespace BenchFileReadTools

namespace {

const std::string& TestFile()
{
    // The initialiser runs once, on the first call, and writes the file; later calls just return
    // the stored path.
    static const std::string aPath = []() {
        const char*       aDir  = std::getenv ("TMPDIR");
        const std::string aName = std::string (aDir ? aDir : "/tmp") + "/velto_bench_100mb_" + std::to_string (getpid()) + ".bin";
        std::ofstream     aFile (aName, std::ios::binary);
        std::vector<char> aChunk (1 << 20);
        for (size_t i = 0; i < aChunk.size(); ++i) {
            // 131 is odd, so each run of 256 bytes holds every byte value once: 7, 138, then 269
            // wrapped to 13.
            aChunk[i] = static_cast<char> (i * 131 + 7);
        }
        for (size_t i = 0; i < THE_SIZE / aChunk.size(); ++i) {
            aFile.write (aChunk.data(), static_cast<std::streamsize> (aChunk.size()));
        }
        return aName;
    }();
    return aPath;
}

// Sums the mapped bytes straight from memory with no stream in between. Opening the file is inside
// the loop, as in the other variants, so its cost is included.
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

// Opens the file mapped as well but reads through the stream interface; the difference to
// BM_MappedScan shows what copying chunks through the stream costs.
void BM_MappedStreamRead (benchmark::State& theState)
{
    const velto::Base_UTF16String aPath (TestFile().c_str());
    // 64 KiB, allocated outside the loop. The three stream variants use the same size, so they
    // differ only in the stream behind it.
    std::vector<char>             aBuf (64 << 10);
    for (auto _ : theState) {
        velto::internal::Base_IFStream aStream (aPath, true);
        benchmark::DoNotOptimize (BenchFileReadTools::SumChunks (aStream.Stream(), aBuf));
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * THE_SIZE));
}

// Differs from BM_MappedStreamRead only in the flag that turns the mapping off.
void BM_BufferedStreamRead (benchmark::State& theState)
{
    const velto::Base_UTF16String aPath (TestFile().c_str());
    std::vector<char>             aBuf (64 << 10);
    for (auto _ : theState) {
        velto::internal::Base_IFStream aStream (aPath, false);
        benchmark::DoNotOptimize (BenchFileReadTools::SumChunks (aStream.Stream(), aBuf));
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * THE_SIZE));
}

void BM_StdIfstreamRead (benchmark::State& theState)
{
    std::vector<char> aBuf (64 << 10);
    for (auto _ : theState) {
        std::ifstream aStream (TestFile(), std::ios::binary);
        benchmark::DoNotOptimize (BenchFileReadTools::SumChunks (aStream, aBuf));
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * THE_SIZE));
}

} // namespace

BENCHMARK (BM_MappedScan)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_MappedStreamRead)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_BufferedStreamRead)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_StdIfstreamRead)->Unit (benchmark::kMillisecond);

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
    // Creates the file before a benchmark can start, so that writing it never falls into a
    // measured loop.
    TestFile();
    benchmark::RunSpecifiedBenchmarks();
    // The same stored path comes back here, so this call removes the file and does not write it
    // anew.
    std::remove (TestFile().c_str());
    return 0;
}
