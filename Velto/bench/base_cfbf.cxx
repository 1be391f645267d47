// Compound-file stream reading time against the file size: with the FAT
// read once the time grows linearly.

#include <Base_CFBFReader.hxx>

#include <Velto/tests/Base/Base_CfbBuilder.hxx>

#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <unistd.h>

namespace {

std::string WriteContainer (size_t theBytes, int theVersion)
{
    std::string aData (theBytes, '\0');
    for (size_t i = 0; i < aData.size(); ++i) {
        aData[i] = static_cast<char> (i * 31);
    }
    const std::string aFile = Base_CfbBuilder::Build ({ { "Contents", aData } }, theVersion);
    const char*       aDir  = std::getenv ("TMPDIR");
    const std::string aPath = std::string (aDir ? aDir : "/tmp") + "/velto_bench_cfb_" + std::to_string (getpid()) + "_"
                            + std::to_string (theBytes) + ".ole";
    std::ofstream (aPath, std::ios::binary).write (aFile.data(), static_cast<std::streamsize> (aFile.size()));
    return aPath;
}

void ReadStream (benchmark::State& theState, int theVersion)
{
    const size_t      aBytes = static_cast<size_t> (theState.range (0)) << 20;
    const std::string aPath  = WriteContainer (aBytes, theVersion);
    auto aReader = velto::internal::Base_CFBFReader::Create (velto::Base_UTF16String (aPath.c_str()));
    const velto::internal::Base_CFBFReader::PathType aName ("Contents");
    for (auto _ : theState) {
        benchmark::DoNotOptimize (aReader->GetEntry (aName).size());
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * aBytes));
    std::remove (aPath.c_str());
}

void BM_CfbReadV3 (benchmark::State& theState) { ReadStream (theState, 3); }
void BM_CfbReadV4 (benchmark::State& theState) { ReadStream (theState, 4); }

void BM_CfbOpen (benchmark::State& theState)
{
    const size_t      aBytes = static_cast<size_t> (theState.range (0)) << 20;
    const std::string aPath  = WriteContainer (aBytes, 3);
    for (auto _ : theState) {
        benchmark::DoNotOptimize (velto::internal::Base_CFBFReader::Create (velto::Base_UTF16String (aPath.c_str())));
    }
    std::remove (aPath.c_str());
}

} // namespace

// Version 3 sectors of 512 bytes stay within the header's FAT list up to
// about 7 MB; version 4 sectors of 4096 bytes up to about 450 MB.
BENCHMARK (BM_CfbReadV3)->Arg (1)->Arg (2)->Arg (4)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_CfbReadV4)->Arg (4)->Arg (16)->Arg (64)->Arg (128)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_CfbOpen)->Arg (1)->Arg (4)->Unit (benchmark::kMillisecond);

BENCHMARK_MAIN();
