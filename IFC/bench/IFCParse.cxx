// Parsing an IFC2x3 file into the typed IFC model (the keyword table of the
// IFC2x3 schema; records of types without a driver skipped), against
// web-ifc's OpenModel on the same bytes (node, single-threaded, in a process
// of its own measured by GNU time), side by side in one run. Options and
// method: Velto/bench/P21BenchHarness.hxx; parse only, at 1 and 8 threads.
//
//   build/bench/bench/bench_IFCParse [--runs N] [--threads 1,8] [file...]
//
// Without files it takes AC14-FZK-Haus.ifc of the shared test data. A file of
// about 200 MB comes from ifc_make_large.py beside this file. web-ifc comes
// from the npm cache that scripts/install-deps.sh fills.

#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <Velto/bench/P21BenchHarness.hxx>

#include <Base_ReaderParameters.hxx>
#include <IFCBase_Helper.hxx>

#include <tbb/global_control.h>

#include <array>
#include <cstdio>
#include <memory>
#include <sstream>

namespace IFCParseBench {

//! The kit's side: the typed IFC2x3 parse.
static P21BenchHarness::Sample RunKitTask (P21BenchHarness::Task, const std::string& thePath, int theThreads, const std::string&)
{
    using P21BenchHarness::Sample;
    using P21BenchHarness::Stopwatch;
    namespace vi = velto::internal;
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    vi::IFCBase_Helper::InitStatic();
    std::shared_ptr<vi::IFCBase_Model> aModel = std::make_shared<vi::IFCBase_Model>();
    velto::Base_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = theThreads > 1;
    const Stopwatch aStart;
    vi::P21RM_Parser<vi::IFCBase_Model> aParser (aModel, &vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers(),
                                                 &vi::P21RM_Parser<vi::IFCBase_Model>::GetCombinedBases(),
                                                 aParameters.Impl());
    if (!aParser.Parse (velto::Base_UTF16String (thePath.c_str()))) {
        return Sample();
    }
    return aStart.Stop();
}

//! The folder of the checkout: the benchmark lies in <root>/build/<preset>/bench.
static std::string Root()
{
    if (const char* aRoot = std::getenv ("VELTO_ROOT")) {
        return aRoot;
    }
    char aPath[4096] = {};
    const ssize_t aLength = ::readlink ("/proc/self/exe", aPath, sizeof (aPath) - 1);
    std::string aRoot (aPath, aLength > 0 ? static_cast<size_t> (aLength) : 0);
    for (int i = 0; i < 4 && !aRoot.empty(); ++i) {
        aRoot.erase (aRoot.rfind ('/'));
    }
    return aRoot;
}

//! The peer: web-ifc's OpenModel under GNU time, which gives the peak
//! memory of the node process.
static P21BenchHarness::Sample RunWebIfc (P21BenchHarness::Task, const std::string& thePath, const std::string&)
{
    P21BenchHarness::Sample aSample;
    const std::string aModules = VeltoNpmOracles::NodeModules ("IFC");
    const std::string aCommand = "NODE_PATH='" + aModules + "' /usr/bin/time -v node '" + Root() + "/IFC/bench/webifc_parse.js' '"
                               + thePath + "' 2>&1";
    FILE* aPipe = ::popen (aCommand.c_str(), "r");
    if (!aPipe) {
        return aSample;
    }
    std::string anOutput;
    std::array<char, 4096> aBuffer;
    size_t aRead = 0;
    while ((aRead = std::fread (aBuffer.data(), 1, aBuffer.size(), aPipe)) > 0) {
        anOutput.append (aBuffer.data(), aRead);
    }
    if (::pclose (aPipe) != 0) {
        std::fprintf (stderr, "%s", anOutput.c_str());
        return aSample;
    }
    std::istringstream aLines (anOutput);
    aLines >> aSample.Seconds >> aSample.CpuSeconds;
    const size_t aPeak = anOutput.find ("Maximum resident set size (kbytes):");
    if (aPeak != std::string::npos) {
        aSample.PeakKB = std::atol (anOutput.c_str() + aPeak + 35);
    }
    return aSample;
}

static std::string DefaultFile()
{
    return VeltoBench::DataPath ("ifc/AC14-FZK-Haus.ifc");
}

} // namespace IFCParseBench

int main (int argc, char** argv)
{
    P21BenchHarness::Options anOptions;
    anOptions.Kit = &IFCParseBench::RunKitTask;
    anOptions.Kernel = &IFCParseBench::RunWebIfc;
    anOptions.DefaultFile = &IFCParseBench::DefaultFile;
    anOptions.OutputSuffix = ".ifc";
    anOptions.Threads = { 1, 8 };
    anOptions.Runs = 5;
    anOptions.Writes = false;
    anOptions.Peer = "web-ifc";
    anOptions.PeerRead = "web-ifc OpenModel";
    return P21BenchHarness::Main (argc, argv, anOptions);
}
