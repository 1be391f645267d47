/*
 * Turns scene inputs into display records and passes them to the back-end. Run groups the inputs
 * by geometry, and Perform sends a visitor to the geometry of each, which loads and meshes what is
 * needed, obtains node data from the manager and precomputes primitives. Groups go one after
 * another or through an index pipeline, where a compute step fills a slot and a display step
 * empties it. Cancellation is polled through the shared progress status at each stage, and records
 * of a cancelled run are not displayed. Failures in meshing are logged per body, so other bodies
 * still get their triangles.
 */
#include <ModelPrs_OCCSceneDisplayer.hxx>

#include <ModelPrs_BRepRepGeometry.hxx>
#include <ModelPrs_BodyGeometry.hxx>
#include <ModelPrs_OCCSceneBackend.hxx>
#include <ModelPrs_OCCSceneNodeData.hxx>
#include <ModelPrs_OCCSceneNodeDataManager.hxx>
#include <ModelPrs_PolyRepGeometry.hxx>
#include <ModelPrs_PolyShapeGeometry.hxx>

#include <Algo_Shape.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherImpl.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_ShapeFactory.hxx>

#include <Standard_Failure.hxx>

#include <tbb/blocked_range.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <ModelPrs_IndexPipeline.hxx>
#include <tbb/task_group.h>

#include <unordered_map>

namespace velto {
namespace internal {

namespace {

//! Meshes a body for display unless it already carries triangles; failures
//! are logged and leave the body unmeshed.
void ModelPrs_OCCSceneDisplayer_BuildTriangulation (const ModelData_Body& theBody,
                                                    const ModelData_BRepRepresentation& theRep,
                                                    const ModelAlgo_BRepMesherParameters& theParameters)
{
    // Nothing may escape from here: the function also runs inside a TBB loop, where an exception
    // would cancel the bodies still waiting. Standard_Failure has its own handler so that the
    // kernel's message reaches the log.
    try {
        const TopoDS_Shape& aShape = theBody;
        if (aShape.IsNull() || Algo_Shape::ContainsTriangulation (aShape, 3)) {
            return;
        }
        const ModelAlgo_BRepMesher aMesher (theParameters);
        aMesher.Impl()->BuildTriangulation (theBody);
    } catch (const std::exception& anException) {
        // A body shown on its own may come with a null representation, which cannot be asked for a
        // name; the log then carries an empty one.
        VELTO_LOG_ERROR ("BuildTriangulation for "
                         << (theRep.IsNull() ? std::string() : std::string (theRep.Name (theBody).ToUTF8().Data()))
                         << " exception [" << anException.what() << "]");
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("BuildTriangulation failure [" << aFailure.GetMessageString() << "]");
    } catch (...) {
        VELTO_LOG_ERROR ("BuildTriangulation exception [unknown]");
    }
}

bool ModelPrs_OCCSceneDisplayer_Concurrent()
{
    return Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true);
}

//! Builds the node data and display record of one input by the kind of its geometry.
class PresentationBuilder : public ModelPrs_GeometryImpl::Visitor
{
public:
    PresentationBuilder (ModelPrs_OCCSceneDisplayer::InputData& theInput,
                         Base_ProgressStatus& theStatus,
                         ModelPrs_OCCSceneDisplayer& theDisplayer)
        : myInput (theInput), myStatus (theStatus), myDisplayer (theDisplayer)
    {}

    void Visit (const ModelPrs_BodyGeometry& theGeometry) override
    {
        // The record is made before meshing. Since meshing reports its failures only to the log, a
        // body that could not be meshed still yields a record.
        MakeRecord();
        ModelPrs_OCCSceneDisplayer_BuildTriangulation (theGeometry.Body(),
                                                       static_cast<const ModelPrs_BodyGeometryImpl*> (theGeometry.Impl())->Representation(),
                                                       theGeometry.BRepMesherParameters());
        Precompute();
    }

    void Visit (const ModelPrs_BRepRepGeometry& theGeometry) override
    {
        // Here loading comes before the record. If LoadAndMesh throws, myResult stays null and
        // Perform returns null; if only Precompute throws, the record already exists and is still
        // returned.
        try {
            LoadAndMesh (theGeometry);
            MakeRecord();
            Precompute();
        } catch (...) {
            LogFailure (myStatus);
        }
    }

    void Visit (const ModelPrs_PolyShapeGeometry&) override
    {
        MakeRecord();
        Precompute();
    }

    void Visit (const ModelPrs_PolyRepGeometry& theGeometry) override
    {
        try {
            {
                // The inner block closes this progress scope as soon as the providers are flushed,
                // before the record is made.
                const Base_ProgressScope aScope (myStatus, -1.f);
                if (ModelData_RepresentationImpl* aRep = theGeometry.Representation().Impl()) {
                    aRep->FlushProviders (myStatus);
                }
            }
            MakeRecord();
            Precompute();
        } catch (...) {
            LogFailure (myStatus);
        }
    }

    // Measurements have no triangles to build and skip the precompute step, so the record is all
    // they need.
    void Visit (const ModelPrs_MeasurementGeometry&) override { MakeRecord(); }

