// IGES import into a model with every B-rep converted and healed, against
// the geometry kernel's IGESCAFControl_Reader (ReadFile + Transfer into a
// document), side by side in one run. Options and method:
// P21BenchHarness.hxx (times are ReadFile and Transfer together).
//
//   bench_IGESTransfer [--runs N] [--threads 1,8] [--no-kernel] file.igs...
//   bench_IGESTransfer --make-iges file.step out.igs 186|144
//
// Without files it takes bearing.iges of the shared test data. --make-iges writes a STEP file as IGES with the
// kernel's IGESCAFControl_Writer, as B-rep solids (186) or trimmed surfaces
// (144), for the larger inputs:
//
//   bench_IGESTransfer --make-iges .../step/PQFP-240_32.1x32.1mm_P0.5mm.step /tmp/velto-bench-iges/pqfp-186.igs 186

#include <Velto/bench/P21BenchHarness.hxx>

#include <IGES_Reader.hxx>

#include <ModelData_Model.hxx>

#include <IFSelect_ReturnStatus.hxx>
#include <IGESCAFControl_Reader.hxx>
#include <IGESCAFControl_Writer.hxx>
#include <IGESControl_Controller.hxx>
#include <Interface_Static.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <TDocStd_Document.hxx>
#include <XCAFApp_Application.hxx>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <thread>

namespace IGESTransferBench {

using P21BenchHarness::Sample;
using P21BenchHarness::Stopwatch;

static Sample RunKernelTask (P21BenchHarness::Task, const std::string& thePath, const std::string&)
{
    opencascade::handle<XCAFApp_Application> anApp = XCAFApp_Application::GetApplication();
    opencascade::handle<TDocStd_Document>    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    IGESCAFControl_Reader aReader;
    aReader.SetColorMode (true);
    aReader.SetNameMode (true);
    aReader.SetLayerMode (true);
    const Stopwatch aStart;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return Sample();
    }
    return aStart.Stop();
}

static Sample RunKitTask (P21BenchHarness::Task, const std::string& thePath, int theThreads, const std::string&)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    if (theThreads > 1) {
        tbb::parallel_for (0, 4 * theThreads, [] (int) { std::this_thread::sleep_for (std::chrono::milliseconds (2)); });
    }
    velto::IGES_Reader aReader;
    aReader.Parameters().DelayedConversion() = false;
    aReader.Parameters().Impl()->myConcurrency = theThreads > 1;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    const Stopwatch aStart;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return Sample();
    }
    return aStart.Stop();
}

static std::string TestFile (const char* theName)
{
    const char* aData = std::getenv ("VELTO_TESTDATA_DIR");
    return std::string (aData && *aData ? aData : "/work/shared/testdata") + "/iges/" + theName;
}

static std::string Bearing()
{
    return TestFile ("bearing.iges");
}

//! A STEP file written as IGES by the kernel, in the given B-rep mode.
static int MakeIges (const char* theStep, const char* theIges, const char* theMode)
{
    opencascade::handle<XCAFApp_Application> anApp = XCAFApp_Application::GetApplication();
    opencascade::handle<TDocStd_Document>    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    if (aReader.ReadFile (theStep) != IFSelect_RetDone || !aReader.Transfer (aDoc)) {
        return 1;
    }
    IGESControl_Controller::Init();
    Interface_Static::SetIVal ("write.iges.brep.mode", std::string (theMode) == "186" ? 1 : 0);
    IGESCAFControl_Writer aWriter;
    return aWriter.Transfer (aDoc) && aWriter.Write (theIges) ? 0 : 1;
}

} // namespace IGESTransferBench

int main (int argc, char** argv)
{
    if (argc == 5 && std::string (argv[1]) == "--make-iges") {
        return IGESTransferBench::MakeIges (argv[2], argv[3], argv[4]);
    }
    P21BenchHarness::Options anOptions;
    anOptions.Kit = &IGESTransferBench::RunKitTask;
    anOptions.Kernel = &IGESTransferBench::RunKernelTask;
    anOptions.DefaultFile = &IGESTransferBench::Bearing;
    anOptions.OutputSuffix = ".igs";
    anOptions.Threads = { 1, 8 };
    anOptions.Runs = 5;
    anOptions.Writes = false;
    return P21BenchHarness::Main (argc, argv, anOptions);
}
