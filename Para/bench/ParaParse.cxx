// Reading and writing XT transmit files, beside the kit's Part 21 parser on
// the largest STEP files of the shared test data, in one run.
//
//   bench_ParaParse --make DIR [--sizes 10,100,500] [--nurbs 5000]
//       writes DIR/xt-<N>mb.x_t (text) and DIR/xt-<N>mb.x_b (neutral binary):
//       the records of the shared real file repeated with shifted tags until
//       the text form reaches N MB; the binary form holds the same nodes.
//       Also DIR/xt-nurbs.x_t and .x_b: 5,000 NURBS_SURF nodes of 16 x 16
//       rational vertices with their knot and vertex nodes (about 100 MB of
//       text), checked to read and write back byte for byte.
//   bench_ParaParse [--runs N] [--no-step] [--no-write] [--out FILE] [--step FILE]... file...
//       without files, the files --make writes to $TMPDIR/velto-bench;
//       formats write to a temporary file, or to --out (/dev/null leaves
//       the file system out of the figures).
//
// Every figure is the median of several runs, each in a child process of its
// own, so that the peak resident set belongs to that run alone. A parse is
// timed from the open file to the resolved model; a format is timed on the
// model read from the file (serially, and through the parallel pipeline with
// 1 and 8 threads), into a file on disk.

#include <Velto/bench/VeltoBench.hxx>

#include <Base_ReaderParameters.hxx>
#include <Base_Settings.hxx>
#include <ParaBase_Formatter.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaBase_Model.hxx>
#include <ParaBase_Parser.hxx>
#include <ParaSchema_BSPLINE_VERTICES.hxx>
#include <ParaSchema_KNOT_MULT.hxx>
#include <ParaSchema_KNOT_SET.hxx>
#include <ParaSchema_NURBS_SURF.hxx>
#include <Para_Writer_Private.hxx>
#include <STEPBase_Helper.hxx>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <memory>
#include <sstream>
#include <thread>

#include <dirent.h>
#include <sys/stat.h>

