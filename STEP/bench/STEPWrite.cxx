// Writing shapes as STEP: the kit's STEP_Writer (Transfer and WriteFile of a
// model of one part) against the kernel's STEPControl_Writer (Transfer AsIs
// and Write) on the same shapes, each measurement in a process of its own
// for its peak memory. Inputs: B-rep files (.brep) and STEP files, which
// the kernel's reader turns into the shape first (not timed).
//
//   bench_STEPWrite [--runs N] [--threads 1,2,4,8] file...
//
// Without files: Bottom.brep and the largest STEP file of the test data.

#include <Velto/bench/P21BenchHarness.hxx>

#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <STEP_Writer.hxx>

#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <STEPControl_Writer.hxx>

#include <tbb/global_control.h>

namespace STEPWriteBench {

static TopoDS_Shape ReadShape (const std::string& thePath)
{
    TopoDS_Shape aShape;
    if (thePath.size() > 5 && thePath.compare (thePath.size() - 5, 5, ".brep") == 0) {
        BRep_Builder aBuilder;
        BRepTools::Read (aShape, thePath.c_str(), aBuilder);
        return aShape;
    }
    STEPControl_Reader aReader;
    if (aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone) {
        aReader.TransferRoots();
        aShape = aReader.OneShape();
    }
    return aShape;
}

static P21BenchHarness::Sample RunKernel (P21BenchHarness::Task, const std::string& thePath, const std::string& theOut)
{
    const TopoDS_Shape aShape = ReadShape (thePath);
    if (aShape.IsNull()) {
        return P21BenchHarness::Sample();
    }
    const P21BenchHarness::Stopwatch aStart;
    STEPControl_Writer aWriter;
    if (aWriter.Transfer (aShape, STEPControl_AsIs) != IFSelect_RetDone || aWriter.Write (theOut.c_str()) != IFSelect_RetDone) {
        return P21BenchHarness::Sample();
    }
    return aStart.Stop();
}

static P21BenchHarness::Sample RunKit (P21BenchHarness::Task, const std::string& thePath, int theThreads, const std::string& theOut)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const TopoDS_Shape aShape = ReadShape (thePath);
    if (aShape.IsNull()) {
        return P21BenchHarness::Sample();
    }
    velto::ModelData_Model aModel;
    aModel.AddRoot (velto::ModelData_Part (velto::ModelData_BRepRepresentation (aShape), velto::Base_UTF16String ("part")));
    velto::STEP_Writer aWriter;
    aWriter.Parameters().Impl()->myConcurrency = theThreads > 1;
    const P21BenchHarness::Stopwatch aStart;
    if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (velto::Base_UTF16String (theOut.c_str()))) {
        return P21BenchHarness::Sample();
    }
    return aStart.Stop();
}

} // namespace STEPWriteBench

int main (int argc, char** argv)
{
    using namespace P21BenchHarness;
    THE_KIT_TASK    = &STEPWriteBench::RunKit;
    THE_KERNEL_TASK = &STEPWriteBench::RunKernel;
    if (!std::getenv ("MMGT_OPT")) {
        ::setenv ("MMGT_OPT", "2", 1);
        ::setenv ("MMGT_CLEAR", "1", 1);
        ::setenv ("MMGT_REENTRANT", "1", 1);
        ::execv ("/proc/self/exe", argv);
    }
    int                      aRuns = 3;
    std::vector<int>         aThreads = { 1, 2, 4, 8 };
    std::vector<std::string> aFiles;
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
        aFiles.push_back (LargestTestFile());
        const std::string aLargest = aFiles.back();
        aFiles.insert (aFiles.begin(), aLargest.substr (0, aLargest.rfind ("/step/")) + "/brep/Bottom.brep");
    }
    const std::string anOut = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp")
                            + "/velto-bench-out-" + std::to_string (::getpid()) + ".stp";
    double aLoad[3] = { 0.0, 0.0, 0.0 };
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs; load average %.2f; Transfer + write of one part\n", aRuns, aLoad[0]);
    for (const std::string& aFile : aFiles) {
        std::printf ("\n%s\n", aFile.c_str());
        const Sample aKernel = MedianOf (Task_OcctWrite, aFile, 1, aRuns, anOut);
        Row ("kernel Transfer+Write", aKernel, aKernel, 0.0);
        for (int aCount : aThreads) {
            const Sample aSample = MedianOf (Task_VeltoWrite, aFile, aCount, aRuns, anOut);
            const std::string aName = "writer, " + std::to_string (aCount) + (aCount == 1 ? " thread" : " threads");
            Row (aName.c_str(), aSample, aKernel, 0.0);
        }
    }
    ::unlink (anOut.c_str());
    return 0;
}
