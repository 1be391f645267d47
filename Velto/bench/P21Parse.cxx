// Exchange-file parsing and formatting with the schema-independent parser
// (the test schema, generic drivers for every other keyword) against the
// geometry kernel's own STEP reader and writer, side by side in one run.
// Options and method: P21BenchHarness.hxx.

#include <P21BenchHarness.hxx>

#include <Velto/tests/common/P21TestSchema.hxx>
#include <P21WM_Formatter.hxx>

#include <boost/iostreams/device/mapped_file.hpp>

#include <tbb/global_control.h>

namespace P21ParseBench {

//! The test schema with generic drivers for every keyword of the file.
static void PrepareSchema (const std::string& thePath, P21TestSchema::Schema& theSchema)
{
    boost::iostreams::mapped_file_source aFile (thePath);
    theSchema.AddUnknownKeywords (aFile.data(), aFile.size());
}

//! The kit's side: the schema-independent parser with the test schema.
static P21BenchHarness::Sample RunKitTask (P21BenchHarness::Task theTask, const std::string& thePath, int theThreads,
                                           const std::string& theOut)
{
    using namespace P21BenchHarness;
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    P21TestSchema::Schema aSchema;
    PrepareSchema (thePath, aSchema);
    std::shared_ptr<velto::internal::P21Base_Model> aModel = std::make_shared<velto::internal::P21Base_Model>();
    const bool isParallelRead = theTask == Task_VeltoWrite || theThreads > 1;
    const Stopwatch aStart;
    {
        velto::internal::P21RM_BaseParser aParser (aModel, &aSchema.Drivers, &aSchema.CombinedBases,
                                                   P21TestSchema::ReaderParameters (isParallelRead));
        if (!aParser.Parse (velto::Base_UTF16String (thePath.c_str()))) {
            return Sample();
        }
    }
    const Sample aRead = aStart.Stop();
    if (theTask == Task_VeltoRead) {
        return aRead;
    }
    std::unique_ptr<velto::internal::P21WM_Formatter> aFormatter =
        P21TestSchema::NewFormatter (P21TestSchema::WriterParameters (theThreads > 1, true));
    const Stopwatch aWriteStart;
    if (!aFormatter->Format (*aModel, velto::Base_UTF16String (theOut.c_str()))) {
        return Sample();
    }
    return aWriteStart.Stop();
}

} // namespace P21ParseBench

int main (int argc, char** argv)
{
    return P21BenchHarness::Main (argc, argv, &P21ParseBench::RunKitTask);
}
