// The projection engine against the kernel's hidden-line removal, side by
// side in one run: the exact generator against HLRBRep_Algo and the mesh
// generator against HLRBRep_PolyAlgo on the same triangulation, at 1 and 8
// threads. Every side runs in a child process of its own that reads the file
// again, so that its peak memory (what it adds to the read shape) is its own.
// Usage: bench_ModelProjectorBench [--oracle] file.brep|file.step ...
// (--oracle: only the lengths against HLRBRep_Algo in three views;
// --exact N file ...: only the exact generator at N threads;
// --ours N V file: ours alone in this process, load and V views at N threads,
// for a profiler; --pieces N dir file ...: every piece of every oracle and
// bench view (status, ends, length) to dir/<file>.<view>.txt and a summary
// line per view, to show that a change of speed leaves the drawing alone).

#include <ModelProjector_BRepProjectionGenerator.hxx>
#include <ModelProjector_PolyProjectionGenerator.hxx>

#include <Velto/bench/VeltoBench.hxx>
#include <Velto/tests/ModelProjector/ProjectorTestTools.hxx>

#include <tbb/global_control.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace ModelProjectorBench {

using VeltoBench::Now;

//! What one side of one comparison gave.
struct Sample
{
    // Minus one is left standing when the child process fails, so a failed side prints as -1.000 s
    // and cannot be taken for a very fast run.
    double First   = -1.0; //!< seconds of the first view (with the load for ours)
    double Further = -1.0; //!< seconds per further view (ours only)
    long   ExtraKiB = 0;   //!< peak resident set above the read shape
    long   Items    = 0;   //!< curves, segments or triangles
    double Visible  = 0.0;
    // Stays at zero for our mesh side, which does not sum it; the poly row therefore prints
    // visible lengths only.
    double Hidden   = 0.0;
    long   BaseKiB  = 0; //!< set by a side whose input takes more preparing (the mesh as a model)
};

// Turns about Z by 0.61 rad per index while the Z part grows by 0.1, so that consecutive views
// differ in both heading and tilt. The horizontal part has length 1, so the vector is never null,
// and gp_Dir scales it to unit length: index 0 starts from about (0.93, 0.36, 0.4), index 1 from
// (0.56, 0.83, 0.5).
static gp_Dir View (int theIndex)
{
    const double anAngle = 0.37 + theIndex * 0.61;
    return gp_Dir (std::cos (anAngle), std::sin (anAngle), 0.4 + 0.1 * theIndex);
}

//! Runs theTask on the file's shape in a child process limited to theThreads
//! and measures what it adds to the memory of the read shape.
template <typename Task>
static Sample InChild (const std::string& thePath, int theThreads, bool theMesh, Task theTask)
{
    const VeltoBench::ChildRun<Sample> aRun = VeltoBench::RunInChild<Sample> ([&] {
        // Must outlive the task: the limit on TBB threads holds only while this object exists,
        // here until the lambda returns.
        tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
        const TopoDS_Shape  aShape = VeltoBench::ReadShape (thePath);
        if (theMesh) {
            // Linear deflection of 1 % of the model size, absolute rather than relative to each
            // edge, and 0.3 rad between facets. Both sides of a comparison pass through here with
            // the same values, which is what gives them the same triangulation.
            BRepMesh_IncrementalMesh (aShape, 0.01 * ProjectorTest::ModelSize (aShape), false, 0.3);
        }
        // The order matters: the peak is reset after reading and meshing, so that their memory
        // does not count, and the base is read before the task allocates anything.
        VeltoBench::ResetPeak();
        const long aBase    = VeltoBench::StatusKiB ("VmRSS");
        Sample     aSample  = theTask (aShape);
        // The peak outlasts what the task frees, so it can be read after the task has returned. A
        // base set by the task wins over the one taken here: with 100000 KiB after reading, 130000
        // once the task has prepared its input and a peak of 150000, the result is 20000 and not
        // 50000.
        aSample.ExtraKiB    = VeltoBench::StatusKiB ("VmHWM") - (aSample.BaseKiB > 0 ? aSample.BaseKiB : aBase);
        return aSample;
    });
    return aRun.Ok ? aRun.Value : Sample();
}