namespace ParaParseBench {

namespace vi = velto::internal;

struct Sample
{
    double Seconds = -1.0; //!< negative when the run failed
    double CpuSeconds = 0.0;
    long   PeakKB = 0;
    long   Nodes = 0;
};

enum Task
{
    Task_Parse,
    Task_FormatSerial,
    Task_FormatParallel,
    Task_StepParse
};

//! The whole file read by the XT parser; null on failure.
std::shared_ptr<vi::ParaBase_Model> ReadModel (const std::string& thePath)
{
    std::ifstream aFile (thePath, std::ios::binary);
    std::vector<char> aBuffer (1 << 20);
    aFile.rdbuf()->pubsetbuf (aBuffer.data(), static_cast<std::streamsize> (aBuffer.size()));
    vi::ParaBase::Parser aParser;
    if (!aFile || !aParser.Parse (aFile)) {
        return nullptr;
    }
    return aParser.Model();
}

bool WriteModel (const std::shared_ptr<vi::ParaBase_Model>& theModel, vi::ParaBase_Formatter::FileFormat theFormat,
                 const std::string& thePath)
{
    std::ofstream aFile (thePath, std::ios::binary);
    vi::ParaBase_Formatter aFormatter (vi::Para_Writer_Private::GetDriverTable());
    return aFormatter.Format (theModel, theFormat, aFile) && aFile.flush().good();
}

long CountNodes (const vi::ParaBase_Model& theModel)
{
    long aCount = 0;
    for (int i = 1; i < theModel.Entities().Length(); ++i) {
        aCount += theModel.Entities().Value (i).IsNull() ? 0 : 1;
    }
    return aCount;
}

//! The kit's Part 21 parser on a STEP file, as bench_STEPParse runs it at one
//! thread.
Sample RunStepParse (const std::string& thePath)
{
    vi::STEPBase_Helper::InitStatic();
    std::shared_ptr<vi::STEPBase_Model> aModel = std::make_shared<vi::STEPBase_Model>();
    velto::Base_ReaderParameters        aParameters;
    aParameters.Impl()->myConcurrency = false;
    const VeltoBench::Stopwatch aWatch;
    {
        vi::P21RM_Parser<vi::STEPBase_Model> aParser (aModel, &vi::P21RM_Parser<vi::STEPBase_Model>::GetDrivers(),
                                                      &vi::P21RM_Parser<vi::STEPBase_Model>::GetCombinedBases(),
                                                      aParameters.Impl());
        aParser.SetKeepsUnknown (true);
        if (!aParser.Parse (velto::Base_UTF16String (thePath.c_str()))) {
            return Sample();
        }
    }
    vi::STEPBase_Helper::CutCycles (*aModel);
    Sample aSample;
    aSample.Seconds    = aWatch.Seconds();
    aSample.CpuSeconds = aWatch.CpuSeconds();
    return aSample;
}

//! One task in this (child) process.
Sample RunTask (Task theTask, const std::string& thePath, int theThreads, const std::string& theOut)
{
    if (theTask == Task_StepParse) {
        return RunStepParse (thePath);
    }
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    vi::ParaBase_Helper::InitStatic();
    Sample aSample;
    if (theTask == Task_Parse) {
        const VeltoBench::Stopwatch               aWatch;
        const std::shared_ptr<vi::ParaBase_Model> aModel = ReadModel (thePath);
        if (!aModel) {
            return Sample();
        }
        aSample.Seconds    = aWatch.Seconds();
        aSample.CpuSeconds = aWatch.CpuSeconds();
        aSample.Nodes      = CountNodes (*aModel);
        return aSample;
    }
    const std::shared_ptr<vi::ParaBase_Model> aModel = ReadModel (thePath);
    if (!aModel) {
        return Sample();
    }
    const bool isText = thePath.size() > 4 && thePath.compare (thePath.size() - 4, 4, ".x_t") == 0;
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theTask == Task_FormatParallel);
    if (theThreads > 1) {
        // The worker threads start before the clock, as in a program that has
        // run parallel work before.
        tbb::parallel_for (0, 4 * theThreads, [] (int) { std::this_thread::sleep_for (std::chrono::milliseconds (2)); });
    }
    const VeltoBench::Stopwatch aWatch;
    if (!WriteModel (aModel, isText ? vi::ParaBase_Formatter::FileFormat_Text : vi::ParaBase_Formatter::FileFormat_NeutralBinary,
                     theOut)) {
        return Sample();
    }
    aSample.Seconds    = aWatch.Seconds();
    aSample.CpuSeconds = aWatch.CpuSeconds();
    aSample.Nodes      = CountNodes (*aModel);
    return aSample;
}

Sample MedianOf (Task theTask, const std::string& thePath, int theThreads, int theRuns, const std::string& theOut)
{
    std::vector<double> aTimes, aCpu;
    std::vector<long>   aPeaks;
    Sample              aLast;
    for (int r = 0; r < theRuns; ++r) {
        const VeltoBench::ChildRun<Sample> aRun =
            VeltoBench::RunInChild<Sample> ([&] { return RunTask (theTask, thePath, theThreads, theOut); });
        if (theOut.compare (0, 5, "/dev/") != 0) {
            ::unlink (theOut.c_str());
        }
        if (!aRun.Ok || aRun.Value.Seconds < 0.0) {
            return Sample();
        }
        aLast = aRun.Value;
        aTimes.push_back (aRun.Value.Seconds);
        aCpu.push_back (aRun.Value.CpuSeconds);
        aPeaks.push_back (aRun.PeakKB);
    }
    aLast.Seconds    = VeltoBench::Median (aTimes);
    aLast.CpuSeconds = VeltoBench::Median (aCpu);
    aLast.PeakKB     = VeltoBench::Median (aPeaks);
    return aLast;
}

void Row (const std::string& theWhat, const Sample& theSample, double theMB)
{
    if (theSample.Seconds < 0.0) {
        std::printf ("  %-28s failed\n", theWhat.c_str());
        return;
    }
    std::printf ("  %-28s %8.3f s %8.1f MB/s %8.3f s cpu %8.1f MB peak %6.2f MB peak per input MB %6.1f ms/MB\n",
                 theWhat.c_str(), theSample.Seconds, theMB / theSample.Seconds, theSample.CpuSeconds,
                 theSample.PeakKB / 1024.0, theSample.PeakKB / 1024.0 / theMB, 1000.0 * theSample.Seconds / theMB);
    std::fflush (stdout);
}

