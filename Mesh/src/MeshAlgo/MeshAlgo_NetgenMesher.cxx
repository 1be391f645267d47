/*
 * Meshes the faces of a shape with Netgen and, on request, fills the volume, by one of two routes.
 * The staged route indexes faces and edges, lowers a local size field in the Netgen mesh, divides
 * edges, meshes and optimises face after face, then converts the result into myData. The native
 * route hands the whole shape to Netgen's OCC pipeline and converts afterwards. Both run inside a
 * Session, which holds the lock on Netgen's process-wide state. Stages share myVolumeMesh,
 * myFaces, myEdges and myFaceData and depend on running in order, because vertex, edge, segment
 * and face numbers from one stage index the next.
 */
#include <MeshAlgo_NetgenMesher.hxx>

#include <Base_Allocator.hxx>
#include <Base_IncrementalMeshTriangulator.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_Settings.hxx>
#include <Mesh_NetgenMeshDS.hxx>
#include <Mesh_NetgenMeshDSImpl.hxx>
#include <Mesh_NetgenRunLock.hxx>
#include <Mesh_SMDSImpl.hxx>
#include <Mesh_ShapeSizeProvider.hxx>
#include <ModelAlgo_ValidationPropertyHelper.hxx>
#include <ModelData_Point.hxx>
#include <NetgenAlgo_Optimize2d.hxx>
#include <stream_suppressor.hxx>

#include <occgeom.hpp>

#include <BRepAdaptor_Curve.hxx>
#include <BRepAdaptor_Surface.hxx>
#include <BRepBndLib.hxx>
#include <BRepLProp_CLProps.hxx>
#include <BRepLProp_SLProps.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <GCPnts_AbscissaPoint.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Poly_Triangulation.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Vertex.hxx>
#include <gp_Pnt2d.hxx>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <limits>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

netgen::Point<3> MeshAlgo_NetgenMesher_Point (const gp_Pnt& thePoint)
{
    return netgen::Point<3> (thePoint.X(), thePoint.Y(), thePoint.Z());
}

//! A point of a face boundary as the 2D mesher knows it (parameter-space
//! attempt): a Netgen point met with two (u, v), on a seam, enters twice.
struct MeshAlgo_NetgenMesher_AFPointInfo
{
    double myU;
    double myV;
    // Number within one meshing attempt, counted from 1 in the order of the AddPoint calls; it is
    // not the mesh-wide Netgen point number.
    int    myLocal;
};

// Stands in when no positive absolute maximum is given. It is so large that any relative or
// per-face limit wins the std::min it later takes part in.
const double THE_NETGEN_NO_GLOBAL_SIZE = 2e100;

} // namespace

// Takes over Netgen's global output for the length of a run and gives it back in the destructor.
// The earlier stream pointers are saved in the initialiser list, before the body replaces them, so
// the destructor can put back exactly what it found.
struct MeshAlgo_NetgenMesher::Session::Data
{
    Data()
        : mySilencedOut (std::cout), mySilencedErr (std::cerr),
          myCout (netgen::mycout), myErr (netgen::myerr), myTest (ngcore::testout)
    {
        netgen::printmessage_importance = 0;
        const char* aPath = std::getenv ("VELTO_NETGEN_LOG_FILE");
        // An empty variable counts as unset. A log file is opened for appending, so successive
        // runs add to it rather than overwrite each other.
        if (aPath && *aPath) {
            myLog.reset (new std::ofstream (aPath, std::ios::out | std::ios::app));
        } else {
            // A stream without a buffer discards whatever is written, so Netgen still has a valid
            // stream to write to.
            myLog.reset (new std::ostream (nullptr));
        }
        netgen::mycout  = myLog.get();
        netgen::myerr   = myLog.get();
        ngcore::testout = myLog.get();
    }

    ~Data()
    {
        // The global pointers are put back before any member is destroyed. Otherwise they would
        // briefly point to the stream that myLog deletes.
        netgen::mycout  = myCout;
        netgen::myerr   = myErr;
        ngcore::testout = myTest;
    }

    // Netgen's parameters, streams and level are process-wide, and it also
    // writes straight to the standard streams.
    Mesh_NetgenRunLock            myLock;
    // Member order matters here: myLock is declared first, so it is taken before the streams are
    // touched and released after the suppressors and the log are gone.
    stream_suppressor             mySilencedOut;
    stream_suppressor             mySilencedErr;
    std::ostream*                 myCout;
    std::ostream*                 myErr;
    std::ostream*                 myTest;
    std::unique_ptr<std::ostream> myLog;
};

MeshAlgo_NetgenMesher::Session::Session()
    : myData (new Data())
{}

MeshAlgo_NetgenMesher::Session::~Session()
{}

// The maps, the face data and the size provider draw on one incremental allocator, which suits
// data that is built up and dropped together. The choice between the native and the staged route
// is read once here, so a later change of the setting does not affect an existing mesher.
MeshAlgo_NetgenMesher::MeshAlgo_NetgenMesher (const TopoDS_Shape& theShape)
    : myShape (theShape),
      myAllocator (new NCollection_IncAllocator (32000)),
      myVertices (1, myAllocator),
      myFaces (1, myAllocator),
      myEdges (1, myAllocator),
      myFaceData (FaceDataVector::allocator_type (myAllocator)),
      myIsNative (Base_Settings::Default()->BoolValue (Base_Settings::Mesh_UseNativeNetgen, false))
{
    mySizes = std::allocate_shared<Mesh_ShapeSizeProvider> (Base_Allocator<Mesh_ShapeSizeProvider>(), myShape, myAllocator);
    mySizes->Init();
}

MeshAlgo_NetgenMesher::~MeshAlgo_NetgenMesher()
{}

// Gives a borrowed pointer that myVolumeMesh keeps alive. It is null before a mesh holder exists
// and, on the native route, until the finished mesh has been stored, so only the stages after
// PrepareMaps may dereference it unchecked.
netgen::Mesh* MeshAlgo_NetgenMesher::NetgenMesh() const
{
    return myVolumeMesh ? myVolumeMesh->Impl()->myMesh.get() : nullptr;
}

