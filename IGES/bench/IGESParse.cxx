// IGES parsing and writing against the geometry kernel's own IGES reader and
// writer, side by side in one run. Options and method: P21BenchHarness.hxx.
//
//   bench_IGESParse [--runs N] [--threads 1,8] [--no-write] [--no-kernel] file.igs...
//
// Without files it takes bearing.iges of the shared test data. A synthetic
// file of any size comes from iges_make_large.py (next to this source),
// written to a temporary folder:
//
//   python3 IGES/bench/iges_make_large.py /tmp/velto-bench/synthetic.igs 100
//
// A write is timed on the model read from the file; the kit's is renumbered
// densely first, as its model filler does, outside the clock.

#include <Velto/bench/P21BenchHarness.hxx>

#include <Base_ProgressStatus.hxx>
#include <Base_ReaderParameters.hxx>
#include <Base_ProgressScope.hxx>
#include <IGES_WriterParameters.hxx>
#include <IGESBase_Model.hxx>
#include <IGESRM_Parser.hxx>
#include <IGESWM_Formatter.hxx>

#include <IFSelect_ReturnStatus.hxx>
#include <IGESControl_Reader.hxx>
#include <IGESControl_Writer.hxx>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <thread>

namespace IGESParseBench {

using P21BenchHarness::Sample;
using P21BenchHarness::Stopwatch;

static Sample RunKernelTask (P21BenchHarness::Task theTask, const std::string& thePath, const std::string& theOut)
{
    IGESControl_Reader aReader;
    const Stopwatch aStart;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        return Sample();
    }
    const Sample aRead = aStart.Stop();
    if (theTask == P21BenchHarness::Task_OcctRead) {
        return aRead;
    }
    IGESControl_Writer aWriter (aReader.IGESModel());
    const Stopwatch aWriteStart;
    if (!aWriter.Write (theOut.c_str())) {
        return Sample();
    }
    return aWriteStart.Stop();
}

static Sample RunKitTask (P21BenchHarness::Task theTask, const std::string& thePath, int theThreads,
                          const std::string& theOut)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    std::shared_ptr<velto::internal::IGESBase_Model> aModel = std::make_shared<velto::internal::IGESBase_Model>();
    std::shared_ptr<velto::internal::Base_ReaderParametersImpl> aParameters =
        std::make_shared<velto::internal::Base_ReaderParametersImpl>();
    aParameters->myConcurrency = theThreads > 1 || theTask == P21BenchHarness::Task_VeltoWrite;
    if (theThreads > 1) {
        // The worker threads are started before the clock, as they are in a
        // program that has run parallel work before.
        tbb::parallel_for (0, 4 * theThreads, [] (int) { std::this_thread::sleep_for (std::chrono::milliseconds (2)); });
    }
    const Stopwatch aStart;
    {
        velto::internal::IGESRM_Parser aParser (aModel, velto::Base_ProgressStatus(), aParameters);
        if (!aParser.Parse (velto::Base_UTF16String (thePath.c_str()))) {
            return Sample();
        }
    }
    const Sample aRead = aStart.Stop();
    if (theTask == P21BenchHarness::Task_VeltoRead) {
        return aRead;
    }
    std::shared_ptr<velto::internal::IGESBase_Model> aDense = std::make_shared<velto::internal::IGESBase_Model>();
    aDense->unitFactor = aModel->unitFactor;
    aDense->minimumResolution = aModel->minimumResolution;
    aDense->Reserve (aModel->Size());
    uint64_t aNumber = 1;
    for (const velto::internal::IGESBase_Model::Entry& anEntry : aModel->Entries()) {
        aDense->Insert (aNumber, anEntry.Entity);
        aNumber += 2;
    }
    aModel.reset();
    velto::IGES_WriterParameters aWriterParameters;
    aWriterParameters.Impl()->myConcurrency = theThreads > 1;
    velto::internal::IGESWM_Formatter aFormatter (aDense, aWriterParameters);
    velto::Base_ProgressStatus aStatus;
    velto::Base_ProgressScope aScope (aStatus);
    const Stopwatch aWriteStart;
    if (!aFormatter.Format (velto::Base_UTF16String (theOut.c_str()), aScope)) {
        return Sample();
    }
    return aWriteStart.Stop();
}

static std::string Bearing()
{
    const char* aData = std::getenv ("VELTO_TESTDATA_DIR");
    return std::string (aData && *aData ? aData : "/work/shared/testdata") + "/iges/bearing.iges";
}

} // namespace IGESParseBench

int main (int argc, char** argv)
{
    P21BenchHarness::Options anOptions;
    anOptions.Kit = &IGESParseBench::RunKitTask;
    anOptions.Kernel = &IGESParseBench::RunKernelTask;
    anOptions.DefaultFile = &IGESParseBench::Bearing;
    anOptions.OutputSuffix = ".igs";
    anOptions.Threads = { 1, 8 };
    anOptions.Runs = 5;
    return P21BenchHarness::Main (argc, argv, anOptions);
}