double FileMB (const std::string& thePath)
{
    struct stat aStat;
    return ::stat (thePath.c_str(), &aStat) == 0 ? static_cast<double> (aStat.st_size) / 1e6 : -1.0;
}

//! The real file repeated with shifted tags until its text form reaches the
//! size; written in both forms.
bool Make (const std::string& theDir, int theMB)
{
    vi::ParaBase_Helper::InitStatic();
    const std::string aRealPath = VeltoBench::DataPath ("xt/native-rgb-box.x_t");
    std::ifstream     aReal (aRealPath, std::ios::binary);
    const std::string aBytes ((std::istreambuf_iterator<char> (aReal)), std::istreambuf_iterator<char>());
    const double      aCopyBytes = static_cast<double> (aBytes.size());
    const long        aCopies    = std::max (1L, static_cast<long> (theMB * 1e6 / aCopyBytes));

    std::shared_ptr<vi::ParaBase_Model> aBig;
    for (long k = 0; k < aCopies; ++k) {
        std::istringstream   aStream (aBytes);
        vi::ParaBase::Parser aParser;
        if (!aParser.Parse (aStream)) {
            std::fprintf (stderr, "%s does not read\n", aRealPath.c_str());
            return false;
        }
        const vi::ParaBase_Model& aCopy = *aParser.Model();
        if (!aBig) {
            aBig = aParser.Model();
            continue;
        }
        const int aShift = aBig->Entities().Length() - 1;
        for (int i = 1; i < aCopy.Entities().Length(); ++i) {
            const opencascade::handle<vi::ParaBase_Entity>& aNode = aCopy.Entities().Value (i);
            aNode->SetTag (aNode->Tag() + aShift);
            aBig->Append (aNode);
        }
    }
    const std::string aBase = theDir + "/xt-" + std::to_string (theMB) + "mb";
    const bool        isOk  = WriteModel (aBig, vi::ParaBase_Formatter::FileFormat_Text, aBase + ".x_t")
                    && WriteModel (aBig, vi::ParaBase_Formatter::FileFormat_NeutralBinary, aBase + ".x_b");
    std::printf ("%s.x_t %.1f MB, %s.x_b %.1f MB: %ld copies, %d nodes\n", aBase.c_str(), FileMB (aBase + ".x_t"),
                 aBase.c_str(), FileMB (aBase + ".x_b"), aCopies, aBig->Entities().Length() - 1);
    aBig->ClearReferences();
    return isOk;
}

