// The computational meshers side by side in one run, one thread (runs are
// serial): the staged Netgen mesher against Netgen's native pipeline at the
// same maximum size and grading, against the kernel's BRepMesh at a
// deflection giving a similar triangle count, and the Mefisto mesher at a
// constant size giving a similar count; then volume meshing, staged against
// native. Each run is a child process of its own, so that its peak memory
// (above what the parent built) is its own.
//
//   bench_MeshBench [file...]
//
// Without files: Bottom.brep, bottle.brep and linkrods.step of the shared
// test data.

#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <MeshAlgo_MefistoAlgo.hxx>
#include <MeshAlgo_NetgenAlgo.hxx>
#include <Mesh_NetgenMeshDS.hxx>
#include <Mesh_SMDS.hxx>
#include <Mesh_SMDSImpl.hxx>
#include <ModelData_Point.hxx>

#include <Velto/bench/VeltoBench.hxx>

#include <BRepBndLib.hxx>
#include <BRepBuilderAPI_Copy.hxx>
#include <Bnd_Box.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace {

//! What one mesher run gives back from its child.
struct Figures
{
    // Stays negative when no result came back from the child, and Print then shows a time ratio of
    // 0 against such a reference.
    double Seconds   = -1.;
    long   PeakKiB   = 0;
    long   Triangles = 0;
    long   Tets      = 0;
    // No corner angle exceeds 180, so the first triangle replaces this value; a run without
    // triangles prints 180.
    double MinAngle  = 180.; //!< degrees
};

//! Folds one triangle into the figures.
void AddTriangle (const gp_Pnt& theA, const gp_Pnt& theB, const gp_Pnt& theC, Figures& theFigures)
{
    ++theFigures.Triangles;
    const gp_Pnt* aCorners[3] = { &theA, &theB, &theC };
    // At corner k the angle lies between the edges to the other two corners, (k + 1) % 3 and (k +
    // 2) % 3; for k = 2 these are corners 0 and 1.
    for (int k = 0; k < 3; ++k) {
        const gp_Vec aU (*aCorners[k], *aCorners[(k + 1) % 3]);
        const gp_Vec aV (*aCorners[k], *aCorners[(k + 2) % 3]);
        // gp_Vec::Angle raises on a null vector, so a triangle with coincident corners is recorded
        // as an angle of 0 instead.
        if (aU.Magnitude() > 0. && aV.Magnitude() > 0.) {
            theFigures.MinAngle = std::min (theFigures.MinAngle, aU.Angle (aV) * 180. / M_PI);
        } else {
            theFigures.MinAngle = 0.;
        }
    }
}

// Walks the run's whole surface mesh, so the figures cover all faces together. Data without a
// Netgen mesh behind it reports 0 volume elements.
void Measure (const velto::Mesh_SMDS& theData, Figures& theFigures)
{
    const velto::ModelData_IndexedTriangleSet& aSet = theData.Impl()->myMesh;
    for (int i = 0; i < aSet.NumberOfFaces(); ++i) {
        AddTriangle (aSet.Coordinate (i, 0), aSet.Coordinate (i, 1), aSet.Coordinate (i, 2), theFigures);
    }
    theFigures.Tets = theData.HasNetgenMeshDS() ? static_cast<long> (theData.NetgenMeshDS().NumberOfVolumeElements()) : 0;
}

// Takes the triangles from the B-rep faces, where BRepMesh stores them. The face location is not
// applied to the nodes, since placing a face changes neither its triangle count nor its angles.
void MeasureKernel (const TopoDS_Shape& theShape, Figures& theFigures)
{
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location aLocation;
        const Handle (Poly_Triangulation) aTriangulation = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLocation);
        if (aTriangulation.IsNull()) {
            continue;
        }
        // Poly_Triangulation numbers its triangles and nodes from 1, hence the inclusive upper
        // bound.
        for (int i = 1; i <= aTriangulation->NbTriangles(); ++i) {
            int a, b, c;
            aTriangulation->Triangle (i).Get (a, b, c);
            AddTriangle (aTriangulation->Node (a), aTriangulation->Node (b), aTriangulation->Node (c), theFigures);
        }
    }
}

