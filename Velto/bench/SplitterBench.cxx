// The solid splitter against the kernel's nearest job, removing features
// with BRepAlgoAPI_Defeaturing (the boss faces), side by side in one run:
// a plate carrying 25, 100 and 400 box and cylinder bosses, and the solids
// of the shared test files named below.
//
//   bench_SplitterBench [--runs N]
//
// Each measurement runs in a child process of its own, so that its peak
// memory is its own; the figures are medians of the runs.

#include <ModelAlgo_SolidSplitter.hxx>

#include <BRepAlgoAPI_Defeaturing.hxx>
#include <BRepAlgoAPI_Fuse.hxx>
#include <BRepBndLib.hxx>
#include <BRepGProp.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <Bnd_Box.hxx>
#include <GProp_GProps.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ListOfShape.hxx>
#include <TopoDS.hxx>

#include <Velto/bench/VeltoBench.hxx>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace SplitterBench {

//! A plate 10 thick with theCount bosses on a grid, boxes and cylinders in turn.
static TopoDS_Solid Plate (int theCount)
{
    // The smallest square grid that holds all the bosses: 25, 100 and 400 give sides of 5, 10 and
    // 20 cells, so the plate measures 50, 100 or 200 along x and y.
    const int aSide = static_cast<int> (std::ceil (std::sqrt (static_cast<double> (theCount))));
    const double aPitch = 10.;
    const TopoDS_Shape aPlate = BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), aSide * aPitch, aSide * aPitch, 10.).Shape();
    TopTools_ListOfShape anArguments, aTools;
    anArguments.Append (aPlate);
    for (int i = 0; i < theCount; ++i) {
        // The centre of cell i, with rows filled along x first: on a side of 5, boss 7 falls in
        // column 2 of row 1, at (25, 15).
        const double x = (i % aSide) * aPitch + 5., y = (i / aSide) * aPitch + 5.;
        // Taking turns by index gives a checkerboard on the odd side of 5, but whole columns of
        // one kind on the even sides of 10 and 20.
        if (i % 2 == 0) {
            // A boss stands on the plate's top at z 10 and takes 5 of the 10 units of its cell,
            // which leaves a gap of 5 to its neighbours, so bosses meet the plate but not one
            // another.
            aTools.Append (BRepPrimAPI_MakeBox (gp_Pnt (x - 2.5, y - 2.5, 10.), 5., 5., 4.).Shape());
        } else {
            aTools.Append (BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (x, y, 10.), gp::DZ()), 2.5, 4.).Shape());
        }
    }
    BRepAlgoAPI_Fuse aFuse;
    // The bosses all go in as tools of one Boolean operation, so a single Build fuses them instead
    // of one fusion per boss.
    aFuse.SetArguments (anArguments);
    aFuse.SetTools (aTools);
    aFuse.Build();
    aFuse.SimplifyResult();
    return TopoDS::Solid (TopExp_Explorer (aFuse.Shape(), TopAbs_SOLID).Current());
}

// Collects the solids in the order the explorer meets them; a file that does not read gives a null
// shape and so an empty list.
static std::vector<TopoDS_Solid> FileSolids (const std::string& theRelative)
{
    const TopoDS_Shape aShape = VeltoBench::ReadShape (VeltoBench::DataPath (theRelative));
    std::vector<TopoDS_Solid> aSolids;
    for (TopExp_Explorer anExp (aShape, TopAbs_SOLID); anExp.More(); anExp.Next()) {
        aSolids.push_back (TopoDS::Solid (anExp.Current()));
    }
    return aSolids;
}

static double Volume (const TopoDS_Shape& theShape)
{
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    return aProps.Mass();
}

//! What one side did to the solids: seconds, pieces and volume of the result.
struct Figures
{
    // Set to -1 by InChild when the child failed.
    double mySeconds = 0.;
    double myPieces = 0.;
    double myVolume = 0.;
    // Split and Defeature leave this at 0; InChild fills it in the parent, from the resource usage
    // of the finished child.
    double myPeakMB = 0.;
};

