// The model algorithms against the geometry kernel's own, side by side in
// one run:
//   mesh     model meshing (over parts) against BRepMesh_IncrementalMesh in
//            parallel on the flattened compound;
//   bspline  B-spline conversion (over parts and bodies) against
//            BRepBuilderAPI_NurbsConvert on the flattened compound;
//   props    boxes, areas and volumes of a model against BRepBndLib and
//            BRepGProp on the flattened compound;
//   faces    the internal faces remover on a housing with 100 parts inside
//            (no peer: time and rays per second).
//
//   bench_ModelAlgoBench [--runs N] [--threads 1,8] [mesh] [bspline] [props] [faces]
//
// Models: as1-oc-214-mat.stp and PQFP-240_32.1x32.1mm_P0.5mm.step of the
// shared test data (read with the kernel's STEP reader, not timed) and a
// synthetic assembly of 1,000 instances of 10 parts. Every measurement runs
// in a child process of its own, so that peak memory belongs to one side.

#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BSplineConverter.hxx>
#include <ModelAlgo_BoundingBox.hxx>
#include <ModelAlgo_InternalFacesRemover.hxx>
#include <ModelAlgo_InternalFacesRemoverImpl.hxx>
#include <ModelAlgo_SceneGraphConverter.hxx>
#include <ModelAlgo_ValidationProperty.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Box.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_RepresentationMask.hxx>
#include <ModelData_Transformation.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_NurbsConvert.hxx>
#include <BRepGProp.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Geom_BSplineSurface.hxx>
#include <Geom_RectangularTrimmedSurface.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Solid.hxx>

#include <tbb/global_control.h>

#include <Velto/bench/VeltoBench.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>


