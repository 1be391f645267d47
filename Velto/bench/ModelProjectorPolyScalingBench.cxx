// How the mesh projection grows with the mesh: each file meshed at finer and
// finer deflections, so that its triangulation spans about 10 k to 200 k
// triangles, and at each size our mesh generator against HLRBRep_PolyAlgo +
// HLRBRep_PolyHLRToShape on the same triangulation, at 1 and 8 threads. Each
// side runs in a child process of its own that reads and meshes the file
// again, so that its peak memory (what it adds to the mesh, the heap the
// reading freed given back first, since reuse of it would hide the rest) is
// its own. The
// time is the median of three runs; the peer's clock stops once its
// compounds are built (their lengths are measured after). Growth exponents
// between sizes: log (time ratio) / log (triangle ratio); n log n is about
// 1.07-1.1 over these ranges.
// Usage: bench_ModelProjectorPolyScalingBench [--sizes 10000,25000,...] file ...
//        bench_ModelProjectorPolyScalingBench --ours THREADS TRIANGLES RUNS file
//        (ours alone in this process, for a profiler)

#include <ModelProjector_PolyProjectionGenerator.hxx>

#include <Velto/bench/VeltoBench.hxx>
#include <Velto/tests/ModelProjector/ProjectorTestTools.hxx>

#include <BRepTools.hxx>

#include <tbb/global_control.h>

#include <cmath>
#include <malloc.h>
#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <string>
#include <array>
#include <memory>
#include <vector>

namespace ModelProjectorPolyScalingBench {

using VeltoBench::Now;

//! What one side gave at one size.
struct Sample
{
    double Seconds  = -1.0;
    long   ExtraKiB = 0;
    long   Items    = 0; //!< segments drawn (ours) or edges (the peer's)
    double Visible  = 0.0;
    double Hidden   = 0.0;
};

static gp_Dir View()
{
    return gp_Dir (std::cos (0.37), std::sin (0.37), 0.4);
}

//! Meshes the shape again with one fineness knob: the linear deflection is
//! theStep of the model size and the angular one follows it, so that coarse
//! steps also thin out curved faces. Returns the triangle count. The parent
//! meshes on one thread: a thread pool started before a fork is lost to the
//! child, whose threads are what is measured.
static long Mesh (const TopoDS_Shape& theShape, double theStep, double theSize, bool theParallel)
{
    BRepTools::Clean (theShape);
    const double anAngle = std::min (0.8, std::max (0.02, 30.0 * theStep));
    BRepMesh_IncrementalMesh (theShape, theStep * theSize, false, anAngle, theParallel);
    long aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location                         aLoc;
        opencascade::handle<Poly_Triangulation> aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        aCount += aTri.IsNull() ? 0 : aTri->NbTriangles();
    }
    return aCount;
}

//! The step whose mesh comes closest to theTarget triangles (within 10 % when
//! the shape allows it: planar faces do not refine), found by secant steps
//! on log (count) against log (step).
static double FindStep (const TopoDS_Shape& theShape, double theSize, long theTarget, long& theCount)
{
    double aStep = 0.01, aPrevStep = 0.0;
    long   aCount = Mesh (theShape, aStep, theSize, false), aPrevCount = 0;
    double aBestStep = aStep;
    long   aBestCount = aCount;
    double aSlope = -1.0;
    for (int i = 0; i < 10 && std::abs (std::log (static_cast<double> (aCount) / theTarget)) > std::log (1.1); ++i) {
        if (aPrevCount > 0 && aCount != aPrevCount && aStep != aPrevStep) {
            aSlope = std::log (static_cast<double> (aCount) / aPrevCount) / std::log (aStep / aPrevStep);
            aSlope = std::min (-0.2, std::max (-3.0, aSlope));
        }
        aPrevStep  = aStep;
        aPrevCount = aCount;
        aStep      = aStep * std::exp (std::log (static_cast<double> (theTarget) / aCount) / aSlope);
        aStep      = std::min (0.2, std::max (1e-5, aStep));
        aCount     = Mesh (theShape, aStep, theSize, false);
        if (std::abs (std::log (static_cast<double> (aCount) / theTarget)) < std::abs (std::log (static_cast<double> (aBestCount) / theTarget))) {
            aBestStep  = aStep;
            aBestCount = aCount;
        }
    }
    theCount = aBestCount;
    return aBestStep;
}

//! Runs theTask on the file's shape meshed at theStep in a child process
//! limited to theThreads; the task sets the base of its memory figure when it
//! prepares more than the mesh.
template <typename Task>
static Sample InChild (const std::string& thePath, double theStep, int theThreads, Task theTask)
{
    const VeltoBench::ChildRun<Sample> aRun = VeltoBench::RunInChild<Sample> ([&] {
        tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
        const TopoDS_Shape  aShape = VeltoBench::ReadShape (thePath);
        Mesh (aShape, theStep, ProjectorTest::ModelSize (aShape), true);
        return theTask (aShape);
    });
    return aRun.Ok ? aRun.Value : Sample();
}