// Turns the factory's parameters into Netgen's. Absolute and relative limits combine to the
// stricter one: with an absolute maximum of 50, a relative maximum of 0.1 and a shape diagonal of
// 200, maxh is min (50, 20) = 20. The relative minimum is scaled by the smallest face diagonal
// instead, so that small faces can still be resolved: 0.05 of a diagonal of 10 gives 0.5, which
// replaces an absolute minimum of 0.1.
void MeshAlgo_NetgenMesher::SetParameters (const MeshAlgo_NetgenFactory::Parameters& theParameters)
{
    myParameters        = theParameters;
    myMeshingParameters = std::make_shared<netgen::MeshingParameters>();

    double aMaxH = myParameters.myGlobAbsMaxSize > 0. ? myParameters.myGlobAbsMaxSize : THE_NETGEN_NO_GLOBAL_SIZE;
    double aMinH = myParameters.myGlobAbsMinSize < 0. ? 0. : myParameters.myGlobAbsMinSize;
    if (myParameters.myGlobRelMaxSize > 0. || myParameters.myGlobRelMinSize > 0.) {
        // Starts at the largest double so that the first face always replaces it. For a shape
        // without faces it would stay there and make minh enormous, hence the aHasFace test below.
        double aSmallest = std::numeric_limits<double>::max();
        bool   aHasFace  = false;
        for (TopExp_Explorer anExp (myShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
            aSmallest = std::min (aSmallest, mySizes->BBDiag (anExp.Current(), false));
            aHasFace  = true;
        }
        const double aDiagonal = Base_IncrementalMeshTriangulator::BBDiag (myShape);
        if (myParameters.myGlobRelMaxSize > 0.) {
            aMaxH = std::min (aMaxH, myParameters.myGlobRelMaxSize * aDiagonal);
        }
        if (myParameters.myGlobRelMinSize > 0. && aHasFace) {
            aMinH = std::max (aMinH, myParameters.myGlobRelMinSize * aSmallest);
        }
    }

    // A count below 1 would divide by zero, or read as a huge unsigned count.
    const int aSegments = std::max (1, myParameters.mySegPerEdge);

    netgen::MeshingParameters& aMP = *myMeshingParameters;
    aMP.grading                  = myParameters.myGrading;
    aMP.segmentsperedge          = static_cast<double> (aSegments);
    aMP.curvaturesafety          = myParameters.myCrv;
    aMP.optsteps2d               = myParameters.myOptSteps;
    aMP.optsteps3d               = myParameters.myVolumeOptSteps;
    aMP.secondorder              = 0;
    aMP.quad                     = 0;
    aMP.maxh                     = aMaxH;
    aMP.minh                     = aMinH;
    aMP.elementorder             = 1;
    aMP.checkoverlap             = 1;
    aMP.checkoverlappingboundary = 0;

    // The same limits go into Netgen's process-wide parameters, which the native route passes to
    // Netgen directly. NetgenCompute adds the sizes and the grading there just before it needs
    // them.
    netgen::mparam.minh                     = aMinH;
    netgen::mparam.elementorder             = 1;
    netgen::mparam.checkoverlap             = 1;
    netgen::mparam.checkoverlappingboundary = 0;
    netgen::mparam.optsteps2d               = aMP.optsteps2d;
    netgen::mparam.optsteps3d               = aMP.optsteps3d;
}

// Runs the chosen route and returns whether it succeeded. The inner block bounds the Session:
// Netgen's streams are restored and the lock is released before the final look at the cancel
// state.
bool MeshAlgo_NetgenMesher::Compute()
{
    bool aResult = false;
    {
        const Session aSession;
        // Parameters that were never set explicitly are translated now, under the Session, because
        // SetParameters also writes to the process-wide parameters and both routes dereference
        // myMeshingParameters.
        if (!myMeshingParameters) {
            SetParameters (myParameters);
        }
        aResult = myIsNative ? NetgenCompute() : ComputeStaged();
    }
    // Asked once more after the run's own scope has closed: a cancel asked
    // while the last stage ran, or seen only once the run's progress reached
    // the status, is a cancelled run, and nothing of it is kept.
    if (myStatus.WasCanceled()) {
        DropMeshData (myData);
        return false;
    }
    return aResult;
}

// Empties the result in place: the reference to the Netgen mesh, the joined triangle set and the
// records per face. The three describe the same mesh and have to go together, or a caller could
// find faces whose indices point into an empty triangle set.
void MeshAlgo_NetgenMesher::DropMeshData (Mesh_SMDS& theData)
{
    Mesh_SMDSImpl& aData = *theData.Impl();
    aData.myNetgenMeshDS.reset();
    aData.myMesh = ModelData_IndexedTriangleSet();
    aData.myFaces.clear();
}

// Runs the stages with progress weights of 10, 5, 5, 35 and 35, leaving 10 for conversion and
// checks, 100 in all. A cancel is looked for before each stage, so one raised during a stage stops
// the next from starting.
bool MeshAlgo_NetgenMesher::ComputeStaged()
{
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, 100.f);
    const auto aStage = [&] (float theWeight, void (MeshAlgo_NetgenMesher::*theStage)()) {
        if (myStatus.WasCanceled()) {
            return false;
        }
        Base_ProgressScope aStageScope (aScope, theWeight);
        (this->*theStage)();
        return true;
    };
    if (!aStage (10.f, &MeshAlgo_NetgenMesher::Prepare)) {
        return false;
    }
    // Without faces PrepareMaps returns before it creates the Netgen mesh, and the later stages
    // would dereference a null pointer.
    if (myFaces.IsEmpty()) {
        return false;
    }
    if (!aStage (5.f, &MeshAlgo_NetgenMesher::MeshVertices)
     || !aStage (5.f, &MeshAlgo_NetgenMesher::MeshEdges)
     || !aStage (35.f, &MeshAlgo_NetgenMesher::MeshFaces)
     || !aStage (35.f, &MeshAlgo_NetgenMesher::Optimize)
     || myStatus.WasCanceled()) {
        return false;
    }

    Base_ProgressScope aLastScope (aScope, 10.f);
    const std::vector<TopoDS_Face> aFaces = FacesByDescriptor();
    // Conversion comes before the volume is filled, so the triangle set takes its points from the
    // surface mesh. Tetrahedra stay in the Netgen mesh, which myData shares.
    Convert (aFaces);
    const bool aFacesMeshed = CheckFaces (aFaces, "Netgen");
    // A surface run succeeds even if some faces stayed empty; CheckFaces has then logged how many.
    // For a volume run the same finding is a failure.
    if (!myParameters.myIsVolumeMesh) {
        return true;
    }
    // The volume is the longest stage: not begun for a cancelled run.
    if (myStatus.WasCanceled()) {
        return false;
    }
    netgen::Mesh& aMesh = *NetgenMesh();
    // Without every face a closed surface cannot be filled; a surface Netgen
    // finds inconsistent (not closed) makes it throw.
    bool aMeshed = aFacesMeshed;
    try {
        // The && keeps MeshVolume from being called when a face is missing. CheckVolume is reached
        // in every case, so the failure is reported in one place.
        aMeshed = aMeshed && netgen::MeshVolume (*myMeshingParameters, aMesh) == netgen::MESHING3_OK;
        if (aMeshed) {
            netgen::RemoveIllegalElements (aMesh);
            if (myMeshingParameters->optsteps3d > 0) {
                aMeshed = netgen::OptimizeVolume (*myMeshingParameters, aMesh) == netgen::MESHING3_OK;
            }
        }
    } catch (const std::exception& theError) {
        VELTO_LOG_ERROR ("Netgen mesher: " << theError.what());
        aMeshed = false;
    }
    return CheckVolume (aMeshed);
}

bool MeshAlgo_NetgenMesher::CheckFaces (const char* theMesher) const
{
    return CheckFaces (FacesByDescriptor(), theMesher);
}

// Counts the faces that have no record in the converted data or a record without triangles. It
// therefore gives a meaningful answer only after Convert, which is what creates the records. An
// empty list of faces passes.
bool MeshAlgo_NetgenMesher::CheckFaces (const std::vector<TopoDS_Face>& theFaces, const char* theMesher) const
{
    const Mesh_SMDSImpl& aData = *myData.Impl();
    int anEmpty = 0;
    for (const TopoDS_Face& aFace : theFaces) {
        const Mesh_SMDSImpl::FaceTriangulation* aRecord = aData.FindFace (aFace);
        if (!aRecord || aRecord->myIndices.empty()) {
            ++anEmpty;
        }
    }
    if (anEmpty > 0) {
        VELTO_LOG_WARNING (theMesher << " mesher: " << anEmpty << " of " << theFaces.size() << " faces could not be meshed");
    }
    return anEmpty == 0;
}

// A successful return from Netgen is not enough: a mesh without a single volume element counts as
// a failure too.
bool MeshAlgo_NetgenMesher::CheckVolume (bool theMeshed) const
{
    const netgen::Mesh* aMesh = NetgenMesh();
    if (!theMeshed || !aMesh || aMesh->GetNE() == 0) {
        VELTO_LOG_ERROR ("Netgen mesher: the volume mesh could not be made");
        return false;
    }
    return true;
}

// Builds the maps and then the size field, with progress split 5, 25 and 70. All edges are
// constrained before any face, and each face's curvature before its edge distances, because
// ConstrainClosedFaceEdges reads the local size field to decide how far to search for neighbours.
void MeshAlgo_NetgenMesher::Prepare()
{
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, 100.f);
    {
        Base_ProgressScope aMapScope (aScope, 5.f);
        PrepareMaps();
        if (myFaces.IsEmpty()) {
            return;
        }
    }
    {
        Base_ProgressScope anEdgeScope (aScope, 25.f);
        for (int e = 1; e <= myEdges.Extent(); ++e) {
            double aH = 0.;
            ConstrainEdge (e, aH);
        }
    }
    Base_ProgressScope aFaceScope (aScope, 70.f);
    aFaceScope.SetRange (0.f, static_cast<float> (myFaces.Extent()));
    for (int f = 1; f <= myFaces.Extent(); ++f) {
        if (myStatus.WasCanceled()) {
            // The remaining faces keep an unrefined size field. That does no harm, as
            // ComputeStaged sees the cancel before its next stage.
            break;
        }
        Base_ProgressScope anItemScope (aFaceScope, 1.f);
        double aH = 0.;
        ConstrainFace (f, aH);
        ConstrainClosedFaceEdges (f);
    }
}

