// IGES import into a model with every B-rep converted and healed, against
// the geometry kernel's IGESCAFControl_Reader (ReadFile + Transfer into a
// document), side by side in one run. Options and method:
// P21BenchHarness.hxx (times are ReadFile and Transfer together).
//
//   bench_IGESTransfer [--runs N] [--threads 1,8] [--no-kernel] file.igs...
//   bench_IGESTransfer --phases [--runs N] file.igs...
//   bench_IGESTransfer --tolerances file.igs...
//   bench_IGESTransfer --make-iges file.step out.igs 186|144
//   bench_IGESTransfer --dump file.igs threads out.brep
//
// --phases splits our side at 1 and 8 threads: ReadFile (parse), Transfer
// with healing, Transfer without it (healing is the difference), and
// Transfer with delayed conversion (no driver runs). --tolerances prints
// the largest edge and vertex tolerance of our healed model at 1 and 8
// threads beside the kernel's on the same file, with the counts of edges
// above 1e-7, faces and solids, area and volume, so that speed is never
// bought with wider tolerances or another model.
//
// Without files it takes bearing.iges of the shared test data. --make-iges writes a STEP file as IGES with the
// kernel's IGESCAFControl_Writer, as B-rep solids (186) or trimmed surfaces
// (144), for the larger inputs:
//
//   bench_IGESTransfer --make-iges .../step/PQFP-240_32.1x32.1mm_P0.5mm.step /tmp/velto-bench-iges/pqfp-186.igs 186
//
// iges_replicate.py (next to this file) makes a part of one kind as large as
// needed from a small one, as copies of its entities side by side; e.g. the
// CATIA V4 trimmed surface of the shared test data at about 1 MB:
//
//   python3 IGES/bench/iges_replicate.py .../iges/PRO20359-L1.igs /tmp/velto-bench-iges/pro-x16.igs 16

#include <Velto/bench/P21BenchHarness.hxx>

#include <IGES_Reader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <BRepTools.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Vertex.hxx>
#include <XCAFDoc_DocumentTool.hxx>
#include <XCAFDoc_ShapeTool.hxx>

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

#include <Velto/bench/VeltoBench.hxx>
#include <Velto/tests/common/VeltoShapeMeasures.hxx>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <thread>
#include <vector>

namespace IGESTransferBench {

using P21BenchHarness::Sample;
using P21BenchHarness::Stopwatch;

//! ReadFile and Transfer by the kernel into a fresh document, with colours,
//! names and layers as our reader takes them.
static bool KernelTransfer (const std::string& thePath, opencascade::handle<TDocStd_Document>& theDoc)
{
    IGESCAFControl_Reader aReader;
    aReader.SetColorMode (true);
    aReader.SetNameMode (true);
    aReader.SetLayerMode (true);
    return aReader.ReadFile (thePath.c_str()) == IFSelect_RetDone && aReader.Transfer (theDoc);
}

static Sample RunKernelTask (P21BenchHarness::Task, const std::string& thePath, const std::string&)
{
    opencascade::handle<TDocStd_Document> aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    const Stopwatch aStart;
    return KernelTransfer (thePath, aDoc) ? aStart.Stop() : Sample();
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

//! Seconds of each phase of one read; negative when it failed.
struct Phases
{
    double Parse = -1.;
    double Transfer = -1.;
    double TransferUnhealed = -1.;
    double TransferDelayed = -1.;
};

//! ReadFile, then Transfer in the given mode; the Transfer's seconds.
static double TimedTransfer (const std::string& thePath, bool theIsHealing, bool theIsDelayed, bool theIsParallel, double* theParse)
{
    velto::IGES_Reader aReader;
    aReader.Parameters().DelayedConversion() = theIsDelayed;
    aReader.Parameters().Impl()->myConcurrency = theIsParallel;
    aReader.Parameters().Impl()->myApplyShapeHealing = theIsHealing;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    const double           aStart = VeltoBench::Now();
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        return -1.;
    }
    const double aParsed = VeltoBench::Now();
    if (theParse) {
        *theParse = aParsed - aStart;
    }
    if (!aReader.Transfer (aModel)) {
        return -1.;
    }
    return VeltoBench::Now() - aParsed;
}

static int RunPhases (int argc, char** argv)
{
    int                      aRuns = 3;
    std::vector<std::string> aFiles;
    for (int i = 2; i < argc; ++i) {
        if (std::string (argv[i]) == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else {
            aFiles.push_back (argv[i]);
        }
    }
    if (aFiles.empty()) {
        aFiles.push_back (Bearing());
    }
    VeltoBench::SilenceKernel();
    std::printf ("medians of %d runs; load average %s\n", aRuns, VeltoBench::LoadAverage().c_str());
    std::printf ("%-28s %3s %9s %9s %9s %9s %9s\n", "file", "thr", "parse s", "transfer", "unhealed", "healing", "delayed");
    for (const std::string& aFile : aFiles) {
        for (const int aThreads : { 1, 8 }) {
            std::vector<double> aParse, aTransfer, anUnhealed, aDelayed;
            for (int r = 0; r < aRuns; ++r) {
                const VeltoBench::ChildRun<Phases> aRun = VeltoBench::RunInChild<Phases> ([&] {
                    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aThreads));
                    Phases aPhases;
                    aPhases.Transfer = TimedTransfer (aFile, true, false, aThreads > 1, &aPhases.Parse);
                    aPhases.TransferUnhealed = TimedTransfer (aFile, false, false, aThreads > 1, nullptr);
                    aPhases.TransferDelayed = TimedTransfer (aFile, true, true, aThreads > 1, nullptr);
                    return aPhases;
                });
                if (aRun.Ok) {
                    aParse.push_back (aRun.Value.Parse);
                    aTransfer.push_back (aRun.Value.Transfer);
                    anUnhealed.push_back (aRun.Value.TransferUnhealed);
                    aDelayed.push_back (aRun.Value.TransferDelayed);
                }
            }
            if (aParse.empty()) {
                std::printf ("%-28s %3d failed\n", aFile.substr (aFile.find_last_of ('/') + 1).c_str(), aThreads);
                continue;
            }
            const double aT = VeltoBench::Median (aTransfer), aU = VeltoBench::Median (anUnhealed);
            std::printf ("%-28s %3d %9.3f %9.3f %9.3f %9.3f %9.4f\n", aFile.substr (aFile.find_last_of ('/') + 1).c_str(), aThreads,
                         VeltoBench::Median (aParse), aT, aU, aT - aU, VeltoBench::Median (aDelayed));
        }
    }
    return 0;
}

