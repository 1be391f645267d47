// B-rep files through the kit's reader and writer against the kernel's own
// BRepTools, side by side in one run. Each measurement runs in a child
// process of its own, so that its peak memory (the child's maximum resident
// set) belongs to that task alone; the median of the runs is reported.
//
//   bench_BRepFilesBench [--runs N] [file.brep...]
//
// Without files it takes Bottom.brep, bottle.brep and Ball.brep of the
// shared test data and the shapes of two large STEP files of it, saved as
// B-rep files (version 1) in a temporary folder on the first run.

#include <BRep_Reader.hxx>
#include <BRep_Writer.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BinTools.hxx>
#include <IFSelect_ReturnStatus.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>

#include <Velto/bench/VeltoBench.hxx>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

namespace BRepFilesBench {

using VeltoBench::DataPath;
using VeltoBench::Now;

// Result of one child run, or the run picked as the median.
struct Sample
{
    // Negative means failed; it stays so unless the child exits with 0 and has printed a time.
    double mySeconds = -1.;
    long   myPeakKB  = 0;
};

//! Runs row theRow, side theSide, on the file in a fresh child process of
//! this program (so that the peak memory is the task's alone); the child
//! prints the seconds of its timed span.
Sample InChild (int theRow, int theSide, const std::string& thePath)
{
    // The pipe becomes the child's standard output, and the program starts itself again with five
    // arguments, the form main recognises as a child run. Starting afresh by exec keeps the
    // parent's memory out of the child's peak.
    int aPipe[2];
    if (::pipe (aPipe) != 0) {
        return Sample();
    }
    const pid_t aChild = ::fork();
    if (aChild == 0) {
        ::close (aPipe[0]);
        ::dup2 (aPipe[1], 1);
        const std::string aRow = std::to_string (theRow), aSide = std::to_string (theSide);
        ::execl ("/proc/self/exe", "bench", "--child", aRow.c_str(), aSide.c_str(), thePath.c_str(), static_cast<char*> (nullptr));
        ::_exit (127);
    }
    ::close (aPipe[1]);
    // The parent has closed its own write end by now, so a child that dies without printing ends
    // the read with 0 bytes instead of blocking it. One byte of the buffer is held back to keep
    // the text zero-terminated for atof.
    char    aText[64] = {};
    ssize_t aLength   = ::read (aPipe[0], aText, sizeof (aText) - 1);
    ::close (aPipe[0]);
    // wait4 both reaps the child and returns the resource usage of that one process, where
    // getrusage would give figures over all children waited for.
    int           aStatus = 0;
    struct rusage aUsage {};
    ::wait4 (aChild, &aStatus, 0, &aUsage);
    Sample aSample;
    if (aLength > 0 && WIFEXITED (aStatus) && WEXITSTATUS (aStatus) == 0) {
        aSample.mySeconds = std::atof (aText);
    }
    // Linux gives ru_maxrss in kilobytes. It is kept for a failed run too.
    aSample.myPeakKB = aUsage.ru_maxrss;
    return aSample;
}

// Picks a whole run by its time, so the memory reported is that run's and not a median of its own.
// Five runs give the third fastest, four also the third. Failed runs (-1) sort to the front, so
// the result is a failure once more than half have failed. The list must not be empty; main keeps
// the run count at 1 or more.
Sample Median (std::vector<Sample> theSamples)
{
    std::sort (theSamples.begin(), theSamples.end(), [] (const Sample& a, const Sample& b) { return a.mySeconds < b.mySeconds; });
    return theSamples[theSamples.size() / 2];
}

// The status of Read is not passed on; the timed reading tasks test the shape for null instead.
TopoDS_Shape KernelRead (const std::string& thePath)
{
    TopoDS_Shape aShape;
    BRepTools::Read (aShape, thePath.c_str(), BRep_Builder());
    return aShape;
}

//! The inputs: the shared B-rep files and two STEP files saved as B-rep.
std::vector<std::string> DefaultFiles()
{
    std::vector<std::string> aFiles;
    for (const char* aName : { "Bottom.brep", "bottle.brep", "Ball.brep" }) {
        aFiles.push_back (DataPath (std::string ("brep/") + aName));
    }
    const std::string aFolder = (std::filesystem::temp_directory_path() / "velto-bench").string();
    std::filesystem::create_directories (aFolder);
    for (const char* aName : { "PQFP-240_32.1x32.1mm_P0.5mm",
                               "L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100" }) {
        const std::string aPath = aFolder + "/" + aName + ".brep";
        // A file left by an earlier run is used as it is; delete it to have the STEP file
        // converted again. A STEP file that cannot be read is left out of the list.
        if (!std::filesystem::exists (aPath)) {
            STEPControl_Reader aReader;
            if (aReader.ReadFile (DataPath (std::string ("step/") + aName + ".step").c_str()) != IFSelect_RetDone) {
                continue;
            }
            aReader.TransferRoots();
            BRepTools::Write (aReader.OneShape(), aPath.c_str(), Standard_True, Standard_False, TopTools_FormatVersion_VERSION_1);
        }
        aFiles.push_back (aPath);
    }
    return aFiles;
}

// One task as two timed calls, each returning seconds, or -1 on failure. A name starting with '('
// marks a reference row, whose two calls are a write and a read instead of two rivals.
struct Row
{
    const char*                   myName;
    std::function<double()>       myOurs;
    std::function<double()>       myTheirs;
};

// Ratios are ours over the kernel's, so below 1 is in our favour: 120 ms against 100 ms prints
// x1.200. A kernel figure that is not positive prints a ratio of 0 and avoids the division. A
// failed side shows as -1000.0 ms.
void Report (const char* theName, const Sample& theOurs, const Sample& theTheirs)
{
    std::printf ("  %-38s ours %8.1f ms %8ld KB | kernel %8.1f ms %8ld KB | time x%.3f memory x%.3f\n", theName,
                 1000. * theOurs.mySeconds, theOurs.myPeakKB, 1000. * theTheirs.mySeconds, theTheirs.myPeakKB,
                 theTheirs.mySeconds > 0. ? theOurs.mySeconds / theTheirs.mySeconds : 0.,
                 theTheirs.myPeakKB > 0 ? double (theOurs.myPeakKB) / double (theTheirs.myPeakKB) : 0.);
}

} // namespace BRepFilesBench