// Numbers faces and edges from 1 and creates the empty Netgen mesh with its size limits. The face
// number f is used throughout as descriptor number, as surface index of segments and elements,
// and, less one, as position in myFaceData.
void MeshAlgo_NetgenMesher::PrepareMaps()
{
    for (TopExp_Explorer anExp (myShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        myFaces.Add (anExp.Current());
    }
    if (myFaces.IsEmpty()) {
        return;
    }
    myFaceData.resize (static_cast<size_t> (myFaces.Extent()));

    for (TopExp_Explorer aFaceExp (myShape, TopAbs_FACE); aFaceExp.More(); aFaceExp.Next()) {
        for (TopExp_Explorer anEdgeExp (aFaceExp.Current(), TopAbs_EDGE); anEdgeExp.More(); anEdgeExp.Next()) {
            int anIndex = myEdges.FindIndex (anEdgeExp.Current());
            if (anIndex == 0) {
                anIndex = myEdges.Add (anEdgeExp.Current(), NCollection_List<TopoDS_Shape> (myAllocator));
            }
            // One entry is added per occurrence, not per distinct face, so an edge met twice has a
            // list of two. MeshEdges takes that length as the sign that the edge's point numbers
            // will be needed again.
            myEdges.ChangeFromIndex (anIndex).Append (aFaceExp.Current());
        }
    }
    // Edges that belong to no face get an empty list. MinMaxH then finds no face limit for them,
    // and they are divided later but yield no segments.
    for (TopExp_Explorer anEdgeExp (myShape, TopAbs_EDGE, TopAbs_FACE); anEdgeExp.More(); anEdgeExp.Next()) {
        if (!myEdges.Contains (anEdgeExp.Current())) {
            myEdges.Add (anEdgeExp.Current(), NCollection_List<TopoDS_Shape> (myAllocator));
        }
    }

    myVolumeMesh = std::allocate_shared<Mesh_NetgenMeshDS> (Base_Allocator<Mesh_NetgenMeshDS>());
    myVolumeMesh->Impl()->myMesh = std::make_shared<netgen::Mesh>();
    netgen::Mesh& aMesh = *NetgenMesh();
    aMesh.geomtype = netgen::Mesh::GEOM_OCC;
    aMesh.SetGlobalH (myMeshingParameters->maxh);
    aMesh.SetMinimalH (myMeshingParameters->minh);

    Bnd_Box aBox;
    BRepBndLib::Add (myShape, aBox, true);
    double aXMin = 0., aYMin = 0., aZMin = 0., aXMax = 0., aYMax = 0., aZMax = 0.;
    if (!aBox.IsVoid()) {
        aBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
    }
    // The size field covers the bounding box plus a tenth of its diagonal on every side. For a
    // flat box of 30 by 40 by 0 the diagonal is 50 and the margin 5, so the region still has a
    // thickness of 10. A void box leaves all corners and the margin at zero.
    const double aGap = std::sqrt (aBox.IsVoid() ? 0. : aBox.SquareExtent()) / 10.;
    aMesh.SetLocalH (netgen::Point<3> (aXMin - aGap, aYMin - aGap, aZMin - aGap),
                     netgen::Point<3> (aXMax + aGap, aYMax + aGap, aZMax + aGap), myParameters.myGrading);

    for (int f = 1; f <= myFaces.Extent(); ++f) {
        // Descriptors are added in face order to a new mesh, so descriptor f belongs to face f.
        // FacesByDescriptor depends on this match.
        aMesh.AddFaceDescriptor (netgen::FaceDescriptor (f, 1, 0, 0));
        myVolumeMesh->Impl()->SetFaceDescriptorIndex (TopoDS::Face (myFaces (f)), f);
        // Each face has its own upper limit: with a global maximum of 20 and a relative size of
        // 0.2, a face with a diagonal of 25 gets min (20, 5) = 5.
        double aMaxH = myMeshingParameters->maxh;
        if (myParameters.myLocRelMaxSize > 0.) {
            aMaxH = std::min (aMaxH, myParameters.myLocRelMaxSize * mySizes->BBDiag (myFaces (f), false));
        }
        myFaceData.at (static_cast<size_t> (f - 1)).myMaxH = aMaxH;
    }
}

void MeshAlgo_NetgenMesher::RestrictLocalH (const gp_Pnt& thePoint, double theH)
{
    NetgenMesh()->RestrictLocalH (MeshAlgo_NetgenMesher_Point (thePoint), theH);
}

// Returns the strictest limit among the given faces, so an edge is divided finely enough for every
// face it bounds. An empty list gives the largest double, meaning no limit. Every face must
// already be in myFaces: an unknown one has index 0, and the checked access at position -1 throws.
double MeshAlgo_NetgenMesher::MinMaxH (const NCollection_List<TopoDS_Shape>& theFaces) const
{
    double aResult = std::numeric_limits<double>::max();
    for (NCollection_List<TopoDS_Shape>::Iterator anIt (theFaces); anIt.More(); anIt.Next()) {
        const int anIndex = myFaces.FindIndex (anIt.Value());
        aResult = std::min (aResult, myFaceData.at (static_cast<size_t> (anIndex - 1)).myMaxH);
    }
    return aResult;
}

double MeshAlgo_NetgenMesher::MinMaxH (const TopoDS_Edge& theEdge) const
{
    return MinMaxH (myEdges.FindFromKey (theEdge));
}

double MeshAlgo_NetgenMesher::MinMaxH (int theEdgeIndex) const
{
    return MinMaxH (myEdges.FindFromIndex (theEdgeIndex));
}

// Lowers the size field along one edge, first for the wanted number of segments, then for
// curvature. theH receives the size from the first part and is left untouched if the edge is
// degenerated, has no 3D curve or is shorter than 1e-7, where a division by the length would be
// meaningless.
void MeshAlgo_NetgenMesher::ConstrainEdge (int theEdgeIndex, double& theH)
{
    const TopoDS_Edge& anEdge = TopoDS::Edge (myEdges.FindKey (theEdgeIndex));
    if (BRep_Tool::Degenerated (anEdge)) {
        return;
    }
    const double aMaxH = MinMaxH (theEdgeIndex);
    double t0 = 0., t1 = 0.;
    if (BRep_Tool::Curve (anEdge, t0, t1).IsNull()) {
        return;
    }
    const BRepAdaptor_Curve aCurve (anEdge);
    const double aLength = GCPnts_AbscissaPoint::Length (aCurve);
    if (aLength < 1e-7) {
        return;
    }
    netgen::Mesh& aMesh = *NetgenMesh();
    const int aSegments = std::max (1, myParameters.mySegPerEdge);
    // For a length of 10, 4 segments per edge and a face limit of 2, the size is min (2.5, 2) = 2.
    // The loop then takes 5 steps and restricts the field at 6 points, both ends included. Points
    // are spaced evenly in parameter, not in length.
    theH = std::min (aLength / aSegments, aMaxH);
    const int aCount = std::max (2, static_cast<int> (std::ceil (aLength / theH)));
    for (int k = 0; k <= aCount; ++k) {
        aMesh.RestrictLocalH (MeshAlgo_NetgenMesher_Point (aCurve.Value (t0 + k * (t1 - t0) / aCount)), theH);
    }

    BRepLProp_CLProps aProps (aCurve, 2, 1e-5);
    const double aSafety = myMeshingParameters->curvaturesafety;
    for (int j = 1; j <= 20; ++j) {
        aProps.SetParameter (t0 + j * (t1 - t0) / 20.);
        // No curvature where the derivative vanishes (a singular point).
        if (!aProps.IsTangentDefined()) {
            continue;
        }
        const double aK = std::abs (aProps.Curvature());
        // The size is the radius of curvature divided by the safety factor: a radius of 5 with a
        // factor of 2 gives 2.5. The floor of 1e-10 avoids a division by zero on straight edges,
        // where aMaxH then decides.
        const double aH = 1. / (std::max (aK, 1e-10) * aSafety);
        aMesh.RestrictLocalH (MeshAlgo_NetgenMesher_Point (aProps.Value()), std::min (aH, aMaxH));
    }
}

// Lowers the size field where the face is curved, one display triangle after another. A face
// without a triangulation, or without parameters on its nodes, is left as it is. theH starts at
// the face limit and ends as the smallest size that was computed.
void MeshAlgo_NetgenMesher::ConstrainFace (int theFaceIndex, double& theH)
{
    const TopoDS_Face& aFace = TopoDS::Face (myFaces (theFaceIndex));
    TopLoc_Location    aLocation;
    const Handle (Poly_Triangulation) aTriangulation = BRep_Tool::Triangulation (aFace, aLocation);
    // Curvature is sampled at the triangulation's parameters.
    if (aTriangulation.IsNull() || !aTriangulation->HasUVNodes()) {
        return;
    }
    // The adaptor works with the face in its place, so its points are already in the shape's
    // coordinates. That is why aLocation is not applied: the triangulation serves only for its
    // parameters.
    const BRepAdaptor_Surface aSurface (aFace, true);
    // Two evaluators share the surface: order 0 is enough for points and is called at every level,
    // while curvature needs second derivatives and is asked for less often.
    BRepLProp_SLProps aPoints (aSurface, 0, 1e-5);
    BRepLProp_SLProps aCurvatures (aSurface, 2, 1e-5);
    const double aMaxH = myFaceData.at (static_cast<size_t> (theFaceIndex - 1)).myMaxH;
    theH = aMaxH;
    for (int i = 1; i <= aTriangulation->NbTriangles(); ++i) {
        int n1 = 0, n2 = 0, n3 = 0;
        aTriangulation->Triangle (i).Get (n1, n2, n3);
        // Depth 0 makes the callee compute the curvature at once, so the size of 0 passed here is
        // replaced before it is used.
        ConstrainTriangle (aTriangulation->UVNode (n1), aTriangulation->UVNode (n2), aTriangulation->UVNode (n3),
                           aPoints, aCurvatures, 0, 0., aMaxH, theH);
    }
}

// Splits a triangle at its longest side until that side is no longer than the size its curvature
// allows, then restricts the field there. Lengths are measured in 3D, while the splitting is done
// in (u, v). Depth 10 is the last level, so one display triangle ends in at most 1024 pieces.
void MeshAlgo_NetgenMesher::ConstrainTriangle (const gp_Pnt2d& theUV0, const gp_Pnt2d& theUV1, const gp_Pnt2d& theUV2,
                                               BRepLProp_SLProps& thePoints, BRepLProp_SLProps& theCurvatures,
                                               int theDepth, double theH, double theMaxH, double& theHMin) const
{
    const gp_Pnt2d* aUV[3] = { &theUV0, &theUV1, &theUV2 };
    gp_Pnt aP[3];
    for (int i = 0; i < 3; ++i) {
        thePoints.SetParameters (aUV[i]->X(), aUV[i]->Y());
        aP[i] = thePoints.Value();
    }
    // Side i is opposite corner i.
    const double aSide[3] = { aP[1].Distance (aP[2]), aP[2].Distance (aP[0]), aP[0].Distance (aP[1]) };
    int aLongest = 0;
    // On equal lengths side 2 wins over side 0, and side 1 must be strictly longer than the
    // current choice. Sides of 4, 4 and 4 therefore split side 2.
    if (aSide[2] >= aSide[aLongest]) {
        aLongest = 2;
    }
    if (aSide[1] > aSide[aLongest]) {
        aLongest = 1;
    }
    const double   aMaxSide = aSide[aLongest];
    const gp_Pnt2d aCentre ((theUV0.X() + theUV1.X() + theUV2.X()) / 3., (theUV0.Y() + theUV1.Y() + theUV2.Y()) / 3.);

    double aH = theH;
    // Curvature is computed at depths 0, 3, 6 and 9 only; the levels between inherit the size in
    // theH. This saves most of the costly evaluations, as three splits change a triangle's extent
    // only moderately.
    if (theDepth % 3 == 0) {
        double aCurvature = 0.;
        const gp_Pnt2d* aSamples[4] = { &aCentre, &theUV0, &theUV1, &theUV2 };
        for (const gp_Pnt2d* aSample : aSamples) {
            theCurvatures.SetParameters (aSample->X(), aSample->Y());
            // One sample without a defined curvature ends the work on this piece without
            // restricting the field. Sibling pieces are still handled.
            if (!theCurvatures.IsCurvatureDefined()) {
                return;
            }
            aCurvature = std::max ({ aCurvature, std::abs (theCurvatures.MaxCurvature()), std::abs (theCurvatures.MinCurvature()) });
        }
        // The largest absolute principal curvature of the four samples decides. At 0.5 with a
        // safety factor of 2 the size is 1, unless theMaxH is smaller.
        aH = std::min (1. / (std::max (aCurvature, 1e-10) * myMeshingParameters->curvaturesafety), theMaxH);
        theHMin = std::min (theHMin, aH);
        // A size below a ten-thousandth of the longest side, such as 0.0005 on a side of 10, is
        // not followed. Without this limit, places where curvature grows without bound would pull
        // the field down to extreme refinement. theHMin has already recorded the value.
        if (aH < 1e-4 * aMaxSide) {
            return;
        }
    }

    if (theDepth > 9 || aMaxSide <= aH) {
        netgen::Mesh& aMesh = *NetgenMesh();
        // The evaluator is shared and still stands at the last corner, so it has to be moved to
        // the centre. The corner points in aP are copies and stay valid.
        thePoints.SetParameters (aCentre.X(), aCentre.Y());
        aMesh.RestrictLocalH (MeshAlgo_NetgenMesher_Point (thePoints.Value()), aH);
        for (int i = 0; i < 3; ++i) {
            aMesh.RestrictLocalH (MeshAlgo_NetgenMesher_Point (aP[i]), aH);
        }
        return;
    }

    // These are the two ends of the longest side: if side 0 is the longest, they are corners 1 and
    // 2. Each case below then joins the midpoint with the opposite corner, so the two halves cover
    // the triangle without overlap.
    const int      anA = (aLongest + 1) % 3, aB = (aLongest + 2) % 3;
    const gp_Pnt2d aMid ((aUV[anA]->X() + aUV[aB]->X()) / 2., (aUV[anA]->Y() + aUV[aB]->Y()) / 2.);
    switch (aLongest) {
        case 0:
            ConstrainTriangle (aMid, theUV2, theUV0, thePoints, theCurvatures, theDepth + 1, aH, theMaxH, theHMin);
            ConstrainTriangle (aMid, theUV0, theUV1, thePoints, theCurvatures, theDepth + 1, aH, theMaxH, theHMin);
            break;
        case 1:
            ConstrainTriangle (aMid, theUV1, theUV2, thePoints, theCurvatures, theDepth + 1, aH, theMaxH, theHMin);
            ConstrainTriangle (aMid, theUV0, theUV1, thePoints, theCurvatures, theDepth + 1, aH, theMaxH, theHMin);
            break;
        default:
            ConstrainTriangle (aMid, theUV1, theUV2, thePoints, theCurvatures, theDepth + 1, aH, theMaxH, theHMin);
            ConstrainTriangle (aMid, theUV2, theUV0, thePoints, theCurvatures, theDepth + 1, aH, theMaxH, theHMin);
            break;
    }
}

// Refines the size field where edges of one face run close to each other, as on a narrow strip.
// Edges are replaced by chords, a box tree finds the chords nearby, and the size along each chord
// is limited to its distance from the nearest one that does not touch it.
void MeshAlgo_NetgenMesher::ConstrainClosedFaceEdges (int theFaceIndex)
{
    const TopoDS_Face& aFace = TopoDS::Face (myFaces (theFaceIndex));
    Bnd_Box aBox;
    mySizes->BBDiag (aFace, false, aBox);
    if (aBox.IsVoid()) {
        return;
    }
    double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
    aBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
    const double aGap = std::sqrt (aBox.SquareExtent()) / 10.;
    netgen::BoxTree<3> aTree (netgen::Point<3> (aXMin - aGap, aYMin - aGap, aZMin - aGap),
                              netgen::Point<3> (aXMax + aGap, aYMax + aGap, aZMax + aGap));

    // Chords along the edges, a new one wherever the tangent has turned by
    // more than 10 degrees.
    int anOccurrences = 0;
    for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        ++anOccurrences;
    }
    std::vector<netgen::Line> aChords;
    // An edge is walked in 100 steps and can close at most one chord per step, so this is enough
    // to avoid any reallocation.
    aChords.reserve (static_cast<size_t> (anOccurrences) * 100);
    for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        double t0 = 0., t1 = 0.;
        if (BRep_Tool::Degenerated (anEdge) || BRep_Tool::Curve (anEdge, t0, t1).IsNull()) {
            continue;
        }
        const BRepAdaptor_Curve aCurve (anEdge);
        BRepLProp_CLProps aProps (aCurve, 1, 1e-5);
        // Holds the tangent at the start of the current chord. At a singular start there is none,
        // and the first step with a defined tangent then closes a chord and supplies it.
        gp_Dir aReference;
        bool   aHasReference = false;
        aProps.SetParameter (t0);
        if (aProps.IsTangentDefined()) {
            aProps.Tangent (aReference);
            aHasReference = true;
        }
        double aStart = t0;
        for (int j = 1; j <= 100; ++j) {
            const double s = t0 + (t1 - t0) * j / 100.;
            aProps.SetParameter (s);
            gp_Dir aTangent = aReference;
            const bool aDefined = aProps.IsTangentDefined();
            if (aDefined) {
                aProps.Tangent (aTangent);
            }
            // The last step always closes a chord, so the end of the curve is covered. A straight
            // edge gives one chord. On a full circle each step turns by 3.6 degrees, so a chord
            // closes at every third step, 10.8 degrees, giving 33 chords and a last one at step
            // 100.
            if (j == 100 || (aDefined && (!aHasReference || std::abs (aReference.Dot (aTangent)) < 0.984807753012208))) {
                netgen::Line aChord;
                aChord.p0 = MeshAlgo_NetgenMesher_Point (aCurve.Value (aStart));
                aChord.p1 = MeshAlgo_NetgenMesher_Point (aCurve.Value (s));
                netgen::Box<3> aChordBox (aChord.p0, aChord.p1);
                aChords.push_back (aChord);
                // The tree stores the chord's number counted from 1, as the size is taken after
                // the push_back. The search below subtracts 1 to get back to the vector's
                // position.
                aTree.Insert (aChordBox, static_cast<int> (aChords.size()));
                aReference    = aTangent;
                aHasReference = aDefined || aHasReference;
                aStart        = s;
            }
        }
    }

    netgen::Mesh&      aMesh = *NetgenMesh();
    netgen::Array<int> aNear;
    for (size_t i = 0; i < aChords.size(); ++i) {
        const netgen::Line& aChord = aChords[i];
        netgen::Box<3>      aChordBox (aChord.p0, aChord.p1);
        // Chords farther away than the present local size could not lower it, so the search box
        // grows by that size only. The field must already hold the edge and curvature limits for
        // this to be a useful reach.
        const double        aReach = std::max (aMesh.GetH (aChordBox.PMax()), aMesh.GetH (aChordBox.PMin()));
        const netgen::Vec<3> aShift (aReach, aReach, aReach);
        aTree.GetIntersecting (aChordBox.PMin() - aShift, aChordBox.PMax() + aShift, aNear);
        // Remains this large if no neighbour is found, and then imposes no real limit.
        double aMinDist = 1e99;
        for (int k = 0; k < static_cast<int> (aNear.Size()); ++k) {
            const int anOther = aNear[k] - 1;
            if (anOther == static_cast<int> (i)) {
                continue;
            }
            const netgen::Line& aLine = aChords[static_cast<size_t> (anOther)];
            // Chords that share an end, within about 3e-8, are skipped. Consecutive chords of an
            // edge and edges meeting at a vertex have a distance of zero, which would drive the
            // size to nothing at every joint. The two identical chords of a seam edge drop out the
            // same way.
            if (netgen::Dist2 (aChord.p0, aLine.p0) < 1e-15 || netgen::Dist2 (aChord.p0, aLine.p1) < 1e-15
             || netgen::Dist2 (aChord.p1, aLine.p0) < 1e-15 || netgen::Dist2 (aChord.p1, aLine.p1) < 1e-15) {
                continue;
            }
            netgen::Line aCopy = aChord;
            aMinDist = std::min (aMinDist, aCopy.Dist (aLine));
        }
        aMesh.RestrictLocalHLine (aChord.p0, aChord.p1, aMinDist);
    }
}

