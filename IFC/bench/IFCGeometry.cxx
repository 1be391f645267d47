// Faceted B-reps, the IFC reader's main road: every IfcFacetedBrep item of
// the shared IFC files and a generated closed mesh of about 200,000
// triangles, converted by the geometry drivers (shared vertices and edges,
// no sewing) and by the kernel's route for the same faces (a polygon and a
// face per face, sewing at 1e-4, a solid), each route in a child process of
// its own so that its peak memory is its own; equal face, edge and vertex
// counts and volume are checked. Then House.ifc's boolean clipping results
// converted at 1 and 8 threads.
//
//   build/bench/bench/bench_IFCGeometry [--runs N]

#include <Velto/bench/VeltoBench.hxx>

#include <Base_ReaderParameters.hxx>
#include <Base_RWInfo.hxx>
#include <Base_GeneratorV2.hxx>
#include <IFCBase_Helper.hxx>
#include <IFCG_GeneratorHelper.hxx>
#include <IFCG_Helper.hxx>
#include <IFCSchema_IfcUnitAssignment.hxx>
#include <IFCSchema_IfcBooleanClippingResult.hxx>
#include <IFCSchema_IfcCartesianPoint.hxx>
#include <IFCSchema_IfcClosedShell.hxx>
#include <IFCSchema_IfcFace.hxx>
#include <IFCSchema_IfcFaceOuterBound.hxx>
#include <IFCSchema_IfcFacetedBrep.hxx>
#include <IFCSchema_IfcPolyLoop.hxx>
#include <P21RM_Parser.hxx>

#include <BRepBuilderAPI_MakeFace.hxx>
#include <BRepBuilderAPI_MakePolygon.hxx>
#include <BRepBuilderAPI_MakeSolid.hxx>
#include <BRepBuilderAPI_Sewing.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_HShape.hxx>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