// Loads the model once and draws eleven views with the same generator: view 0 is timed together
// with the load, views 1 to 10 without it. The memory figure is read after this returns, so it
// covers all eleven.
static Sample OursExact (const TopoDS_Shape& theShape)
{
    using namespace ProjectorTest;
    Sample                                          aSample;
    velto::internal::ModelProjector_BRepProjectionGenerator aGenerator;
    double aStart = Now();
    aGenerator.LoadModel (theShape);
    aGenerator.Perform (PlaneOf (View (0)));
    const auto aCurves = Curves (aGenerator.GenerateProjectedModel());
    aSample.First      = Now() - aStart;
    aSample.Items      = static_cast<long> (aCurves.size());
    aSample.Visible    = TotalLength (aCurves);
    // The hidden length comes from the generator's collection of pieces, the visible one from the
    // curves of the projected model. This loop runs between the two timings, so it is in neither.
    const auto& aCollection = aGenerator.GetPrjGenCollection();
    for (size_t i = 0; i < aCollection.NumOfPrjCurves(); ++i) {
        if (aCollection.GetVisibilityStatus (i) == velto::internal::ModelProjector_Curve::Hidden) {
            aSample.Hidden += Length (aCollection.Curve2dPrj (i));
        }
    }
    aStart = Now();
    // Starts at 1 because view 0 is already timed. The count of ten is also the divisor below, so
    // the two must change together. The drawings are dropped without gathering their curves, which
    // keeps that step out of the time per view.
    for (int i = 1; i <= 10; ++i) {
        aGenerator.Perform (PlaneOf (View (i)));
        aGenerator.GenerateProjectedModel();
    }
    aSample.Further = (Now() - aStart) / 10.0;
    return aSample;
}

//! The kernel's drawing by theOracle, timed.
static Sample Peer (const TopoDS_Shape& theShape,
                    ProjectorTest::OracleDrawing (*theOracle) (const TopoDS_Shape&, const velto::ModelData_Plane&))
{
    Sample                             aSample;
    // The clock covers the whole oracle call, including the lengths it returns with the drawing.
    // Only view 0 is drawn, and Further keeps its -1.
    const double                       aStart   = Now();
    const ProjectorTest::OracleDrawing anOracle = theOracle (theShape, ProjectorTest::PlaneOf (View (0)));
    aSample.First                               = Now() - aStart;
    // Counts visible lines only; hidden ones enter through their length.
    aSample.Items                               = static_cast<long> (anOracle.myVisible.size());
    aSample.Visible                             = anOracle.myVisibleLength;
    aSample.Hidden                              = anOracle.myHiddenLength;
    return aSample;
}

// Binds the oracle, so that the result has the one-argument form InChild calls.
static Sample PeerExact (const TopoDS_Shape& theShape)
{
    return Peer (theShape, &ProjectorTest::ExactOracle);
}

// The two children run one after the other, so neither side competes with the other for cores or
// memory.
static void Exact (const std::string& thePath, int theThreads)
{
    const Sample aOurs = InChild (thePath, theThreads, false, OursExact);
    const Sample aPeer = InChild (thePath, theThreads, false, PeerExact);
    // Speed ratios are peer over ours, so above 1 means ours is faster: 2.0 s against 0.5 s prints
    // x4.00. Both are taken against the peer's single time per view. The memory ratio is the other
    // way round, ours over peer, so below 1 means ours needs less; its divisor is held at 1 KiB or
    // more because the peer's extra memory can come out as zero.
    std::printf ("  exact %d thr: first %.3f s, further %.3f s/view, %ld curves, visible %.2f, hidden %.2f, +%ld KiB"
                 " | HLRBRep_Algo %.3f s/view, visible %.2f, hidden %.2f, +%ld KiB | first x%.2f further x%.2f memory x%.2f\n",
                 theThreads, aOurs.First, aOurs.Further, aOurs.Items, aOurs.Visible, aOurs.Hidden, aOurs.ExtraKiB, aPeer.First,
                 aPeer.Visible, aPeer.Hidden, aPeer.ExtraKiB, aPeer.First / aOurs.First, aPeer.First / aOurs.Further,
                 static_cast<double> (aOurs.ExtraKiB) / std::max (1L, aPeer.ExtraKiB));
    std::fflush (stdout);
}

