// JT reading and writing side by side with the geometry kernel's exchange
// code on the same shapes and meshes, each measurement in a child process
// of its own. Never run by CI.
//
//   bench_JTExchange [--runs N] [--inputs pqfp,toroid,asm1000,torus,sphere,motor]
//                    [--sizes 0.5,2,8] [--copies N] [--only write|read|extra|coder]
//                    [--rows TEXT] [--cache DIR]
//
// Inputs: the PQFP-240 and toroid STEP files of the shared test data (and
// as1_motor.step when asked for), read by STEP_Reader; an assembly of 1,000
// instances of ten kernel solids; a kernel-meshed torus and sphere of 0.5, 2
// and 8 M triangles. The STEP inputs and the assembly come as B-rep only and
// as fine meshes only (ModelAlgo_BRepMesher); the torus and sphere as meshes
// only, in copies of their own (eight of 0.5 M, four of 2 M, one of 8 M, to
// stay within the shared machine's memory), so that the parts' meshes are
// coded several at once at 8 threads. The surfaces are grids of faces of
// about 60 k triangles on the kernel's torus and sphere, sharing their edges
// (one connected mesh with its seams open, as the primitives' single faces
// have it), meshed in parallel.
//
// A preparing child writes every input once: the model in the native binary
// format twice (B-rep only; meshes only, as read back from the JT file of the
// meshes), the same as JT (B-rep only, meshes only), GLB written by the kit's
// glTF writer and, for the assembly, STEP written by the kernel. Then each row is the median of N children that load what they need
// untimed and time one step:
//   write  JT_Writer Transfer + WriteFile (split modes 0, 1, 2) against
//          STEPCAFControl_Writer Transfer + Write on an XDE document made by
//          ModelXDE_Converter (B-rep), and RWGltf_CafWriter::Perform on the
//          document RWGltf_CafReader makes of our GLB (meshes: the kit's XDE
//          bridge carries no polygonal representations);
//   read   JT_Reader ReadFile + Transfer with every representation converted,
//          against STEPCAFControl_Reader ReadFile + Transfer on the STEP file
//          and RWGltf_CafReader::Perform on the GLB;
//   extra  delayed parsing alone, the latency of the first representation
//          with delayed conversion, discarding of data segments off, conrod
//          and SavePerPart of the largest JT file written;
//   coder  (torus and sphere) the mesh coder alone, each LOD of the JT file
//          on a task of its own, so that 8 threads code 8 LODs at once:
//          decode (ToDualVFMesh, ToData, the triangles of the reader's face
//          set; and with the file's parse and segment loading before it)
//          against RWGltf_CafReader::Perform on the GLB, encode
//          (FromDualVFMesh, FromData, the element's Format) of the decoded
//          dual meshes and arrays, and the writer's mesh path (the face set
//          to an element, then Format) against RWGltf_CafWriter::Perform.
// --rows keeps the coder's rows whose name holds TEXT (with the peers' rows);
// --copies sets the LODs of every torus and sphere input; --cache keeps the
// prepared inputs in DIR (one folder each, reused when it is complete), and
// with --only prepare nothing else runs, so that the large inputs can be made
// once ahead of the measurements.
// Each row: wall seconds (processor seconds of all threads), the memory the
// timed step added, the child's whole peak resident set (as GNU time's
// maximum resident set), file size; kit rows end with the kernel's time over
// ours (above 1: we are faster) and our whole peak over the kernel's.

#include <Velto/bench/VeltoBench.hxx>

#include <JTBenchOptions.hxx>

#include <GLTF_Writer.hxx>
#include <GLTF_WriterParameters.hxx>
#include <JT_FileModelTools.hxx>
#include <JT_Reader.hxx>
#include <JT_Writer.hxx>
#include <ModelXDE_Converter.hxx>
#include <STEP_Reader.hxx>

#include <JTBase_Formatter.hxx>
#include <JTBase_Model.hxx>
#include <JTBase_Parser.hxx>
#include <JTCodec_DualVFMesh.hxx>
#include <JTCodec_MeshEncoder.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTE_TriStripSetShapeLODElement.hxx>
#include <JTGMesh_VertexShapeLODElementDriverHelper.hxx>
#include <JTWGMesh_ShapeNodeDriver.hxx>

#include <Base_IFileStreamProviderFactory.hxx>
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <Base_UTF16String.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Assembly.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_Vector.hxx>

#include <BRepAlgoAPI_Cut.hxx>
#include <BRepFilletAPI_MakeFillet.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepPrimAPI_MakeBox.hxx>
#include <BRepPrimAPI_MakeCone.hxx>
#include <BRepPrimAPI_MakeCylinder.hxx>
#include <BRepPrimAPI_MakeSphere.hxx>
#include <BRepPrimAPI_MakeTorus.hxx>
#include <BRepPrimAPI_MakeWedge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom2d_Line.hxx>
#include <Geom_SphericalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <Message_ProgressRange.hxx>
#include <NCollection_DataMap.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <Poly_Triangulation.hxx>
#include <Precision.hxx>
#include <RWGltf_CafReader.hxx>
#include <RWGltf_CafWriter.hxx>
#include <STEPCAFControl_Reader.hxx>
#include <STEPCAFControl_Writer.hxx>
#include <TColStd_IndexedDataMapOfStringString.hxx>
#include <TDocStd_Document.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedDataMapOfShapeListOfShape.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopTools_MapOfShape.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Wire.hxx>
#include <XCAFApp_Application.hxx>

#include <tbb/global_control.h>
#include <tbb/parallel_for.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace JTExchange {

namespace fs = std::filesystem;

//! What one child measured.
struct Figures
{
    double Seconds    = -1.; //!< negative: the step failed
    double Cpu        = 0.;
    long   StepPeakKB = 0;   //!< peak resident set above what the child held before the step
    long   PeakKB     = 0;   //!< the child's whole peak resident set
    double Bytes      = 0.;  //!< what the step wrote
};

//! Started by a task when its untimed preparation is done.
struct Timer
{
    long                  Base = 0;
    VeltoBench::Stopwatch Watch;

    void Start()
    {
        VeltoBench::ResetPeak();
        Base  = VeltoBench::StatusKiB ("VmRSS");
        Watch = VeltoBench::Stopwatch();
    }
};

typedef std::function<bool (Timer&, Figures&)> Task;

//! The task in a child with theThreads threads; its figures.
Figures Child (int theThreads, const Task& theTask)
{
    const VeltoBench::ChildRun<Figures> aRun = VeltoBench::RunInChild<Figures> ([&] {
        tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, static_cast<size_t> (theThreads));
        Figures             aFigures;
        Timer               aTimer;
        aTimer.Start();
        if (!theTask (aTimer, aFigures)) {
            return Figures();
        }
        aFigures.Seconds    = aTimer.Watch.Seconds();
        aFigures.Cpu        = aTimer.Watch.CpuSeconds();
        aFigures.StepPeakKB = VeltoBench::StatusKiB ("VmHWM") - aTimer.Base;
        return aFigures;
    });
    Figures aFigures = aRun.Ok ? aRun.Value : Figures();
    aFigures.PeakKB  = aRun.PeakKB;
    return aFigures;
}

