/*
 * Meshes one body in three stages: rectangular faces, general faces, then free edges, and stores
 * the triangulations and edge polygons in the body's own shapes. Within a stage the heavy
 * computing may run in parallel, each item writing to slots of its own index; for faces, a serial
 * pass then attaches the meshes. Discretised edges collect in the result data's edge parameters,
 * which the rectangular stage fills first, the general stage extends before it triangulates, and
 * the attaching step reads. Faces and edges that run out of their time budget are gathered
 * separately from those that fail with an exception, and are reported together in one closing
 * warning.
 */
#include <AlgoMesh_Mesher.hxx>
#include <AlgoMesh_PCurveCache.hxx>

#include <AlgoMesh_BodyData.hxx>
#include <AlgoMesh_FaceBudget.hxx>
#include <AlgoMesh_GCMesher.hxx>
#include <AlgoMesh_MesherParameters.hxx>
#include <AlgoMesh_RCMesher.hxx>
#include <AlgoMesh_ResultData.hxx>
#include <Base_Debugger.hxx>
#include <Base_Logger.hxx>
#include <Base_LoggerLocationInfo.hxx>
#include <Base_LoggerMessageConverter.hxx>
#include <Base_LoggerOrder.hxx>
#include <Base_ProgressScope.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_IndexedTriangleSetConverter.hxx>

#include <BRep_Builder.hxx>
#include <BRep_TFace.hxx>
#include <BRep_Tool.hxx>
#include <NCollection_DataMap.hxx>
#include <Poly_Polygon3D.hxx>
#include <Poly_PolygonOnTriangulation.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>

#include <tbb/blocked_range.h>
#include <tbb/parallel_for.h>
#include <tbb/partitioner.h>
#include <tbb/task_group.h>

#include <algorithm>
#include <cstdio>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Every stage runs its items alike: in a parallel loop when there are two or
// more and concurrency is allowed, else one after the other in order.
template <typename Work>
void AlgoMesh_Mesher_Loop (size_t theCount, bool theConcurrent, const Work& theWork)
{
    // A single item gains nothing from the scheduler, so it takes the plain loop on the calling
    // thread. In the parallel branch items start in no fixed order, so the work may write only to
    // data of its own index or to atomics.
    if (theCount >= 2 && theConcurrent) {
        // The items report in their order, as they do one after the other.
        Base_LoggerOrder        anOrder (theCount);
        // An exception that leaves one item cancels the rest of this loop, which is why the
        // callers' items catch what the meshing throws instead of passing it on.
        tbb::task_group_context aContext;
        tbb::parallel_for (
            tbb::blocked_range<size_t> (0, theCount, 1),
            [&] (const tbb::blocked_range<size_t>& theRange) {
                for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                    const Base_LoggerOrder::Slot aSlot (anOrder, i);
                    theWork (i);
                }
            },
            tbb::auto_partitioner(), aContext);
        return;
    }
    for (size_t i = 0; i < theCount; ++i) {
        theWork (i);
    }
}

// The item's unit of progress; false when the operation was cancelled and
// the item must do nothing.
bool AlgoMesh_Mesher_Prologue (const Base_ProgressScope& theUnit)
{
    // The answer is taken once, when the item starts. Work already under way learns of a
    // cancellation through the status handed to its face budget.
    return !theUnit.Owner().WasCanceled();
}

std::string AlgoMesh_Mesher_Number (double theValue)
{
    char aBuffer[64];
    // Seventeen significant digits are enough to read the same double back, so 0.1 prints as
    // 0.10000000000000001. The longest such text has 24 characters, well inside the buffer.
    std::snprintf (aBuffer, sizeof (aBuffer), "%.*g", 17, theValue);
    return aBuffer;
}

// Used wherever something other than a std::string is caught, for rectangular faces, general faces
// and free edges alike. The method it names therefore does not tell which stage failed.
const char* const THE_ALGOMESH_FACE_FAILURE = "AlgoMesh_Mesher::ProcessRectangularFaces. Face hasn't been meshed.";

} // namespace

