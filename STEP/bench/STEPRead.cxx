// The whole STEP read, ReadFile and Transfer with every B-rep converted and
// healed, against the kernel's STEPCAFControl_Reader (ReadFile + Transfer
// into an XCAF document), side by side in one run; ours at several thread
// counts, and Transfer with delayed conversion.
//
//   bench_STEPRead [--runs N] [--threads 1,2,4,8] [--ours-only] [--no-delayed] file.step...
//                  (--ours-only: no peer, no child processes: for a profiler;
//                   --no-delayed: without the row of delayed conversion)
//   bench_STEPRead --make-synthetic out.step   (about 200 parts, 2,000
//                                               instances on three levels)
//
// Every measurement runs in a child process of its own, so that its peak
// memory (the child's maximum resident set) is that reader's alone. The
// processor time of all threads over the timed span tells, on a busy
// machine, the work done from the waiting for a core.

#include <Base_Settings.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BodyList.hxx>
#include <STEP_Reader.hxx>

#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepOffsetAPI_ThruSections.hxx>
#include <BRepBuilderAPI_MakeWire.hxx>
#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeRevol.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Quantity_Color.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TDataStd_Name.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <XCAFApp_Application.hxx>
#include <XCAFDoc_ColorTool.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_LayerTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>
#include <gp_Circ.hxx>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace STEPReadBench {

// One measurement. It crosses the pipe from child to parent as raw bytes, so its fields have to
// stay plain values: no string, vector or pointer. A negative Parse is the mark of failure that
// MedianOf and Row test.
struct Sample
{
    double Parse = -1., Transfer = -1.; //!< seconds; negative when the child failed
    double Cpu    = 0.;                 //!< processor seconds of parse and transfer, all threads
    // Filled by the parent from the child's resource usage, not by the task; it stays 0 when
    // Measure runs the task in its own process.
    long   PeakKB = 0;
};

// Wall time from a steady clock, so a change of the system time during a read cannot disturb it.
// Its zero point is arbitrary: only differences between two calls mean anything.
double Now()
{
    return std::chrono::duration<double> (std::chrono::steady_clock::now().time_since_epoch()).count();
}

// Adds up the time of every thread in the process: four threads busy for one second give about 4 s
// here and 1 s from Now.
double CpuNow()
{
    timespec aTime {};
    ::clock_gettime (CLOCK_PROCESS_CPUTIME_ID, &aTime);
    return static_cast<double> (aTime.tv_sec) + 1e-9 * static_cast<double> (aTime.tv_nsec);
}

//! A timed read: fills the sample's times, false when the read failed.
typedef std::function<bool (Sample&)> ReadTask;

//! Runs the task in a child; it reports its two times through a pipe.
//! Off under a profiler, which then sees the reads in its own process.
bool THE_IS_FORKING = true;

// Runs one read and returns its sample, with Parse and Transfer at -1 for any failure: no pipe, a
// false result of the task, or a child that crashed or wrote too little.
Sample Measure (const ReadTask& theTask)
{
    Sample aSample;
    if (!THE_IS_FORKING) {
        if (!theTask (aSample)) {
            // A read may fail in Transfer after its Parse time is already stored, so both are
            // reset; otherwise MedianOf would take the run for a good one.
            aSample.Parse = aSample.Transfer = -1.;
        }
        return aSample;
    }
    int    aPipe[2];
    if (::pipe (aPipe) != 0) {
        return aSample;
    }
    // The child inherits a copy of whatever stdout still buffers. Flushing first keeps rows
    // already printed from coming out a second time if the child flushes its copy.
    std::fflush (stdout);
    const pid_t aChild = ::fork();
    if (aChild == 0) {
        ::close (aPipe[0]);
        // Takes the kernel's stream printers away in the child alone, so that its messages do not
        // mix with the table; the parent's messenger keeps its own.
        Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
        Sample aTimes;
        if (!theTask (aTimes)) {
            aTimes.Parse = aTimes.Transfer = -1.;
        }
        // The sample is far smaller than a pipe's atomic write limit, so it arrives in one piece.
        // The child then leaves by _exit, which skips the exit handlers, static destructors and
        // stdio buffers copied from the parent.
        const ssize_t aWritten = ::write (aPipe[1], &aTimes, sizeof (aTimes));
        ::_exit (aWritten == sizeof (aTimes) ? 0 : 1);
    }
    ::close (aPipe[1]);
    Sample aTimes;
    // The parent has closed its own write end by now. If the child dies without writing, the read
    // therefore meets the end of the pipe and returns 0 instead of blocking.
    if (::read (aPipe[0], &aTimes, sizeof (aTimes)) != sizeof (aTimes)) {
        aTimes.Parse = aTimes.Transfer = -1.;
    }
    ::close (aPipe[0]);
    int    aStatus = 0;
    rusage aUsage {};
    ::wait4 (aChild, &aStatus, 0, &aUsage);
    // The times count only when the child also ended normally with status 0; otherwise aSample
    // keeps its initial -1.
    if (WIFEXITED (aStatus) && WEXITSTATUS (aStatus) == 0) {
        aSample.Parse    = aTimes.Parse;
        aSample.Transfer = aTimes.Transfer;
        aSample.Cpu      = aTimes.Cpu;
    }
    // On Linux ru_maxrss is in kilobytes, which Row divides by 1024 to print megabytes.
    aSample.PeakKB = aUsage.ru_maxrss;
    return aSample;
}

