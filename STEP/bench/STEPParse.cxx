// Reading a STEP file into the typed STEP model (the keyword table of the
// STEP schema, unknown types kept, cycles cut) and writing it back, against
// the geometry kernel's STEPControl_Reader::ReadFile and STEPControl_Writer,
// side by side in one run. Options and method: P21BenchHarness.hxx.

#include <Velto/bench/P21BenchHarness.hxx>

#include <Base_ReaderParameters.hxx>
#include <STEPBase_Helper.hxx>
#include <STEPWM_Formatter.hxx>

#include <tbb/global_control.h>

#include <memory>

namespace STEPParseBench {

//! The kit's side: the typed STEP read, and the STEP writer over its model.
static P21BenchHarness::Sample RunKitTask (P21BenchHarness::Task theTask, const std::string& thePath, int theThreads,
                                           const std::string& theOut)
{
    using P21BenchHarness::Sample;
    using P21BenchHarness::Stopwatch;
    namespace vi = velto::internal;
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    vi::STEPBase_Helper::InitStatic();
    std::shared_ptr<vi::STEPBase_Model> aModel = std::make_shared<vi::STEPBase_Model>();
    velto::Base_ReaderParameters aParameters;
    aParameters.Impl()->myConcurrency = theTask == P21BenchHarness::Task_VeltoWrite || theThreads > 1;
    const Stopwatch aStart;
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
    const Sample aRead = aStart.Stop();
    if (theTask == P21BenchHarness::Task_VeltoRead) {
        return aRead;
    }
    velto::STEP_WriterParameters aWriterParameters;
    aWriterParameters.Impl()->myConcurrency = theThreads > 1;
    aWriterParameters.Impl()->myDeterministicWrite = true;
    vi::STEPWM_Formatter aFormatter (aWriterParameters);
    const Stopwatch aWriteStart;
    if (!aFormatter.Format (*aModel, velto::Base_UTF16String (theOut.c_str()))) {
        return Sample();
    }
    return aWriteStart.Stop();
}

} // namespace STEPParseBench

int main (int argc, char** argv)
{
    return P21BenchHarness::Main (argc, argv, &STEPParseBench::RunKitTask);
}