AlgoMesh_Mesher::AlgoMesh_Mesher()
    : myParameters (std::allocate_shared<AlgoMesh_MesherParameters> (Base_Allocator<AlgoMesh_MesherParameters>()))
{
}

// The mesher builds its own parameters object from the argument, so a value assigned to the
// caller's object later does not change this mesher's settings.
AlgoMesh_Mesher::AlgoMesh_Mesher (const AlgoMesh_MesherParameters& theParameters)
    : myParameters (std::allocate_shared<AlgoMesh_MesherParameters> (Base_Allocator<AlgoMesh_MesherParameters>(), theParameters))
{
}

AlgoMesh_Mesher::~AlgoMesh_Mesher() = default;

// Returns false at once for an acorn body or an operation already cancelled, leaving the results
// of an earlier run in place. Otherwise the body and result data are replaced and the budget
// records reset, so one mesher can serve several bodies in turn.
bool AlgoMesh_Mesher::Perform (const ModelData_Body& theBody)
{
    if (theBody.BodyType() == ModelData_BT_Acorn) {
        return false;
    }
    if (myStatus.WasCanceled()) {
        return false;
    }
    // The result data is built from the body data, so this order is fixed.
    myBodyData   = std::make_shared<AlgoMesh_BodyData> (theBody);
    myResultData = std::make_shared<AlgoMesh_ResultData> (*myBodyData);
    mySpentFaces.clear();
    mySpentEdges = 0;

    const size_t aNR = static_cast<size_t> (myBodyData->RectangularFaceCount());
    const size_t aNG = myBodyData->GeneralFaces().size();
    const size_t aNF = myBodyData->FreeEdges().size();

    // Progress is shared out by item count. With 3 rectangular faces, 5 general faces and 2 free
    // edges the range is 0 to 10, and the general stage takes 5 of it. Each stage's scope closes
    // before the next one opens.
    Base_ProgressScope aTop (myStatus, -1.f);
    aTop.SetRange (0.f, static_cast<float> (aNR + aNG + aNF));
    bool aRectangular = true, aGeneral = true, aFree = true;
    {
        Base_ProgressScope aScope (aTop, static_cast<float> (aNR));
        aScope.SetRange (0.f, static_cast<float> (aNR));
        if (aNR != 0) {
            aRectangular = ProcessRectangularFaces (aScope);
        }
    }
    {
        Base_ProgressScope aScope (aTop, static_cast<float> (aNG));
        if (aNG != 0) {
            // This scope gets no range here because ProcessGeneralFaces divides it itself, into 20
            // for the edges and 80 for the faces.
            aGeneral = ProcessGeneralFaces (aScope);
        }
    }
    {
        Base_ProgressScope aScope (aTop, static_cast<float> (aNF));
        aScope.SetRange (0.f, static_cast<float> (aNF));
        if (aNF != 0) {
            aFree = ProcessFreeEdges (aScope);
        }
    }
    // A face given up for a cancellation is no face past its budget.
    if (!myStatus.WasCanceled()) {
        ReportSpent();
    }
    // All three stages have run by now: a failure in one lowers the result but does not keep the
    // others from meshing what they can.
    return aRectangular && aGeneral && aFree;
}

