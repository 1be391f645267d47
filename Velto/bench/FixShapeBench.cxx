// Shape healing against the kernel's plain ShapeFix_Shape, side by side in
// one run, on the same shapes with the same precision, maximum tolerance and
// wire modes, no progress indicator on either side.
//
//   bench_FixShapeBench [--runs N] [--threads 1,2,4,8] [--tol T] [--no-kernel] [file.step|file.brep ...]
//
// Without files it takes the shared test files named below. Each file is read
// once (STEP through the kernel's STEPControl_Reader) and kept twice in a
// temporary folder: as read, and as a copy with the pcurves of every
// non-planar face stripped. Both sides heal in place, so every measurement
// runs in a child process of its own that loads a fresh copy; the peak
// memory is the child's peak resident set during the healing alone (the
// high-water mark is reset after loading). The children also report what
// the healed shape is: validity, sub-shape counts, volume and area.

#include <Algo_FixShape.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BinTools.hxx>
#include <GProp_GProps.hxx>
#include <Geom_Plane.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <ShapeFix_Shape.hxx>
#include <ShapeFix_Solid.hxx>
#include <ShapeFix_Wire.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <tbb/task_arena.h>

#include <Velto/bench/VeltoBench.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace FixShapeBench {

//! What one child reports.
struct Sample
{
    double Seconds = -1.0; //!< negative when the child failed
    double CpuSeconds = 0.0;
    double PeakKB = 0.0;   //!< high-water mark of the healing
    double Valid = 0.0;
    double Counts[4] = { 0., 0., 0., 0. }; //!< solids, faces, edges, vertices
    double Volume = 0.0;
    double Area = 0.0;
    double Tolerances[2] = { 0., 0. }; //!< sum and largest of all vertex, edge and face tolerances
};

using VeltoBench::ResetPeak;
using VeltoBench::SilenceKernel;

using VeltoBench::ReadShape;