namespace IFCGeometryBench {

namespace vi = velto::internal;

// One route's totals over a whole input. It must stay trivially copyable, because InChild sends it
// through a pipe as raw bytes; a string or a container here would carry a pointer that means
// nothing in the parent.
struct Figures
{
    long   Faces = 0, Edges = 0, Vertices = 0;
    double Volume = 0.;
};

std::shared_ptr<vi::IFCBase_Model> Read (const std::string& theText)
{
    // The static setup runs before the parser asks for its drivers and combined bases. The parser
    // then fills the model straight from the caller's text, and CutCycles runs once all entities
    // are in, so each model used in this bench has passed through it.
    vi::IFCBase_Helper::InitStatic();
    std::shared_ptr<vi::IFCBase_Model> aModel = std::make_shared<vi::IFCBase_Model>();
    velto::Base_ReaderParameters       aParameters;
    vi::P21RM_Parser<vi::IFCBase_Model> aParser (aModel, &vi::P21RM_Parser<vi::IFCBase_Model>::GetDrivers(),
                                                 &vi::P21RM_Parser<vi::IFCBase_Model>::GetCombinedBases(), aParameters.Impl());
    aParser.Parse (theText.data(), theText.size());
    vi::IFCBase_Helper::CutCycles (*aModel);
    return aModel;
}

void Add (Figures& theFigures, const TopoDS_Shape& theShape)
{
    // An indexed map holds a subshape once however many parents share it, whatever its
    // orientation, so the counts show how much is shared. A closed cube of 12 triangles gives 18
    // edges when neighbours share them and 36 when they do not.
    TopTools_IndexedMapOfShape aFaces, anEdges, aVertices;
    TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
    TopExp::MapShapes (theShape, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (theShape, TopAbs_VERTEX, aVertices);
    theFigures.Faces += aFaces.Extent();
    theFigures.Edges += anEdges.Extent();
    theFigures.Vertices += aVertices.Extent();
    GProp_GProps aProps;
    BRepGProp::VolumeProperties (theShape, aProps);
    // The sign of the volume follows the orientation of the shell. Taking the absolute value per
    // item keeps an inward solid from cancelling an outward one in the sum.
    theFigures.Volume += std::abs (aProps.Mass());
}

//! The drivers' route: a fresh generator per item, as the reader does.
Figures Drivers (const std::vector<const vi::IFCSchema_IfcFacetedBrep*>& theItems, double theCoef)
{
    Figures aFigures;
    velto::Base_ReaderParameters aParameters;
    for (const vi::IFCSchema_IfcFacetedBrep* anItem : theItems) {
        auto aGenerator = vi::IFCG_GeneratorHelper::Create (velto::Base_UTF16String(), aParameters.Impl(),
                                                            std::make_shared<vi::Base_RWInfo>(), theCoef, 1.);
        opencascade::handle<Standard_Transient> aResult;
        // The pointer counts references inside the entity itself, so wrapping a raw pointer joins
        // the model's ownership instead of competing with it. The const_cast is there because the
        // pointer type is not const. An item that does not convert adds nothing to the figures,
        // which then show up as a difference from the other route.
        if (aGenerator->Paste (boost::intrusive_ptr<vi::Base_HandledObject> (const_cast<vi::IFCSchema_IfcFacetedBrep*> (anItem)), aResult, true)) {
            Add (aFigures, opencascade::handle<TopoDS_HShape>::DownCast (aResult)->Shape());
        }
    }
    return aFigures;
}

//! The kernel's route: a polygon and a face per face, sewing, a solid.
Figures Kernel (const std::vector<const vi::IFCSchema_IfcFacetedBrep*>& theItems, double theCoef)
{
    Figures aFigures;
    for (const vi::IFCSchema_IfcFacetedBrep* anItem : theItems) {
        BRepBuilderAPI_Sewing aSewing (1e-4);
        for (const auto& aFace : anItem->Outer->CfsFaces) {
            for (const auto& aBound : aFace->Bounds) {
                // Only a poly loop held by an outer bound becomes a face here; other kinds of loop
                // and bound are passed over.
                const auto* aLoop = dynamic_cast<const vi::IFCSchema_IfcPolyLoop*> (aBound->Bound.get());
                if (!aLoop || !dynamic_cast<const vi::IFCSchema_IfcFaceOuterBound*> (aBound.get())) {
                    continue;
                }
                BRepBuilderAPI_MakePolygon aPolygon;
                for (const auto& aPoint : aLoop->Polygon) {
                    const auto& c = aPoint->Coordinates;
                    // Coordinates are scaled here by the same coefficient the drivers' generator
                    // receives, so the two volumes can be compared. A missing coordinate counts as
                    // 0: a point with two of them lies at z = 0.
                    aPolygon.Add (gp_Pnt (c.size() > 0 ? c[0] * theCoef : 0., c.size() > 1 ? c[1] * theCoef : 0., c.size() > 2 ? c[2] * theCoef : 0.));
                }
                // Adds the edge from the last point back to the first, which the loop's point list
                // leaves implied.
                aPolygon.Close();
                if (aPolygon.IsDone()) {
                    // The flag true accepts only a planar wire. A loop that fits no plane gives no
                    // face and is not sewn.
                    BRepBuilderAPI_MakeFace aMaker (aPolygon.Wire(), true);
                    if (aMaker.IsDone()) {
                        aSewing.Add (aMaker.Face());
                    }
                }
            }
        }
        aSewing.Perform();
        BRepBuilderAPI_MakeSolid aSolid;
        for (TopExp_Explorer aShells (aSewing.SewedShape(), TopAbs_SHELL); aShells.More(); aShells.Next()) {
            aSolid.Add (TopoDS::Shell (aShells.Current()));
        }
        // Without a shell in the sewn result the solid maker is never done. The sewn shape itself
        // is then counted, so loose faces still appear in the figures.
        Add (aFigures, aSolid.IsDone() ? aSolid.Shape() : aSewing.SewedShape());
    }
    return aFigures;
}

//! Runs theRoute in a child; its wall time, peak memory and figures.
template <typename Route>
bool InChild (Route theRoute, double& theSeconds, long& thePeakKB, Figures& theFigures)
{
    int aPipe[2];
    if (::pipe (aPipe) != 0) {
        return false;
    }
    // The clock starts before the fork and stops after the child is reaped, so the time covers the
    // process's start and its teardown as well as the route. Both routes carry this same extra.
    const auto  aStart = std::chrono::steady_clock::now();
    const pid_t aChild = ::fork();
    if (aChild == 0) {
        ::close (aPipe[0]);
        // The child works on its own copy-on-write view of the parsed model, so nothing it does
        // reaches the parent or the next run. It leaves through _exit, which skips the flushing of
        // stdio: table rows still buffered in the parent at the fork would otherwise be printed
        // twice.
        const Figures aFigures = theRoute();
        (void) !::write (aPipe[1], &aFigures, sizeof (aFigures));
        ::_exit (0);
    }
    ::close (aPipe[1]);
    // The parent has closed its own write end first, so a child that dies without writing gives
    // end of file here instead of a read that blocks for ever. In that case theFigures keeps what
    // it held before the call.
    const bool isRead = ::read (aPipe[0], &theFigures, sizeof (theFigures)) == static_cast<ssize_t> (sizeof (theFigures));
    ::close (aPipe[0]);
    int           aStatus = 0;
    struct rusage aUsage;
    ::wait4 (aChild, &aStatus, 0, &aUsage);
    theSeconds = std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count();
    // Linux reports ru_maxrss in kilobytes, hence the division by 1024 where the megabytes are
    // printed.
    thePeakKB = aUsage.ru_maxrss;
    return isRead && WIFEXITED (aStatus) && WEXITSTATUS (aStatus) == 0;
}

//! A closed box of 2 n² triangles per side, points shared, outward.
std::string Mesh (int n)
{
    std::ostringstream anOut;
    anOut << "DATA;\n";
    // Entity numbers start at 1, which leaves 0 free to mean "not written yet" in aGrid.
    long                            aNext = 1;
    std::vector<long>               aFaces;
    auto aPoint = [&] (double x, double y, double z) {
        anOut << "#" << aNext << "=IFCCARTESIANPOINT((" << x << "," << y << "," << z << "));\n";
        return aNext++;
    };
    auto aTriangle = [&] (long a, long b, long c) {
        // A triangle takes three numbers in a row: with aNext at 5, #5 is the loop, #6 its bound
        // and #7 the face. Only the face's number is kept, for the shell's list at the end.
        anOut << "#" << aNext << "=IFCPOLYLOOP((#" << a << ",#" << b << ",#" << c << "));\n#" << aNext + 1 << "=IFCFACEOUTERBOUND(#"
              << aNext << ",.T.);\n#" << aNext + 2 << "=IFCFACE((#" << aNext + 1 << "));\n";
        aFaces.push_back (aNext + 2);
        aNext += 3;
    };
    // Grid points of the six sides of [0, n]³, shared along the edges.
    std::vector<long> aGrid ((n + 1) * (n + 1) * (n + 1), 0);
    // Flattens (i, j, k) with k running fastest. For n = 2, (1, 2, 0) goes to (1 * 3 + 2) * 3 + 0
    // = 15.
    auto anIndex = [&] (int i, int j, int k) -> long& { return aGrid[(static_cast<size_t> (i) * (n + 1) + j) * (n + 1) + k]; };
    auto aVertex = [&] (int i, int j, int k) {
        long& anId = anIndex (i, j, k);
        // A point is written on first use and its number reused afterwards, so sides that meet
        // along an edge refer to the same points. Points inside the box are never asked for and
        // stay 0.
        if (anId == 0) {
            anId = aPoint (i, j, k);
        }
        return anId;
    };
    for (int s = 0; s < 6; ++s) {
        // Sides come in pairs per axis, the lower one first: s = 3 is axis 1 at level n, with u
        // running along z and v along x.
        const int anAxis = s / 2;
        const int aLevel = (s % 2) ? n : 0;
        for (int u = 0; u < n; ++u) {
            for (int v = 0; v < n; ++v) {
                auto aCorner = [&] (int du, int dv) {
                    int c[3];
                    c[anAxis] = aLevel;
                    c[(anAxis + 1) % 3] = u + du;
                    c[(anAxis + 2) % 3] = v + dv;
                    return aVertex (c[0], c[1], c[2]);
                };
                // Both triangles of a cell share the diagonal a-c. On the upper x side, a = (n, 0,
                // 0), b = (n, 1, 0) and c = (n, 1, 1) give a normal along +x; swapping b and c on
                // the lower side turns it to -x, so both point out of the box.
                const long a = aCorner (0, 0), b = aCorner (1, 0), c = aCorner (1, 1), d = aCorner (0, 1);
                // (axis+1, axis+2) is right-handed about the axis: the upper side
                // runs counterclockwise, the lower side clockwise.
                if (s % 2) {
                    aTriangle (a, b, c);
                    aTriangle (a, c, d);
                } else {
                    aTriangle (a, c, b);
                    aTriangle (a, d, c);
                }
            }
        }
    }
    anOut << "#" << aNext << "=IFCCLOSEDSHELL((";
    for (size_t i = 0; i < aFaces.size(); ++i) {
        anOut << (i ? ",#" : "#") << aFaces[i];
    }
    anOut << "));\n#" << aNext + 1 << "=IFCFACETEDBREP(#" << aNext << ");\nENDSEC;\n";
    return "ISO-10303-21;\nHEADER;\nFILE_SCHEMA(('IFC2X3'));\nENDSEC;\n" + anOut.str() + "END-ISO-10303-21;\n";
}

std::string ReadFile (const std::string& thePath)
{
    // A file that cannot be opened gives an empty string, not an error.
    std::ifstream      aFile (thePath, std::ios::binary);
    std::ostringstream aText;
    aText << aFile.rdbuf();
    return aText.str();
}

} // namespace IFCGeometryBench

int main (int argc, char** argv)
{
    namespace vi = velto::internal;
    namespace B = IFCGeometryBench;
    int aRuns = 3;
    // The bound i + 1 < argc guarantees a value after the option, so a trailing --runs is ignored.
    // A value of 0 or one that is no number becomes 1 run.
    for (int i = 1; i + 1 < argc; ++i) {
        if (std::strcmp (argv[i], "--runs") == 0) {
            aRuns = std::max (1, std::atoi (argv[i + 1]));
        }
    }
    struct Input
    {
        std::string Name, Text;
    };
    std::vector<Input> anInputs;
    // House.ifc must stay second: the clipping part below takes its text as anInputs[1].
    for (const char* aName : {"AC14-FZK-Haus.ifc", "House.ifc", "Roof-01_BCAD.ifc"}) {
        anInputs.push_back ({aName, B::ReadFile (VeltoBench::DataPath (std::string ("ifc/") + aName))});
    }
    // Only the variable's presence counts, not its value. It leaves out the generated mesh here
    // and the clipping part at the end.
    if (!std::getenv ("IFCG_BENCH_FILES_ONLY")) {
        // 6 sides of 129 * 129 cells with 2 triangles each make 199,692 triangles, on 6 * 129 *
        // 129 + 2 = 99,848 shared points.
        anInputs.push_back ({"generated mesh", B::Mesh (129)});
    }
    std::printf ("%-18s %6s %9s | %10s %10s | %10s %10s | %s\n", "input", "items", "faces", "drivers s", "kernel s", "drivers MB",
                 "kernel MB", "counts and volume");
    for (const Input& anInput : anInputs) {
        const std::shared_ptr<vi::IFCBase_Model> aModel = B::Read (anInput.Text);
        std::vector<const vi::IFCSchema_IfcFacetedBrep*> anItems;
        long   aFaceCount = 0;
        double aCoef = 1.;
        // One pass finds both the units and the breps. The coefficient is used only after the
        // loop, so their order in the file does not matter; with several unit assignments the last
        // one counts, and with none it stays 1. The raw pointers collected live as long as aModel.
        for (const vi::P21Base_Model::Entry& anEntry : *aModel) {
            // Model lengths in millimetres, as the reader converts.
            if (const auto* aUnits = dynamic_cast<const vi::IFCSchema_IfcUnitAssignment*> (anEntry.Entity.get())) {
                aCoef = vi::IFCG_Helper::LengthAndAngleCoefficients (*aUnits).first;
            }
            if (const auto* aBrep = dynamic_cast<const vi::IFCSchema_IfcFacetedBrep*> (anEntry.Entity.get())) {
                // Kernel dereferences Outer without a test, so a brep without a shell must be kept
                // out of the list.
                if (aBrep->Outer) {
                    anItems.push_back (aBrep);
                    aFaceCount += static_cast<long> (aBrep->Outer->CfsFaces.size());
                }
            }
        }
        // The best time is the least over the runs, while the peak is the greatest. A route whose
        // child never succeeds keeps 1e300 and 0.
        double aBest[2] = {1e300, 1e300};
        long   aPeak[2] = {0, 0};
        B::Figures aFigures[2];
        for (int r = 0; r < aRuns; ++r) {
            double aSeconds = 0.;
            long   aKB = 0;
            if (B::InChild ([&] { return B::Drivers (anItems, aCoef); }, aSeconds, aKB, aFigures[0])) {
                aBest[0] = std::min (aBest[0], aSeconds);
                aPeak[0] = std::max (aPeak[0], aKB);
            }
            if (B::InChild ([&] { return B::Kernel (anItems, aCoef); }, aSeconds, aKB, aFigures[1])) {
                aBest[1] = std::min (aBest[1], aSeconds);
                aPeak[1] = std::max (aPeak[1], aKB);
            }
        }
        // Counts must match exactly. The volume may differ by a millionth of the kernel's, or by
        // 1e-6 outright below a volume of 1: for the generated box, 129 cubed is 2,146,689 and the
        // allowance about 2.1.
        const bool isEqual = aFigures[0].Faces == aFigures[1].Faces && aFigures[0].Edges == aFigures[1].Edges
                          && aFigures[0].Vertices == aFigures[1].Vertices
                          && std::abs (aFigures[0].Volume - aFigures[1].Volume) <= 1e-6 * std::max (1., aFigures[1].Volume);
        std::printf ("%-18s %6zu %9ld | %10.3f %10.3f | %10.1f %10.1f | %s (faces %ld/%ld, edges %ld/%ld, vertices %ld/%ld, volume %.6g/%.6g)\n",
                     anInput.Name.c_str(), anItems.size(), aFaceCount, aBest[0], aBest[1], aPeak[0] / 1024., aPeak[1] / 1024.,
                     isEqual ? "equal" : "DIFFER", aFigures[0].Faces, aFigures[1].Faces, aFigures[0].Edges, aFigures[1].Edges,
                     aFigures[0].Vertices, aFigures[1].Vertices, aFigures[0].Volume, aFigures[1].Volume);
    }

    if (std::getenv ("IFCG_BENCH_FILES_ONLY")) {
        return 0;
    }
    // House.ifc's clipping results, one generator per item as the reader does.
    const std::shared_ptr<vi::IFCBase_Model> aHouse = B::Read (anInputs[1].Text);
    std::vector<vi::P21Schema_BaseEntity*>    aClippings;
    for (const vi::P21Base_Model::Entry& anEntry : *aHouse) {
        if (dynamic_cast<const vi::IFCSchema_IfcBooleanClippingResult*> (anEntry.Entity.get())) {
            aClippings.push_back (anEntry.Entity.get());
        }
    }
    for (int aThreads : {1, 8}) {
        // The cap lasts as long as this object, so each pass of the loop sets its own and lifts it
        // at the end.
        tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (aThreads));
        double aBestTime = 1e300;
        for (int r = 0; r < aRuns; ++r) {
            const auto aStart = std::chrono::steady_clock::now();
            tbb::parallel_for (size_t (0), aClippings.size(), [&] (size_t i) {
                velto::Base_ReaderParameters aParameters;
                // Each task has its own parameters, generator and result; what the tasks share is
                // the parsed model. The length coefficient is 1 here, not the file's, and the
                // result is dropped, since only the time is reported.
                auto aGenerator = vi::IFCG_GeneratorHelper::Create (velto::Base_UTF16String(), aParameters.Impl(),
                                                                    std::make_shared<vi::Base_RWInfo>(), 1., 1.);
                opencascade::handle<Standard_Transient> aResult;
                aGenerator->Paste (boost::intrusive_ptr<vi::Base_HandledObject> (aClippings[i]), aResult, true);
            });
            aBestTime = std::min (aBestTime, std::chrono::duration<double> (std::chrono::steady_clock::now() - aStart).count());
        }
        std::printf ("House.ifc: %zu boolean clipping results at %d thread(s): %.3f s\n", aClippings.size(), aThreads, aBestTime);
    }
    return 0;
}