// Builds a single warning for everything that ran out of budget, so a body with many such faces
// does not flood the log. Stays silent when nothing was given up.
void AlgoMesh_Mesher::ReportSpent() const
{
    if (mySpentFaces.empty() && mySpentEdges == 0) {
        return;
    }
    // Numbered as the writers number the faces they find without a mesh.
    std::vector<int> aNumbers;
    // IsSame ignores orientation, so a face is found even if the body lists it reversed. The
    // numbers start at 1 and the first match counts.
    for (const TopoDS_Face& aFace : mySpentFaces) {
        for (int i = 1; i <= myBodyData->FaceCount(); ++i) {
            if (myBodyData->Face (i).IsSame (aFace)) {
                aNumbers.push_back (i);
                break;
            }
        }
    }
    // The faces were collected stage by stage, rectangular ones first, so their numbers are not in
    // order yet.
    std::sort (aNumbers.begin(), aNumbers.end());
    char aBudget[32];
    std::snprintf (aBudget, sizeof (aBudget), "%g", myParameters->FaceBudget);
    std::string aText = std::string ("Face mesher: gave up past the budget of ") + aBudget + " s per face (VELTO_SHAPEHEALING_FACEBUDGET) on ";
    if (!aNumbers.empty()) {
        const size_t THE_SHOWN = 10;
        aText += aNumbers.size() == 1 ? "face " : "faces ";
        // Only the first ten numbers are written out. Twelve faces of a body of 40 end as the ten
        // lowest numbers followed by "and 2 more of 40".
        for (size_t i = 0; i < aNumbers.size() && i < THE_SHOWN; ++i) {
            aText += (i == 0 ? "" : ", ") + std::to_string (aNumbers[i]);
        }
        if (aNumbers.size() > THE_SHOWN) {
            aText += " and " + std::to_string (aNumbers.size() - THE_SHOWN) + " more";
        }
        aText += " of " + std::to_string (myBodyData->FaceCount());
    }
    if (mySpentEdges != 0) {
        aText += std::string (aNumbers.empty() ? "" : " and on ") + std::to_string (mySpentEdges)
               + (mySpentEdges == 1 ? " free edge" : " free edges");
    }
    aText += ", left out of the mesh";
    VELTO_LOG_WARNING (aText);
}

// Triangulates the faces in the loop, each into its own slots, and merges edge parameters and
// meshes afterwards on one thread. Returns false if at least one face ran out of budget or threw;
// the other faces keep their meshes.
bool AlgoMesh_Mesher::ProcessRectangularFaces (Base_ProgressScope& theScope)
{
    const size_t                              n = static_cast<size_t> (myBodyData->RectangularFaceCount());
    std::vector<EdgeMapType>                  aEdgeNodes (n);
    std::vector<opencascade::handle<Poly_Triangulation>> aTriangulations (n);
    std::vector<AlgoMesh_RCMesher::SideArray> aSides (n);
    std::atomic<bool>                         aSuccess (true);
    // A char for each face, not vector<bool>: that one packs several flags into a byte, and items
    // writing neighbouring flags at the same time would race.
    std::vector<char>                         aSpent (n, 0);
    AlgoMesh_ResultData::FaceTriangulationMap& aFaceMap = myResultData->FaceTriangulations();

    AlgoMesh_Mesher_Loop (n, myParameters->AllowConcurrency, [&] (size_t i) {
        Base_ProgressScope aUnit (theScope, 1.f);
        if (!AlgoMesh_Mesher_Prologue (aUnit)) {
            return;
        }
        const int          anIndex = static_cast<int> (i) + 1;
        const TopoDS_Face& aFace   = myBodyData->RectangularFace (anIndex);
        try {
            // The budget must be a named object that lives through the triangulation; a temporary
            // would be gone before the work began. It starts from 0 seconds because no earlier
            // step has spent time on this face.
            const AlgoMesh_FaceBudget    aBudget (myParameters->FaceBudget, 0., &myStatus);
            ModelData_IndexedTriangleSet aSet =
                AlgoMesh_RCMesher::Triangulate (aFace, aSides[i], aEdgeNodes[i], myBodyData->RectangularFaceBox (anIndex), *myParameters);
            aTriangulations[i] = ModelData_IndexedTriangleSetConverter::Convert (aSet);
            if (!aTriangulations[i].IsNull()) {
                aTriangulations[i]->Deflection (myParameters->ChordalDeflection);
                // The map is only searched here, never grown, which lets several items use it at
                // once as long as each writes its own entry. Every rectangular face must therefore
                // have its entry beforehand, since the iterator is used without a test.
                aFaceMap.find (aFace)->second = aTriangulations[i];
            }
        } catch (const AlgoMesh_FaceBudget::Spent&) {
            // Whatever was computed before the budget ran out is dropped: a null triangulation
            // makes the merge below skip the face, and empty sides keep half-finished samples out
            // of the shared edge parameters.
            aTriangulations[i].Nullify();
            aSides[i]   = AlgoMesh_RCMesher::SideArray();
            aSpent[i]   = 1;
            aSuccess    = false;
        } catch (const std::string& theText) {
            ProcessException (theText, aFace, aSuccess);
        } catch (...) {
            ProcessException (THE_ALGOMESH_FACE_FAILURE, aFace, aSuccess);
        }
    });

    DiscrEdgeMapType& aDiscr = myResultData->EdgeParameters();
    for (size_t i = 0; i < n; ++i) {
        if (aSpent[i]) {
            mySpentFaces.push_back (myBodyData->RectangularFace (static_cast<int> (i) + 1));
        }
        // Sides without an edge are passed over. An edge already in the map keeps its samples, so
        // where two faces share an edge the one with the lower index decides, whatever order the
        // threads finished in.
        for (const auto& aSide : aSides[i]) {
            if (aSide.first) {
                aDiscr.emplace (aSide.first, aSide.second);
            }
        }
        if (aTriangulations[i].IsNull()) {
            continue;
        }
        const TopoDS_Face& aFace = myBodyData->RectangularFace (static_cast<int> (i) + 1);
        try {
            // Done on one thread because neighbouring faces share edge records, and attaching a
            // mesh changes those records as well as the shared edge parameters.
            AddMeshToFace (aTriangulations[i], aFace, aEdgeNodes[i]);
        } catch (const std::string& theText) {
            ProcessException (theText, aFace, aSuccess);
        } catch (...) {
            ProcessException (THE_ALGOMESH_FACE_FAILURE, aFace, aSuccess);
        }
    }
    return aSuccess;
}