// Repeats the measurement and takes the median of each field. theRuns must be at least 1, which
// Main ensures. The first failed run ends the series and is returned as the result, so one failure
// marks the whole row as failed.
Sample MedianOf (int theRuns, const ReadTask& theTask)
{
    std::vector<Sample> aSamples;
    for (int i = 0; i < theRuns; ++i) {
        aSamples.push_back (Measure (theTask));
        if (aSamples.back().Parse < 0.) {
            return aSamples.back();
        }
    }
    // Each field is sorted on its own, so the result may mix runs. With parse times 1, 2, 3 and
    // transfer times 9, 4, 5 the medians are 2 and 5, and Row prints a total of 7, although the
    // runs' own totals 10, 6, 8 have the median 8.
    const auto aMedian = [&aSamples] (auto theField) {
        std::vector<double> aValues;
        for (const Sample& aSample : aSamples) {
            aValues.push_back (static_cast<double> (aSample.*theField));
        }
        std::sort (aValues.begin(), aValues.end());
        // The middle value for an odd count (index 1 of 3), the upper of the two middle ones for
        // an even count (index 2 of 4).
        return aValues[aValues.size() / 2];
    };
    Sample aResult;
    aResult.Parse    = aMedian (&Sample::Parse);
    aResult.Transfer = aMedian (&Sample::Transfer);
    aResult.Cpu      = aMedian (&Sample::Cpu);
    aResult.PeakKB   = static_cast<long> (aMedian (&Sample::PeakKB));
    return aResult;
}

// Times the kernel's reader. The document and the reader are set up before the clocks start, so
// only ReadFile and Transfer are measured. Main calls this only when forking is on, so the
// document ends with the child process.
bool RunKernel (const std::string& thePath, Sample& theSample)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    STEPCAFControl_Reader aReader;
    // Names, colours, layers and properties are switched on, so that the kernel's time includes
    // carrying them into the document.
    aReader.SetNameMode (true);
    aReader.SetColorMode (true);
    aReader.SetLayerMode (true);
    aReader.SetPropsMode (true);
    const double aCpuStart = CpuNow();
    double       aStart    = Now();
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        return false;
    }
    theSample.Parse = Now() - aStart;
    aStart          = Now();
    const bool isDone  = aReader.Transfer (aDoc);
    theSample.Transfer = Now() - aStart;
    theSample.Cpu      = CpuNow() - aCpuStart;
    return isDone;
}

//! Touches every part's B-rep, so that delayed conversion happens too
//! where it is off only in name.
struct BodyToucher : velto::ModelData_Model::VoidElementVisitor
{
    void operator() (const velto::ModelData_Part& thePart) override
    {
        const velto::ModelData_BRepRepresentation aRep = thePart.BRepRepresentation();
        if (!aRep.IsNull()) {
            myBodies += aRep.Get().Size();
        }
    }
    size_t myBodies = 0;
};