// Only the returned Figures come back to the parent; meshes and settings made by theRun end with
// the child.
Figures InChild (const std::function<void (Figures&)>& theRun)
{
    const VeltoBench::ChildRun<Figures> aRun = VeltoBench::RunInChild<Figures> ([&] {
        // The peak is reset before the base is read, so the difference counts what the run adds to
        // the memory it starts with: a base of 50000 KiB and a peak of 80000 KiB give 30000.
        VeltoBench::ResetPeak();
        const long                  aBase = VeltoBench::StatusKiB ("VmRSS");
        const VeltoBench::Stopwatch aWatch;
        Figures                     aFigures;
        // The clock covers everything theRun does, including its measuring pass and, for Kernel,
        // the copy of the shape.
        theRun (aFigures);
        aFigures.Seconds = aWatch.Seconds();
        aFigures.PeakKiB = VeltoBench::StatusKiB ("VmHWM") - aBase;
        return aFigures;
    });
    // A failed child gives the default figures with 0 triangles. Matching reads that count as too
    // coarse and goes on with smaller values.
    return aRun.Ok ? aRun.Value : Figures();
}

Figures Netgen (const TopoDS_Shape& theShape, const velto::MeshAlgo_NetgenFactory::Parameters& theParameters, bool theNative)
{
    return InChild ([&] (Figures& theFigures) {
        // Set inside the child, so the choice of pipeline does not carry over to the parent or to
        // later runs.
        velto::Base_Settings::Default()->SetValue (velto::Base_Settings::Mesh_UseNativeNetgen, theNative);
        velto::Mesh_SMDS           aData;
        velto::Base_ProgressStatus aStatus;
        velto::internal::MeshAlgo_NetgenAlgo (theParameters).Compute (theShape, aData, aStatus);
        Measure (aData, theFigures);
    });
}

Figures Mefisto (const TopoDS_Shape& theShape, double theSize)
{
    return InChild ([&] (Figures& theFigures) {
        velto::Mesh_SMDS           aData;
        velto::Base_ProgressStatus aStatus;
        velto::internal::MeshAlgo_MefistoAlgo (velto::MeshAlgo_MefistoFactory::Parameters (theSize, -1., 0.)).Compute (theShape, aData, aStatus);
        Measure (aData, theFigures);
    });
}

Figures Kernel (const TopoDS_Shape& theShape, double theDeflection)
{
    return InChild ([&] (Figures& theFigures) {
        // The copy takes the geometry but not the triangulation. BRepMesh may keep a triangulation
        // that is already fine enough, so the display mesh made in main at 0.01 would otherwise
        // distort coarser runs.
        const TopoDS_Shape aCopy = BRepBuilderAPI_Copy (theShape, true, false).Shape();
        BRepTools::Clean (aCopy);
        // The deflection is relative to the size of the edges, not a length, and 0.5 is the
        // angular deflection in radians. The parallel flag keeps its default, off.
        BRepMesh_IncrementalMesh (aCopy, theDeflection, true, 0.5);
        MeasureKernel (aCopy, theFigures);
    });
}

// The ratios divide by theReference, so 3 s against 2 s prints x1.50. A reference without a
// positive time or peak prints x0.00 rather than dividing by zero.
void Print (const char* theName, const Figures& theFigures, const Figures& theReference)
{
    std::printf ("  %-22s %8.2f s %8ld KiB %9ld triangles %8ld tets  min angle %5.2f  time x%.2f  memory x%.2f\n", theName,
                 theFigures.Seconds, theFigures.PeakKiB, theFigures.Triangles, theFigures.Tets, theFigures.MinAngle,
                 theReference.Seconds > 0. ? theFigures.Seconds / theReference.Seconds : 0.,
                 theReference.PeakKiB > 0 ? static_cast<double> (theFigures.PeakKiB) / theReference.PeakKiB : 0.);
}

//! The parameter of theRun (a size, larger for fewer triangles) whose
//! triangle count comes nearest to theTarget, by bisection on the logarithm.
double Matching (long theTarget, double theLow, double theHigh, const std::function<long (double)>& theRun)
{
    // Needs 0 < theLow < theHigh and a count that falls as the value grows. Each step calls theRun
    // once, here a full meshing run, and halves the range on the log scale: 1e-5 to 0.5 is first
    // tried at about 0.0022, and after six steps the ends differ by a factor of about 1.18.
    for (int i = 0; i < 6; ++i) {
        const double aMid = std::sqrt (theLow * theHigh);
        // Too many triangles means the value is too small, so the lower end moves up; an exact
        // match moves the upper end down.
        if (theRun (aMid) > theTarget) {
            theLow = aMid;
        } else {
            theHigh = aMid;
        }
    }
    // This last midpoint has not been run itself, so callers run the mesher once more with it to
    // get the figures they print.
    return std::sqrt (theLow * theHigh);
}

} // namespace