// Adds each vertex once. The map and the mesh grow together from empty, so a vertex's index in
// myVertices is also its Netgen point number. MeshEdges relies on that, so no other point may be
// added to the mesh before or between these.
void MeshAlgo_NetgenMesher::MeshVertices()
{
    netgen::Mesh& aMesh = *NetgenMesh();
    for (TopExp_Explorer anExp (myShape, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        if (myVertices.Contains (anExp.Current())) {
            continue;
        }
        myVertices.Add (anExp.Current());
        aMesh.AddPoint (netgen::Point3d (MeshAlgo_NetgenMesher_Point (BRep_Tool::Pnt (TopoDS::Vertex (anExp.Current())))), 1);
    }
}

// Divides an edge according to the size field. It samples the curve, adds up at each sample how
// many local sizes have been covered, and places points at equal shares of that sum, so segments
// are short where the field is small. theInfo stays empty if there is no 3D curve, and MeshEdges
// then leaves the edge out.
void MeshAlgo_NetgenMesher::DivideEdge (const TopoDS_Edge& theEdge, EdgeInfo& theInfo) const
{
    double t0 = 0., t1 = 0.;
    const Handle (Geom_Curve) aCurve = BRep_Tool::Curve (theEdge, t0, t1);
    if (aCurve.IsNull()) {
        return;
    }
    const double         aMaxH = MinMaxH (theEdge);
    const netgen::Mesh&  aMesh = *NetgenMesh();

    struct Sample
    {
        gp_Pnt myPoint;
        double myParameter;
        // The length from the start of the edge up to this sample, measured in local sizes; it
        // never decreases.
        double myCount;
    };
    std::vector<Sample> aSamples;
    aSamples.reserve (1001);
    aSamples.push_back ({ aCurve->Value (t0), t0, 0. });
    // Measures from the last stored sample, so each push_back moves the starting point. A step of
    // 0.5 where the size is 2 counts as 0.25. The size is taken at the new point and capped by the
    // limit of the adjoining faces.
    const auto aRatio = [&] (const gp_Pnt& thePoint) {
        const double aH = std::min (aMesh.GetH (netgen::Point3d (thePoint.X(), thePoint.Y(), thePoint.Z())), aMaxH);
        return thePoint.Distance (aSamples.back().myPoint) / aH;
    };
    const double aStep = (t1 - t0) / 1000.;
    for (int i = 1; i <= 1000; ++i) {
        const double t = t0 + i * aStep;
        const gp_Pnt aPoint = aCurve->Value (t);
        const double r = aRatio (aPoint);
        if (r <= 1.) {
            aSamples.push_back ({ aPoint, t, aSamples.back().myCount + r });
            continue;
        }
        // A step longer than the local size: its sub-steps, the first level
        // twice as fine, the deeper ones as fine as they need.
        const int    aParts = 2 * static_cast<int> (std::ceil (r));
        const double aSub   = aStep / aParts;
        for (int k = 1; k <= aParts; ++k) {
            const double s = t - aStep + k * aSub;
            const gp_Pnt aSubPoint = aCurve->Value (s);
            const double aSubRatio = aRatio (aSubPoint);
            if (aSubRatio <= 1.) {
                aSamples.push_back ({ aSubPoint, s, aSamples.back().myCount + aSubRatio });
                continue;
            }
            // This is the last level: a sub-step with a ratio of 1.4 is cut in 2, and both samples
            // are stored whatever their own ratio turns out to be.
            const int    aDeepParts = static_cast<int> (std::ceil (aSubRatio));
            const double aDeep      = aSub / aDeepParts;
            for (int m = 1; m <= aDeepParts; ++m) {
                const double u = s - aSub + m * aDeep;
                const gp_Pnt aDeepPoint = aCurve->Value (u);
                aSamples.push_back ({ aDeepPoint, u, aSamples.back().myCount + aRatio (aDeepPoint) });
            }
        }
    }

    const double aTotal = aSamples.back().myCount;
    // Rounding up keeps the segments at or below the wanted size on average: a sum of 3.2 gives 4
    // segments of about 0.8 local sizes each.
    const int    aCount = static_cast<int> (std::ceil (aTotal));
    // The ends come from the vertices rather than from the curve, which may miss them by the
    // tolerance. Passing false ignores the edge's orientation, so the points run from t0 to t1 in
    // both cases.
    const gp_Pnt aFirst = BRep_Tool::Pnt (TopExp::FirstVertex (theEdge, false));
    const gp_Pnt aLast  = BRep_Tool::Pnt (TopExp::LastVertex (theEdge, false));
    theInfo.myPoints.push_back ({ aFirst.X(), aFirst.Y(), aFirst.Z(), t0 });
    if (aCount >= 2 && aSamples.size() >= 3) {
        int k = 1;
        for (size_t j = 2; j + 1 < aSamples.size() && k < aCount; ++j) {
            // Scales the sum so that the whole edge counts aCount, then takes the sample just
            // before each whole number is passed. With a sum of 3.2 and 4 segments, the cuts lie
            // near 0.8, 1.6 and 2.4. The small allowance absorbs rounding when a sample falls
            // exactly on a cut.
            if (aSamples[j].myCount * aCount / aTotal > k + 1e-9) {
                const Sample& aTaken = aSamples[j - 1];
                theInfo.myPoints.push_back ({ aTaken.myPoint.X(), aTaken.myPoint.Y(), aTaken.myPoint.Z(), aTaken.myParameter });
                ++k;
            }
        }
    }
    theInfo.myPoints.push_back ({ aLast.X(), aLast.Y(), aLast.Z(), t1 });
}

// Works in two passes. The first divides each edge once, independently of its faces; the second
// goes through the faces and writes their segments. Faces that share an edge reuse its point
// numbers, so their meshes meet without gaps.
void MeshAlgo_NetgenMesher::MeshEdges()
{
    Handle (NCollection_IncAllocator) aLocal = new NCollection_IncAllocator (32000);
    struct EdgeHash
    {
        size_t operator() (const TopoDS_Shape& theShape) const { return static_cast<size_t> (theShape.HashCode (std::numeric_limits<int>::max())); }
    };
    struct EdgeEqual
    {
        // IsSame ignores orientation, so the forward and the reversed use of an edge find the same
        // division. The hash code ignores it as well, as the two have to agree.
        bool operator() (const TopoDS_Shape& theLeft, const TopoDS_Shape& theRight) const { return theLeft.IsSame (theRight); }
    };
    typedef std::pair<const TopoDS_Shape, EdgeInfo>     InfoEntry;
    typedef std::pair<const TopoDS_Shape, PointNumbers> NumbersEntry;
    std::unordered_map<TopoDS_Shape, EdgeInfo, EdgeHash, EdgeEqual, NCollection_StdAllocator<InfoEntry>> anInfos (
        16, EdgeHash(), EdgeEqual(), NCollection_StdAllocator<InfoEntry> (aLocal));
    std::unordered_map<TopoDS_Shape, PointNumbers, EdgeHash, EdgeEqual, NCollection_StdAllocator<NumbersEntry>> aNumbers (
        16, EdgeHash(), EdgeEqual(), NCollection_StdAllocator<NumbersEntry> (aLocal));

    for (int e = 1; e <= myEdges.Extent(); ++e) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (myEdges.FindKey (e));
        if (BRep_Tool::Degenerated (anEdge)) {
            continue;
        }
        EdgeInfo& anInfo = anInfos.emplace (anEdge, EdgeInfo (aLocal)).first->second;
        // A divider that has been set replaces DivideEdge entirely. Its points must run in curve
        // order with both ends included, because the first and last are replaced by the vertices'
        // point numbers. An empty result leaves the edge out.
        if (myDivider) {
            myDivider (anEdge, anInfo);
        } else {
            DivideEdge (anEdge, anInfo);
        }
    }

    netgen::Mesh& aMesh = *NetgenMesh();
    int aCount = 0;
    for (int f = 1; f <= myFaces.Extent(); ++f) {
        const TopoDS_Face& aFace = TopoDS::Face (myFaces (f));
        FaceData&          aData = myFaceData.at (static_cast<size_t> (f - 1));
        // Netgen numbers segments from 1 in the order they are added, and aCount follows that
        // number. A face without segments ends with its last number one below its first, so loops
        // over the range do nothing.
        aData.myFirstSegment = aData.myLastSegment = aCount + 1;
        for (TopExp_Explorer anExp (aFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
            const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
            const auto         anInfo = anInfos.find (anEdge);
            if (anInfo == anInfos.end() || anInfo->second.myPoints.empty()) {
                continue;
            }
            const int anIndex = myEdges.FindIndex (anEdge);
            const auto aKnown = aNumbers.find (anEdge);
            if (aKnown != aNumbers.end()) {
                AddSegments (anEdge, anInfo->second, aKnown->second, aFace, f, anIndex, aCount);
                continue;
            }
            PointNumbers aPoints ((PointNumbers::allocator_type (aLocal)));
            const EdgeInfo::PntVector& aDivision = anInfo->second.myPoints;
            aPoints.reserve (aDivision.size());
            // The vertices are already in the mesh, so their numbers are looked up rather than
            // added again. Only the inner points of the division become new mesh points.
            aPoints.push_back (myVertices.FindIndex (TopExp::FirstVertex (anEdge, false)));
            for (size_t k = 1; k + 1 < aDivision.size(); ++k) {
                const EdgeInfo::Pnt& aPnt = aDivision[k];
                aPoints.push_back (static_cast<int> (aMesh.AddPoint (netgen::Point3d (aPnt.myX, aPnt.myY, aPnt.myZ), 1)));
            }
            aPoints.push_back (myVertices.FindIndex (TopExp::LastVertex (anEdge, false)));
            // The numbers are kept only for an edge that occurs more than once; for the others a
            // copy in the map would not be read again.
            if (myEdges.FindFromIndex (anIndex).Extent() >= 2) {
                const PointNumbers& aKept = aNumbers.emplace (anEdge, aPoints).first->second;
                AddSegments (anEdge, anInfo->second, aKept, aFace, f, anIndex, aCount);
            } else {
                AddSegments (anEdge, anInfo->second, aPoints, aFace, f, anIndex, aCount);
            }
        }
        aData.myLastSegment = aCount;
    }
    aMesh.CalcSurfacesOfNode();
}

// Writes one segment per pair of neighbouring points, with the (u, v) of both ends on this face.
// It does nothing if the edge has no curve on the face, or if point numbers and division differ in
// length, since the two are read with the same index. theCount advances once per segment added,
// which keeps the face ranges of MeshEdges true.
void MeshAlgo_NetgenMesher::AddSegments (const TopoDS_Edge& theEdge, const EdgeInfo& theInfo, const PointNumbers& thePoints,
                                         const TopoDS_Face& theFace, int theFaceIndex, int theEdgeIndex, int& theCount)
{
    double f2 = 0., l2 = 0.;
    const Handle (Geom2d_Curve) aPCurve = BRep_Tool::CurveOnSurface (theEdge, theFace, f2, l2);
    if (aPCurve.IsNull() || thePoints.size() != theInfo.myPoints.size() || thePoints.size() < 2) {
        return;
    }
    const double p0 = theInfo.myPoints.front().myParameter;
    const double pN = theInfo.myPoints.back().myParameter;
    const bool   aSame = std::abs (f2 - p0) < 1e-9 && std::abs (l2 - pN) < 1e-9;
    // Converts a parameter of the 3D curve into one of the face curve when their ranges differ.
    // From 0..10 to 0..1, a parameter of 5 becomes 0.5. An empty 3D range is passed through
    // unchanged, which avoids dividing by zero.
    const auto   aMapped = [&] (double theParameter) {
        return aSame || pN == p0 ? theParameter : f2 + (theParameter - p0) * (l2 - f2) / (pN - p0);
    };
    const bool aReversed = theEdge.Orientation() == TopAbs_REVERSED;
    netgen::Mesh& aMesh = *NetgenMesh();
    for (size_t k = 0; k + 1 < thePoints.size(); ++k) {
        netgen::Segment aSegment;
        aSegment[0]    = thePoints[k];
        aSegment[1]    = thePoints[k + 1];
        aSegment.edgenr = ++theCount;
        aSegment.si     = theFaceIndex;
        for (int i = 0; i < 2; ++i) {
            const double   aParameter = aMapped (theInfo.myPoints[k + i].myParameter);
            const gp_Pnt2d anUV       = aPCurve->Value (aParameter);
            aSegment.epgeominfo[i].edgenr = theEdgeIndex;
            aSegment.epgeominfo[i].dist   = aParameter;
            aSegment.epgeominfo[i].u      = anUV.X();
            aSegment.epgeominfo[i].v      = anUV.Y();
        }
        // Points are stored along the curve, but the boundary has to follow the edge's direction
        // in the face. The point numbers and their (u, v) must be swapped together, or each end
        // would carry the other's parameters.
        if (aReversed) {
            std::swap (aSegment[0], aSegment[1]);
            std::swap (aSegment.epgeominfo[0], aSegment.epgeominfo[1]);
        }
        aMesh.AddSegment (aSegment);
    }
}

// Meshes each face from its boundary segments, trying parameter space first and a plane projection
// second. The first success ends the attempts. If both fail, the face stays without triangles and
// CheckFaces reports it later.
void MeshAlgo_NetgenMesher::MeshFaces()
{
    netgen::Mesh& aMesh = *NetgenMesh();
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (myFaces.Extent()));
    for (int f = 1; f <= myFaces.Extent(); ++f) {
        if (myStatus.WasCanceled()) {
            break;
        }
        Base_ProgressScope aFaceScope (aScope, 1.f);
        const TopoDS_Face& aFace = TopoDS::Face (myFaces (f));
        const FaceData&    aData = myFaceData.at (static_cast<size_t> (f - 1));

        TopLoc_Location aLocation;
        const Handle (Poly_Triangulation) aTriangulation = BRep_Tool::Triangulation (aFace, aLocation);
        double anArea = aTriangulation.IsNull() ? -1. : ModelAlgo_ValidationPropertyHelper::ComputeSurfaceArea (aTriangulation);
        // Written as a negation so that a NaN area is rejected too, as well as the -1 that marks a
        // missing triangulation. The area is then computed from the face itself.
        if (!(anArea > 0.)) {
            anArea = ModelAlgo_ValidationPropertyHelper::ComputeSurfaceArea (aFace);
        }
        Bnd_Box aBox;
        mySizes->BBDiag (aFace, false, aBox);
        if (aBox.IsVoid()) {
            continue;
        }
        double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
        aBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
        const netgen::Box<3> aNetgenBox (netgen::Point<3> (aXMin, aYMin, aZMin), netgen::Point<3> (aXMax, aYMax, aZMax));
        // Marks where this face's elements begin. Everything added above this count belongs to the
        // current attempt and can be labelled or removed as a block.
        const int aBefore = static_cast<int> (aMesh.GetNSE());

        for (const int aProjection : { -1, 1 }) {
            netgen::Meshing2OCCSurfaces aMeshing (aFace, aNetgenBox, aProjection);
            // Allows the front twice the face's area, which leaves room for inexact values but
            // stops a front that keeps covering the same ground.
            aMeshing.SetMaxArea (2. * anArea);
            netgen::mparam.checkoverlap = 0;

            std::unordered_map<int, std::vector<MeshAlgo_NetgenMesher_AFPointInfo>> aParameterPoints;
            std::unordered_map<int, int> aPlanePoints;
            int aNbLocal = 0;
            // Translates a mesh point number into the mesher's own number, adding the point on
            // first use. On a closed cylinder a seam point comes with u = 0 and u = 6.28:
            // parameter space needs two separate points there, the plane attempt just one.
            // aNbLocal must advance with every AddPoint, since the boundary elements refer to
            // points by that count.
            const auto aLocal = [&] (int theGlobal, double theU, double theV) {
                if (aProjection == -1) {
                    std::vector<MeshAlgo_NetgenMesher_AFPointInfo>& aList = aParameterPoints[theGlobal];
                    for (const MeshAlgo_NetgenMesher_AFPointInfo& anInfo : aList) {
                        // Compares squared distances, so two parameter pairs closer than 1e-5 are
                        // taken as the same point.
                        if ((anInfo.myU - theU) * (anInfo.myU - theU) + (anInfo.myV - theV) * (anInfo.myV - theV) < 1e-10) {
                            return anInfo.myLocal;
                        }
                    }
                    aMeshing.AddPoint (aMesh.Point (theGlobal), theGlobal, nullptr, true);
                    aList.push_back ({ theU, theV, ++aNbLocal });
                    return aNbLocal;
                }
                // The emplace leaves an existing entry alone, so a known point returns its earlier
                // number and only a new one advances the count.
                const auto anInserted = aPlanePoints.emplace (theGlobal, aNbLocal + 1);
                if (anInserted.second) {
                    aMeshing.AddPoint (aMesh.Point (theGlobal), theGlobal, nullptr, true);
                    ++aNbLocal;
                }
                return anInserted.first->second;
            };
            for (int s = aData.myFirstSegment; s <= aData.myLastSegment; ++s) {
                const netgen::Segment& aSegment = aMesh.LineSegment (s);
                netgen::PointGeomInfo  anInfos[2];
                int                    aLocals[2];
                for (int i = 0; i < 2; ++i) {
                    anInfos[i].trignum = f;
                    anInfos[i].u       = aSegment.epgeominfo[i].u;
                    anInfos[i].v       = aSegment.epgeominfo[i].v;
                    aLocals[i]         = aLocal (aSegment[i], anInfos[i].u, anInfos[i].v);
                }
                aMeshing.AddBoundaryElement (aLocals[0], aLocals[1], anInfos[0], anInfos[1]);
            }

            netgen::MESHING2_RESULT aResult = netgen::MESHING2_GIVEUP;
            // These two exceptions mean that the current projection does not suit the face.
            // Treating them as a give-up lets the second projection have its turn.
            try {
                aResult = aMeshing.GenerateMesh (aMesh, *myMeshingParameters, aData.myMaxH, f);
            } catch (const netgen::SingularMatrixException&) {
                aResult = netgen::MESHING2_GIVEUP;
            } catch (const netgen::UVBoundsException&) {
                aResult = netgen::MESHING2_GIVEUP;
            }
            const int anAfter = static_cast<int> (aMesh.GetNSE());
            if (aResult == netgen::MESHING2_OK) {
                for (int i = aBefore + 1; i <= anAfter; ++i) {
                    // Convert uses this index to assign each triangle to its face.
                    aMesh.SurfaceElement (i).SetIndex (f);
                }
                break;
            }
            // A failed attempt may leave some triangles behind. They are deleted and compressed
            // away, so that aBefore again equals the element count when the next attempt or face
            // starts.
            for (int i = aBefore + 1; i <= anAfter; ++i) {
                aMesh.DeleteSurfaceElement (i);
            }
            if (anAfter > aBefore) {
                aMesh.Compress();
            }
        }
    }
}