//! Largest edge and vertex tolerances of a shape, its edges wider than 1e-7,
//! and the measures the IGES tests compare with the kernel's.
struct Tolerances
{
    double                   Edge = -1.;
    double                   Vertex = -1.;
    int                      Edges = 0;
    int                      Wide = 0;
    VeltoTest::ShapeMeasures Measures;
    //! Every edge's tolerance, largest first: where two readers' largest
    //! agree, the spread below tells whether the rest do.
    std::vector<double> EdgeTolerances;
    //! Every vertex's tolerance, largest first.
    std::vector<double> VertexTolerances;
};

//! The largest tolerance of the shape's sub-shapes of one kind; theCount
//! and theWide count them and those wider than 1e-7.
template <typename Shape>
static double LargestTolerance (const TopoDS_Shape& theShape, TopAbs_ShapeEnum theKind, int& theCount, int& theWide)
{
    TopTools_IndexedMapOfShape aMap;
    TopExp::MapShapes (theShape, theKind, aMap);
    double aLargest = 0.;
    for (int i = 1; i <= aMap.Extent(); ++i) {
        const double aTolerance = BRep_Tool::Tolerance (static_cast<const Shape&> (aMap (i)));
        aLargest = std::max (aLargest, aTolerance);
        theWide += aTolerance > 1e-7 ? 1 : 0;
    }
    theCount = aMap.Extent();
    return aLargest;
}

static Tolerances MeasureTolerances (const TopoDS_Shape& theShape)
{
    Tolerances aResult;
    if (!theShape.IsNull()) {
        int aVertices = 0, aWideVertices = 0;
        aResult.Edge = LargestTolerance<TopoDS_Edge> (theShape, TopAbs_EDGE, aResult.Edges, aResult.Wide);
        aResult.Vertex = LargestTolerance<TopoDS_Vertex> (theShape, TopAbs_VERTEX, aVertices, aWideVertices);
        TopTools_IndexedMapOfShape anEdges, aVertexMap;
        TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
        for (int i = 1; i <= anEdges.Extent(); ++i) {
            aResult.EdgeTolerances.push_back (BRep_Tool::Tolerance (TopoDS::Edge (anEdges (i))));
        }
        std::sort (aResult.EdgeTolerances.begin(), aResult.EdgeTolerances.end(), std::greater<double>());
        TopExp::MapShapes (theShape, TopAbs_VERTEX, aVertexMap);
        for (int i = 1; i <= aVertexMap.Extent(); ++i) {
            aResult.VertexTolerances.push_back (BRep_Tool::Tolerance (TopoDS::Vertex (aVertexMap (i))));
        }
        std::sort (aResult.VertexTolerances.begin(), aResult.VertexTolerances.end(), std::greater<double>());
        aResult.Measures = VeltoTest::Measure (theShape, 1e-7);
    }
    return aResult;
}