//! Visible and hidden lengths against HLRBRep_Algo in the views of the
//! oracle tests (along Z, oblique, isometric).
static void Oracle (const TopoDS_Shape& theShape)
{
    using namespace ProjectorTest;
    for (const gp_Dir& aView : {gp_Dir (0, 0, 1), gp_Dir (1, 0.2, 0.1), gp_Dir (1, 1, 1)}) {
        // A new generator for each view, so that the printed seconds always include the load and
        // nothing is carried over from the view before.
        velto::internal::ModelProjector_BRepProjectionGenerator aGenerator;
        const double aStart = Now();
        aGenerator.LoadModel (theShape);
        aGenerator.Perform (PlaneOf (aView));
        const auto   aCurves  = Curves (aGenerator.GenerateProjectedModel());
        const double aSeconds = Now() - aStart;
        double       aHidden  = 0.0;
        const auto&  aCollection = aGenerator.GetPrjGenCollection();
        for (size_t i = 0; i < aCollection.NumOfPrjCurves(); ++i) {
            if (aCollection.GetVisibilityStatus (i) == velto::internal::ModelProjector_Curve::Hidden) {
                aHidden += Length (aCollection.Curve2dPrj (i));
            }
        }
        const OracleDrawing anOracle = ExactOracle (theShape, PlaneOf (aView));
        const double        aVisible = TotalLength (aCurves);
        // The visible difference is relative to the kernel's visible length, the hidden one to its
        // visible and hidden lengths together, so a view with few or no hidden lines does not blow
        // the figure up. With 90 visible and 10 hidden in the kernel, 12 hidden in ours gives
        // +2.00 %, not +20 %.
        std::printf ("  view (%.1f %.1f %.1f): visible %.2f vs %.2f (%+.2f %%; kernel's smooth-beyond-tangency lines %.2f more), hidden %.2f vs %.2f (%+.2f %% of all), %.2f s\n", aView.X(),
                     aView.Y(), aView.Z(), aVisible, anOracle.myVisibleLength,
                     100.0 * (aVisible - anOracle.myVisibleLength) / anOracle.myVisibleLength, anOracle.myVisibleSmoothLength, aHidden,
                     anOracle.myHiddenLength,
                     100.0 * (aHidden - anOracle.myHiddenLength) / (anOracle.myVisibleLength + anOracle.myHiddenLength), aSeconds);
        std::fflush (stdout);
    }
}