// Works in two steps: DescretizeEdges samples the edges of all general faces into the shared
// parameters, then the loop triangulates each face from them. The parameters must be complete
// before the loop starts, since its items read them at the same time.
bool AlgoMesh_Mesher::ProcessGeneralFaces (Base_ProgressScope& theScope)
{
    const AlgoMesh_BodyData::FaceList& aFaces = myBodyData->GeneralFaces();
    const size_t                       n      = aFaces.size();
    std::atomic<bool>   aSuccess (true);
    // One state for each face: 0 to go on, 1 for an exception already reported while sampling
    // edges, 2 for a spent budget. Only state 2 goes on to the list behind the closing warning.
    std::vector<char>   aFailed (n, 0);
    std::vector<double> aSeconds (n, 0.);
    // The faces' checks ask for the curves of their edges again and again,
    // and the meshing of each face once more.
    AlgoMesh_PCurveCache aChecked;
    {
        Base_ProgressScope aScope (theScope, 20.f);
        DescretizeEdges (aSuccess, aFailed, aSeconds);
    }
    // Closed before the parallel loop, in which every item sets up a cache of its own that is
    // given this one.
    aChecked.Close();
    Base_ProgressScope aScope (theScope, 80.f);
    aScope.SetRange (0.f, static_cast<float> (n));
    std::vector<EdgeMapType>                             aEdgeNodes (n);
    std::vector<opencascade::handle<Poly_Triangulation>> aTriangulations (n);
    const DiscrEdgeMapType&                   aDiscr = myResultData->EdgeParameters();

    AlgoMesh_Mesher_Loop (n, myParameters->AllowConcurrency, [&] (size_t i) {
        Base_ProgressScope aUnit (aScope, 1.f);
        if (!AlgoMesh_Mesher_Prologue (aUnit)) {
            return;
        }
        const TopoDS_Face& aFace = aFaces[i];
        // The face's edges are not fully sampled, so there is nothing sound to triangulate from.
        // Its failure has already been recorded and is not reported twice.
        if (aFailed[i]) {
            return;
        }
        try {
            // The face's budget goes on from what its edges' refinement took.
            const AlgoMesh_FaceBudget  aBudget (myParameters->FaceBudget, aSeconds[i], &myStatus);
            const AlgoMesh_PCurveCache aCurves (&aChecked);
            // Converted here, in parallel: the result is the face's own.
            ModelData_IndexedTriangleSet aSet = AlgoMesh_GCMesher::Triangulate (aFace, aDiscr, *myParameters, aEdgeNodes[i]);
            // If this throws, the slot is emptied in the handlers below, so the attaching pass
            // sees either a finished triangulation or null.
            aTriangulations[i]                = ModelData_IndexedTriangleSetConverter::Convert (aSet);
        } catch (const AlgoMesh_FaceBudget::Spent&) {
            aTriangulations[i].Nullify();
            aEdgeNodes[i].clear();
            // Marked instead of passed to ProcessException, so the face shows up in the collected
            // warning and not as a message of its own.
            aFailed[i] = 2;
            aSuccess   = false;
        } catch (const std::string& theText) {
            aTriangulations[i].Nullify();
            ProcessException (theText, aFace, aSuccess);
        } catch (...) {
            aTriangulations[i].Nullify();
            ProcessException (THE_ALGOMESH_FACE_FAILURE, aFace, aSuccess);
        }
    });

    AlgoMesh_ResultData::FaceTriangulationMap& aFaceMap = myResultData->FaceTriangulations();
    // Back on one thread for the shared edges. The index order also fixes which face updates a
    // shared edge first.
    for (size_t i = 0; i < n; ++i) {
        if (aFailed[i] == 2) {
            mySpentFaces.push_back (aFaces[i]);
        }
        try {
            const opencascade::handle<Poly_Triangulation>& aTri = aTriangulations[i];
            if (aTri.IsNull()) {
                continue;
            }
            aTri->Deflection (myParameters->ChordalDeflection);
            // The entry for the face must already exist, as the iterator is used without a test.
            aFaceMap.find (aFaces[i])->second = aTri;
            AddMeshToFace (aTri, aFaces[i], aEdgeNodes[i]);
        } catch (const std::string& theText) {
            ProcessException (theText, aFaces[i], aSuccess);
        } catch (...) {
            ProcessException (THE_ALGOMESH_FACE_FAILURE, aFaces[i], aSuccess);
        }
    }
    return aSuccess;
}