namespace ModelAlgoBench {

using namespace velto;

// Takes tasks, thread counts and a run count from the command line and prints rows that set the
// kernel beside the kit. Control goes from main through MedianOf and Measure to Run, which
// executes in a child process, builds its model anew, starts a Stopwatch once the model is ready
// and hands back a Sample for Row to print. A negative Seconds travels back the same way and marks
// a failure. Because every run builds its own model, a mesh or conversion stored in one model
// cannot shorten the next run.
struct Sample
{
    // Negative means that nothing was measured, so a default Sample counts as a failed one.
    double Seconds    = -1.0;
    double CpuSeconds = 0.0;
    double Count      = 0.0; //!< what the task made (triangles, rays, ...)
    // Stays 0 inside Run; Measure fills it in from what the child run reports.
    long   PeakKB     = 0;
};

struct Stopwatch : VeltoBench::Stopwatch
{
    // Leaves PeakKB at 0, because memory is taken for the whole child and not between two points
    // of it.
    Sample Stop (double theCount) const
    {
        Sample aSample;
        aSample.Seconds    = Seconds();
        aSample.CpuSeconds = CpuSeconds();
        aSample.Count      = theCount;
        return aSample;
    }
};

using VeltoBench::DataPath;

// A file that cannot be read gives a null shape instead of an error. Several roots come back
// joined in one compound.
static TopoDS_Shape ReadStep (const std::string& thePath)
{
    STEPControl_Reader aReader;
    if (aReader.ReadFile (thePath.c_str()) != IFSelect_RetDone) {
        return TopoDS_Shape();
    }
    aReader.TransferRoots();
    return aReader.OneShape();
}

//! 10 parts of curved solids, each placed 100 times on a grid (every tenth
//! occurrence turned as well).
static ModelData_Model ThousandInstances()
{
    // Besides full solids there are partial ones: a sphere cut between latitudes -0.5 and 1.2
    // radians, half a torus, a cylinder sector of 4 radians and a cone that ends in a tip. So
    // planar caps and a degenerate apex occur along with whole surfaces of revolution.
    std::vector<TopoDS_Shape> aShapes = {
        BRepPrimAPI_MakeSphere (3.).Shape(),
        BRepPrimAPI_MakeTorus (4., 1.).Shape(),
        BRepPrimAPI_MakeCylinder (2., 6.).Shape(),
        BRepPrimAPI_MakeCone (3., 1., 5.).Shape(),
        BRepPrimAPI_MakeSphere (gp_Pnt (1., 0., 0.), 2., -0.5, 1.2).Shape(),
        BRepPrimAPI_MakeTorus (3., 0.5, M_PI).Shape(),
        BRepPrimAPI_MakeCylinder (1., 8., 4.).Shape(),
        BRepPrimAPI_MakeCone (2., 0., 4.).Shape(),
        BRepPrimAPI_MakeBox (3., 4., 5.).Shape(),
        BRepPrimAPI_MakeTorus (2., 1.5).Shape(),
    };
    ModelData_Assembly anAssembly (Base_UTF16String ("thousand"));
    for (size_t p = 0; p < aShapes.size(); ++p) {
        // Made once per shape, outside the inner loop, so that its 100 instances refer to one part
        // and not to 100 equal ones. Algorithms that work per part depend on this sharing.
        const ModelData_Part aPart (ModelData_BRepRepresentation (aShapes[p]), Base_UTF16String ("part"));
        for (int i = 0; i < 100; ++i) {
            gp_Trsf aTrsf;
            // Shapes advance along Y and occurrences along X: p = 3, i = 7 lands at (140, 60, 0).
            // The widest shape, the first torus, measures 10 across, so a step of 20 keeps
            // neighbours apart.
            aTrsf.SetTranslation (gp_Vec (20. * i, 20. * double (p), 0.));
            if (i % 10 == 0) {
                gp_Trsf aTurn;
                aTurn.SetRotation (gp::OZ(), 0.3 * i);
                // Multiplying on the right applies the turn first and the translation after it, so
                // the part turns about its own origin and stays in its grid cell. For i = 0 the
                // angle is 0, for i = 10 it is 3 radians.
                aTrsf.Multiply (aTurn);
            }
            anAssembly.AddInstance (ModelData_Instance (aPart, ModelData_Transformation (aTrsf), Base_UTF16String()));
        }
    }
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    return aModel;
}

//! A 100-box with a closed cavity and 100 parts (four kinds) inside it.
static ModelData_Model Housing()
{
    BRep_Builder aB;
    TopoDS_Solid aSolid;
    aB.MakeSolid (aSolid);
    aB.Add (aSolid, BRepPrimAPI_MakeBox (gp_Pnt (-5., -5., -5.), 110., 110., 110.).Shell());
    // The inner shell is reversed so that its normals point into the cavity, away from the
    // material. The solid is then the wall between the two boxes, 5 thick on every side (-5 to 0
    // and 100 to 105).
    aB.Add (aSolid, BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 100., 100., 100.).Shell().Reversed());
    ModelData_Assembly anAssembly (Base_UTF16String ("housing assembly"));
    anAssembly.AddInstance (ModelData_Part (ModelData_BRepRepresentation (aSolid), Base_UTF16String ("housing")), Base_UTF16String());
    const std::vector<TopoDS_Shape> aShapes = {
        BRepPrimAPI_MakeSphere (3.).Shape(), BRepPrimAPI_MakeCylinder (2., 5.).Shape(),
        BRepPrimAPI_MakeTorus (3., 1.).Shape(), BRepPrimAPI_MakeBox (4., 4., 4.).Shape() };
    std::vector<ModelData_Part> aParts;
    // One part per shape; the loop below deals them out by i % 4, which gives 25 instances of
    // each.
    for (const TopoDS_Shape& aShape : aShapes) {
        aParts.emplace_back (ModelData_BRepRepresentation (aShape), Base_UTF16String ("inner"));
    }
    for (int i = 0; i < 100; ++i) {
        gp_Trsf aTrsf;
        // Fills a grid of 5 x 5 x 4 cells: i = 37 is a cylinder at (50, 50, 30). Positions run
        // from 10 to 90 in X and Y and from 10 to 70 in Z, and no shape reaches further than 5
        // from its origin along an axis, so the parts stay clear of the walls and of one another.
        aTrsf.SetTranslation (gp_Vec (10. + 20. * (i % 5), 10. + 20. * ((i / 5) % 5), 10. + 20. * (i / 25)));
        anAssembly.AddInstance (ModelData_Instance (aParts[i % 4], ModelData_Transformation (aTrsf), Base_UTF16String()));
    }
    ModelData_Model aModel;
    aModel.AddRoot (anAssembly);
    return aModel;
}

static ModelData_Model ModelOf (const std::string& theInput)
{
    // This name is reserved for the synthetic assembly and must match the entry in main's input
    // list exactly. Anything else is taken as a path within the test data and read as STEP.
    if (theInput == "1000 instances") {
        return ThousandInstances();
    }
    ModelData_Model aModel;
    internal::ModelAlgo_SceneGraphConverter::AddShape (ReadStep (DataPath (theInput.c_str())), aModel, false);
    return aModel;
}

