// Compound-file stream reading time against the file size: with the FAT
// read once the time grows linearly. Beside it, libgsf's own command line
// ("gsf cat") reads the same stream of a container libgsf wrote; its times
// include starting the process.

#include <Base_CFBFReader.hxx>
#include <CFB_CompoundFileReader.hxx>

#include <Velto/tests/Base/Base_CfbBuilder.hxx>

#include <benchmark/benchmark.h>

#include <boost/iostreams/device/mapped_file.hpp>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <map>
#include <unistd.h>

namespace {

// Builds a container with one stream "Contents" in memory, writes it to the temporary directory
// and returns its path; the caller removes the file. The name carries the process id and the size
// but not the version, so the 4 MB runs of versions 3 and 4 use the same path one after the other.
std::string WriteContainer (size_t theBytes, int theVersion)
{
    std::string aData (theBytes, '\0');
    for (size_t i = 0; i < aData.size(); ++i) {
        // The pattern repeats every 256 bytes and takes each byte value once in that span, because
        // 31 is odd: bytes 0, 1, 2 are 0, 31, 62, and byte 9 wraps from 279 to 23.
        aData[i] = static_cast<char> (i * 31);
    }
    const std::string aFile = Base_CfbBuilder::Build ({ { "Contents", aData } }, theVersion);
    const char*       aDir  = std::getenv ("TMPDIR");
    const std::string aPath = std::string (aDir ? aDir : "/tmp") + "/velto_bench_cfb_" + std::to_string (getpid()) + "_"
                            + std::to_string (theBytes) + ".ole";
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the path is handed out.
    std::ofstream (aPath, std::ios::binary).write (aFile.data(), static_cast<std::streamsize> (aFile.size()));
    return aPath;
}

// Times GetEntry alone: the container is written and the reader created before the loop, so
// neither counts towards the result.
void ReadStream (benchmark::State& theState, int theVersion)
{
    // The argument is in units of 2^20 bytes, so Arg (4) means 4194304 bytes.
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

// Times creating a reader, and destroying it again, in each iteration. No stream is read here, so
// no byte rate is reported; the growth of the time with the file size is what counts.
void BM_CfbOpen (benchmark::State& theState)
{
    const size_t      aBytes = static_cast<size_t> (theState.range (0)) << 20;
    const std::string aPath  = WriteContainer (aBytes, 3);
    for (auto _ : theState) {
        benchmark::DoNotOptimize (velto::internal::Base_CFBFReader::Create (velto::Base_UTF16String (aPath.c_str())));
    }
    std::remove (aPath.c_str());
}

//! A container written by libgsf holding one stream "Contents" of the size
//! in MB (version 3 sectors, DIFAT beyond 7 MB); empty when gsf is missing.
std::map<size_t, std::string>& GsfFiles()
{
    // Maps a size in MB to the path of its container. Being local to the function, the map is
    // constructed on first use, and main reaches the same one for the cleanup.
    static std::map<size_t, std::string> THE_FILES;
    return THE_FILES;
}

std::string GsfContainer (size_t theMB)
{
    std::map<size_t, std::string>& THE_FILES = GsfFiles();
    // Benchmark functions can be entered several times while the library settles on an iteration
    // count, and three benchmarks ask for the same sizes. The lookup lets them share one file for
    // each size.
    auto anIt = THE_FILES.find (theMB);
    if (anIt != THE_FILES.end()) {
        return anIt->second;
    }
    const char*       aTmp = std::getenv ("TMPDIR");
    const std::string aDir = std::string (aTmp ? aTmp : "/tmp") + "/velto_bench_gsf_" + std::to_string (getpid()) + "_"
                           + std::to_string (theMB);
    const std::string aPath = aDir + ".ole";
    std::string       aData (theMB << 20, '\0');
    for (size_t i = 0; i < aData.size(); ++i) {
        aData[i] = static_cast<char> (i * 31);
    }
    const std::string aMake = "mkdir -p '" + aDir + "'";
    if (std::system (aMake.c_str()) != 0) {
        return std::string();
    }
    // The file gets the name "Contents" because the benchmarks look up the stream under that name.
    std::ofstream (aDir + "/Contents", std::ios::binary).write (aData.data(), static_cast<std::streamsize> (aData.size()));
    const std::string aCmd = "cd '" + aDir + "' && gsf createole '" + aPath + "' Contents >/dev/null 2>&1; rm -rf '" + aDir + "'";
    const std::string aRes = std::system (aCmd.c_str()) == 0 ? aPath : std::string();
    THE_FILES[theMB] = aRes;
    return aRes;
}

// Reads the libgsf container through Base_CFBFReader, result vector included. The file is not
// removed here, since the other benchmarks of the same size use it too.
void BM_GsfContainerRead (benchmark::State& theState)
{
    const size_t      aMB   = static_cast<size_t> (theState.range (0));
    const std::string aPath = GsfContainer (aMB);
    if (aPath.empty()) {
        theState.SkipWithError ("gsf is not available");
        return;
    }
    auto aReader = velto::internal::Base_CFBFReader::Create (velto::Base_UTF16String (aPath.c_str()));
    const velto::internal::Base_CFBFReader::PathType aName ("Contents");
    aReader->GetEntry (aName); // the mapping's pages are touched once, untimed
    for (auto _ : theState) {
        benchmark::DoNotOptimize (aReader->GetEntry (aName).size());
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * (aMB << 20)));
}

//! The chain walk and copy alone, into one reused buffer: fresh pages of a
//! new result vector cost more than the walk on some machines.
void BM_GsfContainerReadInto (benchmark::State& theState)
{
    const size_t      aMB   = static_cast<size_t> (theState.range (0));
    const std::string aPath = GsfContainer (aMB);
    if (aPath.empty()) {
        theState.SkipWithError ("gsf is not available");
        return;
    }
    const boost::iostreams::mapped_file_source aMap (aPath);
    // The reader works on the mapped bytes without owning them, so aMap is declared first and is
    // destroyed last.
    const CFB::CompoundFileReader              aReader (aMap.data(), aMap.size());
    const CFB::COMPOUND_FILE_ENTRY*            aFound = nullptr;
    uint32_t                                   aChild;
    // Copying the bytes works whatever the alignment of the field inside the mapped file.
    std::memcpy (&aChild, &aReader.GetRootEntry()->childID, 4);
    // The walk starts at the root's child entry, and the callback keeps the entry whose name
    // matches.
    aReader.EnumNodes (aReader.GetEntry (aChild), 0, 0, std::u16string(),
                       [&aFound] (const CFB::COMPOUND_FILE_ENTRY* theEntry, const std::u16string&, int) {
                           if (CFB::CompoundFileReader::EntryName (theEntry) == u"Contents") {
                               aFound = theEntry;
                           }
                       });
    // Sized once for the whole stream, so the timed loop allocates no result memory.
    std::vector<char> aBuf (aMB << 20);
    aReader.ReadStream (aFound, aBuf.data(), aBuf.size()); // the mapping's pages are touched once, untimed
    for (auto _ : theState) {
        aReader.ReadStream (aFound, aBuf.data(), aBuf.size());
        benchmark::DoNotOptimize (aBuf.data());
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * (aMB << 20)));
}