//! A copy without the pcurves of the non-planar faces.
static TopoDS_Shape Stripped (const TopoDS_Shape& theShape)
{
    const TopoDS_Shape aCopy = BRepBuilderAPI_Copy (theShape, Standard_True, Standard_False).Shape();
    BRep_Builder aBuilder;
    for (TopExp_Explorer aFaceExp (aCopy, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        TopLoc_Location aLoc;
        const Handle(Geom_Surface)& aSurface = BRep_Tool::Surface (aFace, aLoc);
        if (aSurface.IsNull() || aSurface->IsKind (STANDARD_TYPE (Geom_Plane))) {
            continue;
        }
        for (TopExp_Explorer anEdgeExp (aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeExp.Current());
            if (BRep_Tool::Degenerated (anEdge)) {
                continue; // a degenerated edge lives by its pcurve
            }
            aBuilder.UpdateEdge (anEdge, Handle(Geom2d_Curve)(), aSurface, aLoc, BRep_Tool::Tolerance (anEdge));
        }
    }
    return aCopy;
}

static void Describe (const TopoDS_Shape& theShape, Sample& theSample)
{
    theSample.Valid = BRepCheck_Analyzer (theShape).IsValid() ? 1.0 : 0.0;
    const TopAbs_ShapeEnum aTypes[4] = { TopAbs_SOLID, TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX };
    for (int i = 0; i < 4; ++i) {
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (theShape, aTypes[i], aMap);
        theSample.Counts[i] = aMap.Extent();
    }
    for (TopAbs_ShapeEnum aType : { TopAbs_VERTEX, TopAbs_EDGE, TopAbs_FACE }) {
        TopTools_IndexedMapOfShape aMap;
        TopExp::MapShapes (theShape, aType, aMap);
        for (int i = 1; i <= aMap.Extent(); ++i) {
            const double aTolerance = aType == TopAbs_VERTEX ? BRep_Tool::Tolerance (TopoDS::Vertex (aMap (i)))
                                    : aType == TopAbs_EDGE   ? BRep_Tool::Tolerance (TopoDS::Edge (aMap (i)))
                                                             : BRep_Tool::Tolerance (TopoDS::Face (aMap (i)));
            theSample.Tolerances[0] += aTolerance;
            theSample.Tolerances[1] = std::max (theSample.Tolerances[1], aTolerance);
        }
    }
    GProp_GProps aVolume, anArea;
    BRepGProp::VolumeProperties (theShape, aVolume);
    BRepGProp::SurfaceProperties (theShape, anArea);
    theSample.Volume = aVolume.Mass();
    theSample.Area = anArea.Mass();
}

//! Runs one healing in this (child) process; 0 threads is the kernel.
static Sample RunTask (const std::string& theBin, int theThreads, double theTol)
{
    SilenceKernel();
    TopoDS_Shape aShape;
    if (!BinTools::Read (aShape, theBin.c_str())) {
        return Sample();
    }
    ResetPeak();
    const double aBase = static_cast<double> (VeltoBench::StatusKiB ("VmRSS"));
    Sample aSample;
    TopoDS_Shape aResult;
    const VeltoBench::Stopwatch aWatch;
    if (theThreads == 0) {
        Handle(ShapeFix_Shape) aTool = new ShapeFix_Shape (aShape);
        aTool->SetPrecision (theTol);
        aTool->SetMaxTolerance (1.0);
        aTool->FixVertexPositionMode() = 0;
        aTool->FixSolidTool()->CreateOpenSolidMode() = Standard_False;
        const Handle(ShapeFix_Wire)& aWire = aTool->FixWireTool();
        aWire->ModifyGeometryMode() = Standard_True;
        aWire->ModifyTopologyMode() = Standard_False;
        aWire->ClosedWireMode() = Standard_True;
        aWire->PreferencePCurveMode() = Standard_True;
        aWire->FixGaps2dMode() = 0;
        aWire->SetMinTolerance (1e-6);
        aTool->Perform();
        aResult = aTool->Shape();
    } else {
        tbb::task_arena anArena (theThreads);
        anArena.execute ([&] { aResult = velto::internal::FixShape (aShape, theTol); });
    }
    aSample.Seconds = aWatch.Seconds();
    aSample.CpuSeconds = aWatch.CpuSeconds();
    aSample.PeakKB = static_cast<double> (VeltoBench::StatusKiB ("VmHWM")) - aBase;
    Describe (aResult, aSample);
    return aSample;
}

static Sample Measure (const std::string& theBin, int theThreads, double theTol)
{
    // The peak is the healing's own (measured in the child), not the child's.
    const VeltoBench::ChildRun<Sample> aRun =
        VeltoBench::RunInChild<Sample> ([&] { return RunTask (theBin, theThreads, theTol); });
    Sample aSample = aRun.Ok ? aRun.Value : Sample();
    if (!aRun.Ok) {
        aSample.Seconds = -1.0;
    }
    return aSample;
}

//! The run with the median time; the peak is the median peak.
static Sample MedianOf (const std::string& theBin, int theThreads, double theTol, int theRuns)
{
    std::vector<Sample> aSamples;
    std::vector<double> aPeaks;
    for (int i = 0; i < theRuns; ++i) {
        const Sample aSample = Measure (theBin, theThreads, theTol);
        if (aSample.Seconds < 0.0) {
            return aSample;
        }
        aSamples.push_back (aSample);
        aPeaks.push_back (aSample.PeakKB);
    }
    std::sort (aSamples.begin(), aSamples.end(), [] (const Sample& a, const Sample& b) { return a.Seconds < b.Seconds; });
    std::sort (aPeaks.begin(), aPeaks.end());
    Sample aMedian = aSamples[aSamples.size() / 2];
    aMedian.PeakKB = aPeaks[aPeaks.size() / 2];
    return aMedian;
}

static bool SameMeasures (const Sample& a, const Sample& b)
{
    auto isClose = [] (double x, double y) { return std::abs (x - y) <= 1e-6 * std::max ({ 1.0, std::abs (x), std::abs (y) }); };
    return a.Valid == b.Valid && std::equal (a.Counts, a.Counts + 4, b.Counts) && isClose (a.Volume, b.Volume)
        && isClose (a.Area, b.Area) && isClose (a.Tolerances[0], b.Tolerances[0]) && isClose (a.Tolerances[1], b.Tolerances[1]);
}

static void Row (const char* theWhat, const Sample& theSample, const Sample& theKernel)
{
    if (theSample.Seconds < 0.0) {
        std::printf ("  %-22s failed\n", theWhat);
        return;
    }
    std::printf ("  %-22s %8.3f s %8.3f s cpu %8.1f MB  valid %d  %5.0f/%6.0f/%6.0f faces/edges/vertices  tol sum %.9g max %.9g",
                 theWhat, theSample.Seconds, theSample.CpuSeconds, theSample.PeakKB / 1024.0,
                 static_cast<int> (theSample.Valid), theSample.Counts[1], theSample.Counts[2], theSample.Counts[3],
                 theSample.Tolerances[0], theSample.Tolerances[1]);
    if (theKernel.Seconds > 0.0 && &theSample != &theKernel) {
        std::printf ("  x%.2f faster, memory %.2f, %s", theKernel.Seconds / theSample.Seconds,
                     theSample.PeakKB / std::max (theKernel.PeakKB, 1.0),
                     SameMeasures (theSample, theKernel) ? "same measures" : "MEASURES DIFFER");
    }
    std::printf ("\n");
}

} // namespace FixShapeBench