// Takes each file through three comparisons, each with its own staged Netgen run as the reference
// for the ratios. The exit status is 0 even when a file does not read.
int main (int argc, char** argv)
{
    VeltoBench::SilenceKernel();
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        aFiles.push_back (argv[i]);
    }
    if (aFiles.empty()) {
        aFiles = { VeltoBench::DataPath ("brep/Bottom.brep"), VeltoBench::DataPath ("brep/bottle.brep"),
                   VeltoBench::DataPath ("step/linkrods.step") };
    }
    std::printf ("load average: %s\n", VeltoBench::LoadAverage().c_str());
    for (const std::string& aFile : aFiles) {
        const TopoDS_Shape aShape = VeltoBench::ReadShape (aFile);
        if (aShape.IsNull()) {
            std::printf ("%s: does not read\n", aFile.c_str());
            continue;
        }
        // The display mesh the B-rep mesher gives a body first.
        BRepMesh_IncrementalMesh (aShape, 0.01, true, 0.5);
        std::printf ("%s\n", aFile.c_str());
        const velto::MeshAlgo_NetgenFactory::Parameters aSurface;
        const Figures aStaged = Netgen (aShape, aSurface, false);
        Print ("Netgen staged", aStaged, aStaged);
        Print ("Netgen native", Netgen (aShape, aSurface, true), aStaged);
        // Only the triangle count of each trial is used; the run printed afterwards is a separate
        // one.
        const double aDeflection = Matching (aStaged.Triangles, 1e-5, 0.5, [&] (double theValue) { return Kernel (aShape, theValue).Triangles; });
        Print ("BRepMesh (similar)", Kernel (aShape, aDeflection), aStaged);

        // Netgen staged at a constant size, against Mefisto at the size with
        // a similar triangle count.
        velto::MeshAlgo_NetgenFactory::Parameters aConstant;
        aConstant.myLocRelMaxSize = -1.;
        Bnd_Box aBox;
        BRepBndLib::Add (aShape, aBox);
        // SquareExtent is the squared diagonal of the box, so the size is 2% of the diagonal: a
        // flat 30 by 40 box has a diagonal of 50 and gets a size of about 1.
        aConstant.myGlobAbsMaxSize = 0.02 * std::sqrt (aBox.SquareExtent());
        const Figures aConstantStaged = Netgen (aShape, aConstant, false);
        Print ("Netgen staged, size", aConstantStaged, aConstantStaged);
        // The range reaches a factor of 10 to either side of Netgen's size, so the first trial
        // uses that very size.
        const double aSize = Matching (aConstantStaged.Triangles, aConstant.myGlobAbsMaxSize / 10., aConstant.myGlobAbsMaxSize * 10.,
                                       [&] (double theValue) { return Mefisto (aShape, theValue).Triangles; });
        Print ("Mefisto (similar)", Mefisto (aShape, aSize), aConstantStaged);
        const double aKernelSize = Matching (aConstantStaged.Triangles, 1e-5, 0.5, [&] (double theValue) { return Kernel (aShape, theValue).Triangles; });
        Print ("BRepMesh (similar)", Kernel (aShape, aKernelSize), aConstantStaged);

        // The test looks at the whole path, so a folder name containing "Bottom" also skips the
        // volume runs.
        if (aFile.find ("Bottom") == std::string::npos) {
            velto::MeshAlgo_NetgenFactory::Parameters aVolume;
            aVolume.myIsVolumeMesh = true;
            const Figures aStagedVolume = Netgen (aShape, aVolume, false);
            Print ("Netgen staged volume", aStagedVolume, aStagedVolume);
            Print ("Netgen native volume", Netgen (aShape, aVolume, true), aStagedVolume);
        }
        // Redirected output is buffered in blocks; flushing here shows the figures of each file as
        // soon as it is done.
        std::fflush (stdout);
    }
    return 0;
}