// Times our reader with the given number of threads. Limit and concurrency setting are set anew on
// each call, because without forking one process runs all the thread counts in turn.
bool RunKit (const std::string& thePath, int theThreads, bool theIsDelayed, Sample& theSample)
{
    // The limit holds only while this object lives, so it has to stay in scope until the transfer
    // is over.
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Common_ConcurrentMode, theThreads > 1);
    if (theThreads > 1) {
        // The worker threads are started before the clock, as they are in a
        // program that has run parallel work before (as the IGES benchmarks do).
        tbb::parallel_for (0, 4 * theThreads, [] (int) { std::this_thread::sleep_for (std::chrono::milliseconds (2)); });
    }
    velto::STEP_Reader aReader;
    aReader.Parameters().DelayedConversion() = theIsDelayed;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    const double aCpuStart = CpuNow();
    double       aStart    = Now();
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        return false;
    }
    theSample.Parse = Now() - aStart;
    aStart            = Now();
    const bool isDone = aReader.Transfer (aModel);
    // Touching the bodies belongs to the timed transfer, so any conversion still outstanding is
    // paid for here. The delayed row skips it and shows the transfer without that cost.
    if (!theIsDelayed) {
        BodyToucher aToucher;
        aModel.Accept (aToucher);
    }
    theSample.Transfer = Now() - aStart;
    theSample.Cpu      = CpuNow() - aCpuStart;
    return isDone;
}

// Prints one line of the table. The ratios divide the kernel's figure by ours, so above 1 means
// ours is faster: 8 s against 2 s gives x4.00. Memory is the other way round: 500 MB of ours
// against 1000 MB gives 0.50.
void Row (const std::string& theWhat, const Sample& theSample, const Sample& theKernel)
{
    if (theSample.Parse < 0.) {
        std::printf ("  %-28s failed\n", theWhat.c_str());
        return;
    }
    const double aTotal = theSample.Parse + theSample.Transfer;
    std::printf ("  %-28s parse %7.3f s  transfer %7.3f s  total %7.3f s  cpu %7.3f s  %7.1f MB peak", theWhat.c_str(),
                 theSample.Parse, theSample.Transfer, aTotal, theSample.Cpu, theSample.PeakKB / 1024.);
    // No ratios when the kernel failed or was not run, as its Parse is then -1, nor on the
    // kernel's own row, which is told by its address because Main passes the same object twice.
    if (theKernel.Parse > 0. && &theSample != &theKernel) {
        std::printf ("  x%.2f total, x%.2f cpu, x%.2f transfer, memory %.2f", (theKernel.Parse + theKernel.Transfer) / aTotal,
                     theKernel.Cpu / std::max (theSample.Cpu, 1e-9), theKernel.Transfer / std::max (theSample.Transfer, 1e-9),
                     static_cast<double> (theSample.PeakKB) / static_cast<double> (theKernel.PeakKB));
    }
    std::printf ("\n");
}

//! A part of the synthetic assembly: elementary, revolved, filleted and
//! lofted (B-spline) faces by turns.
TopoDS_Shape MakePart (int theIndex)
{
    // Sizes run from 5 to 11 with a period of 7 and the kinds below with a period of 4, so a pair
    // of size and kind comes back only after 28 parts.
    const double aSize = 5. + theIndex % 7;
    switch (theIndex % 4) {
        case 0: return BRepPrimAPI_MakeCylinder (aSize * 0.4, aSize).Shape();
        case 1: {
            // A triangle in the XZ plane, turned fully about Z. Its smallest X is 2, so the
            // profile stays clear of the axis and the result is a ring. Index 1 has size 6 and the
            // corners (2, 0), (8, 0) and (5, 6) in X and Z.
            BRepBuilderAPI_MakePolygon aProfile;
            aProfile.Add (gp_Pnt (2., 0., 0.));
            aProfile.Add (gp_Pnt (2. + aSize, 0., 0.));
            aProfile.Add (gp_Pnt (2. + aSize * 0.5, 0., aSize));
            aProfile.Close();
            return BRepPrimAPI_MakeRevol (BRepBuilderAPI_MakeFace (aProfile.Wire()).Face(), gp::OZ()).Shape();
        }
        case 2: {
            const TopoDS_Shape       aBox = BRepPrimAPI_MakeBox (aSize, aSize * 0.8, aSize * 0.6).Shape();
            BRepFilletAPI_MakeFillet aFillet (aBox);
            // The explorer meets each of the box's 12 edges twice, once from either adjoining
            // face; adding an edge that already lies in a contour starts no second one.
            for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                aFillet.Add (aSize * 0.1, TopoDS::Edge (anExp.Current()));
            }
            return aFillet.Shape();
        }
        default: {
            // A solid (true) with a smooth rather than ruled surface (false) through three
            // circles. Index 3 has size 8: radii 4, 5.6 and 4 at heights 0, 8 and 16, each centre
            // shifted 0.3 further along X.
            BRepOffsetAPI_ThruSections aLoft (true, false);
            for (int i = 0; i < 3; ++i) {
                const gp_Circ aCircle (gp_Ax2 (gp_Pnt (0.3 * i, 0., aSize * i), gp::DZ()), aSize * (0.5 + 0.2 * (i % 2)));
                aLoft.AddWire (BRepBuilderAPI_MakeWire (BRepBuilderAPI_MakeEdge (aCircle)));
            }
            aLoft.Build();
            return aLoft.Shape();
        }
    }
}