// The explorer meets a face once per occurrence, so a part placed 100 times in the flattened
// compound counts 100 times. Faces without a triangulation add 0.
static int Triangles (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        // Triangulation requires a location to fill in, but placement does not change the number
        // of triangles, so it is ignored.
        TopLoc_Location aLoc;
        const Handle (Poly_Triangulation) aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        aCount += aTri.IsNull() ? 0 : aTri->NbTriangles();
    }
    return aCount;
}

static int Triangles (const ModelData_Model& theModel)
{
    int aCount = 0;
    struct Counter : public ModelData_Model::VoidElementVisitor
    {
        // Refers to the local counter of the enclosing function, so the total is there once Accept
        // returns.
        int& myCount;
        explicit Counter (int& theCount) : myCount (theCount) {}
        void operator() (const ModelData_Part& thePart) override
        {
            const ModelData_PolyShapeList& aList = thePart.PolyRepresentation (ModelData_RM_Poly).Get();
            for (size_t i = 0; i < aList.Size(); ++i) {
                // The type has to be compared before the cast, since static_cast checks nothing at
                // run time. Shapes of other types in the list are passed over.
                if (aList.Element (i).TypeId() == ModelData_IndexedTriangleSet::GetTypeId()) {
                    myCount += static_cast<const ModelData_IndexedTriangleSet&> (aList.Element (i)).NumberOfFaces();
                }
            }
        }
    } aCounter (aCount);
    theModel.Accept (aCounter);
    return aCount;
}

//! Faces whose surface is a B-spline.
static int BSplineFaces (const TopoDS_Shape& theShape)
{
    int aCount = 0;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        Handle (Geom_Surface) aSurface = BRep_Tool::Surface (TopoDS::Face (anExp.Current()));
        // A trimmed surface reports its own type even when a B-spline lies beneath it, so the
        // wrappers are peeled off until the basis surface shows.
        while (aSurface->IsKind (STANDARD_TYPE (Geom_RectangularTrimmedSurface))) {
            aSurface = Handle (Geom_RectangularTrimmedSurface)::DownCast (aSurface)->BasisSurface();
        }
        aCount += aSurface->IsKind (STANDARD_TYPE (Geom_BSplineSurface)) ? 1 : 0;
    }
    return aCount;
}

// Side_Kernel runs the kernel's algorithm on the flattened shape, Side_Velto the model algorithm
// on the model itself.
enum Side { Side_Kernel, Side_Velto };