    // Null until MakeRecord has run; Perform takes the pointer out after the visit.
    std::unique_ptr<ModelPrs_OCCSceneDataToDisplay> myResult;

private:
    void MakeRecord()
    {
        const std::shared_ptr<ModelPrs_SceneNodeData> aData = myDisplayer.InitializeNodeData (
            myInput.myGeometry, myInput.myAppearance, myInput.myTransformation, myInput.myNode);
        myResult.reset (new ModelPrs_OCCSceneDataToDisplay (aData, myInput.myDisplayMode, myInput.mySelectionMode,
                                                            myInput.myVisibilityMode));
    }

    void Precompute()
    {
        // Needs myResult, so MakeRecord must come first. Node data that is null or of another
        // class is passed over without error.
        if (ModelPrs_OCCSceneNodeData* aData = dynamic_cast<ModelPrs_OCCSceneNodeData*> (myResult->Data().get())) {
            aData->Precompute (myInput.myDisplayMode, myInput.mySelectionMode);
        }
    }

    void LoadAndMesh (const ModelPrs_BRepRepGeometry& theGeometry)
    {
        const ModelData_BRepRepresentation& aRep = theGeometry.Representation();
        const Base_ProgressScope aScope (myStatus, -1.f);
        {
            const Base_ProgressScope aLoadScope (aScope, 50.f);
            if (ModelData_RepresentationImpl* anImpl = aRep.Impl()) {
                anImpl->FlushProviders (myStatus);
            }
        }
        // The bodies are read after the providers have been flushed, so that those just loaded are
        // included. A null representation gives an empty list, and neither loop below does
        // anything.
        const ModelData_BodyList aBodies = aRep.IsNull() ? ModelData_BodyList() : aRep.Get();
        const size_t aCount = aBodies.Size();
        Base_ProgressScope aMeshScope (aScope, -1.f);
        // One unit per body: with 4 bodies the range is 0 to 4, and each body scope of 1 advances
        // the meshing part by a quarter.
        aMeshScope.SetRange (0.f, static_cast<float> (aCount));
        const ModelAlgo_BRepMesherParameters& aParameters = theGeometry.BRepMesherParameters();
        auto aMeshOne = [&] (size_t theIndex) {
            // The parallel loop below has no stop test of its own, so each body checks for
            // cancellation; those left are then skipped quickly.
            if (myStatus.WasCanceled()) {
                return;
            }
            const Base_ProgressScope aBodyScope (aMeshScope, 1.f);
            ModelPrs_OCCSceneDisplayer_BuildTriangulation (aBodies.Element (theIndex), aRep, aParameters);
        };
        // A single body is meshed on the calling thread, as there is nothing to split.
        if (aCount > 1 && ModelPrs_OCCSceneDisplayer_Concurrent()) {
            tbb::task_group_context aContext;
            tbb::parallel_for (tbb::blocked_range<size_t> (0, aCount),
                               [&] (const tbb::blocked_range<size_t>& theRange) {
                                   for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                                       aMeshOne (i);
                                   }
                               },
                               tbb::auto_partitioner(), aContext);
        } else {
            for (size_t i = 0; i < aCount && !myStatus.WasCanceled(); ++i) {
                aMeshOne (i);
            }
        }
    }

    //! Nothing when theStatus was cancelled: the meshing or conversion that
    //! broke off then threw, and the part is left for the next display.
    static void LogFailure (const Base_ProgressStatus& theStatus)
    {
        if (theStatus.WasCanceled()) {
            return;
        }
        try {
            // Rethrows the exception being handled in order to sort it by type. This works only
            // when called from a catch block; with no active exception, a bare throw ends the
            // program.
            throw;
        } catch (const std::exception& anException) {
            VELTO_LOG_ERROR ("RepPreparator exception [" << anException.what() << "]");
        } catch (const Standard_Failure& aFailure) {
            VELTO_LOG_ERROR ("RepPreparator failure [" << aFailure.GetMessageString() << "]");
        } catch (...) {
            VELTO_LOG_ERROR ("RepPreparator exception [unknown]");
        }
    }

    // The builder only borrows these three references and lives no longer than one Perform call.
    ModelPrs_OCCSceneDisplayer::InputData& myInput;
    Base_ProgressStatus&                   myStatus;
    ModelPrs_OCCSceneDisplayer&            myDisplayer;
};

typedef ModelPrs_OCCSceneDataList<ModelPrs_OCCSceneDataToDisplay> ModelPrs_OCCSceneDisplayer_Records;

}

std::shared_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneDisplayer::InitializeNodeData (
    const ModelPrs_Geometry& theGeometry,
    const ModelData_Appearance& theAppearance,
    const ModelData_Transformation& theTransformation,
    ModelPrs_SceneNode& theNode)
{
    return myManager.Create (theGeometry, theAppearance, theTransformation, theNode);
}