//! 200 parts; 20 sub-assemblies of 10 parts placed 10 times each in 10
//! groups: 2,000 part instances on three levels, coloured and layered.
bool MakeSynthetic (const std::string& thePath)
{
    Handle (XCAFApp_Application) anApp = XCAFApp_Application::GetApplication();
    Handle (TDocStd_Document) aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    const Handle (XCAFDoc_ShapeTool) aShapes = XCAFDoc_DocumentTool::ShapeTool (aDoc->Main());
    const Handle (XCAFDoc_ColorTool) aColors = XCAFDoc_DocumentTool::ColorTool (aDoc->Main());
    const Handle (XCAFDoc_LayerTool) aLayers = XCAFDoc_DocumentTool::LayerTool (aDoc->Main());
    const TDF_Label aRoot = aShapes->NewShape();
    TDataStd_Name::Set (aRoot, "plant");
    std::vector<TDF_Label> aGroups;
    for (int g = 0; g < 10; ++g) {
        aGroups.push_back (aShapes->NewShape());
        TDataStd_Name::Set (aGroups.back(), TCollection_ExtendedString (("group " + std::to_string (g)).c_str()));
    }
    for (int a = 0; a < 20; ++a) {
        const TDF_Label aSub = aShapes->NewShape();
        TDataStd_Name::Set (aSub, TCollection_ExtendedString (("unit " + std::to_string (a)).c_str()));
        for (int p = 0; p < 10; ++p) {
            const int       anIndex = a * 10 + p;
            // With false the shape is stored as one simple part, even if it is a compound, instead
            // of being split into an assembly.
            const TDF_Label aPart   = aShapes->AddShape (MakePart (anIndex), false);
            TDataStd_Name::Set (aPart, TCollection_ExtendedString (("part " + std::to_string (anIndex)).c_str()));
            // Red follows the part's place in its unit and blue the unit, so all 200 colours
            // differ. Part 137 (a = 13, p = 7) gets red 0.7 and blue 0.35, and goes to layer 2.
            aColors->SetColor (aPart, Quantity_Color (0.1 * (p % 10), 0.5, 1. - 0.05 * (a % 20), Quantity_TOC_RGB), XCAFDoc_ColorSurf);
            aLayers->SetLayer (aPart, TCollection_ExtendedString (("layer " + std::to_string (anIndex % 5)).c_str()));
            gp_Trsf aPlace;
            aPlace.SetTranslation (gp_Vec (30. * p, 0., 0.));
            aShapes->AddComponent (aSub, aPart, TopLoc_Location (aPlace));
        }
        for (int k = 0; k < 10; ++k) {
            gp_Trsf aPlace;
            aPlace.SetRotation (gp::OZ(), 0.1 * k);
            // Must follow SetRotation, which resets the translation; SetTranslation here would in
            // turn drop the rotation.
            aPlace.SetTranslationPart (gp_Vec (0., 40. * k, 25. * a));
            // Ten successive k reach each group exactly once, so every group receives all 20
            // units. Unit 13 with k = 9 goes to group 2, at Y = 360 and Z = 325.
            aShapes->AddComponent (aGroups[static_cast<size_t> ((a + k) % 10)], aSub, TopLoc_Location (aPlace));
        }
    }
    for (int g = 0; g < 10; ++g) {
        gp_Trsf aPlace;
        aPlace.SetTranslation (gp_Vec (400. * g, 0., 0.));
        aShapes->AddComponent (aRoot, aGroups[static_cast<size_t> (g)], TopLoc_Location (aPlace));
    }
    // Rebuilds the compound shapes of the assemblies from their components, once, after the last
    // component is in; the writer's transfer comes after this.
    aShapes->UpdateAssemblies();
    STEPCAFControl_Writer aWriter;
    const bool isDone = aWriter.Transfer (aDoc) && aWriter.Write (thePath.c_str()) == IFSelect_RetDone;
    anApp->Close (aDoc);
    return isDone;
}