static Figures Split (const std::vector<TopoDS_Solid>& theSolids)
{
    Figures aFigures;
    const auto aStart = std::chrono::steady_clock::now();
    // The results are kept until the clock has been read, so that neither freeing them nor
    // integrating their volumes counts as splitting time.
    std::vector<velto::ModelData_BodyList> aResults;
    for (const TopoDS_Solid& aSolid : theSolids) {
        aResults.push_back (velto::ModelAlgo_SolidSplitter().Split (velto::ModelData_Solid (aSolid)));
    }
    aFigures.mySeconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count();
    for (const velto::ModelData_BodyList& aList : aResults) {
        aFigures.myPieces += static_cast<double> (aList.Size());
        for (size_t i = 0; i < aList.Size(); ++i) {
            aFigures.myVolume += Volume (static_cast<const TopoDS_Shape&> (aList.Element (i)));
        }
    }
    return aFigures;
}

//! The faces standing above the plate's top (z 10) or, for other solids,
//! the faces whose box lies in the upper tenth: the features removed.
static Figures Defeature (const std::vector<TopoDS_Solid>& theSolids)
{
    // The faces are chosen before the clock starts, so the time covers the defeaturing alone. The
    // peak memory covers the whole function, this selection included, because all of it runs in
    // the child.
    std::vector<TopTools_ListOfShape> aFaces (theSolids.size());
    for (size_t i = 0; i < theSolids.size(); ++i) {
        Bnd_Box aSolidBox;
        BRepBndLib::Add (theSolids[i], aSolidBox);
        double x1, y1, z1, x2, y2, z2;
        aSolidBox.Get (x1, y1, z1, x2, y2, z2);
        const double aLimit = z2 - 0.1 * (z2 - z1);
        for (TopExp_Explorer anExp (theSolids[i], TopAbs_FACE); anExp.More(); anExp.Next()) {
            Bnd_Box aBox;
            BRepBndLib::Add (anExp.Current(), aBox);
            double a1, b1, c1, a2, b2, c2;
            aBox.Get (a1, b1, c1, a2, b2, c2);
            // The bottom of the face's box decides: a face that reaches into the upper tenth from
            // below is not taken.
            if (c1 > aLimit) {
                aFaces[i].Append (anExp.Current());
            }
        }
    }
    Figures aFigures;
    const auto aStart = std::chrono::steady_clock::now();
    std::vector<TopoDS_Shape> aResults;
    for (size_t i = 0; i < theSolids.size(); ++i) {
        BRepAlgoAPI_Defeaturing aDefeaturing;
        aDefeaturing.SetShape (theSolids[i]);
        aDefeaturing.AddFacesToRemove (aFaces[i]);
        // Keeps the kernel's side on one thread, as the first line of the output announces.
        aDefeaturing.SetRunParallel (Standard_False);
        aDefeaturing.Build();
        // A failed removal keeps its place as a null shape, which adds no piece and no volume
        // below, while the time spent on it still counts.
        aResults.push_back (aDefeaturing.IsDone() ? aDefeaturing.Shape() : TopoDS_Shape());
    }
    aFigures.mySeconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count();
    for (const TopoDS_Shape& aResult : aResults) {
        aFigures.myPieces += aResult.IsNull() ? 0. : 1.;
        aFigures.myVolume += aResult.IsNull() ? 0. : Volume (aResult);
    }
    return aFigures;
}

//! Runs theWork in a child and reads its figures back, with the child's peak
//! resident set.
static Figures InChild (const std::function<Figures()>& theWork)
{
    const VeltoBench::ChildRun<Figures> aRun = VeltoBench::RunInChild<Figures> (theWork);
    if (!aRun.Ok) {
        return Figures { -1., 0., 0., 0. };
    }
    Figures aFigures  = aRun.Value;
    // The peak arrives in KiB and is shown in units of 1024 KiB.
    aFigures.myPeakMB = aRun.PeakKB / 1024.;
    return aFigures;
}