// Improves the triangles of each face by repeated edge swapping, point smoothing and merging, then
// compresses the mesh to remove what the merging deleted. The compression also runs when no steps
// are asked for, but not after a cancel, as that result is dropped anyway.
void MeshAlgo_NetgenMesher::Optimize()
{
    netgen::Mesh& aMesh = *NetgenMesh();
    const int     aSteps = myMeshingParameters->optsteps2d;
    if (aSteps > 0) {
        Base_ProgressScope aScope (myStatus, -1.f);
        aScope.SetRange (0.f, static_cast<float> (myFaces.Extent()));
        for (int f = 1; f <= myFaces.Extent(); ++f) {
            if (myStatus.WasCanceled()) {
                break;
            }
            Base_ProgressScope    aFaceScope (aScope, 1.f);
            NetgenAlgo_Optimize2d anOptimizer (TopoDS::Face (myFaces (f)));
            anOptimizer.SetFaceIndex (f);
            anOptimizer.SetImproveEdges (0);
            anOptimizer.SetMetricWeight (myMeshingParameters->elsizeweight);
            anOptimizer.SetWriteStatus (0);
            for (int k = 0; k < aSteps; ++k) {
                // The flag changes to 1 in the second half of the steps: with 3 steps it is 0, 0,
                // 1, with 4 it is 0, 0, 0, 1, and a single step uses 0.
                anOptimizer.EdgeSwapping (aMesh, k > aSteps / 2 ? 1 : 0);
                anOptimizer.ImproveMesh (aMesh, *myMeshingParameters);
                anOptimizer.CombineImprove (aMesh);
                anOptimizer.ImproveMesh (aMesh, *myMeshingParameters);
            }
        }
    }
    if (!myStatus.WasCanceled()) {
        aMesh.Compress();
    }
}