//! Median time of three runs of theRun; theRun returns how to measure its
//! drawing, which is done for the first run only, outside the clock, with the
//! peak memory above what was there before the runs.
template <typename Run>
static Sample MedianOfThreeRuns (Run theRun)
{
    ::malloc_trim (0);
    VeltoBench::ResetPeak();
    const long          aBase = VeltoBench::StatusKiB ("VmRSS");
    std::vector<double> aTimes;
    Sample              aSample;
    for (int r = 0; r < 3; ++r) {
        const double aStart   = Now();
        const auto   aMeasure = theRun();
        aTimes.push_back (Now() - aStart);
        if (r == 0) {
            aSample.ExtraKiB = VeltoBench::StatusKiB ("VmHWM") - aBase;
            aMeasure (aSample);
        }
    }
    aSample.Seconds = VeltoBench::Median (aTimes);
    return aSample;
}

static Sample Ours (const TopoDS_Shape& theShape)
{
    using namespace velto::internal;
    const velto::ModelData_IndexedTriangleSet aMesh  = ProjectorTest::MergedMesh (theShape);
    const velto::ModelData_Model              aModel = ProjectorTest::PolyModel (aMesh);
    const velto::ModelData_Plane              aPlane = ProjectorTest::PlaneOf (View());
    return MedianOfThreeRuns ([&] {
        auto aGenerator = std::make_shared<ModelProjector_PolyProjectionGenerator>();
        aGenerator->LoadModel (aModel);
        aGenerator->Perform (aPlane);
        const velto::ModelData_ProjectedModel aResult = aGenerator->GenerateProjectedModel();
        return [aGenerator] (Sample& theSample) {
            for (const auto& aCurve : aGenerator->Result()) {
                const double aLength = aCurve->FirstProjected().Distance (aCurve->SecondProjected());
                if (aCurve->Type() == ModelProjector_PolyCurve::None) {
                    continue;
                }
                if (aCurve->Visibility() == ModelProjector_Curve::Visible) {
                    theSample.Visible += aLength > 1e-6 ? aLength : 0.0;
                    theSample.Items += aLength > 1e-6 ? 1 : 0;
                } else {
                    theSample.Hidden += aLength;
                }
            }
        };
    });
}

static Sample Peer (const TopoDS_Shape& theShape)
{
    const velto::ModelData_Plane aPlane = ProjectorTest::PlaneOf (View());
    return MedianOfThreeRuns ([&] {
        opencascade::handle<HLRBRep_PolyAlgo> anAlgo = new HLRBRep_PolyAlgo();
        anAlgo->Load (theShape);
        anAlgo->Projector (ProjectorTest::OracleProjector (aPlane));
        anAlgo->Update();
        HLRBRep_PolyHLRToShape aToShape;
        aToShape.Update (anAlgo);
        const std::array<TopoDS_Shape, 3> aVisible = {aToShape.VCompound(), aToShape.Rg1LineVCompound(), aToShape.OutLineVCompound()};
        const std::array<TopoDS_Shape, 3> aHidden  = {aToShape.HCompound(), aToShape.Rg1LineHCompound(), aToShape.OutLineHCompound()};
        return [aVisible, aHidden] (Sample& theSample) {
            for (const TopoDS_Shape& aCompound : aVisible) {
                ProjectorTest::AddEdges (aCompound, theSample.Visible, nullptr);
                for (TopExp_Explorer anExp (aCompound, TopAbs_EDGE); anExp.More(); anExp.Next()) {
                    ++theSample.Items;
                }
            }
            for (const TopoDS_Shape& aCompound : aHidden) {
                ProjectorTest::AddEdges (aCompound, theSample.Hidden, nullptr);
            }
        };
    });
}

struct Row
{
    long   Triangles = 0;
    Sample OursSide[2];
    Sample PeerSide[2];
};

static double Exponent (double theT1, double theT2, long theN1, long theN2)
{
    if (theT1 <= 0.0 || theT2 <= 0.0 || theN1 == theN2) {
        return 0.0;
    }
    return std::log (theT2 / theT1) / std::log (static_cast<double> (theN2) / theN1);
}