//! One measurement in this (child) process.
static Sample Run (const std::string& theTask, const std::string& theInput, Side theSide, int theThreads)
{
    // The limit holds while this object lives, so it is declared first and covers the building of
    // the model as well as the timed part.
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    // The faces task has a fixed model and ignores theInput, for which main passes an empty
    // string.
    const ModelData_Model aModel = theTask == "faces" ? Housing() : ModelOf (theInput);
    // Built for both sides and before any stopwatch starts: flattening is not in the times, but
    // the memory for it weighs on both sides alike.
    const TopoDS_Shape aFlat = internal::ModelAlgo_SceneGraphConverter::ConvertToShape (aModel, false);
    // Without a shape there is nothing to compare; the default Sample makes Row print the line as
    // failed.
    if (aFlat.IsNull()) {
        return Sample();
    }
    if (theTask == "mesh") {
        if (theSide == Side_Kernel) {
            const Stopwatch aStart;
            // The constructor does the meshing and leaves the triangulations on the faces of
            // aFlat, where Triangles finds them. The linear deflection is relative to the size of
            // the edges, the angular one is 20 degrees in radians, and the last flag turns on
            // parallel meshing.
            BRepMesh_IncrementalMesh aMesher (aFlat, 0.004, true, 0.3490658503988659, true);
            return aStart.Stop (Triangles (aFlat));
        }
        const Stopwatch aStart;
        ModelAlgo_BRepMesher().Compute (aModel);
        // The clock is read before the triangles are counted, so the walk over the model is not in
        // the time; the count goes into a copy afterwards.
        const Sample aSample = aStart.Stop (0.);
        Sample aCounted = aSample;
        aCounted.Count = Triangles (aModel);
        return aCounted;
    }
    if (theTask == "bspline") {
        if (theSide == Side_Kernel) {
            const Stopwatch aStart;
            // With the copy flag set the converted shape is a new one, fetched through Shape()
            // after the clock has been read.
            BRepBuilderAPI_NurbsConvert aConvert (aFlat, true);
            Sample aSample = aStart.Stop (0.);
            aSample.Count = BSplineFaces (aConvert.Shape());
            return aSample;
        }
        const Stopwatch aStart;
        ModelAlgo_BSplineConverter().Perform (aModel);
        Sample aSample = aStart.Stop (0.);
        // The model is flattened a second time because aFlat was built before the conversion. This
        // happens after Stop and is not timed.
        aSample.Count = BSplineFaces (internal::ModelAlgo_SceneGraphConverter::ConvertToShape (aModel, false));
        return aSample;
    }
    if (theTask == "props") {
        if (theSide == Side_Kernel) {
            const Stopwatch aStart;
            Bnd_Box aBox;
            BRepBndLib::Add (aFlat, aBox, true);
            GProp_GProps aSurface, aVolume;
            BRepGProp::SurfaceProperties (aFlat, aSurface, false);
            BRepGProp::VolumeProperties (aFlat, aVolume, false, false);
            // With the default density of 1 the mass is the volume. Both sides report it as their
            // count, so the two rows also show whether the results agree.
            return aStart.Stop (aVolume.Mass());
        }
        const Stopwatch aStart;
        ModelData_Box aBox;
        ModelAlgo_BoundingBox::Compute (aModel, aBox, true);
        // The area is not kept; it is computed so that both sides do the same three jobs of box,
        // area and volume.
        ModelAlgo_ValidationProperty::ComputeSurfaceArea (aModel, false, false);
        const double aVolume = ModelAlgo_ValidationProperty::ComputeVolume (aModel, false, false);
        return aStart.Stop (aVolume);
    }
    // Has no kernel counterpart, so theSide makes no difference here.
    if (theTask == "faces") {
        ModelAlgo_InternalFacesRemover aRemover;
        // The implementation class is used directly because the number of traced rays is read from
        // it after Perform.
        internal::ModelAlgo_InternalFacesRemoverImpl anImpl;
        const Stopwatch aStart;
        anImpl.Perform (aModel);
        return aStart.Stop (static_cast<double> (anImpl.myNbTracedRays));
    }
    // Reached for a task name that matches none of the above, which therefore shows up as failed.
    return Sample();
}

static Sample Measure (const std::string& theTask, const std::string& theInput, Side theSide, int theThreads)
{
    const VeltoBench::ChildRun<Sample> aRun =
        VeltoBench::RunInChild<Sample> ([&] { return Run (theTask, theInput, theSide, theThreads); });
    Sample aSample = aRun.Value;
    // If the child did not finish properly its value means nothing, so the time is overwritten
    // with the failure mark.
    if (!aRun.Ok) {
        aSample.Seconds = -1.0;
    }
    // Covers the child's whole life, including reading and flattening the model, not just the
    // timed stretch.
    aSample.PeakKB = aRun.PeakKB;
    return aSample;
}

// Expects theRuns to be at least 1, which main ensures. The first failed run ends the series and
// is returned as the result.
static Sample MedianOf (const std::string& theTask, const std::string& theInput, Side theSide, int theThreads, int theRuns)
{
    std::vector<Sample> aSamples;
    for (int i = 0; i < theRuns; ++i) {
        const Sample aSample = Measure (theTask, theInput, theSide, theThreads);
        if (aSample.Seconds < 0.0) {
            return aSample;
        }
        aSamples.push_back (aSample);
    }
    std::sort (aSamples.begin(), aSamples.end(), [] (const Sample& a, const Sample& b) { return a.Seconds < b.Seconds; });
    // Returns one complete run, so time, processor time and peak belong together. Of 3 runs this
    // is index 1, the middle one; of 4 it is index 2, the slower of the middle two.
    return aSamples[aSamples.size() / 2];
}

static void Row (const std::string& theWhat, const Sample& theSample, const Sample& theReference, const char* theUnit)
{
    if (theSample.Seconds < 0.0) {
        std::printf ("  %-28s failed\n", theWhat.c_str());
        return;
    }
    std::printf ("  %-28s %9.3f s %8.3f s cpu %8.1f MB peak %12.0f %s", theWhat.c_str(), theSample.Seconds,
                 theSample.CpuSeconds, theSample.PeakKB / 1024.0, theSample.Count, theUnit);
    // Compared by address: passing the same object twice marks the reference row, which gets no
    // ratios. A failed reference has negative Seconds and is left out too.
    if (theReference.Seconds > 0.0 && &theSample != &theReference) {
        // Speed is reference over sample, memory is sample over reference: 2 s against 0.5 s
        // prints x4.00, and 100 MB against 200 MB prints 0.50. The std::max calls keep a zero
        // reading from becoming a divisor.
        std::printf ("   x%.2f faster (cpu x%.2f), memory %.2f of the kernel's", theReference.Seconds / theSample.Seconds,
                     theReference.CpuSeconds / std::max (theSample.CpuSeconds, 1e-9),
                     static_cast<double> (theSample.PeakKB) / static_cast<double> (std::max (theReference.PeakKB, 1L)));
    }
    std::printf ("\n");
}