int main (int argc, char** argv)
{
    if (!std::getenv ("MMGT_OPT")) {
        ::setenv ("MMGT_OPT", "2", 1);
        ::setenv ("MMGT_CLEAR", "1", 1);
        ::setenv ("MMGT_REENTRANT", "1", 1);
        ::execv ("/proc/self/exe", argv);
    }
    int aRuns = 3;
    double aTol = 1e-7;
    bool isKernel = true;
    std::string aKeep; // a folder that keeps the prepared inputs
    std::vector<int> aThreads = { 1, 2, 4, 8 };
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--tol" && i + 1 < argc) {
            aTol = std::atof (argv[++i]);
        } else if (anArg == "--one" && i + 2 < argc) {
            // one healing in this process, for a profiler: --one file.bin threads (0: kernel)
            const FixShapeBench::Sample aSample = FixShapeBench::RunTask (argv[i + 1], std::atoi (argv[i + 2]), aTol);
            FixShapeBench::Row ("one", aSample, aSample);
            return 0;
        } else if (anArg == "--keep" && i + 1 < argc) {
            aKeep = argv[++i];
        } else if (anArg == "--no-kernel") {
            isKernel = false;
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
        for (const char* aName : { "step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step",
                                   "step/PQFP-240_32.1x32.1mm_P0.5mm.step", "step/as1_motor.step", "step/linkrods.step",
                                   "brep/bottle.brep", "brep/Ball.brep" }) {
            aFiles.push_back (VeltoBench::DataPath (aName));
        }
    }
    FixShapeBench::SilenceKernel();
    const std::string aTmp = std::string (std::getenv ("TMPDIR") ? std::getenv ("TMPDIR") : "/tmp") + "/velto-fixshape-"
                           + std::to_string (::getpid());
    ::mkdir (aTmp.c_str(), 0700);
    double aLoad[3] = { 0.0, 0.0, 0.0 };
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs; precision %g; load average %.2f\n", aRuns, aTol, aLoad[0]);
    int anIndex = 0;
    for (const std::string& aFile : aFiles) {
        const TopoDS_Shape aShape = FixShapeBench::ReadShape (aFile);
        if (aShape.IsNull()) {
            std::printf ("%s: cannot read\n", aFile.c_str());
            continue;
        }
        const std::string aName = aFile.substr (aFile.find_last_of ('/') + 1);
        const std::string anAsRead = aTmp + "/" + std::to_string (anIndex) + ".bin";
        const std::string aStripped = aTmp + "/" + std::to_string (anIndex++) + "-stripped.bin";
        BinTools::Write (aShape, anAsRead.c_str());
        BinTools::Write (FixShapeBench::Stripped (aShape), aStripped.c_str());
        for (const std::string* aBin : { &anAsRead, &aStripped }) {
            std::printf ("\n%s%s\n", aName.c_str(), aBin == &aStripped ? ", pcurves of non-planar faces stripped" : "");
            const FixShapeBench::Sample aKernel = isKernel ? FixShapeBench::MedianOf (*aBin, 0, aTol, aRuns) : FixShapeBench::Sample();
            FixShapeBench::Row ("ShapeFix_Shape", aKernel, aKernel);
            for (const int aCount : aThreads) {
                const FixShapeBench::Sample aSample = FixShapeBench::MedianOf (*aBin, aCount, aTol, aRuns);
                const std::string aWhat = "FixShape, " + std::to_string (aCount) + (aCount == 1 ? " thread" : " threads");
                FixShapeBench::Row (aWhat.c_str(), aSample, aKernel);
            }
        }
        for (const std::string* aBin : { &anAsRead, &aStripped }) {
            if (!aKeep.empty()) {
                const std::string aKept = aKeep + "/" + aName + (aBin == &aStripped ? "-stripped" : "") + ".bin";
                std::rename (aBin->c_str(), aKept.c_str());
            }
            ::unlink (aBin->c_str());
        }
    }
    ::rmdir (aTmp.c_str());
    return 0;
}