static TopoDS_Shape KernelShape (const std::string& thePath)
{
    opencascade::handle<XCAFApp_Application> anApp = XCAFApp_Application::GetApplication();
    opencascade::handle<TDocStd_Document>    aDoc;
    anApp->NewDocument ("MDTV-XCAF", aDoc);
    TopoDS_Compound aCompound;
    BRep_Builder().MakeCompound (aCompound);
    if (KernelTransfer (thePath, aDoc)) {
        TDF_LabelSequence aFree;
        XCAFDoc_DocumentTool::ShapeTool (aDoc->Main())->GetFreeShapes (aFree);
        for (int i = 1; i <= aFree.Length(); ++i) {
            BRep_Builder().Add (aCompound, XCAFDoc_ShapeTool::GetShape (aFree (i)));
        }
    }
    anApp->Close (aDoc);
    return aCompound;
}

static TopoDS_Shape OurShape (const std::string& thePath, int theThreads)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    velto::IGES_Reader  aReader;
    aReader.Parameters().DelayedConversion() = false;
    aReader.Parameters().Impl()->myConcurrency = theThreads > 1;
    velto::ModelData_Model aModel ((velto::Base_UTF16String()));
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str())) || !aReader.Transfer (aModel)) {
        return TopoDS_Shape();
    }
    return velto::ModelData_ShapeConverter::Convert (aModel);
}

static int RunTolerances (int argc, char** argv)
{
    std::vector<std::string> aFiles (argv + 2, argv + argc);
    if (aFiles.empty()) {
        aFiles.push_back (Bearing());
    }
    VeltoBench::SilenceKernel();
    std::printf ("%-20s %-8s %10s %10s %6s %6s %6s %6s %5s %16s %16s\n", "file", "reader", "max edge", "max vert", "edges", ">1e-7",
                 "faces", "solids", "valid", "area", "volume");
    for (const std::string& aFile : aFiles) {
        const std::string aName = aFile.substr (aFile.find_last_of ('/') + 1);
        const auto        aPrint = [&] (const char* theWho, const Tolerances& theTol) {
            const VeltoTest::ShapeMeasures& aMeasures = theTol.Measures;
            std::printf ("%-20s %-8s %10.4g %10.4g %6d %6d %6d %6d %5s %16.10g %16.10g\n", aName.c_str(), theWho, theTol.Edge, theTol.Vertex,
                         theTol.Edges, theTol.Wide, aMeasures.Faces, aMeasures.Solids,
                         aMeasures.IsValid ? "yes" : "no", aMeasures.Area, aMeasures.Volume);
            // Edges, then vertices, per decade of tolerance, from 1e-7 up,
            // then the largest ten.
            for (const auto& aKind : { std::make_pair ("edges", &theTol.EdgeTolerances),
                                       std::make_pair ("vertices", &theTol.VertexTolerances) }) {
                int aDecades[7] = {};
                for (double aTolerance : *aKind.second) {
                    int aDecade = 0;
                    for (double aBound = 1e-6; aDecade < 6 && aTolerance > aBound; aBound *= 10.) {
                        ++aDecade;
                    }
                    ++aDecades[aDecade];
                }
                std::printf ("%-20s %-8s %-8s per decade <=1e-6..>1e-1:", "", theWho, aKind.first);
                for (int aCount : aDecades) {
                    std::printf (" %d", aCount);
                }
                std::printf ("; largest:");
                for (size_t i = 0; i < aKind.second->size() && i < 10; ++i) {
                    std::printf (" %.4g", (*aKind.second)[i]);
                }
                std::printf ("\n");
            }
        };
        aPrint ("kernel", MeasureTolerances (KernelShape (aFile)));
        aPrint ("ours, 1", MeasureTolerances (OurShape (aFile, 1)));
        aPrint ("ours, 8", MeasureTolerances (OurShape (aFile, 8)));
    }
    return 0;
}

//! Our healed model of a file read at theThreads threads, written as a
//! BRep text file: two builds that should give the same model are compared
//! with diff, down to every curve and tolerance.
static int DumpShape (const char* theIges, const char* theThreads, const char* theOut)
{
    VeltoBench::SilenceKernel();
    const TopoDS_Shape aShape = OurShape (theIges, std::max (1, std::atoi (theThreads)));
    return !aShape.IsNull() && BRepTools::Write (aShape, theOut) ? 0 : 1;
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
    if (argc == 5 && std::string (argv[1]) == "--dump") {
        return IGESTransferBench::DumpShape (argv[2], argv[3], argv[4]);
    }
    if (argc >= 2 && std::string (argv[1]) == "--phases") {
        return IGESTransferBench::RunPhases (argc, argv);
    }
    if (argc >= 2 && std::string (argv[1]) == "--tolerances") {
        return IGESTransferBench::RunTolerances (argc, argv);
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