// Reads all options before the first measurement, so their order among the files does not matter,
// except for --make-synthetic, which acts at once and ends the program. An option lacking its
// value at the end of the line is taken as a file name.
int Main (int argc, char** argv)
{
    int                      aRuns    = 3;
    bool                     isOursOnly = false; // for a profiler: our reads alone
    bool                     isDelayedRow = true;
    std::vector<int>         aThreads = { 1, 2, 4, 8 };
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            // atoi gives 0 for text that is no number; the lower limit of 1 keeps MedianOf from an
            // empty series.
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--threads" && i + 1 < argc) {
            aThreads.clear();
            // strtok cuts the argument in place and skips empty entries, so "1,,4" gives 1 and 4.
            for (char* aToken = std::strtok (argv[++i], ","); aToken; aToken = std::strtok (nullptr, ",")) {
                aThreads.push_back (std::max (1, std::atoi (aToken)));
            }
        } else if (anArg == "--ours-only") {
            isOursOnly     = true;
            THE_IS_FORKING = false;
        } else if (anArg == "--no-delayed") {
            isDelayedRow = false;
        } else if (anArg == "--make-synthetic" && i + 1 < argc) {
            Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
            const bool isDone = MakeSynthetic (argv[++i]);
            std::printf ("%s: %s\n", argv[i], isDone ? "written" : "failed");
            return isDone ? 0 : 1;
        } else {
            aFiles.push_back (anArg);
        }
    }
    double aLoad[3] = { 0., 0., 0. };
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs; load average %.2f\n", aRuns, aLoad[0]);
    for (const std::string& aFile : aFiles) {
        struct stat aStat;
        if (::stat (aFile.c_str(), &aStat) != 0) {
            std::printf ("%s: missing\n", aFile.c_str());
            continue;
        }
        std::printf ("\n%s (%.1f MB)\n", aFile.c_str(), static_cast<double> (aStat.st_size) / 1e6);
        // Stays at its initial -1 with --ours-only, which makes Row leave out the comparison.
        Sample aKernel;
        if (!isOursOnly) {
            aKernel = MedianOf (aRuns, [&aFile] (Sample& theSample) { return RunKernel (aFile, theSample); });
            Row ("kernel XCAF reader", aKernel, aKernel);
        }
        for (int aCount : aThreads) {
            const Sample aSample = MedianOf (aRuns, [&aFile, aCount] (Sample& theTimes) {
                return RunKit (aFile, aCount, false, theTimes);
            });
            Row ("reader, " + std::to_string (aCount) + (aCount == 1 ? " thread" : " threads"), aSample, aKernel);
        }
        if (isDelayedRow) {
            const Sample aDelayed = MedianOf (aRuns, [&aFile, &aThreads] (Sample& theTimes) {
                // Uses the last count in the list as given, which need not be the highest:
                // "--threads 8,1" runs this row with one thread.
                return RunKit (aFile, aThreads.back(), true, theTimes);
            });
            Row ("reader, delayed conversion", aDelayed, aKernel);
        }
    }
    return 0;
}

} // namespace STEPReadBench

int main (int argc, char** argv)
{
    return STEPReadBench::Main (argc, argv);
}