namespace BRepFilesBench {

//! The measured tasks on one file: our side and the kernel's.
std::vector<Row> Rows (const std::string& aPath)
{
    // Parent and child each build this list and pass only an index between them, so its order must
    // not depend on the process. The tasks capture by value because they run after these locals
    // are gone.
    const std::string aOut   = (std::filesystem::temp_directory_path() / "velto-bench").string();
    const std::string anOurs = aOut + "/ours.brep", aTheirs = aOut + "/kernel.brep", aBin = aOut + "/kernel.bin";
    return {
        { "ReadFile + Transfer / Read+Clean+Copy",
          [=]() {
              const double aStart = Now();
              velto::BRep_Reader aReader;
              velto::ModelData_Model aModel;
              const bool isDone = aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())) && aReader.Transfer (aModel);
              // The clock is read before the locals are destroyed, so freeing the model and reader
              // is not in the time.
              return isDone ? Now() - aStart : -1.;
          },
          [=]() {
              const double aStart = Now();
              TopoDS_Shape aShape = KernelRead (aPath);
              // Clean and Copy match what our side does by default: its reader drops the meshes of
              // faces with a surface, and its transfer copies geometry but not meshes.
              BRepTools::Clean (aShape);
              const TopoDS_Shape aCopy = BRepBuilderAPI_Copy (aShape, Standard_True, Standard_False).Shape();
              return aCopy.IsNull() ? -1. : Now() - aStart;
          } },
        { "ReadFile / BRepTools::Read",
          [=]() {
              const double aStart = Now();
              velto::BRep_Reader aReader;
              return aReader.ReadFile (velto::Base_UTF16String (aPath.c_str())) ? Now() - aStart : -1.;
          },
          [=]() {
              const double aStart = Now();
              return KernelRead (aPath).IsNull() ? -1. : Now() - aStart;
          } },
        { "Transfer + WriteFile / Write (V1)",
          [=]() {
              velto::ModelData_Model aModel;
              // Reading the input and filling the model stay outside the timed span, but they do
              // count towards the child's peak memory, as KernelRead does on the other side.
              velto::ModelData_ShapeConverter::Add (KernelRead (aPath), aModel, false);
              const double aStart = Now();
              velto::BRep_Writer aWriter;
              const bool isDone = aWriter.Transfer (aModel) && aWriter.WriteFile (velto::Base_UTF16String (anOurs.c_str()));
              return isDone ? Now() - aStart : -1.;
          },
          [=]() {
              const TopoDS_Shape aShape = KernelRead (aPath);
              const double aStart = Now();
              return BRepTools::Write (aShape, aTheirs.c_str(), Standard_True, Standard_False, TopTools_FormatVersion_VERSION_1)
                         ? Now() - aStart : -1.;
          } },
        { "(reference) BinTools write / read",
          [=]() {
              const TopoDS_Shape aShape = KernelRead (aPath);
              const double aStart = Now();
              return BinTools::Write (aShape, aBin.c_str()) ? Now() - aStart : -1.;
          },
          [=]() {
              // Reads the kernel.bin that the write task of this row left behind, so the write
              // must have run first for the same input.
              TopoDS_Shape aShape;
              const double aStart = Now();
              return BinTools::Read (aShape, aBin.c_str()) ? Now() - aStart : -1.;
          } },
    };
}

} // namespace BRepFilesBench