//! The median of theRuns children by time, with the median peaks.
Figures Median (int theRuns, int theThreads, const Task& theTask)
{
    std::vector<Figures> aRuns;
    std::vector<long>    aSteps, aPeaks;
    for (int r = 0; r < theRuns; ++r) {
        const Figures aFigures = Child (theThreads, theTask);
        if (aFigures.Seconds < 0.) {
            return aFigures;
        }
        aRuns.push_back (aFigures);
        aSteps.push_back (aFigures.StepPeakKB);
        aPeaks.push_back (aFigures.PeakKB);
    }
    std::sort (aRuns.begin(), aRuns.end(), [] (const Figures& a, const Figures& b) { return a.Seconds < b.Seconds; });
    Figures aMedian    = aRuns[aRuns.size() / 2];
    aMedian.StepPeakKB = VeltoBench::Median (aSteps);
    aMedian.PeakKB     = VeltoBench::Median (aPeaks);
    return aMedian;
}

void Row (const std::string& theWhat, int theThreads, const Figures& theFigures, const Figures* thePeer = nullptr)
{
    if (theFigures.Seconds < 0.) {
        std::printf ("  %-34s %2dt  failed\n", theWhat.c_str(), theThreads);
        std::fflush (stdout);
        return;
    }
    std::printf ("  %-34s %2dt %8.3f s (%8.3f) step %8.1f MB peak %8.1f MB", theWhat.c_str(), theThreads, theFigures.Seconds, theFigures.Cpu,
                 theFigures.StepPeakKB / 1024., theFigures.PeakKB / 1024.);
    if (theFigures.Bytes > 0.) {
        std::printf (" file %8.2f MB", theFigures.Bytes / 1e6);
    }
    if (thePeer && thePeer->Seconds > 0.) {
        std::printf ("  speed x%.2f memory x%.2f", thePeer->Seconds / theFigures.Seconds,
                     static_cast<double> (theFigures.PeakKB) / static_cast<double> (std::max (thePeer->PeakKB, 1l)));
    }
    std::printf ("\n");
    std::fflush (stdout);
}

//! Bytes of a file, or of every file below a folder.
double Bytes (const std::string& thePath)
{
    std::error_code anError;
    if (fs::is_directory (thePath, anError)) {
        double aSum = 0.;
        for (const auto& anEntry : fs::recursive_directory_iterator (thePath, anError)) {
            if (anEntry.is_regular_file (anError)) {
                aSum += static_cast<double> (anEntry.file_size (anError));
            }
        }
        return aSum;
    }
    return fs::exists (thePath, anError) ? static_cast<double> (fs::file_size (thePath, anError)) : 0.;
}

//! Converts every representation of every part (lazy providers run).
struct Loader : public velto::ModelData_Model::VoidElementVisitor
{
    long Parts = 0;
    bool First = false; //!< stop after the first representation

    void operator() (const velto::ModelData_Part& thePart) override
    {
        if (First && Parts > 0) {
            return;
        }
        ++Parts;
        for (velto::ModelData_Part::RepresentationIterator anIt (thePart); anIt.HasNext();) {
            const velto::ModelData_Representation& aRep = anIt.Next();
            if (aRep.TypeId() == velto::ModelData_BRepRepresentation::GetTypeId()) {
                static_cast<const velto::ModelData_BRepRepresentation&> (aRep).Get();
            } else if (aRep.TypeId() == velto::ModelData_PolyRepresentation::GetTypeId()) {
                static_cast<const velto::ModelData_PolyRepresentation&> (aRep).Get();
            }
            if (First) {
                return;
            }
        }
    }
};

void LoadAll (const velto::ModelData_Model& theModel)
{
    Loader aLoader;
    theModel.Accept (aLoader);
}

bool OpenNative (const std::string& thePath, velto::ModelData_Model& theModel)
{
    if (!theModel.Open (velto::Base_UTF16String (thePath.c_str()))) {
        return false;
    }
    LoadAll (theModel);
    return true;
}

// ---------------------------------------------------------------------------
// Inputs

struct Input
{
    std::string Name;
    std::string StepFile;          //!< a STEP input's source file
    int         Surface    = 0;    //!< 1 torus, 2 sphere: a mesh input
    double      MTriangles = 0.;   //!< its triangles per copy, in millions
    int         Copies     = 1;
    bool        HasBRep    = true;
    std::string Dir;

    std::string Native (bool theBRep) const { return Dir + (theBRep ? "/brep.vxb" : "/mesh.vxb"); }
    std::string JT (bool theBRep) const { return Dir + (theBRep ? "/brep.jt" : "/mesh.jt"); }
    std::string GLB() const { return Dir + "/mesh.glb"; }
    std::string KernelStep() const { return StepFile.empty() ? Dir + "/kernel.step" : StepFile; }
};