// Draws both results into one picture for comparison by eye: a blue line without a red core is one
// only the kernel draws, a red line without a blue rim is one only ours draws.
static void Svg (const TopoDS_Shape& theShape, const gp_Dir& theView, const char* thePath)
{
    using namespace ProjectorTest;
    velto::internal::ModelProjector_BRepProjectionGenerator aGenerator;
    aGenerator.LoadModel (theShape);
    aGenerator.Perform (PlaneOf (theView));
    const auto          aCurves  = Curves (aGenerator.GenerateProjectedModel());
    const OracleDrawing anOracle = ExactOracle (theShape, PlaneOf (theView));
    std::vector<Chord2d> aOurs = Polyline (aCurves, 64), aTheirs = Polyline (anOracle.myVisible, 1);
    // The frame is taken from the kernel's lines alone, so lines of ours that reach beyond them
    // can fall outside the picture.
    double aXMin = 1e300, aYMin = 1e300, aXMax = -1e300, aYMax = -1e300;
    for (const auto& aS : aTheirs) {
        for (const gp_Pnt2d& aP : {aS.first, aS.second}) {
            aXMin = std::min (aXMin, aP.X()); aXMax = std::max (aXMax, aP.X());
            aYMin = std::min (aYMin, aP.Y()); aYMax = std::max (aYMax, aP.Y());
        }
    }
    // One scale for both axes keeps the proportions. The longer side takes 1000 units and a margin
    // of 20 on each side fills the 1040: an extent of 50 by 20 gives a scale of 20.
    const double aScale = 1000.0 / std::max (aXMax - aXMin, aYMax - aYMin);
    FILE* aFile = std::fopen (thePath, "w");
    std::fprintf (aFile, "<svg xmlns='http://www.w3.org/2000/svg' width='1040' height='1040'><rect width='1040' height='1040' fill='white'/>\n");
    auto aDraw = [&] (const std::vector<Chord2d>& theChords, const char* theColor, double theWidth) {
        for (const auto& aS : theChords) {
            // SVG counts y downwards, so y is measured from the top of the drawing: a point at
            // aYMax lands at 20.
            std::fprintf (aFile, "<line x1='%.2f' y1='%.2f' x2='%.2f' y2='%.2f' stroke='%s' stroke-width='%.1f'/>\n",
                          20 + (aS.first.X() - aXMin) * aScale, 20 + (aYMax - aS.first.Y()) * aScale, 20 + (aS.second.X() - aXMin) * aScale,
                          20 + (aYMax - aS.second.Y()) * aScale, theColor, theWidth);
        }
    };
    // SVG paints in file order, so the wide blue lines must come first or they would cover the
    // thin red ones.
    aDraw (aTheirs, "blue", 5.0);
    aDraw (aOurs, "red", 1.5);
    std::fprintf (aFile, "</svg>\n");
    std::fclose (aFile);
}

static Sample OursPoly (const TopoDS_Shape& theShape)
{
    using namespace ProjectorTest;
    Sample                                         aSample;
    const velto::ModelData_IndexedTriangleSet      aMesh  = MergedMesh (theShape);
    const velto::ModelData_Model                   aModel = PolyModel (aMesh);
    // The merged mesh and the model are input that only our side has to build. Resetting the peak
    // and taking the base after them leaves their memory out of the result; InChild then uses this
    // base instead of its own.
    VeltoBench::ResetPeak();
    aSample.BaseKiB = VeltoBench::StatusKiB ("VmRSS");
    velto::internal::ModelProjector_PolyProjectionGenerator aGenerator;
    // Starts after the model is built, so the time covers the load, one view and the gathering of
    // its curves.
    const double                                   aStart = Now();
    aGenerator.LoadModel (aModel);
    aGenerator.Perform (PlaneOf (View (0)));
    const auto aCurves = Curves (aGenerator.GenerateProjectedModel());
    aSample.First      = Now() - aStart;
    // The size of the input mesh, not of the drawing; the poly row prints it once for both sides.
    aSample.Items      = static_cast<long> (aMesh.NumberOfFaces());
    aSample.Visible    = TotalLength (aCurves);
    return aSample;
}

static Sample PeerPoly (const TopoDS_Shape& theShape)
{
    return Peer (theShape, &ProjectorTest::PolyOracle);
}

static void Poly (const std::string& thePath, int theThreads)
{
    const Sample aOurs = InChild (thePath, theThreads, true, OursPoly);
    const Sample aPeer = InChild (thePath, theThreads, true, PeerPoly);
    std::printf ("  poly %d thr: %ld triangles, %.3f s, visible %.2f, +%ld KiB | HLRBRep_PolyAlgo %.3f s, visible %.2f, +%ld KiB"
                 " | x%.2f memory x%.2f\n",
                 theThreads, aOurs.Items, aOurs.First, aOurs.Visible, aOurs.ExtraKiB, aPeer.First, aPeer.Visible, aPeer.ExtraKiB,
                 aPeer.First / aOurs.First, static_cast<double> (aOurs.ExtraKiB) / std::max (1L, aPeer.ExtraKiB));
    std::fflush (stdout);
}