// Fills the edge parameters for all general faces, and for each face either the seconds it took or
// a failure state. The seconds matter later: with a budget of 10 and 3 seconds spent here,
// triangulation has 7 left.
void AlgoMesh_Mesher::DescretizeEdges (std::atomic<bool>& theSuccess, std::vector<char>& theFailed, std::vector<double>& theSeconds)
{
    const AlgoMesh_BodyData::FaceList& aFaces = myBodyData->GeneralFaces();
    // Every edge with a 3D curve is sampled once, before the faces (in
    // parallel where allowed): an edge whose samples run past the budget is
    // known then, and the faces on it are left at once, not each after its
    // own budget.
    AlgoMesh_EdgeDiscretizer::EdgeSet aSpent;
    try {
        AlgoMesh_EdgeDiscretizer::PresampleEdges (std::vector<TopoDS_Face> (aFaces.begin(), aFaces.end()), *myParameters,
                                                  myResultData->EdgeParameters(), aSpent);
    } catch (...) {
        // The face pass samples again and reports the face it fails on.
    }
    for (size_t i = 0; i < aFaces.size(); ++i) {
        // One face after another on this thread, tens of thousands of them
        // in a large body: a cancellation is asked every 64 faces.
        if ((i & 63u) == 63u && myStatus.WasCanceled()) {
            // The test holds at i = 63, 127, 191 and so on. Faces not reached keep state 0, so
            // their state alone does not show that their edges were sampled.
            theSuccess = false;
            return;
        }
        bool isOnSpent = false;
        // The set holds TShape pointers, so an edge counts as spent in whatever orientation or
        // location the face uses it. One such edge is enough to give up the face.
        for (TopExp_Explorer anExp (aFaces[i], TopAbs_EDGE); anExp.More() && !isOnSpent; anExp.Next()) {
            isOnSpent = aSpent.count (anExp.Current().TShape().get()) != 0;
        }
        if (isOnSpent) {
            theFailed[i] = 2;
            theSuccess   = false;
            continue;
        }
        // One edge that cannot be sampled must not cost the other faces
        // their mesh.
        try {
            const AlgoMesh_FaceBudget aBudget (myParameters->FaceBudget, 0., &myStatus);
            AlgoMesh_EdgeDiscretizer::AddDiscretization (aFaces[i], myParameters, myResultData->EdgeParameters());
            // Reached only when sampling succeeded. A face that fails keeps 0 seconds, which has
            // no effect because the face loop skips it.
            theSeconds[i] = aBudget.Seconds();
        } catch (const AlgoMesh_FaceBudget::Spent&) {
            theFailed[i] = 2;
            theSuccess   = false;
        } catch (const std::string& theText) {
            theFailed[i] = 1;
            ProcessException (theText, aFaces[i], theSuccess);
        } catch (...) {
            theFailed[i] = 1;
            ProcessException (THE_ALGOMESH_FACE_FAILURE, aFaces[i], theSuccess);
        }
    }
}

