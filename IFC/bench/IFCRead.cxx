// The whole IFC read, against web-ifc (node, single-threaded), side by side in
// one run, each side in a process of its own for its peak memory (web-ifc's
// node process under GNU time):
//   geometry   our ReadFile + Transfer with every B-rep converted, healed and
//              cut by its openings at the end of the import, at 1 and 8
//              threads, against OpenModel + StreamAllMeshes + GetGeometry;
//   structure  ReadFile + Transfer with delayed conversion and every
//              element's property table read, against OpenModel +
//              properties.getSpatialStructure(id, true).
// Files: the four of the shared test data, a model of 20 copies of
// AC14-FZK-Haus.ifc written by ifc_make_large.py and two slabs of 70 parts
// voided by 65 openings (boxes, and faceted prisms of 32 sides) written by
// ifc_make_parts.py, into a temporary folder.
//
//   build/bench/bench/bench_IFCRead [--runs N] [--threads 1,8] [file...]

#include <Velto/bench/P21BenchHarness.hxx>

#include <IFC_Reader.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PropertyTable.hxx>

#include <Velto/tests/common/VeltoNpmOracles.hxx>

#include <tbb/global_control.h>

#include <array>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>

namespace IFCReadBench {

//! Which half the tasks run: the geometry (false) or the structure (true).
static bool THE_STRUCTURE = false;

//! Reads every element's property table, as a client listing them would.
struct TableReader : velto::ModelData_Model::CombinedElementVisitor
{
    bool VisitEnter (const velto::ModelData_SceneGraphElement& theElement) override
    {
        const velto::ModelData_PropertyTable aTable = theElement.Properties();
        if (!aTable.IsNull()) {
            velto::ModelData_PropertyTable::VoidVisitor aVisitor;
            aTable.Accept (aVisitor);
        }
        return true;
    }
    void operator() (const velto::ModelData_Part& thePart) override { VisitEnter (thePart); }
};

static P21BenchHarness::Sample RunKitTask (P21BenchHarness::Task, const std::string& thePath, int theThreads, const std::string&)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::IFC_Reader aReader;
    aReader.Parameters().DelayedConversion()    = THE_STRUCTURE;
    aReader.Parameters().Impl()->myConcurrency = theThreads > 1;
    velto::ModelData_Model aModel;
    const P21BenchHarness::Stopwatch aStart;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return P21BenchHarness::Sample();
    }
    if (THE_STRUCTURE) {
        TableReader aTables;
        aModel.Accept (aTables);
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

static std::string Quoted (const std::string& theText)
{
    return "'" + theText + "'";
}

//! web-ifc's side; GNU time writes its figures to a file of their own, as
//! web-ifc's messages fill the error stream.
static P21BenchHarness::Sample RunWebIfc (P21BenchHarness::Task, const std::string& thePath, const std::string& theOut)
{
    P21BenchHarness::Sample aSample;
    const std::string aModules = VeltoNpmOracles::NodeModules ("IFC");
    const std::string aTimes = theOut + ".time";
    const std::string aCommand = "NODE_PATH=" + Quoted (aModules) + " /usr/bin/time -v -o " + Quoted (aTimes) + " node "
                               + Quoted (Root() + "/IFC/bench/webifc_read.js") + (THE_STRUCTURE ? " structure " : " mesh ")
                               + Quoted (thePath) + " 2>/dev/null";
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
        return aSample;
    }
    // web-ifc prints its own messages on the same stream: the figures are
    // the last line.
    const size_t anEnd = anOutput.find_last_not_of ('\n');
    const size_t aLast = anEnd == std::string::npos ? 0 : anOutput.find_last_of ('\n', anEnd);
    std::istringstream (anOutput.substr (aLast == std::string::npos ? 0 : aLast + 1)) >> aSample.Seconds >> aSample.CpuSeconds;
    std::ifstream aTimeFile (aTimes);
    const std::string aTimeText ((std::istreambuf_iterator<char> (aTimeFile)), std::istreambuf_iterator<char>());
    const size_t aPeak = aTimeText.find ("Maximum resident set size (kbytes):");
    if (aPeak != std::string::npos) {
        aSample.PeakKB = std::atol (aTimeText.c_str() + aPeak + 35);
    }
    ::unlink (aTimes.c_str());
    return aSample;
}