// Runs without a child process, so that a profiler attached to this process sees all the work. One
// generator serves every view; the total also includes the load, which the times per view leave
// out.
static void Ours (const std::string& thePath, int theThreads, int theViews)
{
    using namespace ProjectorTest;
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const TopoDS_Shape  aShape = VeltoBench::ReadShape (thePath);
    velto::internal::ModelProjector_BRepProjectionGenerator aGenerator;
    const double aStart = Now();
    aGenerator.LoadModel (aShape);
    for (int i = 0; i < theViews; ++i) {
        const double aViewStart = Now();
        aGenerator.Perform (PlaneOf (View (i)));
        const auto aCurves = Curves (aGenerator.GenerateProjectedModel());
        std::printf ("  view %d: %.3f s, %zu curves\n", i, Now() - aViewStart, aCurves.size());
    }
    std::printf ("  all: %.3f s\n", Now() - aStart);
    std::fflush (stdout);
}

static void Pieces (const std::string& thePath, int theThreads, const std::string& theDir)
{
    using namespace ProjectorTest;
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const TopoDS_Shape  aShape = VeltoBench::ReadShape (thePath);
    // Without a slash find_last_of gives npos, and adding 1 wraps it to 0, so a bare file name is
    // kept whole; "a/b/part.step" becomes "part.step".
    const std::string   aName  = thePath.substr (thePath.find_last_of ('/') + 1);
    std::vector<std::pair<std::string, gp_Dir>> aViews {{"Z", gp_Dir (0, 0, 1)}, {"oblique", gp_Dir (1, 0.2, 0.1)}, {"iso", gp_Dir (1, 1, 1)}};
    for (int i = 0; i < 3; ++i) {
        // The name prefix is more than a label: the loop below recognises by it the views that use
        // the kept generator.
        aViews.emplace_back ("bench" + std::to_string (i), View (i));
    }
    // One loaded generator for the bench views (what is kept from view to
    // view must not change a drawing), a fresh one for each oracle view.
    velto::internal::ModelProjector_BRepProjectionGenerator aKept;
    // Loaded outside any clock, so the seconds of the bench views are for the view alone, while
    // those of the oracle views include their own load.
    aKept.LoadModel (aShape);
    for (const auto& aView : aViews) {
        velto::internal::ModelProjector_BRepProjectionGenerator aFresh;
        const bool anIsBench = aView.first.compare (0, 5, "bench") == 0;
        auto&      aGenerator = anIsBench ? aKept : aFresh;
        const double aStart   = Now();
        if (!anIsBench) {
            aGenerator.LoadModel (aShape);
        }
        aGenerator.Perform (PlaneOf (aView.second));
        const auto   aCurves  = Curves (aGenerator.GenerateProjectedModel());
        const double aSeconds = Now() - aStart;
        const auto&  aCollection = aGenerator.GetPrjGenCollection();
        FILE*        aFile = std::fopen ((theDir + "/" + aName + "." + aView.first + ".txt").c_str(), "w");
        // Slot 0 sums the pieces that are not hidden, slot 1 the hidden ones, slot 2 the curves of
        // the projected model.
        double       aLengths[3] = {0.0, 0.0, 0.0};
        for (size_t k = 0; k < aCollection.NumOfPrjCurves(); ++k) {
            const opencascade::handle<Geom2d_Curve> aCurve = aCollection.Curve2dPrj (k);
            const int aStatus = static_cast<int> (aCollection.GetVisibilityStatus (k));
            if (aCurve.IsNull()) {
                // A piece without a curve still gets its line, so that the indices stay aligned
                // with the collection when two runs are compared.
                std::fprintf (aFile, "%zu %d null\n", k, aStatus);
                continue;
            }
            const double   aLength = Length (aCurve);
            const gp_Pnt2d aF = aCurve->Value (aCurve->FirstParameter()), aL = aCurve->Value (aCurve->LastParameter());
            aLengths[aStatus == static_cast<int> (velto::internal::ModelProjector_Curve::Hidden) ? 1 : 0] += aLength;
            // The letter is o for an outline, e for an edge and s for the rest. Outline is tested
            // first, so a piece that is both is written as o. Nine significant digits leave
            // differences in the last bits out of a comparison.
            std::fprintf (aFile, "%zu %d %c %.9g %.9g %.9g %.9g %.9g\n", k, aStatus, aCollection.IsOutline (k) ? 'o' : aCollection.IsEdge (k) ? 'e' : 's',
                          aF.X(), aF.Y(), aL.X(), aL.Y(), aLength);
        }
        std::fclose (aFile);
        // Measured on the drawing itself and not on the pieces, so a gap between it and slot 0
        // shows pieces that are not hidden yet were not drawn at the same length.
        aLengths[2] = TotalLength (aCurves);
        std::printf ("%s %s: %zu pieces, %zu drawn, drawn %.6f, not hidden %.6f, hidden %.6f, %.3f s\n", aName.c_str(), aView.first.c_str(),
                     aCollection.NumOfPrjCurves(), aCurves.size(), aLengths[2], aLengths[0], aLengths[1], aSeconds);
        std::fflush (stdout);
    }
}

} // namespace ModelProjectorBench