//! Ten kernel solids, 100 instances of each on a grid, in one assembly.
velto::ModelData_Model MakeAssembly()
{
    std::vector<TopoDS_Shape> aShapes;
    aShapes.push_back (BRepPrimAPI_MakeBox (10., 20., 30.).Shape());
    aShapes.push_back (BRepPrimAPI_MakeCylinder (8., 25.).Shape());
    aShapes.push_back (BRepPrimAPI_MakeCone (10., 3., 20.).Shape());
    aShapes.push_back (BRepPrimAPI_MakeSphere (12.).Shape());
    aShapes.push_back (BRepPrimAPI_MakeTorus (12., 4.).Shape());
    aShapes.push_back (BRepPrimAPI_MakeWedge (20., 10., 15., 5.).Shape());
    aShapes.push_back (BRepAlgoAPI_Cut (BRepPrimAPI_MakeBox (20., 20., 10.).Shape(),
                                        BRepPrimAPI_MakeCylinder (gp_Ax2 (gp_Pnt (10., 10., -1.), gp::DZ()), 5., 12.).Shape())
                           .Shape());
    {
        const TopoDS_Shape       aBox = BRepPrimAPI_MakeBox (20., 15., 10.).Shape();
        BRepFilletAPI_MakeFillet aFillet (aBox);
        for (TopExp_Explorer anExp (aBox, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            aFillet.Add (2., TopoDS::Edge (anExp.Current()));
        }
        aShapes.push_back (aFillet.Shape());
    }
    aShapes.push_back (BRepAlgoAPI_Cut (BRepPrimAPI_MakeSphere (12.).Shape(), BRepPrimAPI_MakeBox (gp_Pnt (0., 0., 0.), 20., 20., 20.).Shape()).Shape());
    aShapes.push_back (BRepPrimAPI_MakeTorus (12., 3., 4.).Shape());
    velto::ModelData_Model    aModel (velto::Base_UTF16String ("assembly1000"));
    velto::ModelData_Assembly anAssembly (velto::Base_UTF16String ("assembly"));
    for (size_t p = 0; p < aShapes.size(); ++p) {
        velto::ModelData_Part aPart (velto::ModelData_BRepRepresentation (velto::ModelData_Shape (aShapes[p])),
                                     velto::Base_UTF16String (("part" + std::to_string (p)).c_str()));
        aPart.SetAppearance (velto::ModelData_Appearance (velto::ModelData_Color (0.1f * static_cast<float> (p), 0.5f, 0.8f)));
        for (int i = 0; i < 100; ++i) {
            anAssembly.AddInstance (aPart, velto::ModelData_Transformation (velto::ModelData_Vector (50. * (i % 10), 50. * (i / 10), 60. * p)),
                                    velto::Base_UTF16String (("i" + std::to_string (p) + "_" + std::to_string (i)).c_str()));
        }
    }
    aModel.AddRoot (anAssembly);
    return aModel;
}

//! A torus (1) or sphere (2) on the kernel's surface as a grid of theU x
//! theV faces. Neighbouring faces share their edges and corners, so that
//! the mesher discretises an edge once for both its faces; the edges on the
//! surface's seams are the grid's own at both ends, open as on the surface's
//! single face. The sphere's bands have equal areas and meet at the poles
//! on degenerated edges.
TopoDS_Shape PatchedSurface (int theSurface, int theU, int theV)
{
    const bool                              isSphere = theSurface == 2;
    const opencascade::handle<Geom_Surface> aSurface =
        isSphere ? opencascade::handle<Geom_Surface> (new Geom_SphericalSurface (gp_Ax3(), 100.))
                 : opencascade::handle<Geom_Surface> (new Geom_ToroidalSurface (gp_Ax3(), 100., 30.));
    std::vector<double> aU (static_cast<size_t> (theU + 1)), aV (static_cast<size_t> (theV + 1));
    for (int i = 0; i <= theU; ++i) {
        aU[i] = 2. * M_PI * i / theU;
    }
    for (int j = 0; j <= theV; ++j) {
        aV[j] = isSphere ? std::asin (-1. + 2. * j / theV) : 2. * M_PI * j / theV;
    }
    const double               aTolerance = Precision::Confusion();
    BRep_Builder               aBuilder;
    auto                       aCorner = [theU] (int i, int j) { return static_cast<size_t> (j * (theU + 1) + i); };
    std::vector<TopoDS_Vertex> aVertices ((theU + 1) * (theV + 1));
    for (int j = 0; j <= theV; ++j) {
        const bool isPole = isSphere && (j == 0 || j == theV);
        for (int i = 0; i <= theU; ++i) {
            if (isPole && i > 0) {
                aVertices[aCorner (i, j)] = aVertices[aCorner (0, j)];
            } else {
                aBuilder.MakeVertex (aVertices[aCorner (i, j)], aSurface->Value (aU[i], aV[j]), aTolerance);
            }
        }
    }
    // the edge from corner (i, j) along u and along v; the iso-lines'
    // parameters are the surface's, so one pcurve on the shared surface
    // serves both faces of an edge
    auto anEdge = [&] (const opencascade::handle<Geom_Curve>& theCurve, const opencascade::handle<Geom2d_Curve>& thePCurve, const TopoDS_Vertex& theFirst,
                       const TopoDS_Vertex& theLast, double theFrom, double theTo) {
        TopoDS_Edge anEdge;
        if (theCurve.IsNull()) {
            aBuilder.MakeEdge (anEdge);
            aBuilder.Degenerated (anEdge, true);
        } else {
            aBuilder.MakeEdge (anEdge, theCurve, aTolerance);
        }
        aBuilder.UpdateEdge (anEdge, thePCurve, aSurface, TopLoc_Location(), aTolerance);
        aBuilder.Add (anEdge, theFirst.Oriented (TopAbs_FORWARD));
        aBuilder.Add (anEdge, theLast.Oriented (TopAbs_REVERSED));
        aBuilder.Range (anEdge, theFrom, theTo);
        return anEdge;
    };
    std::vector<TopoDS_Edge> anAlongU (aVertices.size()), anAlongV (aVertices.size());
    for (int j = 0; j <= theV; ++j) {
        const bool                            isPole = isSphere && (j == 0 || j == theV);
        const opencascade::handle<Geom_Curve> aCircle = isPole ? opencascade::handle<Geom_Curve>() : aSurface->VIso (aV[j]);
        for (int i = 0; i < theU; ++i) {
            anAlongU[aCorner (i, j)] = anEdge (aCircle, new Geom2d_Line (gp_Pnt2d (0., aV[j]), gp_Dir2d (1., 0.)), aVertices[aCorner (i, j)],
                                               aVertices[aCorner (i + 1, j)], aU[i], aU[i + 1]);
        }
    }
    for (int i = 0; i <= theU; ++i) {
        const opencascade::handle<Geom_Curve> aCircle = aSurface->UIso (aU[i]);
        for (int j = 0; j < theV; ++j) {
            anAlongV[aCorner (i, j)] = anEdge (aCircle, new Geom2d_Line (gp_Pnt2d (aU[i], 0.), gp_Dir2d (0., 1.)), aVertices[aCorner (i, j)],
                                               aVertices[aCorner (i, j + 1)], aV[j], aV[j + 1]);
        }
    }
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    for (int j = 0; j < theV; ++j) {
        for (int i = 0; i < theU; ++i) {
            TopoDS_Wire aWire;
            aBuilder.MakeWire (aWire);
            aBuilder.Add (aWire, anAlongU[aCorner (i, j)]);
            aBuilder.Add (aWire, anAlongV[aCorner (i + 1, j)]);
            aBuilder.Add (aWire, anAlongU[aCorner (i, j + 1)].Reversed());
            aBuilder.Add (aWire, anAlongV[aCorner (i, j)].Reversed());
            aWire.Closed (true);
            TopoDS_Face aFace;
            aBuilder.MakeFace (aFace, aSurface, aTolerance);
            aBuilder.Add (aFace, aWire);
            aBuilder.Add (aShell, aFace);
        }
    }
    return aShell;
}

//! The kernel's mesh of a torus or sphere with about theMillions M
//! triangles: the deflection is refined from a first try (triangles grow
//! as one over the deflection). The kernel's mesher is far from linear in
//! a face's triangles (the primitive's single face took 288 s at 0.5 M on
//! the torus and did not finish in 42 minutes at 2 M), so the surface is a
//! grid of faces of about 60 k triangles each, meshed in parallel on 8
//! threads.
TopoDS_Shape MeshSurface (int theSurface, double theMillions, long& theTriangles, int& theFaces)
{
    const int          aV     = std::max (1, static_cast<int> (std::lround (std::sqrt (8. * theMillions))));
    const TopoDS_Shape aShape = PatchedSurface (theSurface, 2 * aV, aV);
    theFaces                  = 2 * aV * aV;
    tbb::global_control aLimit (tbb::global_control::max_allowed_parallelism, 8);
    // 0.05 gives about 0.5 M triangles on both; the triangles grow as one
    // over the deflection, so the first try is near the count asked for
    double             aDeflection = 0.05 * 0.5 / std::max (theMillions, 0.01);
    for (int aTry = 0; aTry < 3; ++aTry) {
        BRepTools::Clean (aShape);
        BRepMesh_IncrementalMesh aMesh (aShape, aDeflection, false, 1.0, true);
        theTriangles = 0;
        for (TopExp_Explorer anExp (aShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            TopLoc_Location                          aLocation;
            const opencascade::handle<Poly_Triangulation> aTriangulation = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLocation);
            theTriangles += aTriangulation.IsNull() ? 0 : aTriangulation->NbTriangles();
        }
        const double aRatio = static_cast<double> (theTriangles) / (theMillions * 1e6);
        if (aRatio > 0.95 && aRatio < 1.05) {
            break;
        }
        aDeflection *= aRatio;
    }
    return aShape;
}

//! The faces' triangles of a meshed shape as one triangle set. Faces that
//! share an edge share its nodes (the mesher placed them once for both),
//! and their corners, so that a grid of faces is one connected mesh as the
//! surface's single face is; the nodes of an edge of one face alone (a seam,
//! a pole) stay as the face has them.
velto::ModelData_IndexedTriangleSet TriangleSet (const TopoDS_Shape& theShape)
{
    TopTools_IndexedDataMapOfShapeListOfShape anEdgeFaces;
    TopExp::MapShapesAndUniqueAncestors (theShape, TopAbs_EDGE, TopAbs_FACE, anEdgeFaces);
    // a pole's corners are not shared through their vertex: each meridian
    // keeps its own node there, as on the single face
    TopTools_MapOfShape aPoles;
    for (int e = 1; e <= anEdgeFaces.Extent(); ++e) {
        if (BRep_Tool::Degenerated (TopoDS::Edge (anEdgeFaces.FindKey (e)))) {
            for (TopoDS_Iterator anIt (anEdgeFaces.FindKey (e)); anIt.More(); anIt.Next()) {
                aPoles.Add (anIt.Value());
            }
        }
    }
    std::vector<std::vector<int>>                                   anEdgeNodes (static_cast<size_t> (anEdgeFaces.Extent()));
    NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> aCornerNodes;
    std::vector<velto::ModelData_Point>                             aPoints;
    std::vector<int>                                                anIndices;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        const TopoDS_Face&                            aFace = TopoDS::Face (anExp.Current());
        TopLoc_Location                               aLocation;
        const opencascade::handle<Poly_Triangulation> aTriangulation = BRep_Tool::Triangulation (aFace, aLocation);
        if (aTriangulation.IsNull()) {
            continue;
        }
        // the face's shared edges: their polygons' nodes and end vertices
        struct Shared
        {
            std::vector<int>*              Nodes;
            const TColStd_Array1OfInteger* Polygon;
            TopoDS_Vertex                  Ends[2];
        };
        std::vector<Shared> aShared;
        for (TopExp_Explorer anEdgeExp (aFace, TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anEdgeExp.Current());
            const int          e      = anEdgeFaces.FindIndex (anEdge);
            const opencascade::handle<Poly_PolygonOnTriangulation>& aPolygon = BRep_Tool::PolygonOnTriangulation (anEdge, aTriangulation, aLocation);
            if (e == 0 || anEdgeFaces (e).Extent() < 2 || aPolygon.IsNull()) {
                continue;
            }
            Shared anEntry {&anEdgeNodes[static_cast<size_t> (e - 1)], &aPolygon->Nodes(), {}};
            TopExp::Vertices (anEdge, anEntry.Ends[0], anEntry.Ends[1], false);
            aShared.push_back (anEntry);
        }
        std::vector<int> aNodes (static_cast<size_t> (aTriangulation->NbNodes() + 1), -1);
        for (const Shared& anEntry : aShared) {
            const TColStd_Array1OfInteger& aPolygon = *anEntry.Polygon;
            if (static_cast<int> (anEntry.Nodes->size()) == aPolygon.Length()) {
                for (int k = 0; k < aPolygon.Length(); ++k) {
                    aNodes[aPolygon (aPolygon.Lower() + k)] = (*anEntry.Nodes)[k];
                }
            }
            for (int anEnd = 0; anEnd < 2; ++anEnd) {
                const int* aNode = aCornerNodes.Seek (anEntry.Ends[anEnd]);
                if (aNode) {
                    aNodes[aPolygon (anEnd == 0 ? aPolygon.Lower() : aPolygon.Upper())] = *aNode;
                }
            }
        }
        for (int i = 1; i <= aTriangulation->NbNodes(); ++i) {
            if (aNodes[i] < 0) {
                aNodes[i]      = static_cast<int> (aPoints.size());
                const gp_Pnt p = aTriangulation->Node (i).Transformed (aLocation.Transformation());
                aPoints.emplace_back (p.X(), p.Y(), p.Z());
            }
        }
        for (const Shared& anEntry : aShared) {
            const TColStd_Array1OfInteger& aPolygon = *anEntry.Polygon;
            if (anEntry.Nodes->empty()) {
                for (int k = aPolygon.Lower(); k <= aPolygon.Upper(); ++k) {
                    anEntry.Nodes->push_back (aNodes[aPolygon (k)]);
                }
            }
            for (int anEnd = 0; anEnd < 2; ++anEnd) {
                if (!aPoles.Contains (anEntry.Ends[anEnd]) && !aCornerNodes.IsBound (anEntry.Ends[anEnd])) {
                    aCornerNodes.Bind (anEntry.Ends[anEnd], aNodes[aPolygon (anEnd == 0 ? aPolygon.Lower() : aPolygon.Upper())]);
                }
            }
        }
        const bool isReversed = aFace.Orientation() == TopAbs_REVERSED;
        for (int t = 1; t <= aTriangulation->NbTriangles(); ++t) {
            int a = 0, b = 0, c = 0;
            aTriangulation->Triangle (t).Get (a, b, c);
            if (isReversed) {
                std::swap (b, c);
            }
            anIndices.insert (anIndices.end(), {aNodes[a], aNodes[b], aNodes[c]});
        }
    }
    velto::ModelData_IndexedTriangleSet aSet ((velto::ModelData_BaseObject::initialized()));
    aSet.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
    return aSet;
}