int main (int argc, char** argv)
{
    using namespace BRepFilesBench;
    // In a child run standard output is the pipe, and the parent parses its text as a number, so
    // kernel messages must not be printed there.
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    ::setenv ("MMGT_OPT", "2", 0);
    // Tested before the options are parsed; otherwise the child's arguments would be taken for
    // input files. The arguments after --child are the row, the side (0 is ours) and the path.
    if (argc == 5 && std::strcmp (argv[1], "--child") == 0) {
        const std::vector<Row> aRows = Rows (argv[4]);
        const Row&             aRow  = aRows.at (static_cast<size_t> (std::atoi (argv[2])));
        const double aSeconds = std::atoi (argv[3]) == 0 ? aRow.myOurs() : aRow.myTheirs();
        std::printf ("%.9f\n", aSeconds);
        // A failed task exits with 1, which makes InChild keep its -1.
        return aSeconds < 0. ? 1 : 0;
    }
    int                      aRuns = 5;
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp (argv[i], "--runs") == 0 && i + 1 < argc) {
            // At least one run, as Median needs a sample; 0 or a word that is no number gives 1.
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else {
            aFiles.push_back (argv[i]);
        }
    }
    if (aFiles.empty()) {
        aFiles = DefaultFiles();
    }
    // Needed when files are named on the command line: DefaultFiles has not run then, and the
    // write tasks put their output here.
    std::filesystem::create_directories (std::filesystem::temp_directory_path() / "velto-bench");
    for (const std::string& aPath : aFiles) {
        std::printf ("%s (%.1f MB), median of %d runs\n", std::filesystem::path (aPath).filename().c_str(),
                     std::filesystem::file_size (aPath) / 1048576., aRuns);
        // The parent uses only the names and the count; the tasks themselves run in the children.
        const std::vector<Row> aRows = Rows (aPath);
        for (size_t r = 0; r < aRows.size(); ++r) {
            std::vector<Sample> anOurs, aKernel;
            for (int k = 0; k < aRuns; ++k) {
                // The sides take turns, so a slow change in machine load falls on both. Side 0
                // must come first, because the reference row reads what its side 0 wrote.
                anOurs.push_back (InChild (static_cast<int> (r), 0, aPath));
                aKernel.push_back (InChild (static_cast<int> (r), 1, aPath));
            }
            const Row& aRow = aRows[r];
            if (aRow.myName[0] == '(') {
                const Sample aWrite = Median (anOurs), aRead = Median (aKernel);
                std::printf ("  %-38s write %8.1f ms %8ld KB | read %8.1f ms %8ld KB\n", aRow.myName, 1000. * aWrite.mySeconds,
                             aWrite.myPeakKB, 1000. * aRead.mySeconds, aRead.myPeakKB);
            } else {
                Report (aRow.myName, Median (anOurs), Median (aKernel));
            }
        }
        std::fflush (stdout);
    }
    return 0;
}
