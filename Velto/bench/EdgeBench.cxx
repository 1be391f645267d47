// Edge construction as the B-rep readers do it, against the kernel's own
// tools, on every edge of the healing benchmark's files:
// - an edge from its 3D curve and two vertices: Algo_Edge::MakeEdge against
//   BRepBuilderAPI_MakeEdge (curve, vertex, vertex);
// - the pcurve of an edge on a face: AddPCurve of the file's pcurve (range
//   matched to the edge's ends) against ShapeFix_Edge::FixAddPCurve (which
//   projects the edge's curve), both on a copy of the edge without pcurves.
//
//   bench_EdgeBench [--runs N] [file.step|file.brep ...]
//
// One thread; medians of several runs, each run on fresh edge copies.

#include <Algo_Edge.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BRepTools.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Message.hxx>
#include <Message_Messenger.hxx>
#include <Message_PrinterOStream.hxx>
#include <STEPControl_Reader.hxx>
#include <ShapeFix_Edge.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>

#include <tbb/spin_mutex.h>

#include <Velto/bench/VeltoBench.hxx>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

namespace EdgeBench {

using VeltoBench::ReadShape;

//! An edge with its 3D curve and vertices, for the edge makers.
struct CurveEdge
{
    opencascade::handle<Geom_Curve> myCurve;
    TopoDS_Vertex                   myV1, myV2;
};

//! The pcurves of one edge on one face (two for a seam).
struct PCurveUse
{
    TopoDS_Edge                       myEdge;
    // The second slot stays null unless the edge is closed on the face, so a null test on it also
    // serves as the seam flag.
    opencascade::handle<Geom2d_Curve> myPCurves[2];
    opencascade::handle<Geom_Surface> mySurface;
};

// Returns the median wall time of theWork in seconds. thePrepare runs before the clock starts, so
// its cost is left out. theRuns must be at least 1, since the middle element is read without a
// check; main clamps it. With an even count the upper middle is taken: 4 runs give index 2, the
// third fastest.
static double Seconds (const std::function<void()>& theWork, int theRuns, const std::function<void()>& thePrepare)
{
    std::vector<double> aTimes;
    for (int i = 0; i < theRuns; ++i) {
        thePrepare();
        const auto aStart = std::chrono::steady_clock::now();
        theWork();
        aTimes.push_back (std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count());
    }
    std::sort (aTimes.begin(), aTimes.end());
    return aTimes[aTimes.size() / 2];
}

// Gathers all inputs of one file first, then times both sides over the same two lists, so that
// reading and exploring the shape stay out of the figures.
static void Run (const std::string& theFile, int theRuns)
{
    const TopoDS_Shape aShape = ReadShape (theFile);
    if (aShape.IsNull()) {
        std::printf ("%s: cannot read\n", theFile.c_str());
        return;
    }
    TopTools_IndexedMapOfShape anEdges;
    // The map holds an edge shared by several faces once, whatever its orientation, and its
    // indices start at 1.
    TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
    std::vector<CurveEdge> aCurveEdges;
    for (int i = 1; i <= anEdges.Extent(); ++i) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anEdges (i));
        double f = 0., l = 0.;
        CurveEdge aCase;
        // This overload applies the edge's location to the curve, which keeps it in line with the
        // placed vertices. The range is dropped because both makers get just the curve and the
        // vertices.
        aCase.myCurve = BRep_Tool::Curve (anEdge, f, l);
        TopExp::Vertices (anEdge, aCase.myV1, aCase.myV2);
        if (!aCase.myCurve.IsNull() && !aCase.myV1.IsNull() && !aCase.myV2.IsNull() && !BRep_Tool::Degenerated (anEdge)) {
            aCurveEdges.push_back (aCase);
        }
    }
    std::vector<PCurveUse> aUses;
    for (TopExp_Explorer aFaceExp (aShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        const TopoDS_Face& aFace = TopoDS::Face (aFaceExp.Current());
        TopLoc_Location aLoc;
        // The surface comes back as stored, with its placement apart in aLoc.
        const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (aFace, aLoc);
        if (!aLoc.IsIdentity()) {
            continue; // readers add pcurves on unplaced faces
        }
        TopTools_IndexedMapOfShape aDone;
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            double f = 0., l = 0.;
            // An edge without a 3D curve is left out because the copies timed later are rebuilt
            // from that curve.
            if (BRep_Tool::Degenerated (anEdge) || BRep_Tool::Curve (anEdge, f, l).IsNull() || aDone.Add (anEdge) != aDone.Extent()) {
                continue;
            }
            PCurveUse aUse;
            // Orientation decides which of a seam's two pcurves BRep_Tool returns, so the edge is
            // fixed as forward here and reversed below to fetch the other one.
            aUse.myEdge = TopoDS::Edge (anEdge.Oriented (TopAbs_FORWARD));
            aUse.mySurface = aSurface;
            // On a plane BRep_Tool computes a pcurve when none is stored, so planar faces can
            // contribute uses too.
            aUse.myPCurves[0] = BRep_Tool::CurveOnSurface (aUse.myEdge, aFace, f, l);
            if (BRep_Tool::IsClosed (anEdge, aFace)) {
                aUse.myPCurves[1] = BRep_Tool::CurveOnSurface (TopoDS::Edge (aUse.myEdge.Reversed()), aFace, f, l);
            }
            if (!aUse.myPCurves[0].IsNull()) {
                aUses.push_back (aUse);
            }
        }
    }
    // Without a slash find_last_of gives npos, and npos + 1 wraps to 0, so a bare "bottle.brep" is
    // printed whole.
    std::printf ("\n%s: %zu edges with curve and vertices, %zu edge-face pcurves\n", theFile.substr (theFile.find_last_of ('/') + 1).c_str(),
                 aCurveEdges.size(), aUses.size());

    // Reset before each run, so the printed count is that of the last run and not a sum over the
    // runs.
    int aMade = 0;
    const double aKitMake = Seconds ([&] {
        for (const CurveEdge& aCase : aCurveEdges) {
            aMade += velto::internal::Algo_Edge::MakeEdge (aCase.myCurve, aCase.myV1, aCase.myV2).IsNull() ? 0 : 1;
        }
    }, theRuns, [&] { aMade = 0; });
    int aKernelMade = 0;
    const double aKernelMake = Seconds ([&] {
        for (const CurveEdge& aCase : aCurveEdges) {
            BRepBuilderAPI_MakeEdge aMaker (aCase.myCurve, aCase.myV1, aCase.myV2);
            aKernelMade += aMaker.IsDone() ? 1 : 0;
        }
    }, theRuns, [&] { aKernelMade = 0; });
    // The ratio is kernel time over Algo_Edge time: 0.3 s against 0.1 s prints x3.00, and a value
    // below 1 means the kernel was quicker. The floor of 1e-9 avoids a division by zero when the
    // list is empty.
    std::printf ("  make edge:  Algo_Edge::MakeEdge %8.4f s (%d made)   BRepBuilderAPI_MakeEdge %8.4f s (%d made)   x%.2f faster\n",
                 aKitMake, aMade, aKernelMake, aKernelMade, aKernelMake / std::max (aKitMake, 1e-9));

    // Fresh edges on the same curve and vertices, without pcurves, for each run.
    std::vector<TopoDS_Edge> aCopies;
    // Must run before every timed pass: a pcurve added in one run stays on its edge and would
    // change the work of the next. One edge is pushed for each use, so aCopies[i] always belongs
    // to aUses[i]. Passing f and l keeps the original range, which the vertices alone don't settle
    // on a closed curve.
    auto aPrepare = [&] {
        aCopies.clear();
        for (const PCurveUse& aUse : aUses) {
            double f = 0., l = 0.;
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (aUse.myEdge, f, l);
            TopoDS_Vertex aV1, aV2;
            TopExp::Vertices (aUse.myEdge, aV1, aV2);
            aCopies.push_back (BRepBuilderAPI_MakeEdge (aCurve, aV1, aV2, f, l).Edge());
        }
    };
    int anAdded = 0;
    const double aKitAdd = Seconds ([&] {
        // Used by this one thread, so there is no contention in the measured time.
        tbb::spin_mutex aMutex;
        for (size_t i = 0; i < aUses.size(); ++i) {
            // A seam takes two calls, one for each pcurve, so anAdded counts pcurves while aFixed
            // below counts edges. Ten uses with two seams can give 12 added against 10 edges.
            for (const opencascade::handle<Geom2d_Curve>& aPCurve : aUses[i].myPCurves) {
                if (!aPCurve.IsNull()) {
                    anAdded += velto::internal::AddPCurve (aCopies[i], aPCurve, aUses[i].mySurface, aMutex, 1, false, false) ? 1 : 0;
                }
            }
        }
    }, theRuns, [&] { aPrepare(); anAdded = 0; });
    int aFixed = 0;
    const double aKernelAdd = Seconds ([&] {
        opencascade::handle<ShapeFix_Edge> aFixer = new ShapeFix_Edge();
        for (size_t i = 0; i < aUses.size(); ++i) {
            // The identity location fits because faces with a placed surface were skipped when the
            // uses were gathered. The flag asks for a seam where the file had two pcurves.
            aFixer->FixAddPCurve (aCopies[i], aUses[i].mySurface, TopLoc_Location(), !aUses[i].myPCurves[1].IsNull(), 1e-7);
            double f = 0., l = 0.;
            // Success is judged by looking the pcurve up, not by the fixer's return value; the
            // lookup is part of the kernel's measured time.
            aFixed += BRep_Tool::CurveOnSurface (aCopies[i], aUses[i].mySurface, TopLoc_Location(), f, l).IsNull() ? 0 : 1;
        }
    }, theRuns, [&] { aPrepare(); aFixed = 0; });
    std::printf ("  add pcurve: AddPCurve %8.4f s (%d added)   ShapeFix_Edge::FixAddPCurve %8.4f s (%d edges with a pcurve)   x%.2f faster\n",
                 aKitAdd, anAdded, aKernelAdd, aFixed, aKernelAdd / std::max (aKitAdd, 1e-9));
}

} // namespace EdgeBench