//! 20 copies of AC14-FZK-Haus.ifc in one file, in the temporary folder.
static std::string MakeCopies()
{
    const std::string aSource = VeltoBench::DataPath ("ifc/AC14-FZK-Haus.ifc");
    struct stat aStat;
    if (::stat (aSource.c_str(), &aStat) != 0) {
        return std::string();
    }
    const std::string aPath = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp") + "/velto-bench-fzk20-"
                            + std::to_string (::getpid()) + ".ifc";
    const std::string aCommand = "python3 " + Quoted (Root() + "/IFC/bench/ifc_make_large.py") + " " + Quoted (aPath) + " 20x "
                               + Quoted (aSource);
    return std::system (aCommand.c_str()) == 0 ? aPath : std::string();
}

//! A slab of 70 parts voided by 65 openings, in the temporary folder: the
//! openings extrusions of a box, or faceted prisms of theSides sides.
static std::string MakeParts (int theSides)
{
    const std::string aPath = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp") + "/velto-bench-parts"
                            + std::to_string (theSides) + "-" + std::to_string (::getpid()) + ".ifc";
    const std::string aCommand = "python3 " + Quoted (Root() + "/IFC/bench/ifc_make_parts.py") + " " + Quoted (aPath) + " 7 10 65 "
                               + std::to_string (theSides);
    return std::system (aCommand.c_str()) == 0 ? aPath : std::string();
}

} // namespace IFCReadBench

int main (int argc, char** argv)
{
    namespace P = P21BenchHarness;
    if (!std::getenv ("MMGT_OPT")) {
        ::setenv ("MMGT_OPT", "2", 1);
        ::setenv ("MMGT_CLEAR", "1", 1);
        ::setenv ("MMGT_REENTRANT", "1", 1);
        ::execv ("/proc/self/exe", argv);
    }
    P::THE_KIT_TASK    = &IFCReadBench::RunKitTask;
    P::THE_KERNEL_TASK = &IFCReadBench::RunWebIfc;
    int                      aRuns = 3;
    std::vector<int>         aThreads = { 1, 8 };
    std::vector<std::string> aFiles;
    std::vector<std::string> aMade;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--threads" && i + 1 < argc) {
            aThreads.clear();
            for (char* aToken = std::strtok (argv[++i], ","); aToken; aToken = std::strtok (nullptr, ",")) {
                aThreads.push_back (std::max (1, std::atoi (aToken)));
            }
        } else {
            aFiles.push_back (anArg);
        }
    }
    if (aFiles.empty()) {
        for (const char* aName : { "AC14-FZK-Haus.ifc", "House.ifc", "Roof-01_BCAD.ifc", "SmallModelIfc2x3.ifc" }) {
            aFiles.push_back (VeltoBench::DataPath (std::string ("ifc/") + aName));
        }
        for (const std::string& aPath : { IFCReadBench::MakeCopies(), IFCReadBench::MakeParts (0), IFCReadBench::MakeParts (32) }) {
            if (!aPath.empty()) {
                aFiles.push_back (aPath);
                aMade.push_back (aPath);
            }
        }
    }
    const std::string anOut = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp") + "/velto-bench-out-"
                            + std::to_string (::getpid());
    std::printf ("medians of %d runs; load average %s; MMGT_OPT=%s\n", aRuns, VeltoBench::LoadAverage().c_str(),
                 std::getenv ("MMGT_OPT"));
    for (const std::string& aFile : aFiles) {
        struct stat aStat;
        if (::stat (aFile.c_str(), &aStat) != 0) {
            std::printf ("%s: missing\n", aFile.c_str());
            continue;
        }
        const double aMB = static_cast<double> (aStat.st_size) / 1e6;
        std::printf ("\n%s (%.1f MB)\n", aFile.c_str(), aMB);
        for (const bool isStructure : { false, true }) {
            IFCReadBench::THE_STRUCTURE = isStructure;
            std::printf ("%s\n", isStructure ? "structure and property tables" : "geometry: every body converted");
            const P::Sample aPeer = P::MedianOf (P::Task_OcctRead, aFile, 1, aRuns, anOut);
            P::Row (isStructure ? "web-ifc spatial structure" : "web-ifc meshes", aPeer, aPeer, aMB, "web-ifc");
            for (const int aCount : aThreads) {
                const P::Sample   aSample = P::MedianOf (P::Task_VeltoRead, aFile, aCount, aRuns, anOut);
                const std::string aName = "IFC_Reader, " + std::to_string (aCount) + (aCount == 1 ? " thread" : " threads");
                P::Row (aName.c_str(), aSample, aPeer, aMB, "web-ifc");
            }
        }
    }
    for (const std::string& aPath : aMade) {
        ::unlink (aPath.c_str());
    }
    return 0;
}