//! Writes what the measurements of an input load; false when it cannot.
bool Prepare (const Input& theInput)
{
    velto::ModelData_Model aModel;
    if (!theInput.StepFile.empty()) {
        velto::STEP_Reader aReader;
        if (!aReader.ReadFile (velto::Base_UTF16String (theInput.StepFile.c_str())) || !aReader.Transfer (aModel)) {
            return false;
        }
    } else if (theInput.Surface == 0) {
        aModel = MakeAssembly();
    } else {
        long                        aTriangles = 0;
        int                         aFaces     = 0;
        const VeltoBench::Stopwatch aMeshWatch;
        const TopoDS_Shape          aShape = MeshSurface (theInput.Surface, theInput.MTriangles, aTriangles, aFaces);
        std::printf ("  %s: %ld triangles a copy on %d face(s), meshed in %.1f s, %d copies\n", theInput.Name.c_str(), aTriangles, aFaces,
                     aMeshWatch.Seconds(), theInput.Copies);
        aModel = velto::ModelData_Model (velto::Base_UTF16String (theInput.Name.c_str()));
        velto::ModelData_Assembly aLODs (velto::Base_UTF16String ("lods"));
        for (int i = 0; i < theInput.Copies; ++i) {
            const velto::ModelData_Part aPart (velto::ModelData_PolyRepresentation (TriangleSet (aShape)),
                                               velto::Base_UTF16String (("lod" + std::to_string (i)).c_str()));
            aLODs.AddInstance (aPart, velto::ModelData_Transformation (velto::ModelData_Vector (300. * i, 0., 0.)));
        }
        aModel.AddRoot (aLODs);
    }
    LoadAll (aModel);
    const VeltoBench::Stopwatch aWatch;
    auto                        aStage = [&aWatch] (const char* theWhat) {
        std::printf ("  (%s after %.1f s)\n", theWhat, aWatch.Seconds());
        std::fflush (stdout);
    };
    aStage ("model made");
    auto aWriteJT = [&theInput] (const velto::ModelData_Model& theModel, bool theBRep) {
        velto::JT_Writer aWriter;
        aWriter.Parameters().SaveBRepRepresentation() = theBRep;
        aWriter.Parameters().SavePolyRepresentation() = !theBRep;
        return aWriter.Transfer (theModel) && aWriter.WriteFile (velto::Base_UTF16String (theInput.JT (theBRep).c_str()));
    };
    if (theInput.HasBRep) {
        if (!aModel.Save (velto::Base_UTF16String (theInput.Native (true).c_str()), velto::ModelData_Model::Binary) || !aWriteJT (aModel, true)) {
            return false;
        }
        if (theInput.StepFile.empty()) {
            opencascade::handle<TDocStd_Document> aDoc;
            XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
            STEPCAFControl_Writer aWriter;
            if (!velto::ModelXDE_Converter::Convert (aModel, aDoc) || !aWriter.Transfer (aDoc)
                || aWriter.Write (theInput.KernelStep().c_str()) != IFSelect_RetDone) {
                return false;
            }
        }
        velto::ModelAlgo_BRepMesher (velto::ModelAlgo_BRepMesherParameters (velto::ModelAlgo_BRepMesherParameters::Fine, true)).Compute (aModel);
        aStage ("B-rep written and meshed");
    }
    // the meshes alone, as the JT file holds them (the model has no way to
    // drop its B-reps): its triangles are the source's, bit for bit
    velto::ModelData_Model aMeshes;
    velto::JT_Reader       aReader;
    if (!aWriteJT (aModel, false) || !aReader.ReadFile (velto::Base_UTF16String (theInput.JT (false).c_str())) || !aReader.Transfer (aMeshes)) {
        return false;
    }
    LoadAll (aMeshes);
    aStage ("meshes written as JT and read back");
    if (!aMeshes.Save (velto::Base_UTF16String (theInput.Native (false).c_str()), velto::ModelData_Model::Binary)) {
        return false;
    }
    velto::GLTF_Writer aGLTF;
    aGLTF.Parameters().GLTFFormat() = velto::GLTF_WriterParameters::GLB;
    if (!aGLTF.Transfer (aMeshes) || !aGLTF.WriteFile (velto::Base_UTF16String (theInput.GLB().c_str()))) {
        return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Steps

bool OurWrite (const Input& theInput, bool theBRep, int theThreads, int theMode, const std::string& theOut, Timer& theTimer, Figures& theFigures)
{
    velto::ModelData_Model aModel;
    if (!OpenNative (theInput.Native (theBRep), aModel)) {
        return false;
    }
    std::error_code anError;
    fs::remove_all (theInput.Dir + "/out", anError);
    fs::create_directories (theInput.Dir + "/out", anError);
    theTimer.Start();
    velto::JT_Writer aWriter;
    aWriter.Parameters().SaveBRepRepresentation() = theBRep;
    aWriter.Parameters().SavePolyRepresentation() = !theBRep;
    aWriter.Parameters().SetFileSplitMode (theMode);
    aWriter.Parameters().Impl()->myConcurrency = theThreads > 1;
    if (!aWriter.Transfer (aModel) || !aWriter.WriteFile (velto::Base_UTF16String (theOut.c_str()))) {
        return false;
    }
    theFigures.Bytes = Bytes (theInput.Dir + "/out");
    return true;
}

opencascade::handle<TDocStd_Document> NewDocument()
{
    opencascade::handle<TDocStd_Document> aDoc;
    XCAFApp_Application::GetApplication()->NewDocument ("MDTV-XCAF", aDoc);
    return aDoc;
}

bool ReadGLB (const std::string& thePath, bool theParallel, const opencascade::handle<TDocStd_Document>& theDoc)
{
    RWGltf_CafReader aReader;
    aReader.SetDocument (theDoc);
    aReader.SetSystemLengthUnit (1.);
    aReader.SetSystemCoordinateSystem (RWMesh_CoordinateSystem_glTF);
    aReader.SetParallel (theParallel);
    aReader.SetToSkipLateDataLoading (false);
    aReader.SetToKeepLateData (false);
    return aReader.Perform (thePath.c_str(), Message_ProgressRange());
}

bool KernelWrite (const Input& theInput, bool theBRep, Timer& theTimer, Figures& theFigures)
{
    opencascade::handle<TDocStd_Document> aDoc = NewDocument();
    const std::string                           anOut = theInput.Dir + (theBRep ? "/kernel-out.step" : "/kernel-out.glb");
    if (theBRep) {
        velto::ModelData_Model aModel;
        if (!OpenNative (theInput.Native (true), aModel) || !velto::ModelXDE_Converter::Convert (aModel, aDoc)) {
            return false;
        }
        theTimer.Start();
        STEPCAFControl_Writer aWriter;
        if (!aWriter.Transfer (aDoc) || aWriter.Write (anOut.c_str()) != IFSelect_RetDone) {
            return false;
        }
    } else {
        if (!ReadGLB (theInput.GLB(), true, aDoc)) {
            return false;
        }
        theTimer.Start();
        RWGltf_CafWriter aWriter (anOut.c_str(), true);
        aWriter.ChangeCoordinateSystemConverter().SetInputLengthUnit (0.001);
        TColStd_IndexedDataMapOfStringString anInfo;
        if (!aWriter.Perform (aDoc, anInfo, Message_ProgressRange())) {
            return false;
        }
    }
    theFigures.Bytes = Bytes (anOut);
    return true;
}

struct ReadOptions
{
    bool DelayedParsing    = true;
    bool DelayedConversion = false;
    bool Discard           = true;
    bool ParseOnly         = false; //!< time ReadFile alone
    bool FirstAccess       = false; //!< time the first representation after Transfer
};

bool OurRead (const std::string& thePath, int theThreads, const ReadOptions& theOptions, Timer& theTimer, Figures& theFigures)
{
    velto::JT_Reader aReader;
    aReader.Parameters().Impl()->myConcurrency       = theThreads > 1;
    aReader.Parameters().DelayedConversion()         = theOptions.DelayedConversion;
    aReader.Parameters().JTImpl().myDelayedParsing   = theOptions.DelayedParsing;
    aReader.Parameters().JTImpl().myDiscardDataSegments = theOptions.Discard;
    if (!aReader.ReadFile (velto::Base_UTF16String (thePath.c_str()))) {
        return false;
    }
    if (theOptions.ParseOnly) {
        return true;
    }
    velto::ModelData_Model aModel;
    if (!aReader.Transfer (aModel)) {
        return false;
    }
    if (theOptions.FirstAccess) {
        theTimer.Start();
        Loader aLoader;
        aLoader.First = true;
        aModel.Accept (aLoader);
        return aLoader.Parts > 0;
    }
    LoadAll (aModel);
    theFigures.Bytes = Bytes (thePath);
    return true;
}

bool KernelRead (const Input& theInput, bool theBRep, int theThreads, Figures& theFigures)
{
    opencascade::handle<TDocStd_Document> aDoc = NewDocument();
    if (!theBRep) {
        theFigures.Bytes = Bytes (theInput.GLB());
        return ReadGLB (theInput.GLB(), theThreads > 1, aDoc);
    }
    STEPCAFControl_Reader aReader;
    theFigures.Bytes = Bytes (theInput.KernelStep());
    return aReader.ReadFile (theInput.KernelStep().c_str()) == IFSelect_RetDone && aReader.Transfer (aDoc);
}

// ---------------------------------------------------------------------------
// The mesh coder alone: the shape LOD elements of the meshes' JT file, each
// LOD on a task of its own (8 LODs at once at 8 threads)

typedef velto::internal::JTE_TriStripSetShapeLODElement          LODElement;
typedef LODElement::TopologicallyCompressedRepData_type           LODRep;

//! The tri-strip LOD elements of a JT file, every segment loaded.
bool LoadLODs (const std::string& thePath, bool theDelayed, std::vector<opencascade::handle<LODElement>>& theLODs)
{
    velto::internal::JTBase_Parser aParser (theDelayed);
    if (!aParser.Parse (std::make_shared<velto::internal::Base_IFileStreamProviderFactory> (true), TCollection_ExtendedString (thePath.c_str()))) {
        return false;
    }
    const std::shared_ptr<velto::internal::JTBase_Model>& aModel = aParser.Model();
    std::vector<opencascade::handle<velto::internal::JTDS_ShapeLODSegment>> aSegments;
    for (int i = 0; i <= aModel->NbDataSegments() + 1; ++i) {
        const opencascade::handle<velto::internal::JTDS_ShapeLODSegment> aSegment =
            opencascade::handle<velto::internal::JTDS_ShapeLODSegment>::DownCast (aModel->Find (i));
        if (!aSegment.IsNull()) {
            aSegments.push_back (aSegment);
        }
    }
    theLODs.assign (aSegments.size(), opencascade::handle<LODElement>());
    // a delayed segment loads itself on first access, on the task's thread
    tbb::parallel_for (size_t (0), aSegments.size(), [&] (size_t i) { theLODs[i] = opencascade::handle<LODElement>::DownCast (aSegments[i]->Element()); });
    for (const opencascade::handle<LODElement>& aLOD : theLODs) {
        if (aLOD.IsNull() || !std::dynamic_pointer_cast<LODElement::DataV9> (aLOD->Data)) {
            return false;
        }
    }
    return !theLODs.empty();
}

LODRep& Representation (const opencascade::handle<LODElement>& theLOD)
{
    return std::static_pointer_cast<LODElement::DataV9> (theLOD->Data)->Data.Representation;
}

//! Writes an element as a 9.5 file would hold it (before the segment's
//! compression); its bytes.
size_t FormatLOD (const opencascade::handle<velto::internal::JTBase_Element>& theElement)
{
    velto::internal::JTBase_Formatter                 aFormatter;
    velto::internal::JTBase_FileHeader::FormatDataType aFormat;
    aFormat.Version   = 905;
    aFormat.ByteOrder = 0;
    aFormatter.SetFormatData (aFormat);
    std::ostringstream aStream;
    return aFormatter.FormatElement (theElement, aStream) ? static_cast<size_t> (aStream.tellp()) : 0;
}

//! What an encoder gets: the decoded dual mesh and float arrays of a LOD.
struct EncoderInput
{
    std::shared_ptr<velto::internal::jtspec::DualVFMesh> Dual;
    std::vector<float>                                   Coordinates[3];
    std::vector<float>                                   Normals[3];
    int32_t                                              Polygons = 0;
};

enum CoderStep
{
    PeerRead,     //!< RWGltf_CafReader::Perform on the GLB
    Decode,       //!< ToDualVFMesh, ToData, triangles (the reader's face set)
    ParseDecode,  //!< the file parsed with delayed segments, then Decode
    PeerWrite,    //!< RWGltf_CafWriter::Perform of the GLB's document
    Encode,       //!< FromDualVFMesh, FromData, Format
    WriterPath    //!< the writer's face set to element (JTWGMesh), then Format
};

bool OurCoder (const Input& theInput, CoderStep theStep, Timer& theTimer, Figures& theFigures)
{
    std::vector<opencascade::handle<LODElement>> aLODs;
    if (theStep == ParseDecode) {
        theTimer.Start();
    }
    if (!LoadLODs (theInput.JT (false), theStep == ParseDecode, aLODs)) {
        return false;
    }
    const size_t                                                   aCount = aLODs.size();
    std::vector<opencascade::handle<velto::internal::X3DGeometry3D_IndexedFaceSet>> aSets (aCount);
    auto aDecode = [&] (size_t i) {
        opencascade::handle<Standard_Transient> aResult;
        velto::internal::JTGMesh_VertexShapeLODElementDriverHelper::PasteTriStripSet (Representation (aLODs[i]), aResult, nullptr);
        aSets[i] = opencascade::handle<velto::internal::X3DGeometry3D_IndexedFaceSet>::DownCast (aResult);
    };
    if (theStep == Decode || theStep == ParseDecode) {
        if (theStep == Decode) {
            theTimer.Start();
        }
        tbb::parallel_for (size_t (0), aCount, aDecode);
        for (const auto& aSet : aSets) {
            if (aSet.IsNull() || aSet->NumberOfFaces() == 0) {
                return false;
            }
        }
        return true;
    }
    std::vector<size_t> aBytes (aCount, 0);
    if (theStep == WriterPath) {
        tbb::parallel_for (size_t (0), aCount, aDecode);
        aLODs.clear();
        theTimer.Start();
        tbb::parallel_for (size_t (0), aCount, [&] (size_t i) {
            const opencascade::handle<LODElement> anElement = velto::internal::JTWGMesh_ShapeNodeDriver::Paste (aSets[i], gp_Trsf(), nullptr);
            aBytes[i]                                       = anElement.IsNull() ? 0 : FormatLOD (anElement);
        });
    } else {
        std::vector<EncoderInput> anInputs (aCount);
        for (size_t i = 0; i < aCount; ++i) {
            LODRep& aRep        = Representation (aLODs[i]);
            anInputs[i].Dual    = aRep.ToDualVFMesh();
            for (int c = 0; c < 3; ++c) {
                anInputs[i].Coordinates[c] = aRep.VertexRecords.Coordinates.ToData (c);
                anInputs[i].Normals[c]     = aRep.VertexRecords.Normals.ToData (c);
            }
            for (int32_t v = 0; anInputs[i].Dual && v < anInputs[i].Dual->numVts(); ++v) {
                anInputs[i].Polygons += anInputs[i].Dual->vtxGrp (v) >= 0 ? 1 : 0;
            }
            if (!anInputs[i].Dual) {
                return false;
            }
        }
        aLODs.clear();
        theTimer.Start();
        tbb::parallel_for (size_t (0), aCount, [&] (size_t i) {
            const EncoderInput&                          anInput   = anInputs[i];
            const opencascade::handle<LODElement>        anElement = new LODElement();
            const std::shared_ptr<LODElement::DataV9>    aData     = std::make_shared<LODElement::DataV9>();
            anElement->Data                                        = aData;
            LODRep& aRep                                           = aData->Data.Representation;
            aRep.PolygonCount                                      = anInput.Polygons;
            aRep.VertexRecords.NumberOfVertexAttributes            = anInput.Dual->numAttrs();
            std::shared_ptr<velto::internal::jtspec::MeshEncoder> anEncoder;
            if (!aRep.FromDualVFMesh (anInput.Dual, anEncoder)) {
                return;
            }
            // the writer lets the traversal's meshes go here (JTWGMesh): kept
            // through the arrays and the bytes, they would count in the peak
            anEncoder.reset();
            aRep.VertexRecords.NumberOfTopologicalVertices = static_cast<int32_t> (anInput.Coordinates[0].size());
            aRep.VertexRecords.Coordinates.FromData (anInput.Coordinates[0], anInput.Coordinates[1], anInput.Coordinates[2], 900);
            aRep.VertexRecords.Normals.FromData (anInput.Normals[0], anInput.Normals[1], anInput.Normals[2], 900);
            aRep.VertexRecords.Bindings = velto::internal::JTE_VertexBindings (0xA);
            aData->Bindings             = velto::internal::JTE_VertexBindings (0xA);
            aBytes[i]                   = FormatLOD (anElement);
        });
    }
    for (const size_t aSize : aBytes) {
        if (aSize == 0) {
            return false;
        }
        theFigures.Bytes += static_cast<double> (aSize);
    }
    return true;
}

//! The coder's rows of a mesh input against the kernel's glTF reader and
//! writer on the same triangles.
void CoderRows (const Input& theInput, int theRuns, const std::string& theRows)
{
    auto isWanted = [&theRows] (const std::string& theRow) { return theRow.find (theRows) != std::string::npos; };
    for (const int aThreads : {1, 8}) {
        Figures aPeer;
        for (const CoderStep aStep : {PeerRead, Decode, ParseDecode, PeerWrite, Encode, WriterPath}) {
            const char* const aNames[] = {"decode, RWGltf_CafReader", "decode, JT coder",         "parse + decode, JT coder",
                                          "encode, RWGltf_CafWriter", "encode, JT coder",         "encode, writer mesh path"};
            const std::string aName    = aNames[aStep];
            const bool        isPeer   = aStep == PeerRead || aStep == PeerWrite;
            if (!isPeer && !isWanted (aName)) {
                continue;
            }
            const Figures aFigures = Median (theRuns, aThreads, [&] (Timer& t, Figures& f) {
                if (isPeer) {
                    return aStep == PeerRead ? KernelRead (theInput, false, aThreads, f) : KernelWrite (theInput, false, t, f);
                }
                return OurCoder (theInput, aStep, t, f);
            });
            if (isPeer) {
                aPeer = aFigures;
            }
            Row (aName, aThreads, aFigures, isPeer ? nullptr : &aPeer);
        }
    }
}

} // namespace JTExchange

int main (int argc, char** argv)
{
    using namespace JTExchange;
    int                      aRuns   = 3;
    std::vector<std::string> aNames  = {"pqfp", "toroid", "asm1000", "torus", "sphere"};
    std::vector<std::string> aSizes  = {"0.5", "2", "8"};
    std::string              anOnly;
    std::string              aCache;
    int                      aCopies = 0;
    std::string              aRows;
    if (!JTBenchOptions::Parse (argc, argv,
                                {{"--runs", [&] (const std::string& v) { aRuns = std::max (1, std::atoi (v.c_str())); }},
                                 {"--inputs", [&] (const std::string& v) { aNames = JTBenchOptions::Split (v); }},
                                 {"--sizes", [&] (const std::string& v) { aSizes = JTBenchOptions::Split (v); }},
                                 {"--only", [&] (const std::string& v) { anOnly = v; }},
                                 {"--cache", [&] (const std::string& v) { aCache = v; }},
                                 {"--rows", [&] (const std::string& v) { aRows = v; }},
                                 {"--copies", [&] (const std::string& v) { aCopies = std::max (1, std::atoi (v.c_str())); }}},
                                "bench_JTExchange [--runs N] [--inputs pqfp,toroid,asm1000,torus,sphere,motor] [--sizes 0.5,2,8]"
                                " [--copies N] [--only write|read|extra|coder] [--rows TEXT] [--cache DIR]")) {
        return 2;
    }
    VeltoBench::SilenceKernel();
    // prepared inputs stay in the cache folder for the next run
    const std::string aRoot =
        aCache.empty() ? (fs::temp_directory_path() / ("velto-bench-jtx-" + std::to_string (::getpid()))).string() : fs::absolute (aCache).string();
    std::vector<Input> anInputs;
    for (const std::string& aName : aNames) {
        Input anInput;
        anInput.Name = aName;
        if (aName == "pqfp") {
            anInput.StepFile = VeltoBench::DataPath ("step/PQFP-240_32.1x32.1mm_P0.5mm.step");
        } else if (aName == "toroid") {
            anInput.StepFile = VeltoBench::DataPath ("step/L_CommonMode_Toroid_Vertical_L30.5mm_W15.2mm_Px10.16mm_Py20.32mm_Bourns_8100.step");
        } else if (aName == "motor") {
            anInput.StepFile = VeltoBench::DataPath ("step/as1_motor.step");
        } else if (aName == "torus" || aName == "sphere") {
            for (const std::string& aSize : aSizes) {
                Input aMesh;
                aMesh.Surface    = aName == "torus" ? 1 : 2;
                aMesh.MTriangles = std::atof (aSize.c_str());
                aMesh.Copies     = aCopies > 0 ? aCopies : (aMesh.MTriangles <= 1. ? 8 : (aMesh.MTriangles <= 4. ? 4 : 1));
                aMesh.HasBRep    = false;
                aMesh.Name       = aName + "-" + aSize + "M-x" + std::to_string (aMesh.Copies);
                anInputs.push_back (aMesh);
            }
            continue;
        } else if (aName != "asm1000") {
            std::printf ("unknown input %s\n", aName.c_str());
            continue;
        }
        anInputs.push_back (anInput);
    }
    std::printf ("medians of %d runs; load %s\n", aRuns, VeltoBench::LoadAverage().c_str());
    std::string aLargest;
    double      aLargestBytes = 0.;
    for (Input& anInput : anInputs) {
        anInput.Dir = aRoot + "/" + anInput.Name;
        fs::create_directories (anInput.Dir);
        std::printf ("\n%s\n", anInput.Name.c_str());
        const VeltoBench::Stopwatch aPrepareWatch;
        const std::string           aMark    = anInput.Dir + "/prepared";
        const bool                  isCached = fs::exists (aMark);
        if (!isCached) {
            const VeltoBench::ChildRun<int> aPrepared = VeltoBench::RunInChild<int> ([&] { return Prepare (anInput) ? 1 : 0; });
            if (!aPrepared.Ok || aPrepared.Value != 1) {
                std::printf ("  not prepared\n");
                continue;
            }
            std::ofstream (aMark) << "inputs of bench_JTExchange\n";
        }
        std::printf ("  %s in %.1f s; JT B-rep %.2f MB, JT meshes %.2f MB, GLB %.2f MB, STEP %.2f MB\n", isCached ? "cached" : "prepared",
                     aPrepareWatch.Seconds(), Bytes (anInput.JT (true)) / 1e6, Bytes (anInput.JT (false)) / 1e6, Bytes (anInput.GLB()) / 1e6,
                     anInput.HasBRep ? Bytes (anInput.KernelStep()) / 1e6 : 0.);
        if (!anInput.HasBRep && (anOnly.empty() || anOnly == "coder")) {
            CoderRows (anInput, aRuns, aRows);
        }
        for (const bool isBRep : {true, false}) {
            if (anOnly == "coder" || (isBRep && !anInput.HasBRep)) {
                continue;
            }
            const char* aKind = isBRep ? "B-rep" : "meshes";
            if (anOnly.empty() || anOnly == "write") {
                const Figures aPeer = Median (aRuns, 8, [&] (Timer& t, Figures& f) { return KernelWrite (anInput, isBRep, t, f); });
                Row (std::string ("write ") + aKind + (isBRep ? ", STEPCAF" : ", RWGltf"), isBRep ? 1 : 8, aPeer);
                for (const int aMode : {0, 1, 2}) {
                    for (const int aThreads : {1, 8}) {
                        if (aMode > 0 && aThreads == 1) {
                            continue;
                        }
                        const std::string anOut   = anInput.Dir + "/out/main.jt";
                        const Figures     aFigures = Median (aRuns, aThreads, [&] (Timer& t, Figures& f) {
                            return OurWrite (anInput, isBRep, aThreads, aMode, anOut, t, f);
                        });
                        Row (std::string ("write ") + aKind + ", JT mode " + std::to_string (aMode), aThreads, aFigures, &aPeer);
                    }
                }
            }
            if (anOnly.empty() || anOnly == "read") {
                const std::string aJT = anInput.JT (isBRep);
                if (Bytes (aJT) > aLargestBytes) {
                    aLargestBytes = Bytes (aJT);
                    aLargest      = aJT;
                }
                for (const int aThreads : {1, 8}) {
                    const Figures aPeer = Median (aRuns, aThreads, [&] (Timer&, Figures& f) { return KernelRead (anInput, isBRep, aThreads, f); });
                    Row (std::string ("read ") + aKind + (isBRep ? ", STEPCAF" : ", RWGltf"), aThreads, aPeer);
                    const Figures aFigures = Median (aRuns, aThreads, [&] (Timer& t, Figures& f) { return OurRead (aJT, aThreads, ReadOptions(), t, f); });
                    Row (std::string ("read ") + aKind + ", JT", aThreads, aFigures, &aPeer);
                }
            }
            if (anOnly.empty() || anOnly == "extra") {
                ReadOptions aParse;
                aParse.ParseOnly = true;
                Row (std::string ("ReadFile ") + aKind + ", delayed parsing", 8,
                     Median (aRuns, 8, [&] (Timer& t, Figures& f) { return OurRead (anInput.JT (isBRep), 8, aParse, t, f); }));
                aParse.DelayedParsing = false;
                Row (std::string ("ReadFile ") + aKind + ", whole file parsed", 8,
                     Median (aRuns, 8, [&] (Timer& t, Figures& f) { return OurRead (anInput.JT (isBRep), 8, aParse, t, f); }));
                ReadOptions aFirst;
                aFirst.DelayedConversion = true;
                aFirst.FirstAccess       = true;
                Row (std::string ("first representation ") + aKind, 8,
                     Median (aRuns, 8, [&] (Timer& t, Figures& f) { return OurRead (anInput.JT (isBRep), 8, aFirst, t, f); }));
                ReadOptions aKeep;
                aKeep.Discard = false;
                Row (std::string ("read ") + aKind + ", segments kept", 8,
                     Median (aRuns, 8, [&] (Timer& t, Figures& f) { return OurRead (anInput.JT (isBRep), 8, aKeep, t, f); }));
            }
        }
    }
    if (anOnly.empty() || anOnly == "extra") {
        std::printf ("\nconrod.jt\n");
        const std::string aConrod = VeltoBench::DataPath ("jt/conrod.jt");
        for (const int aThreads : {1, 8}) {
            Row ("read conrod", aThreads, Median (aRuns, aThreads, [&] (Timer& t, Figures& f) { return OurRead (aConrod, aThreads, ReadOptions(), t, f); }));
        }
        if (!aLargest.empty()) {
            std::printf ("\nSavePerPart of %s (%.2f MB)\n", aLargest.c_str(), aLargestBytes / 1e6);
            Row ("SavePerPart", 8, Median (aRuns, 8, [&] (Timer& t, Figures& f) {
                     velto::JT_Reader aReader;
                     if (!aReader.ReadFile (velto::Base_UTF16String (aLargest.c_str()))) {
                         return false;
                     }
                     const std::string aFolder = fs::path (aLargest).parent_path().string() + "/parts";
                     std::error_code   anError;
                     fs::remove_all (aFolder, anError);
                     t.Start();
                     aReader.CreateFileModelTools().SavePerPart (velto::Base_UTF16String (aFolder.c_str()));
                     f.Bytes = Bytes (aFolder);
                     return f.Bytes > 0.;
                 }));
        }
    }
    std::printf ("\nload after: %s\n", VeltoBench::LoadAverage().c_str());
    std::error_code anError;
    if (aCache.empty()) {
        fs::remove_all (aRoot, anError);
    } else {
        for (const Input& anInput : anInputs) {
            fs::remove_all (anInput.Dir + "/out", anError);
            fs::remove_all (anInput.Dir + "/parts", anError);
            fs::remove (anInput.Dir + "/kernel-out.glb", anError);
            fs::remove (anInput.Dir + "/kernel-out.step", anError);
        }
    }
    return 0;
}