void MeshAlgo_NetgenMesher::Convert()
{
    Convert (FacesByDescriptor());
}

// Lists the faces so that position d - 1 holds the face of descriptor d. This is valid for the
// staged route only, where PrepareMaps adds descriptors in face order; NetgenCompute builds its
// own list.
std::vector<TopoDS_Face> MeshAlgo_NetgenMesher::FacesByDescriptor() const
{
    std::vector<TopoDS_Face> aFaces;
    aFaces.reserve (static_cast<size_t> (myFaces.Extent()));
    for (int f = 1; f <= myFaces.Extent(); ++f) {
        aFaces.push_back (TopoDS::Face (myFaces (f)));
    }
    return aFaces;
}

// Copies the Netgen surface into myData, both as one triangle set and as index lists per face.
// theFaces must hold the face of descriptor d at position d - 1; a null entry marks a descriptor
// without a face. The Netgen mesh itself is shared, not copied.
void MeshAlgo_NetgenMesher::Convert (const std::vector<TopoDS_Face>& theFaces)
{
    Mesh_SMDSImpl& aData = *myData.Impl();
    aData.myNetgenMeshDS = myVolumeMesh;
    const netgen::Mesh* aMeshPtr = NetgenMesh();
    if (!aMeshPtr) {
        return;
    }
    const netgen::Mesh& aMesh = *aMeshPtr;
    const int aNbPoints = static_cast<int> (aMesh.GetNP());
    std::vector<ModelData_Point, Base_Allocator<ModelData_Point>> aPoints;
    aPoints.reserve (static_cast<size_t> (aNbPoints));
    // All points are copied in Netgen's order, even unused ones, so an index needs no translation
    // beyond the shift to a start at 0.
    for (int i = 1; i <= aNbPoints; ++i) {
        const netgen::MeshPoint& aPoint = aMesh.Point (i);
        aPoints.emplace_back (aPoint (0), aPoint (1), aPoint (2));
    }
    std::vector<int, Base_Allocator<int>> anIndices;
    anIndices.reserve (static_cast<size_t> (aMesh.GetNSE()) * 3);
    for (int i = 1; i <= static_cast<int> (aMesh.GetNSE()); ++i) {
        const netgen::Element2d& anElement = aMesh.SurfaceElement (i);
        if (anElement.IsDeleted() || anElement.GetNP() < 3) {
            continue;
        }
        const int aDescriptor = anElement.GetIndex();
        // Netgen counts points from 1 and the result counts from 0: corners 5, 2 and 9 become 4, 1
        // and 8.
        const int aCorners[3] = { anElement.PNum (1) - 1, anElement.PNum (2) - 1, anElement.PNum (3) - 1 };
        anIndices.insert (anIndices.end(), aCorners, aCorners + 3);
        // A triangle whose descriptor names no face still belongs to the joined set; it is merely
        // missing from the lists per face.
        if (aDescriptor >= 1 && aDescriptor <= static_cast<int> (theFaces.size()) && !theFaces[aDescriptor - 1].IsNull()) {
            std::vector<int32_t, Base_Allocator<int32_t>>& aRecord = aData.Face (theFaces[aDescriptor - 1]).myIndices;
            aRecord.insert (aRecord.end(), aCorners, aCorners + 3);
        }
    }
    aData.myMesh.AddCoordinates (aPoints.data(), aPoints.size(), anIndices.data(), anIndices.size());
}