static void File (const std::string& thePath, const std::vector<long>& theSizes)
{
    const TopoDS_Shape aShape = VeltoBench::ReadShape (thePath);
    if (aShape.IsNull()) {
        std::printf ("%s: cannot read\n", thePath.c_str());
        return;
    }
    const double aSize = ProjectorTest::ModelSize (aShape);
    std::printf ("%s (size %.3g)\n", thePath.c_str(), aSize);
    std::vector<Row> aRows;
    const int        aThreads[2] = {1, 8};
    for (long aTarget : theSizes) {
        long         aCount = 0;
        const double aStep  = FindStep (aShape, aSize, aTarget, aCount);
        if (!aRows.empty() && aCount <= aRows.back().Triangles) {
            std::printf ("  %ld: the mesh does not refine beyond %ld triangles\n", aTarget, aRows.back().Triangles);
            continue;
        }
        Row aRow;
        aRow.Triangles = aCount;
        for (int k = 0; k < 2; ++k) {
            aRow.OursSide[k] = InChild (thePath, aStep, aThreads[k], Ours);
            aRow.PeerSide[k] = InChild (thePath, aStep, aThreads[k], Peer);
            const Sample& anO = aRow.OursSide[k];
            const Sample& aP  = aRow.PeerSide[k];
            std::printf ("  %7ld tri (step %.2e) %d thr: ours %.4f s +%ld KiB, %ld segs, vis %.2f hid %.2f | PolyAlgo %.4f s +%ld KiB,"
                         " %ld edges, vis %.2f hid %.2f | speed x%.2f memory x%.2f\n",
                         aCount, aStep, aThreads[k], anO.Seconds, anO.ExtraKiB, anO.Items, anO.Visible, anO.Hidden, aP.Seconds, aP.ExtraKiB,
                         aP.Items, aP.Visible, aP.Hidden, aP.Seconds / anO.Seconds,
                         static_cast<double> (anO.ExtraKiB) / std::max (1L, aP.ExtraKiB));
            std::fflush (stdout);
        }
        aRows.push_back (aRow);
    }
    for (size_t i = 1; i < aRows.size(); ++i) {
        const Row&   aA = aRows[i - 1];
        const Row&   aB = aRows[i];
        const double aNLogN = std::log (aB.Triangles * std::log (static_cast<double> (aB.Triangles))
                                        / (aA.Triangles * std::log (static_cast<double> (aA.Triangles))))
                            / std::log (static_cast<double> (aB.Triangles) / aA.Triangles);
        std::printf ("  growth %ld -> %ld: ours %.2f / %.2f, PolyAlgo %.2f / %.2f (1 / 8 thr; n log n %.2f)\n", aA.Triangles, aB.Triangles,
                     Exponent (aA.OursSide[0].Seconds, aB.OursSide[0].Seconds, aA.Triangles, aB.Triangles),
                     Exponent (aA.OursSide[1].Seconds, aB.OursSide[1].Seconds, aA.Triangles, aB.Triangles),
                     Exponent (aA.PeerSide[0].Seconds, aB.PeerSide[0].Seconds, aA.Triangles, aB.Triangles),
                     Exponent (aA.PeerSide[1].Seconds, aB.PeerSide[1].Seconds, aA.Triangles, aB.Triangles), aNLogN);
    }
    std::fflush (stdout);
}

//! Ours alone, in this process, theRuns times on the mesh nearest theTarget.
static void OursAlone (const std::string& thePath, int theThreads, long theTarget, int theRuns)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const TopoDS_Shape  aShape = VeltoBench::ReadShape (thePath);
    long                aCount = 0;
    FindStep (aShape, ProjectorTest::ModelSize (aShape), theTarget, aCount);
    const velto::ModelData_IndexedTriangleSet aMesh  = ProjectorTest::MergedMesh (aShape);
    const velto::ModelData_Model              aModel = ProjectorTest::PolyModel (aMesh);
    std::printf ("%s: %ld triangles\n", thePath.c_str(), aCount);
    for (int r = 0; r < theRuns; ++r) {
        velto::internal::ModelProjector_PolyProjectionGenerator aGenerator;
        const double                                            aStart = Now();
        aGenerator.LoadModel (aModel);
        aGenerator.Perform (ProjectorTest::PlaneOf (View()));
        aGenerator.GenerateProjectedModel();
        std::printf ("  run %d: %.4f s\n", r, Now() - aStart);
    }
}

} // namespace ModelProjectorPolyScalingBench

int main (int argc, char** argv)
{
    VeltoBench::SilenceKernel();
    if (argc == 6 && std::string (argv[1]) == "--ours") {
        ModelProjectorPolyScalingBench::OursAlone (argv[5], std::atoi (argv[2]), std::atol (argv[3]), std::atoi (argv[4]));
        return 0;
    }
    std::vector<long> aSizes {10000, 25000, 50000, 100000, 200000};
    int               aFirst = 1;
    if (argc > 2 && std::string (argv[1]) == "--sizes") {
        aSizes.clear();
        std::stringstream aList (argv[2]);
        std::string       anItem;
        while (std::getline (aList, anItem, ',')) {
            aSizes.push_back (std::atol (anItem.c_str()));
        }
        aFirst = 3;
    }
    std::printf ("load %s\n", VeltoBench::LoadAverage().c_str());
    for (int i = aFirst; i < argc; ++i) {
        ModelProjectorPolyScalingBench::File (argv[i], aSizes);
    }
    std::printf ("load %s\n", VeltoBench::LoadAverage().c_str());
    return 0;
}
