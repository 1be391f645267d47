#include <Base_IncrementalMeshTriangulator.hxx>
#include <Base_KernelMeshChild.hxx>
#include <ModelAlgo_FaceArea.hxx>

#include <AlgoMesh_FaceBudget.hxx>
#include <AlgoMesh_Mesher.hxx>
#include <AlgoMesh_MesherParameters.hxx>

#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_Settings.hxx>
#include <ModelAlgo_BRepMesherParameters.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <BRepBndLib.hxx>
#include <BRep_Builder.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS_Compound.hxx>
#include <BRepMesh_IncrementalMesh.hxx>
#include <BRepTools.hxx>
#include <BRep_Tool.hxx>
#include <Bnd_Box.hxx>
#include <Poly_Triangulation.hxx>
#include <Standard_Failure.hxx>
#include <TopExp_Explorer.hxx>
#include <TopoDS.hxx>

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <functional>
#include <mutex>
#include <string>
#include <vector>

namespace velto {
namespace internal {

namespace Base_IncrementalMeshTriangulatorTool {

bool HasMesh (const TopoDS_Face& theFace)
{
    TopLoc_Location aLoc;
    return !BRep_Tool::Triangulation (theFace, aLoc).IsNull();
}

//! The faces of the shape that have no mesh.
std::vector<TopoDS_Face> Unmeshed (const TopoDS_Shape& theShape)
{
    std::vector<TopoDS_Face> aFaces;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        // A face of no area lacks no triangle.
        if (!HasMesh (TopoDS::Face (anExp.Current())) && !ModelAlgo_FaceArea::HoldsNoArea (TopoDS::Face (anExp.Current()))) {
            aFaces.push_back (TopoDS::Face (anExp.Current()));
        }
    }
    return aFaces;
}

//! "face 3 of 8", "faces 1, 4 of 8", numbered as the writers number the
//! faces they find without a mesh, and as the kit's mesher names those it
//! gives up.
std::string NameFaces (const std::vector<TopoDS_Face>& theFaces, const TopoDS_Shape& theBody)
{
    TopTools_IndexedMapOfShape aFaces;
    TopExp::MapShapes (theBody, TopAbs_FACE, aFaces);
    std::vector<int> aNumbers;
    for (const TopoDS_Face& aFace : theFaces) {
        aNumbers.push_back (aFaces.FindIndex (aFace));
    }
    std::sort (aNumbers.begin(), aNumbers.end());
    const size_t THE_SHOWN = 10;
    std::string  aText     = aNumbers.size() == 1 ? "face " : "faces ";
    for (size_t i = 0; i < aNumbers.size() && i < THE_SHOWN; ++i) {
        aText += (i == 0 ? "" : ", ") + std::to_string (aNumbers[i]);
    }
    if (aNumbers.size() > THE_SHOWN) {
        aText += " and " + std::to_string (aNumbers.size() - THE_SHOWN) + " more";
    }
    return aText + " of " + std::to_string (aFaces.Extent());
}

//! Runs theCall, a call of the kernel's mesher over theShape, in a child
//! process (Base_KernelMeshChild), which the kernel's mesher cannot hang:
//! its wire checks look at no cancellation and, on a face whose p-curves lie
//! far off its edges, run for minutes and take gigabytes. The call gets the
//! face budget for each face of theRefused (the faces it is to mesh), at
//! least one budget. Past it, or when the child fails, the faces are meshed
//! one by one, each in a child of its own with one budget, beside the faces
//! that have a mesh; a face that still fails is left out of the mesh with a
//! WARNING (faces numbered in theBody). The first cancellation kills the
//! child.
void MeshInChild (const TopoDS_Shape&                                  theShape,
                  const TopoDS_Shape&                                  theBody,
                  const std::vector<TopoDS_Face>&                      theRefused,
                  const Base_ProgressStatus&                           theStatus,
                  const std::function<void (const TopoDS_Shape&)>&     theCall)
{
    const double aBudget = AlgoMesh_FaceBudget::DefaultSeconds();
    Base_KernelMeshChild aChild (theShape);
    const Base_KernelMeshChild::Outcome anOutcome =
        aChild.Run (theCall, theStatus, aBudget * static_cast<double> (std::max<size_t> (theRefused.size(), 1)));
    if (anOutcome == Base_KernelMeshChild::Done || anOutcome == Base_KernelMeshChild::Canceled) {
        return;
    }
    std::vector<TopoDS_Face> aSpent, aFailed;
    std::string              aReason;
    const auto aLeaveOut = [&] (const TopoDS_Face& theFace, Base_KernelMeshChild::Outcome theOutcome, const Base_KernelMeshChild& theChild) {
        if (theOutcome == Base_KernelMeshChild::OverBudget) {
            aSpent.push_back (theFace);
        } else {
            aFailed.push_back (theFace);
            if (aReason.empty()) {
                aReason = theChild.Failure();
            }
        }
    };
    if (theRefused.size() <= 1) {
        for (const TopoDS_Face& aFace : theRefused) {
            aLeaveOut (aFace, anOutcome, aChild);
        }
    } else {
        TopTools_IndexedMapOfShape aFaces;
        TopExp::MapShapes (theShape, TopAbs_FACE, aFaces);
        for (size_t i = 0; i < theRefused.size(); ++i) {
            if (theStatus.WasCanceled()) {
                return;
            }
            // The faces meshed so far and those the call keeps, not the
            // refused ones still to come nor those left out.
            TopoDS_Compound aShape;
            BRep_Builder    aBuilder;
            aBuilder.MakeCompound (aShape);
            for (int k = 1; k <= aFaces.Extent(); ++k) {
                const TopoDS_Face& aFace = TopoDS::Face (aFaces (k));
                const auto isOther = [&aFace] (const TopoDS_Face& theOther) { return theOther.IsSame (aFace); };
                const bool isLater = std::any_of (theRefused.begin() + static_cast<std::ptrdiff_t> (i) + 1, theRefused.end(), isOther);
                if (!isLater && std::none_of (aSpent.begin(), aSpent.end(), isOther) && std::none_of (aFailed.begin(), aFailed.end(), isOther)) {
                    aBuilder.Add (aShape, aFace);
                }
            }
            Base_KernelMeshChild aFaceChild (aShape);
            const Base_KernelMeshChild::Outcome aFaceOutcome = aFaceChild.Run (theCall, theStatus, aBudget);
            if (aFaceOutcome == Base_KernelMeshChild::Canceled) {
                return;
            }
            if (aFaceOutcome != Base_KernelMeshChild::Done) {
                aLeaveOut (theRefused[i], aFaceOutcome, aFaceChild);
            }
        }
    }
    if (!aSpent.empty()) {
        char aSeconds[32];
        std::snprintf (aSeconds, sizeof (aSeconds), "%g", aBudget);
        VELTO_LOG_WARNING ("Face mesher: gave up past the budget of " << aSeconds << " s per face (VELTO_SHAPEHEALING_FACEBUDGET) on "
                                                                      << NameFaces (aSpent, theBody) << ", left out of the mesh");
    }
    if (!aFailed.empty()) {
        VELTO_LOG_WARNING ("Face mesher: the kernel's mesher failed on " << NameFaces (aFailed, theBody) << " (" << aReason
                                                                           << "), left out of the mesh");
    }
}

// The first version's mesher belongs to an older kernel release that is not
// built here: its calling convention (relative mode off, no minimal size, not
// cancellable) is kept over the current incremental mesher, and the first use
// in a process says so once.
void MeshV1 (const TopoDS_Shape& theShape, const Base_ProgressStatus& theStatus, double theDeflection, double theAngle, double)
{
    static std::once_flag aWarned;
    std::call_once (aWarned, [] {
        VELTO_LOG_WARNING ("Triangulator version 1 is served by the kernel's current incremental mesher");
    });
    MeshInChild (theShape, theShape, Unmeshed (theShape), theStatus, [theDeflection, theAngle] (const TopoDS_Shape& theInChild) {
        BRepMesh_IncrementalMesh aMesher (theInChild, theDeflection, false, theAngle);
    });
}

//! The kernel's incremental mesher over theShape, run in a child process
//! (MeshInChild) with the face budget for each face of theRefused; faces
//! are numbered in theBody. The child gets no progress range: it would
//! report to this process's observers (the desktop's window) from a copy of
//! them; the child is killed on cancellation instead.
void MeshKernel (const TopoDS_Shape& theShape, const TopoDS_Shape& theBody, const std::vector<TopoDS_Face>& theRefused,
                 const Base_ProgressStatus& theStatus, double theDeflection, double theAngle, double theMinSize, bool theInParallel)
{
    MeshInChild (theShape, theBody, theRefused, theStatus, [=] (const TopoDS_Shape& theInChild) {
        BRepMesh_IncrementalMesh aMesher;
        aMesher.SetShape (theInChild);
        IMeshTools_Parameters& aParams = aMesher.ChangeParameters();
        aParams.Angle = theAngle;
        aParams.Deflection = theDeflection;
        aParams.MinSize = theMinSize;
        aParams.Relative = false;
        // The minimal size adapts to the distances between vertices.
        aParams.AdjustMinSize = true;
        aParams.InParallel = theInParallel;
        aMesher.Perform();
    });
}

void MeshV2 (const TopoDS_Shape& theShape, const Base_ProgressStatus& theStatus, double theDeflection, double theAngle,
             double theMinSize)
{
    MeshKernel (theShape, theShape, Unmeshed (theShape), theStatus, theDeflection, theAngle, theMinSize, false);
}

// The kit's own face mesher works on one body at a time, its faces in
// parallel when the concurrency setting allows; a compound that holds
// several bodies has every one of them meshed, not only the first. A face
// it refuses (edges it cannot place on the face's domain) is left to the
// kernel's mesher: run over the body, that keeps the faces that have a mesh
// of the deflection asked for, and their edges' polygons, and meshes the
// rest along them, so that the meshes still meet.
void MeshV3 (const TopoDS_Shape& theShape, const Base_ProgressStatus& theStatus, double theDeflection, double theAngle,
             double theMinSize)
{
    AlgoMesh_MesherParameters aParameters;
    aParameters.ChordalDeflection  = theDeflection;
    aParameters.AngularDeflection  = theAngle;
    aParameters.ReportsFailedFaces = false;
    const ModelData_BodyList aBodies = ModelData_ShapeFactory::CreateBodyList (theShape);
    size_t aByKernel = 0;
    for (size_t i = 0; i < aBodies.Size(); ++i) {
        if (theStatus.WasCanceled()) {
            return;
        }
        const ModelData_Body& aBody = aBodies.Element (i);
        AlgoMesh_Mesher aMesher (aParameters);
        aMesher.Status() = theStatus;
        aMesher.Perform (aBody);
        std::vector<TopoDS_Face> aRefused = Unmeshed (aBody);
        // A face given up past its budget is not handed on: the kernel's
        // mesher samples the same curves, and its sampling cannot be
        // stopped. The others go to it with the faces around them.
        const std::vector<TopoDS_Face>& aSpent = aMesher.SpentFaces();
        const auto isSpent = [&aSpent] (const TopoDS_Face& theFace) {
            return std::any_of (aSpent.begin(), aSpent.end(), [&theFace] (const TopoDS_Face& theOther) { return theOther.IsSame (theFace); });
        };
        aRefused.erase (std::remove_if (aRefused.begin(), aRefused.end(), isSpent), aRefused.end());
        if (aRefused.empty() || theStatus.WasCanceled()) {
            continue;
        }
        if (aSpent.empty()) {
            MeshKernel (aBody, aBody, aRefused, theStatus, theDeflection, theAngle, theMinSize, false);
        } else {
            TopoDS_Compound aKept;
            BRep_Builder    aBuilder;
            aBuilder.MakeCompound (aKept);
            TopTools_IndexedMapOfShape aFaces;
            TopExp::MapShapes (aBody, TopAbs_FACE, aFaces);
            for (int k = 1; k <= aFaces.Extent(); ++k) {
                if (!isSpent (TopoDS::Face (aFaces (k)))) {
                    aBuilder.Add (aKept, aFaces (k));
                }
            }
            MeshKernel (aKept, aBody, aRefused, theStatus, theDeflection, theAngle, theMinSize, false);
        }
        // Counted over the refused faces themselves: the kernel's mesher also
        // drops the meshes it does not find within the deflection asked (a
        // NaN one never is) and may fail to make them again, so the body can
        // end with more faces unmeshed than the kit's mesher left.
        aByKernel += static_cast<size_t> (std::count_if (aRefused.begin(), aRefused.end(), HasMesh));
    }
    if (aByKernel != 0) {
        VELTO_LOG_WARNING ("Face mesher: " << aByKernel
                                           << (aByKernel == 1 ? " face that the kit's mesher could not mesh was meshed by the kernel's mesher"
                                                              : " faces that the kit's mesher could not mesh were meshed by the kernel's mesher"));
    }
}

Base_IncrementalMeshTriangulator::TriangulatorFunction Choose (Base_IncrementalMeshTriangulator::VersionType theVersion)
{
    switch (theVersion) {
        case Base_IncrementalMeshTriangulator::V1: return &MeshV1;
        case Base_IncrementalMeshTriangulator::V2: return &MeshV2;
        default:                                   return &MeshV3;
    }
}

//! Adds theShape to theBox. A face the kernel cannot bound (an edge whose
//! range runs backwards) must cost only itself: the shape is then bounded by
//! its faces, edges and vertices one by one, leaving out those that fail.
void AddToBox (const TopoDS_Shape& theShape, Bnd_Box& theBox, bool theUseTriangulation)
{
    try {
        BRepBndLib::Add (theShape, theBox, theUseTriangulation);
        return;
    } catch (const Standard_Failure&) {
    }
    for (const TopAbs_ShapeEnum aType : { TopAbs_FACE, TopAbs_EDGE, TopAbs_VERTEX }) {
        for (TopExp_Explorer anExp (theShape, aType); anExp.More(); anExp.Next()) {
            try {
                BRepBndLib::Add (anExp.Current(), theBox, theUseTriangulation);
            } catch (const Standard_Failure&) {
            }
        }
    }
}

void LogStatistics (const TopoDS_Shape& theShape)
{
    int aNbFaces = 0, aNbTriangulated = 0, aNbTriangles = 0, aNbNodes = 0;
    double aSum = 0., aMax = 0., aMin = DBL_MAX;
    for (TopExp_Explorer anExp (theShape, TopAbs_FACE); anExp.More(); anExp.Next()) {
        ++aNbFaces;
        TopLoc_Location aLoc;
        const Handle (Poly_Triangulation)& aTri = BRep_Tool::Triangulation (TopoDS::Face (anExp.Current()), aLoc);
        if (aTri.IsNull()) {
            continue;
        }
        ++aNbTriangulated;
        aNbTriangles += aTri->NbTriangles();
        aNbNodes += aTri->NbNodes();
        const double aDefl = aTri->Deflection();
        aSum += aDefl;
        aMax = std::max (aMax, aDefl);
        aMin = std::min (aMin, aDefl);
    }
    VELTO_LOG_DEBUG ("Triangulation data:");
    if (aNbFaces == 0) {
        VELTO_LOG_DEBUG ("  No faces in the B-Rep shape");
        return;
    }
    VELTO_LOG_DEBUG ("  Number of faces with triangulation / Total number: " << aNbTriangulated << "/" << aNbFaces);
    VELTO_LOG_DEBUG ("  Total number of triangles: " << aNbTriangles);
    VELTO_LOG_DEBUG ("  Total number of nodes: " << aNbNodes);
    VELTO_LOG_DEBUG ("  Maximum deflection: " << aMax);
    VELTO_LOG_DEBUG ("  Minimum deflection: " << aMin);
    VELTO_LOG_DEBUG ("  Average deflection: " << aSum / aNbTriangulated);
}

} // namespace Base_IncrementalMeshTriangulatorTool

Base_IncrementalMeshTriangulator::Base_IncrementalMeshTriangulator (const TopoDS_Shape& theShape,
                                                                    double theChordalDeflection,
                                                                    bool theIsRelative,
                                                                    double theAngularDeflection,
                                                                    double theMinSize,
                                                                    bool theClean,
                                                                    VersionType theVersion)
    : myShape (theShape),
      myChordalDeflection (theChordalDeflection),
      myIsRelative (theIsRelative),
      myAngularDeflection (theAngularDeflection),
      myMinSize (theMinSize),
      myTriangulator (Base_IncrementalMeshTriangulatorTool::Choose (theVersion)),
      myClean (theClean)
{
}

Base_IncrementalMeshTriangulator::Base_IncrementalMeshTriangulator (const TopoDS_Shape& theShape)
    : myShape (theShape),
      myClean (true)
{
    const ModelAlgo_BRepMesherParameters aParams;
    myChordalDeflection = aParams.ChordalDeflection();
    myIsRelative = aParams.IsRelativeChordalDeflection();
    myAngularDeflection = DefaultAngularDeflection();
    myMinSize = aParams.Impl()->myMinSize;
    myTriangulator = Base_IncrementalMeshTriangulatorTool::Choose (static_cast<VersionType> (aParams.GetTriangulatorVersion()));
}

void Base_IncrementalMeshTriangulator::Perform()
{
    myUnmeshedFaces = 0;
    if (myShape.IsNull()) {
        return;
    }
    if (!TopExp_Explorer (myShape, TopAbs_EDGE).More() && !TopExp_Explorer (myShape, TopAbs_VERTEX).More()) {
        return;
    }
    if (myClean) {
        BRepTools::Clean (myShape);
    }
    myUnmeshedFaces = DoPerform (myShape);
    if (myClean && myProgressStatus.WasCanceled()) {
        // A mesh broken off covers some faces only: left on them, it would
        // pass for the shape's mesh with whoever reuses the faces' meshes.
        BRepTools::Clean (myShape);
    }
}

void Base_IncrementalMeshTriangulator::Perform (Base_ProgressScope& theScope)
{
    if (theScope.Owner().WasCanceled()) {
        myUnmeshedFaces = 0;
        return;
    }
    Perform();
}

size_t Base_IncrementalMeshTriangulator::DoPerform (const TopoDS_Shape& theShape) const
{
    double aDeflection = myIsRelative ? Deflection (theShape, myChordalDeflection) : myChordalDeflection;
    if (!(std::isfinite (aDeflection) && aDeflection > 0.)) {
        // Both meshers take the deflection as the largest chord height they
        // may leave: 0 or a negative one asks for endless refinement, a NaN
        // or an infinite one for none the kernel can check. A custom setting
        // of 0 (the settings' default when absent) or a shape of unbounded
        // size lands here; it is meshed as the default parameters would.
        const ModelAlgo_BRepMesherParameters aDefault;
        double aFallback = Deflection (theShape, aDefault.ChordalDeflection());
        if (!(std::isfinite (aFallback) && aFallback > 0.)) {
            aFallback = aDefault.ChordalDeflection();
        }
        VELTO_LOG_WARNING ("Mesher: the chordal deflection " << aDeflection
                                                             << " is not a positive finite length: the default one, " << aFallback
                                                             << ", is used");
        aDeflection = aFallback;
    }
    VELTO_LOG_DEBUG ("Absolute distance deflection = " << aDeflection);
    VELTO_LOG_DEBUG ("Angular deflection           = " << myAngularDeflection);
    myTriangulator (theShape, myProgressStatus, aDeflection, myAngularDeflection, myMinSize);
    if (Base_Logger::GlobalInstance().CanAccept (Base_Logger::DEBUG)) {
        Base_IncrementalMeshTriangulatorTool::LogStatistics (theShape);
    }
    if (myProgressStatus.WasCanceled()) {
        return 0;
    }
    const size_t aMissing = Base_IncrementalMeshTriangulatorTool::Unmeshed (theShape).size();
    if (aMissing != 0 && myLogsUnmeshed) {
        VELTO_LOG_WARNING ("Mesher: " << aMissing
                                      << (aMissing == 1 ? " face could not be meshed and is missing from the mesh"
                                                        : " faces could not be meshed and are missing from the mesh"));
    }
    return aMissing;
}

double Base_IncrementalMeshTriangulator::Deflection (const TopoDS_Shape& theShape, double theValue)
{
    Bnd_Box aBox;
    Base_IncrementalMeshTriangulatorTool::AddToBox (theShape, aBox, false);
    if (aBox.IsVoid()) {
        return theValue;
    }
    double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
    aBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
    return theValue * std::max (aXMax - aXMin, std::max (aYMax - aYMin, aZMax - aZMin));
}

double Base_IncrementalMeshTriangulator::BBDiag (const TopoDS_Shape& theShape, Bnd_Box& theBox)
{
    theBox.SetVoid();
    theBox.SetGap (0.);
    Base_IncrementalMeshTriangulatorTool::AddToBox (theShape, theBox, true);
    if (theBox.IsVoid()) {
        return -1.;
    }
    double aXMin, aYMin, aZMin, aXMax, aYMax, aZMax;
    theBox.Get (aXMin, aYMin, aZMin, aXMax, aYMax, aZMax);
    const double dx = aXMax - aXMin, dy = aYMax - aYMin, dz = aZMax - aZMin;
    return std::sqrt (dx * dx + dy * dy + dz * dz);
}

double Base_IncrementalMeshTriangulator::BBDiag (const TopoDS_Shape& theShape)
{
    Bnd_Box aBox;
    return BBDiag (theShape, aBox);
}

} // namespace internal
} // namespace velto
