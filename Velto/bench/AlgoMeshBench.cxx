// The kit's face mesher against the kernel's BRepMesh_IncrementalMesh, side
// by side in one run: each shape is read, cleaned of triangulations
// (BRepTools::Clean, not timed) and meshed at the same absolute deflection
// (0.004 and 0.05 x the largest box side) and angle (20 and 60 degrees),
// at 1 and 8 threads (tbb::global_control limits both; the kernel runs its
// parallel loops on TBB). Every measurement is a child process of its own,
// so peak memory belongs to one side. Also reported per side: triangles and
// the largest deviation from the surface (centroids and side midpoints) in
// units of the deflection d; then the ratios of time and triangles.
//
//   bench_AlgoMeshBench [--runs N] [--threads 1,8] [--fine-only] [name...]

#include <AlgoMesh_Mesher.hxx>
#include <AlgoMesh_MesherParameters.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRepBndLib.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <IGESControl_Reader.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <Poly_Triangulation.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>

#include <tbb/global_control.h>

#include <Velto/bench/VeltoBench.hxx>
#include <Velto/tests/common/VeltoMeshDeviation.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

namespace AlgoMeshBench {

struct Sample
{
    double Seconds    = -1.0;
    double Triangles  = 0.0;
    double Deviation  = 0.0;
    long   PeakKB     = 0;
};

using VeltoBench::DataPath;
using VeltoBench::Now;

static TopoDS_Shape Primitives()
{
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    aBuilder.Add (aCompound, BRepPrimAPI_MakeBox (10., 20., 30.).Shape());
    aBuilder.Add (aCompound, BRepPrimAPI_MakeSphere (gp_Pnt (40, 0, 0), 10.).Shape());
    aBuilder.Add (aCompound, BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (80, 0, 0), gp_Dir (0, 0, 1)), 5., 12.).Shape());
    aBuilder.Add (aCompound, BRepPrimAPI_MakeCone (gp_Ax2 (gp_Pnt (120, 0, 0), gp_Dir (0, 0, 1)), 6., 0., 10.).Shape());
    aBuilder.Add (aCompound, BRepPrimAPI_MakeTorus (gp_Ax2 (gp_Pnt (160, 0, 0), gp_Dir (0, 0, 1)), 10., 3.).Shape());
    return aCompound;
}

static TopoDS_Shape Read (const std::string& theName)
{
    if (theName == "primitives") {
        return Primitives();
    }
    const std::string aPath = DataPath (theName);
    if (aPath.size() > 4 && (aPath.compare (aPath.size() - 4, 4, ".igs") == 0 || aPath.compare (aPath.size() - 5, 5, ".iges") == 0)) {
        TopoDS_Shape       aShape;
        IGESControl_Reader aReader;
        if (aReader.ReadFile (aPath.c_str()) == IFSelect_RetDone) {
            aReader.TransferRoots();
            aShape = aReader.OneShape();
        }
        return aShape;
    }
    return VeltoBench::ReadShape (aPath);
}

static double LargestSide (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    BRepBndLib::Add (theShape, aBox);
    double aX0, aY0, aZ0, aX1, aY1, aZ1;
    aBox.Get (aX0, aY0, aZ0, aX1, aY1, aZ1);
    return std::max ({ aX1 - aX0, aY1 - aY0, aZ1 - aZ0 });
}

//! Triangles and the largest distance from the surface of the three side
//! midpoints and the centroid of every triangle (of at most 5,000 spread
//! over each face, so that fine meshes of large parts stay measurable).
static void Measure (const TopoDS_Shape& theShape, Sample& theSample)
{
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        TopLoc_Location                                aLoc;
        const opencascade::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        theSample.Triangles += aTri.IsNull() ? 0 : aTri->NbTriangles();
    }
    theSample.Deviation = VeltoTest::LargestMeshDeviation (theShape, 5000);
}

enum Side { Side_Kernel, Side_Velto };

static Sample Run (const std::string& theName, Side theSide, int theThreads, double theRelative, double theAngle)
{
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
    const TopoDS_Shape  aShape = Read (theName);
    if (aShape.IsNull()) {
        return Sample();
    }
    BRepTools::Clean (aShape);
    const double aDeflection = theRelative * LargestSide (aShape);
    const double aStart      = Now();
    if (theSide == Side_Kernel) {
        IMeshTools_Parameters aParams;
        aParams.Deflection    = aDeflection;
        aParams.Angle         = theAngle;
        aParams.InParallel    = theThreads > 1;
        aParams.AdjustMinSize = true;
        BRepMesh_IncrementalMesh aMesher (aShape, aParams);
    } else {
        velto::internal::AlgoMesh_MesherParameters aParams;
        aParams.ChordalDeflection = aDeflection;
        aParams.AngularDeflection = theAngle;
        aParams.AllowConcurrency  = theThreads > 1;
        const velto::ModelData_BodyList aBodies = velto::ModelData_ShapeFactory::CreateBodyList (aShape);
        for (size_t i = 0; i < aBodies.Size(); ++i) {
            velto::internal::AlgoMesh_Mesher aMesher (aParams);
            aMesher.Perform (aBodies.Element (i));
        }
    }
    Sample aSample;
    aSample.Seconds = Now() - aStart;
    Measure (aShape, aSample);
    return aSample;
}