// Lets Netgen's own pipeline mesh the shape, split into steps so that progress can be shown and a
// cancel seen between them. myMeshingParameters must exist, which Compute ensures. myVolumeMesh
// receives the mesh only at the end, so an early return leaves it empty.
bool MeshAlgo_NetgenMesher::NetgenCompute()
{
    myVolumeMesh = std::allocate_shared<Mesh_NetgenMeshDS> (Base_Allocator<Mesh_NetgenMeshDS>());

    // Netgen's geometry takes the face sizes from the process-wide parameters
    // when it builds its maps: they are set first.
    netgen::mparam.uselocalh       = myMeshingParameters->uselocalh;
    netgen::mparam.maxh            = myMeshingParameters->maxh;
    netgen::mparam.minh            = myMeshingParameters->minh;
    netgen::mparam.segmentsperedge = myMeshingParameters->segmentsperedge;
    netgen::mparam.curvaturesafety = myMeshingParameters->curvaturesafety;
    netgen::mparam.grading         = myMeshingParameters->grading;

    netgen::OCCGeometry aGeometry;
    aGeometry.shape = myShape;
    aGeometry.BuildFMap();
    aGeometry.CalcBoundingBox();
    if (aGeometry.fmap.Extent() == 0) {
        return false;
    }

    // The pipeline's steps one by one: analysis, edges, surface with its
    // optimisation, volume, volume optimisation.
    struct Step
    {
        // First and last pipeline stage that one call runs; they differ only for the surface,
        // which is meshed and optimised in a single call.
        int   myFirst;
        int   myLast;
        float myWeight;
    };
    const Step aSteps[] = { { netgen::MESHCONST_ANALYSE, netgen::MESHCONST_ANALYSE, 5.f },
                            { netgen::MESHCONST_MESHEDGES, netgen::MESHCONST_MESHEDGES, 10.f },
                            { netgen::MESHCONST_MESHSURFACE, netgen::MESHCONST_OPTSURFACE, 55.f },
                            { netgen::MESHCONST_MESHVOLUME, netgen::MESHCONST_MESHVOLUME, 20.f },
                            { netgen::MESHCONST_OPTVOLUME, netgen::MESHCONST_OPTVOLUME, 10.f } };
    // Steps that start beyond this stage are skipped, which relies on Netgen's constants rising in
    // pipeline order. A surface run ends after the third step, at 70 of the 100 progress units.
    const int aLastStep = myParameters.myIsVolumeMesh ? netgen::MESHCONST_OPTVOLUME : netgen::MESHCONST_OPTSURFACE;
    std::shared_ptr<netgen::Mesh> aMesh;
    Base_ProgressScope aScope (myStatus, -1.f);
    aScope.SetRange (0.f, 100.f);
    bool aVolumeMeshed = true;
    for (const Step& aStep : aSteps) {
        if (aStep.myFirst > aLastStep) {
            break;
        }
        if (myStatus.WasCanceled()) {
            return false;
        }
        Base_ProgressScope aStepScope (aScope, aStep.myWeight);
        // Start and end confine the call to this step. The mesh and the geometry are passed on
        // from call to call, so each step continues from the result of the one before.
        netgen::mparam.perfstepsstart = aStep.myFirst;
        netgen::mparam.perfstepsend   = aStep.myLast;
        // Return values are not examined for the surface steps; faces left empty are found by
        // CheckFaces after the conversion.
        if (aStep.myFirst < netgen::MESHCONST_MESHVOLUME) {
            netgen::OCCGenerateMesh (aGeometry, aMesh, netgen::mparam);
            continue;
        }
        try {
            aVolumeMeshed = netgen::OCCGenerateMesh (aGeometry, aMesh, netgen::mparam) == 0;
        } catch (const std::exception& theError) {
            VELTO_LOG_ERROR ("Netgen mesher: " << theError.what());
            aVolumeMeshed = false;
        }
        // A volume failure ends the loop but not the method: the surface is still converted below,
        // while the return value reports the failure.
        if (!aVolumeMeshed) {
            break;
        }
    }
    if (myStatus.WasCanceled() || !aMesh) {
        return false;
    }
    myVolumeMesh->Impl()->myMesh = aMesh;

    // Face descriptors name their faces by the geometry's face numbers.
    std::vector<TopoDS_Face> aFaces (static_cast<size_t> (aMesh->GetNFD()));
    for (int d = 1; d <= aMesh->GetNFD(); ++d) {
        const int aSurface = aMesh->GetFaceDescriptor (d).SurfNr();
        if (aSurface >= 1 && aSurface <= aGeometry.fmap.Extent()) {
            aFaces[static_cast<size_t> (d - 1)] = TopoDS::Face (aGeometry.fmap (aSurface));
            myVolumeMesh->Impl()->SetFaceDescriptorIndex (aFaces[static_cast<size_t> (d - 1)], d);
        }
    }
    Convert (aFaces);
    const bool aFacesMeshed = CheckFaces (aFaces, "Netgen");
    // Without a volume request the run succeeds even if faces are missing. With one, all faces,
    // all volume steps and at least one volume element are required.
    return !myParameters.myIsVolumeMesh || CheckVolume (aFacesMeshed && aVolumeMeshed);
}

} // namespace internal
} // namespace velto