//! B-spline surfaces of 16 x 16 rational vertices, each with its vertex,
//! multiplicity and knot nodes; the text file is read and written again and
//! must come back byte for byte.
bool MakeNurbs (const std::string& theDir, int theSurfaces)
{
    vi::ParaBase_Helper::InitStatic();
    std::shared_ptr<vi::ParaBase_Model> aModel = std::make_shared<vi::ParaBase_Model> (31);
    const int                           aSide  = 16;
    auto aKnots = [aSide] (opencascade::handle<vi::KNOT_MULT>& theMult, opencascade::handle<vi::KNOT_SET>& theSet) {
        theMult = new vi::KNOT_MULT();
        theSet  = new vi::KNOT_SET();
        // Degree 3, clamped: end knots of multiplicity 4.
        const int aDistinct = aSide - 2;
        for (int i = 0; i < aDistinct; ++i) {
            theMult->mult.push_back (static_cast<short> (i == 0 || i == aDistinct - 1 ? 4 : 1));
            theSet->knots.push_back (static_cast<double> (i) / (aDistinct - 1));
        }
    };
    for (int k = 0; k < theSurfaces; ++k) {
        opencascade::handle<vi::NURBS_SURF>       aSurf     = new vi::NURBS_SURF();
        opencascade::handle<vi::BSPLINE_VERTICES> aVertices = new vi::BSPLINE_VERTICES();
        for (int u = 0; u < aSide; ++u) {
            for (int v = 0; v < aSide; ++v) {
                const double aWeight = 1.0 + 0.125 * ((u + v + k) % 5);
                aVertices->vertices.push_back (aWeight * (u * 10.0 + k * 0.001));
                aVertices->vertices.push_back (aWeight * (v * 10.0 - k * 0.003));
                aVertices->vertices.push_back (aWeight * std::sin (0.3 * u + 0.2 * v + k));
                aVertices->vertices.push_back (aWeight);
            }
        }
        opencascade::handle<vi::KNOT_MULT> aUMult, aVMult;
        opencascade::handle<vi::KNOT_SET>  aUSet, aVSet;
        aKnots (aUMult, aUSet);
        aKnots (aVMult, aVSet);
        aSurf->u_degree = aSurf->v_degree = 3;
        aSurf->n_u_vertices = aSurf->n_v_vertices = aSide;
        aSurf->n_u_knots = aSurf->n_v_knots = static_cast<int> (aUSet->knots.size());
        aSurf->rational   = true;
        aSurf->vertex_dim = 4;
        aSurf->u_knot_type = aSurf->v_knot_type = 1;
        for (const opencascade::handle<vi::ParaBase_Entity>& aNode :
             std::initializer_list<opencascade::handle<vi::ParaBase_Entity> > {aSurf, aVertices, aUMult, aVMult, aUSet, aVSet}) {
            aNode->SetTag (aModel->Entities().Length());
            aModel->Append (aNode);
        }
        aSurf->bspline_vertices.SetEntity (aVertices);
        aSurf->u_knot_mult.SetEntity (aUMult);
        aSurf->v_knot_mult.SetEntity (aVMult);
        aSurf->u_knots.SetEntity (aUSet);
        aSurf->v_knots.SetEntity (aVSet);
    }
    const std::string aBase = theDir + "/xt-nurbs";
    bool              isOk  = WriteModel (aModel, vi::ParaBase_Formatter::FileFormat_Text, aBase + ".x_t")
                && WriteModel (aModel, vi::ParaBase_Formatter::FileFormat_NeutralBinary, aBase + ".x_b");
    aModel->ClearReferences();
    const std::shared_ptr<vi::ParaBase_Model> aRead = isOk ? ReadModel (aBase + ".x_t") : nullptr;
    isOk = aRead && WriteModel (aRead, vi::ParaBase_Formatter::FileFormat_Text, aBase + "-again.x_t");
    if (aRead) {
        aRead->ClearReferences();
    }
    std::ifstream     aFirst (aBase + ".x_t", std::ios::binary), aSecond (aBase + "-again.x_t", std::ios::binary);
    const std::string aFirstBytes ((std::istreambuf_iterator<char> (aFirst)), std::istreambuf_iterator<char>());
    const std::string aSecondBytes ((std::istreambuf_iterator<char> (aSecond)), std::istreambuf_iterator<char>());
    if (aFirstBytes == aSecondBytes) {
        ::unlink ((aBase + "-again.x_t").c_str());
    }
    std::printf ("%s.x_t %.1f MB, %s.x_b %.1f MB: %d surfaces; read and written again: %s\n", aBase.c_str(), FileMB (aBase + ".x_t"),
                 aBase.c_str(), FileMB (aBase + ".x_b"), theSurfaces,
                 isOk && aFirstBytes == aSecondBytes ? "the same bytes" : "DIFFERENT");
    return isOk && aFirstBytes == aSecondBytes;
}

std::vector<int> ParseList (const char* theText)
{
    std::vector<int> aList;
    std::stringstream aStream (theText);
    std::string       anItem;
    while (std::getline (aStream, anItem, ',')) {
        aList.push_back (std::atoi (anItem.c_str()));
    }
    return aList;
}

//! The largest files of the shared STEP data.
std::vector<std::string> LargestStepFiles (size_t theCount)
{
    std::vector<std::pair<double, std::string> > aFiles;
    const std::string aFolder = VeltoBench::DataPath ("step");
    if (DIR* aDir = ::opendir (aFolder.c_str())) {
        while (dirent* anEntry = ::readdir (aDir)) {
            if (anEntry->d_name[0] != '.') {
                const std::string aPath = aFolder + "/" + anEntry->d_name;
                aFiles.emplace_back (FileMB (aPath), aPath);
            }
        }
        ::closedir (aDir);
    }
    std::sort (aFiles.rbegin(), aFiles.rend());
    std::vector<std::string> aList;
    for (size_t i = 0; i < aFiles.size() && i < theCount; ++i) {
        aList.push_back (aFiles[i].second);
    }
    return aList;
}

} // namespace ParaParseBench