static Sample Child (const std::string& theName, Side theSide, int theThreads, double theRelative, double theAngle)
{
    const VeltoBench::ChildRun<Sample> aRun =
        VeltoBench::RunInChild<Sample> ([&] { return Run (theName, theSide, theThreads, theRelative, theAngle); });
    Sample aSample = aRun.Value;
    if (!aRun.Ok) {
        aSample.Seconds = -1.0;
    }
    aSample.PeakKB = aRun.PeakKB;
    return aSample;
}

static Sample MedianOf (const std::string& theName, Side theSide, int theThreads, double theRelative, double theAngle, int theRuns)
{
    std::vector<Sample> aSamples;
    for (int i = 0; i < theRuns; ++i) {
        const Sample aSample = Child (theName, theSide, theThreads, theRelative, theAngle);
        if (aSample.Seconds < 0.0) {
            return aSample;
        }
        aSamples.push_back (aSample);
    }
    std::sort (aSamples.begin(), aSamples.end(), [] (const Sample& a, const Sample& b) { return a.Seconds < b.Seconds; });
    return aSamples[aSamples.size() / 2];
}

} // namespace AlgoMeshBench

int main (int argc, char** argv)
{
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    int                      aRuns    = 5;
    std::vector<int>         aThreads = { 1, 8 };
    bool                     aFineOnly = false;
    std::vector<std::string> aNames;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else if (anArg == "--threads" && i + 1 < argc) {
            aThreads.clear();
            for (char* aToken = std::strtok (argv[++i], ","); aToken; aToken = std::strtok (nullptr, ",")) {
                aThreads.push_back (std::max (1, std::atoi (aToken)));
            }
        } else if (anArg == "--fine-only") {
            aFineOnly = true;
        } else {
            aNames.push_back (anArg);
        }
    }
    if (aNames.empty()) {
        // The IGES spring (iges/bug22869_Spring.igs) is measured when named:
        // the deviation of its meshes from its long B-spline faces takes
        // minutes a run.
        aNames = { "brep/face1.brep", "brep/wedge_ok.brep", "brep/Ball.brep", "brep/bottle.brep", "brep/Bottom.brep", "step/screw.step",
                   "step/linkrods.step", "step/PQFP-240_32.1x32.1mm_P0.5mm.step",
                   "step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step", "iges/bearing.iges",
                   "primitives" };
    }
    double aLoad[3] = { 0., 0., 0. };
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs; load average %.2f\n", aRuns, aLoad[0]);
    using namespace AlgoMeshBench;
    const double aDegree = M_PI / 180.;
    for (const std::string& aName : aNames) {
        for (const double aRelative : { 0.004, 0.05 }) {
            if (aFineOnly && aRelative != 0.004) {
                continue;
            }
            for (const double anAngle : { 20. * aDegree, 60. * aDegree }) {
                if (aFineOnly && anAngle > 30. * aDegree) {
                    continue;
                }
                // As Run measures it: the box of a shape read with meshes
                // would be the meshes' box.
                const TopoDS_Shape aShape = Read (aName);
                if (!aShape.IsNull()) {
                    BRepTools::Clean (aShape);
                }
                const double aDeflection = aShape.IsNull() ? 0. : aRelative * LargestSide (aShape);
                std::printf ("\n%s, deflection %.3f x side = %.4g, angle %.0f deg\n", aName.c_str(), aRelative, aDeflection,
                             anAngle / aDegree);
                for (const int aCount : aThreads) {
                    const Sample aKernel = MedianOf (aName, Side_Kernel, aCount, aRelative, anAngle, aRuns);
                    const Sample aVelto  = MedianOf (aName, Side_Velto, aCount, aRelative, anAngle, aRuns);
                    // Deviations in units of the deflection: above 1 the mesh is
                    // farther from the surface than was asked.
                    const double d = aDeflection > 0. ? aDeflection : 1.;
                    std::printf ("  %d thread(s): kernel %8.3f s %9.0f tri dev %.3f d %7.1f MB | velto %8.3f s %9.0f tri dev %.3f d "
                                 "%7.1f MB | time x%.2f, triangles x%.2f\n",
                                 aCount, aKernel.Seconds, aKernel.Triangles, aKernel.Deviation / d, aKernel.PeakKB / 1024.,
                                 aVelto.Seconds, aVelto.Triangles, aVelto.Deviation / d, aVelto.PeakKB / 1024.,
                                 aVelto.Seconds > 0. ? aKernel.Seconds / aVelto.Seconds : 0.,
                                 aKernel.Triangles > 0. ? aVelto.Triangles / aKernel.Triangles : 0.);
                }
            }
        }
    }
    return 0;
}