static Figures Median (const std::function<Figures()>& theWork, int theRuns)
{
    std::vector<Figures> aRuns;
    for (int i = 0; i < theRuns; ++i) {
        aRuns.push_back (InChild (theWork));
    }
    // Whole runs are sorted by time, so the pieces, volume and peak returned belong to the very
    // run whose time is the median. An even count gives the upper of the two middle runs. Failed
    // runs carry -1 and sort first. At least one run is needed, which main ensures.
    std::sort (aRuns.begin(), aRuns.end(), [] (const Figures& a, const Figures& b) { return a.mySeconds < b.mySeconds; });
    return aRuns[aRuns.size() / 2];
}

static void Compare (const std::string& theName, const std::function<std::vector<TopoDS_Solid>()>& theInput, int theRuns, int theBosses)
{
    // The input is built once in the parent, outside the timings. Each child inherits it through
    // the fork, and what a child does to the shapes ends with that child, so the runs start from
    // the same state.
    const std::vector<TopoDS_Solid> anInput = theInput();
    double aVolume = 0.;
    for (const TopoDS_Solid& aSolid : anInput) {
        aVolume += Volume (aSolid);
    }
    const Figures aSplit = Median ([&] { return Split (anInput); }, theRuns);
    const Figures aPeer = Median ([&] { return Defeature (anInput); }, theRuns);
    // The relative volume difference is the check on the splitter: the pieces together should fill
    // the input solid. The last factor is the defeaturing time over the splitting time, so a value
    // below 1 means the splitter was slower.
    std::printf ("%-28s split %8.3f s %6.0f pieces volume %.6g (input %.6g, rel %.1e) %7.1f MB | defeaturing %8.3f s %7.1f MB | x%.2f faster",
                 theName.c_str(), aSplit.mySeconds, aSplit.myPieces, aSplit.myVolume, aVolume,
                 std::abs (aSplit.myVolume - aVolume) / aVolume, aSplit.myPeakMB, aPeer.mySeconds, aPeer.myPeakMB,
                 aPeer.mySeconds / std::max (aSplit.mySeconds, 1e-9));
    // File inputs pass 0 and get no figure per boss. For a plate, 0.05 s over 100 bosses prints as
    // 0.50 ms.
    if (theBosses > 0) {
        std::printf (", %.2f ms per boss", 1000. * aSplit.mySeconds / theBosses);
    }
    std::printf ("\n");
    std::fflush (stdout);
}

} // namespace SplitterBench

int main (int argc, char** argv)
{
    // Done before any kernel call, so that the children inherit the silenced messenger too.
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    int aRuns = 3;
    for (int i = 1; i < argc; ++i) {
        // Other arguments are passed over, and so is a --runs without a value after it. A value
        // that is not a number reads as 0 and is raised to 1.
        if (std::string (argv[i]) == "--runs" && i + 1 < argc) {
            aRuns = std::max (1, std::atoi (argv[++i]));
        }
    }
    double aLoad[3] = { 0., 0., 0. };
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs, one thread; load average %.2f\n", aRuns, aLoad[0]);
    for (int aCount : { 25, 100, 400 }) {
        // The plate is made when Compare calls the lambda, so only the plate of the current row is
        // held in memory.
        SplitterBench::Compare ("plate, " + std::to_string (aCount) + " bosses",
                                [aCount] { return std::vector<TopoDS_Solid> { SplitterBench::Plate (aCount) }; }, aRuns, aCount);
    }
    // The extension picks the reader in VeltoBench::ReadShape: .brep files go to BRepTools, the
    // .step file to the STEP reader.
    for (const char* aFile : { "brep/wedge_ok.brep", "brep/bottle.brep", "step/screw.step" }) {
        SplitterBench::Compare (aFile, [aFile] { return SplitterBench::FileSolids (aFile); }, aRuns, 0);
    }
    return 0;
}