int main (int argc, char** argv)
{
    using namespace ParaParseBench;
    // The kit's programs run the kernel's memory manager over TBB's scalable
    // allocator; so does this one, for both parsers. The variables are read
    // at the first allocation, hence the fresh start.
    if (!std::getenv ("MMGT_OPT")) {
        ::setenv ("MMGT_OPT", "2", 1);
        ::setenv ("MMGT_CLEAR", "1", 1);
        ::setenv ("MMGT_REENTRANT", "1", 1);
        ::execv ("/proc/self/exe", argv);
    }
    VeltoBench::SilenceKernel();
    const std::string aTmp = std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp";
    int                      aRuns = 3;
    bool                     isStep = true;
    bool                     isWriting = true;
    std::vector<int>         aSizes = {10, 100, 500};
    int                      aNurbs = 5000;
    std::vector<std::string> aFiles, aStepFiles;
    std::string              aMakeDir;
    std::string              anOut;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--make" && i + 1 < argc) {
            aMakeDir = argv[++i];
        } else if (anArg == "--sizes" && i + 1 < argc) {
            aSizes = ParseList (argv[++i]);
        } else if (anArg == "--nurbs" && i + 1 < argc) {
            aNurbs = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--no-step") {
            isStep = false;
        } else if (anArg == "--out" && i + 1 < argc) {
            anOut = argv[++i];
        } else if (anArg == "--no-write") {
            isWriting = false;
        } else if (anArg == "--step" && i + 1 < argc) {
            aStepFiles.push_back (argv[++i]);
        } else {
            aFiles.push_back (anArg);
        }
    }
    if (!aMakeDir.empty()) {
        ::mkdir (aMakeDir.c_str(), 0755);
        for (const int aSize : aSizes) {
            if (!Make (aMakeDir, aSize)) {
                return 1;
            }
        }
        return MakeNurbs (aMakeDir, aNurbs) ? 0 : 1;
    }
    if (aFiles.empty()) {
        for (const int aSize : aSizes) {
            for (const char* anExt : {".x_t", ".x_b"}) {
                aFiles.push_back (aTmp + "/velto-bench/xt-" + std::to_string (aSize) + "mb" + anExt);
            }
        }
        for (const char* anExt : {".x_t", ".x_b"}) {
            aFiles.push_back (aTmp + "/velto-bench/xt-nurbs" + anExt);
        }
    }
    if (aStepFiles.empty()) {
        aStepFiles = LargestStepFiles (2);
    }
    if (anOut.empty()) {
        anOut = aTmp + "/velto-bench-out-" + std::to_string (::getpid()) + ".xt";
    }
    std::printf ("medians of %d runs; load %s; MMGT_OPT=%s\n", aRuns, VeltoBench::LoadAverage().c_str(), std::getenv ("MMGT_OPT"));
    if (isStep) {
        std::printf ("\nPart 21 parser, 1 thread\n");
        for (const std::string& aFile : aStepFiles) {
            const double aMB = FileMB (aFile);
            const std::string aName = aFile.substr (aFile.find_last_of ('/') + 1).substr (0, 24) + " " + std::to_string (static_cast<int> (aMB + 0.5)) + " MB";
            Row (aName, MedianOf (Task_StepParse, aFile, 1, aRuns, anOut), aMB);
        }
    }
    for (const std::string& aFile : aFiles) {
        const double aMB = FileMB (aFile);
        if (aMB < 0.0) {
            std::printf ("%s: missing (bench_ParaParse --make %s/velto-bench)\n", aFile.c_str(), aTmp.c_str());
            continue;
        }
        const Sample aParse = MedianOf (Task_Parse, aFile, 1, aRuns, anOut);
        std::printf ("\n%s (%.1f MB, %ld nodes)\n", aFile.c_str(), aMB, aParse.Nodes);
        Row ("parse", aParse, aMB);
        if (!isWriting) {
            continue;
        }
        Row ("format, serial", MedianOf (Task_FormatSerial, aFile, 1, aRuns, anOut), aMB);
        for (const int aThreads : {1, 8}) {
            Row ("format, parallel, " + std::to_string (aThreads) + (aThreads == 1 ? " thread" : " threads"),
                 MedianOf (Task_FormatParallel, aFile, aThreads, aRuns, anOut), aMB);
        }
    }
    return 0;
}