// Starts a new "gsf cat" process in each iteration and drains its output through a pipe, so
// process start and pipe transfer are part of the time.
void BM_GsfCatPeer (benchmark::State& theState)
{
    const size_t      aMB   = static_cast<size_t> (theState.range (0));
    const std::string aPath = GsfContainer (aMB);
    if (aPath.empty()) {
        theState.SkipWithError ("gsf is not available");
        return;
    }
    const std::string aCmd = "gsf cat '" + aPath + "' Contents";
    std::vector<char> aBuf (1 << 20);
    for (auto _ : theState) {
        FILE*  aPipe  = popen (aCmd.c_str(), "r");
        size_t aTotal = 0;
        // The test of aPipe comes first, so fread is not called when popen fails. Otherwise blocks
        // of up to 1 MiB are read until fread returns 0 at the end of the output.
        for (size_t n; aPipe && (n = fread (aBuf.data(), 1, aBuf.size(), aPipe)) > 0;) {
            aTotal += n;
        }
        // pclose waits for the child process, so its exit also falls within the timed iteration.
        if (aPipe) {
            pclose (aPipe);
        }
        benchmark::DoNotOptimize (aTotal);
    }
    theState.SetBytesProcessed (static_cast<int64_t> (theState.iterations() * (aMB << 20)));
}

} // namespace

// Version 3 sectors of 512 bytes stay within the header's FAT list up to
// about 7 MB; version 4 sectors of 4096 bytes up to about 450 MB.
BENCHMARK (BM_CfbReadV3)->Arg (1)->Arg (2)->Arg (4)->Unit (benchmark::kMillisecond);
// At 128 MB there are 32768 sectors of 4096 bytes. One FAT sector holds 1024 entries of 4 bytes,
// so 32 FAT sectors are enough, well within the 109 that the header can list.
BENCHMARK (BM_CfbReadV4)->Arg (4)->Arg (16)->Arg (64)->Arg (128)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_CfbOpen)->Arg (1)->Arg (4)->Unit (benchmark::kMillisecond);

BENCHMARK (BM_GsfContainerRead)->Arg (4)->Arg (16)->Arg (64)->Arg (128)->Unit (benchmark::kMillisecond);
BENCHMARK (BM_GsfContainerReadInto)->Arg (4)->Arg (16)->Arg (64)->Arg (128)->Unit (benchmark::kMillisecond);
// The work happens in a child process whose CPU time is not charged to this one. Wall time
// therefore has to drive the iteration count and the byte rate.
BENCHMARK (BM_GsfCatPeer)->Arg (4)->Arg (16)->Arg (64)->Arg (128)->Unit (benchmark::kMillisecond)->UseRealTime();

int main (int argc, char** argv)
{
    benchmark::Initialize (&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    // The libgsf containers are shared between benchmarks, so they can be removed only after the
    // last one has run. Empty paths stand for containers that were not made.
    for (const auto& aFile : GsfFiles()) {
        if (!aFile.second.empty()) {
            std::remove (aFile.second.c_str());
        }
    }
    return 0;
}