// Samples each free edge and stores the result as a 3D polygon on the edge, since there is no face
// triangulation to refer to. Unlike the face stages it attaches inside the loop, so two entries of
// the list must not share one TShape.
bool AlgoMesh_Mesher::ProcessFreeEdges (Base_ProgressScope& theScope)
{
    const AlgoMesh_BodyData::EdgeList& anEdges = myBodyData->FreeEdges();
    std::atomic<bool>                  aSuccess (true);
    AlgoMesh_Mesher_Loop (anEdges.size(), myParameters->AllowConcurrency, [&] (size_t i) {
        Base_ProgressScope aUnit (theScope, 1.f);
        if (!AlgoMesh_Mesher_Prologue (aUnit)) {
            return;
        }
        AlgoMesh_EdgeDiscretizer::PointVector     aPoints;
        AlgoMesh_EdgeDiscretizer::ParameterVector aParams;
        try {
            {
                // The inner block ends the budget before the polygon is stored, so only the
                // sampling is timed.
                const AlgoMesh_FaceBudget aBudget (myParameters->FaceBudget, 0., &myStatus);
                AlgoMesh_EdgeDiscretizer::ComputeDiscretizationForSingleEdge (anEdges[i], myParameters, aPoints, aParams);
            }
            AddPolyToEdge (anEdges[i], aPoints, aParams);
        } catch (const AlgoMesh_FaceBudget::Spent&) {
            ++mySpentEdges;
            aSuccess = false;
        } catch (const std::string& theText) {
            // A null face tells ProcessException that there is no shape to save for debugging.
            ProcessException (theText, TopoDS_Face(), aSuccess);
        } catch (...) {
            ProcessException (THE_ALGOMESH_FACE_FAILURE, TopoDS_Face(), aSuccess);
        }
    });
    return aSuccess;
}

// Records a failure without stopping the stage: it clears the success flag, logs the message with
// both deflections, and saves the face for debugging if there is one. It is called from parallel
// items, hence the atomic flag.
void AlgoMesh_Mesher::ProcessException (const std::string& theMessage, const TopoDS_Face& theFace, std::atomic<bool>& theSuccess) const
{
    theSuccess = false;
    const std::string aText = theMessage + " Chordal deflection: " + AlgoMesh_Mesher_Number (myParameters->ChordalDeflection)
                            + ", angular deflection: " + AlgoMesh_Mesher_Number (myParameters->AngularDeflection);
    const Base_LoggerMessageConverter aConverted (aText);
    const Base_Logger::Level aLevel = myParameters->ReportsFailedFaces ? Base_Logger::ERROR : Base_Logger::DEBUG;
    // Errors are logged without asking the logger first; debug messages only if it accepts that
    // level.
    if (aLevel == Base_Logger::ERROR || Base_Logger::GlobalInstance().CanAccept (aLevel)) {
        Base_Logger::GlobalInstance().ForcedLog (aLevel, aConverted.Data(),
                                                 Base_LoggerLocationInfo (__FILE__, __PRETTY_FUNCTION__, __LINE__));
    }
    if (!theFace.IsNull()) {
        Base_Debugger::GlobalInstance().Save (theFace, "Unmeshed_face");
    }
}