static std::string Threads (int theCount)
{
    return std::to_string (theCount) + (theCount == 1 ? " thread" : " threads");
}

} // namespace ModelAlgoBench

// The MMGT variables must be in the environment when the process starts, so the program sets them
// and replaces itself with a fresh copy that has the same arguments. That copy finds MMGT_OPT set
// and does not restart again; a value given by the user is kept as it is.
int main (int argc, char** argv)
{
    // The kit's programs run the kernel's memory manager over TBB's scalable
    // allocator; so do both sides here.
    if (!std::getenv ("MMGT_OPT")) {
        ::setenv ("MMGT_OPT", "2", 1);
        ::setenv ("MMGT_CLEAR", "1", 1);
        ::setenv ("MMGT_REENTRANT", "1", 1);
        ::execv ("/proc/self/exe", argv);
    }
    // Keeps the kernel's messages, such as those of the STEP reader, out of the printed table.
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));

    int aRuns = 3;
    std::vector<int> aThreads = { 1, 8 };
    std::vector<std::string> aTasks;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        // Without a following value the option fails this test and ends up among the task names.
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--threads" && i + 1 < argc) {
            aThreads.clear();
            // strtok cuts the argument up in place: "1,8" gives 1 and then 8. Text that is not a
            // number reads as 0 and is raised to 1.
            for (char* aToken = std::strtok (argv[++i], ","); aToken; aToken = std::strtok (nullptr, ",")) {
                aThreads.push_back (std::max (1, std::atoi (aToken)));
            }
        } else {
            aTasks.push_back (anArg);
        }
    }
    if (aTasks.empty()) {
        aTasks = { "mesh", "bspline", "props", "faces" };
    }
    const std::vector<std::string> anInputs = { "step/as1-oc-214-mat.stp", "step/PQFP-240_32.1x32.1mm_P0.5mm.step", "1000 instances" };

    double aLoad[3] = { 0.0, 0.0, 0.0 };
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs; load average %.2f; MMGT_OPT=%s\n", aRuns, aLoad[0], std::getenv ("MMGT_OPT"));
    using namespace ModelAlgoBench;
    for (const std::string& aTask : aTasks) {
        if (aTask == "faces") {
            std::printf ("\ninternal faces remover, housing with 100 parts inside\n");
            for (int aCount : aThreads) {
                const Sample aSample = MedianOf (aTask, "", Side_Velto, aCount, aRuns);
                // The sample is its own reference, so the row has no comparison.
                Row ("remover, " + Threads (aCount), aSample, aSample, "rays");
                // A failed sample has no rate. 300000 rays in 0.5 s print as 600000 rays/s.
                if (aSample.Seconds > 0.) {
                    std::printf ("  %-28s %12.0f rays/s\n", "", aSample.Count / aSample.Seconds);
                }
            }
            continue;
        }
        const char* aUnit = aTask == "mesh" ? "triangles" : aTask == "bspline" ? "B-spline faces" : "volume";
        const std::vector<std::string> aTaskInputs = aTask == "props" ? std::vector<std::string> { "1000 instances" } : anInputs;
        for (const std::string& anInput : aTaskInputs) {
            std::printf ("\n%s: %s\n", aTask.c_str(), anInput.c_str());
            for (int aCount : aThreads) {
                // Has to be measured before the kit's row, which is compared with it for the same
                // input and thread count. If it fails, the kit's row is still printed, without
                // ratios.
                const Sample aKernel = MedianOf (aTask, anInput, Side_Kernel, aCount, aRuns);
                Row ("kernel, " + Threads (aCount), aKernel, aKernel, aUnit);
                const Sample aVelto = MedianOf (aTask, anInput, Side_Velto, aCount, aRuns);
                Row ("kit, " + Threads (aCount), aVelto, aKernel, aUnit);
            }
        }
    }
    return 0;
}