int main (int argc, char** argv)
{
    VeltoBench::SilenceKernel();
    // Takes a file, three view components and the output path; the 7 includes the program name and
    // the flag. The components need not form a unit vector, since gp_Dir normalises them, but they
    // must not all be zero, which it rejects with an exception.
    if (argc == 7 && std::string (argv[1]) == "--svg") {
        ModelProjectorBench::Svg (VeltoBench::ReadShape (argv[2]), gp_Dir (std::atof (argv[3]), std::atof (argv[4]), std::atof (argv[5])),
                                  argv[6]);
        return 0;
    }
    // The order on the command line is threads, views, file.
    if (argc == 5 && std::string (argv[1]) == "--ours") {
        ModelProjectorBench::Ours (argv[4], std::atoi (argv[2]), std::atoi (argv[3]));
        return 0;
    }
    if (argc >= 5 && std::string (argv[1]) == "--pieces") {
        for (int i = 4; i < argc; ++i) {
            ModelProjectorBench::Pieces (argv[i], std::atoi (argv[2]), argv[3]);
        }
        return 0;
    }
    if (argc >= 4 && std::string (argv[1]) == "--exact") {
        for (int i = 3; i < argc; ++i) {
            std::printf ("%s\n", argv[i]);
            ModelProjectorBench::Exact (argv[i], std::atoi (argv[2]));
        }
        return 0;
    }
    const bool anOracleOnly = argc > 1 && std::string (argv[1]) == "--oracle";
    // The system load is printed before and after the runs, so that a reader can tell whether
    // other work may have disturbed the times.
    std::printf ("load %s\n", VeltoBench::LoadAverage().c_str());
    for (int i = anOracleOnly ? 2 : 1; i < argc; ++i) {
        const std::string aPath = argv[i];
        std::printf ("%s\n", aPath.c_str());
        if (anOracleOnly) {
            // This mode runs in the parent process and sets no thread limit. The shape is read
            // once and shared by the three views.
            const TopoDS_Shape aShape = VeltoBench::ReadShape (aPath);
            if (aShape.IsNull()) {
                std::printf ("  cannot read\n");
                continue;
            }
            ModelProjectorBench::Oracle (aShape);
            continue;
        }
        for (int aThreads : {1, 8}) {
            ModelProjectorBench::Exact (aPath, aThreads);
        }
        for (int aThreads : {1, 8}) {
            ModelProjectorBench::Poly (aPath, aThreads);
        }
    }
    std::printf ("load %s\n", VeltoBench::LoadAverage().c_str());
    return 0;
}