// Stores the triangulation in the face and, for each edge with nodes, a polygon that refers to it.
// It first gathers the polygons of all edge occurrences, then pairs the two sides of seams, and
// only then updates the edges. It changes shared edge records and must not run for two faces at
// once.
void AlgoMesh_Mesher::AddMeshToFace (const opencascade::handle<Poly_Triangulation>& theTriangulation, const TopoDS_Face& theFace,
                                     const EdgeMapType& theEdgeNodes)
{
    // One list for the face record: every occurrence shares it.
    opencascade::handle<BRep_TFace> aTFace = opencascade::handle<BRep_TFace>::DownCast (theFace.TShape());
    // The true argument drops triangulations the face held before. This has to come before the
    // edge updates, which read the triangulation back from the face.
    aTFace->Triangulation (theTriangulation, true);
    DiscrEdgeMapType& aDiscr = myResultData->EdgeParameters();
    BRep_Builder      aBuilder;
    // The kernel keeps one polygon per edge and triangulation unless both
    // sides of a seam are stored in one call: a second call would replace
    // the first and leave the seam open.
    std::vector<std::pair<TopoDS_Edge, opencascade::handle<Poly_PolygonOnTriangulation>>> aPolygons;
    // A seam edge is visited twice, once in each orientation, and so can give two polygons.
    for (TopExp_Explorer anExp (theFace, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        const TopoDS_Edge& anEdge = TopoDS::Edge (anExp.Current());
        const auto         aNodes = theEdgeNodes.find (anEdge);
        if (aNodes == theEdgeNodes.end()) {
            continue;
        }
        // The lookup adds an empty entry when the edge is unknown, so it writes to the shared map
        // even on the path that skips the edge.
        const AlgoMesh_ParameterList& aParams = aDiscr[AlgoMesh_EdgeKey (anEdge)];
        if (aNodes->second.empty() || aParams.empty()) {
            continue;
        }
        TColStd_Array1OfInteger aNodeArray (1, static_cast<int> (aNodes->second.size()));
        for (size_t k = 0; k < aNodes->second.size(); ++k) {
            // The kernel's arrays count from 1 and the node list from 0, hence the shift.
            aNodeArray.SetValue (static_cast<int> (k) + 1, static_cast<int> (aNodes->second[k]));
        }
        // The face's mesher may put more nodes on the edge than the edge's
        // own discretisation has parameters: a polygon whose parameters do
        // not match its nodes one for one is written to .brep as the kernel
        // cannot read it back, so it keeps its nodes alone.
        opencascade::handle<Poly_PolygonOnTriangulation> aPolygon;
        // With 5 nodes and 5 parameters both are stored; with 5 nodes and 3 parameters only the
        // nodes are.
        if (aParams.size() == aNodes->second.size()) {
            TColStd_Array1OfReal aParamArray (1, static_cast<int> (aParams.size()));
            for (size_t k = 0; k < aParams.size(); ++k) {
                aParamArray.SetValue (static_cast<int> (k) + 1, aParams[k]);
            }
            aPolygon = new Poly_PolygonOnTriangulation (aNodeArray, aParamArray);
        } else {
            aPolygon = new Poly_PolygonOnTriangulation (aNodeArray);
        }
        aPolygon->Deflection (myParameters->ChordalDeflection);
        aPolygons.emplace_back (anEdge, aPolygon);
    }
    TopLoc_Location                                aLocation;
    // The call also fills aLocation with the face's location. The edge updates need both, so that
    // each polygon is tied to this triangulation at this placement.
    const opencascade::handle<Poly_Triangulation>& aTri = BRep_Tool::Triangulation (theFace, aLocation);
    // The occurrences of each edge, in order: a face of many edges made the
    // search of every other edge for a twin the cost of its face.
    NCollection_DataMap<TopoDS_Shape, std::vector<size_t>, TopTools_ShapeMapHasher> anOccurrences;
    // The hasher compares shapes without their orientation, so both sides of a seam fall under one
    // key, with their positions in rising order.
    for (size_t i = 0; i < aPolygons.size(); ++i) {
        if (std::vector<size_t>* aKnown = anOccurrences.ChangeSeek (aPolygons[i].first)) {
            aKnown->push_back (i);
        } else {
            anOccurrences.Bind (aPolygons[i].first, std::vector<size_t> (1, i));
        }
    }
    for (size_t i = 0; i < aPolygons.size(); ++i) {
        const TopoDS_Edge& anEdge = aPolygons[i].first;
        size_t             aTwin  = aPolygons.size();
        // A twin is another occurrence of the same edge with a different orientation. The list's
        // size stands for "none found", as no position can equal it.
        for (const size_t j : anOccurrences.Find (anEdge)) {
            if (j != i && aPolygons[j].first.Orientation() != anEdge.Orientation()) {
                aTwin = j;
                break;
            }
        }
        // An edge without a twin gets its one polygon. A pair is stored only from its lower
        // position: for a seam at positions 1 and 3, i = 1 finds 3 and stores both, while i = 3
        // finds 1 and does nothing.
        if (aTwin == aPolygons.size()) {
            aBuilder.UpdateEdge (anEdge, aPolygons[i].second, aTri, aLocation);
        } else if (aTwin > i) {
            const bool           aForward = anEdge.Orientation() == TopAbs_FORWARD;
            TopoDS_Edge          aForwardEdge = anEdge;
            // The copy shares its TShape with the original, so the update reaches the real edge.
            // Turning it forward fixes the meaning of the two arguments: the forward side's
            // polygon first, the reversed side's second, whichever the explorer met first.
            aForwardEdge.Orientation (TopAbs_FORWARD);
            aBuilder.UpdateEdge (aForwardEdge, aForward ? aPolygons[i].second : aPolygons[aTwin].second,
                                 aForward ? aPolygons[aTwin].second : aPolygons[i].second, aTri, aLocation);
        }
    }
}

// Stores the samples as the edge's 3D polygon, each point with its curve parameter. The two
// vectors run in parallel: the count comes from the points, and the parameters are read at the
// same indices without a check, so there must be at least as many.
void AlgoMesh_Mesher::AddPolyToEdge (const TopoDS_Edge& theEdge, const AlgoMesh_EdgeDiscretizer::PointVector& thePoints,
                                     const AlgoMesh_EdgeDiscretizer::ParameterVector& theParams) const
{
    const int            n = static_cast<int> (thePoints.size());
    TColgp_Array1OfPnt   aNodes (1, n);
    TColStd_Array1OfReal aParams (1, n);
    for (int i = 0; i < n; ++i) {
        aNodes.SetValue (i + 1, thePoints[static_cast<size_t> (i)]);
        aParams.SetValue (i + 1, theParams[static_cast<size_t> (i)]);
    }
    opencascade::handle<Poly_Polygon3D> aPolygon = new Poly_Polygon3D (aNodes, aParams);
    aPolygon->Deflection (myParameters->ChordalDeflection);
    // The identity location means the points are given in the coordinates of the edge as placed,
    // with its own location already applied.
    BRep_Builder().UpdateEdge (theEdge, aPolygon, TopLoc_Location());
}

} // namespace internal
} // namespace velto