int main (int argc, char** argv)
{
    // Keeps the kernel's messages from mixing with the printed results.
    Message::DefaultMessenger()->RemovePrinters (STANDARD_TYPE (Message_PrinterOStream));
    int aRuns = 3;
    std::vector<std::string> aFiles;
    for (int i = 1; i < argc; ++i) {
        const std::string anArg = argv[i];
        if (anArg == "--runs" && i + 1 < argc) {
            // Text that isn't a number makes atoi return 0, which is raised to 1, so Seconds
            // always has a sample.
            aRuns = std::max (1, std::atoi (argv[++i]));
        } else {
            aFiles.push_back (anArg);
        }
    }
    if (aFiles.empty()) {
        const char* aData = std::getenv ("VELTO_TESTDATA_DIR");
        // An empty variable counts as unset.
        const std::string aDir = aData && *aData ? aData : "/work/shared/testdata";
        for (const char* aName : { "step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step",
                                   "step/PQFP-240_32.1x32.1mm_P0.5mm.step", "step/as1_motor.step", "step/linkrods.step",
                                   "brep/bottle.brep", "brep/Ball.brep" }) {
            aFiles.push_back (aDir + "/" + aName);
        }
    }
    // The zeros remain if getloadavg fails. The first entry, the one-minute average, is printed as
    // a hint of how busy the machine was.
    double aLoad[3] = { 0., 0., 0. };
    ::getloadavg (aLoad, 3);
    std::printf ("medians of %d runs, one thread; load average %.2f\n", aRuns, aLoad[0]);
    // An unreadable file is reported by Run and the loop goes on; the exit code stays 0.
    for (const std::string& aFile : aFiles) {
        EdgeBench::Run (aFile, aRuns);
    }
    return 0;
}