// The caller owns the returned pointer and must delete it; Run does so through a unique_ptr. Null
// means that the geometry was null or that loading failed before a record was made.
ModelPrs_OCCSceneDataToDisplay* ModelPrs_OCCSceneDisplayer::Perform (InputData& theInput, Base_ProgressStatus& theStatus)
{
    if (theInput.myGeometry.IsNull()) {
        return nullptr;
    }
    PresentationBuilder aBuilder (theInput, theStatus, *this);
    // Accept calls back the Visit overload for the kind of geometry, which leaves its record in
    // the builder.
    theInput.myGeometry.GeometryImpl()->Accept (aBuilder);
    return aBuilder.myResult.release();
}

void ModelPrs_OCCSceneDisplayer::Display (const ModelPrs_OCCSceneDataToDisplay& theData)
{
    ModelPrs_OCCSceneDisplayer_Records aList;
    aList.push_back (theData);
    myBackend.SyncDisplay (aList);
}

void ModelPrs_OCCSceneDisplayer::Display (const ModelPrs_OCCSceneDataList<ModelPrs_OCCSceneDataToDisplay>& theList)
{
    // A group can end with no records, for example when its loading failed; the back-end is then
    // not called at all.
    if (!theList.empty()) {
        myBackend.SyncDisplay (theList);
    }
}

// The groups hold pointers into theInputs, so the vector must not be resized or reallocated until
// Run returns.
void ModelPrs_OCCSceneDisplayer::Run (InputList& theInputs, Base_ProgressStatus& theStatus, bool theParallel)
{
    const size_t aCount = theInputs.size();
    if (aCount == 0) {
        return;
    }
    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aCount));

    // Inputs of one geometry travel together: the first builds the shared
    // presentation and the others only place copies of it, so equal
    // geometries are never computed twice nor at once, and no stage has to
    // wait for another's geometry.
    std::vector<std::vector<InputData*> > aGroups;
    {
        // Maps a geometry to the position of its group. Inputs with geometries A, B, A get
        // positions 0, 1, 0, which makes two groups: the first and third input, then the second.
        std::unordered_map<ModelPrs_Geometry, size_t, ModelPrs_GeometryHash> anIndex;
        for (InputData& anInput : theInputs) {
            if (anInput.myGeometry.IsNull()) {
                continue;
            }
            // The size taken here is the position the new group will get if the geometry is new.
            // For a known geometry emplace changes nothing and returns the existing entry, whose
            // position is used below.
            const auto anInserted = anIndex.emplace (anInput.myGeometry, aGroups.size());
            if (anInserted.second) {
                aGroups.emplace_back();
            }
            aGroups[anInserted.first->second].push_back (&anInput);
        }
    }

    // Works through one group in input order. On cancellation it returns the records made so far,
    // so callers must check the status again before displaying them.
    auto aCompute = [&] (const std::vector<InputData*>& theGroup) {
        std::unique_ptr<ModelPrs_OCCSceneDisplayer_Records> aRecords (new ModelPrs_OCCSceneDisplayer_Records());
        for (InputData* anInput : theGroup) {
            if (theStatus.WasCanceled()) {
                break;
            }
            const Base_ProgressScope anInputScope (aScope, 1.f);
            std::unique_ptr<ModelPrs_OCCSceneDataToDisplay> aRecord (Perform (*anInput, theStatus));
            if (aRecord) {
                // The list gets a copy of the record, which shares the node data, so the original
                // can be deleted at the end of this pass.
                aRecords->push_back (*aRecord);
            }
        }
        return aRecords;
    };

    // Parallel work is between groups, never within one. Five inputs of a single geometry form one
    // group and therefore take this serial path even when theParallel is true.
    if (aCount < 2 || !theParallel || aGroups.size() < 2) {
        for (const std::vector<InputData*>& aGroup : aGroups) {
            if (theStatus.WasCanceled()) {
                break;
            }
            const std::unique_ptr<ModelPrs_OCCSceneDisplayer_Records> aRecords = aCompute (aGroup);
            if (!theStatus.WasCanceled()) {
                // Each group is shown before the next is computed, so results appear step by step.
                Display (*aRecords);
            }
        }
        return;
    }

    // A group's records live in its slot (see ModelPrs_IndexPipeline).
    std::vector<std::unique_ptr<ModelPrs_OCCSceneDisplayer_Records> > aSlots (aGroups.size());
    // Bounds the groups in flight: with 8 threads and 4 tokens per thread, 32.
    const size_t aTokens = static_cast<size_t> (tbb::info::default_concurrency()) * TokensPerThread();
    ModelPrs_IndexPipeline::Run (
        aGroups.size(), aTokens,
        [&] (size_t theGroup) {
            // After cancellation the slot is left null, which the display step below accepts.
            if (!theStatus.WasCanceled()) {
                aSlots[theGroup] = aCompute (aGroups[theGroup]);
            }
        },
        [&] (size_t theGroup) {
            // Moving the records out empties the slot, so they are freed right after display
            // instead of staying until the whole run ends. The slot must have been filled before
            // this step runs for the same index.
            const std::unique_ptr<ModelPrs_OCCSceneDisplayer_Records> aRecords = std::move (aSlots[theGroup]);
            if (aRecords && !theStatus.WasCanceled()) {
                Display (*aRecords);
            }
        });
}

} // namespace internal
} // namespace velto
