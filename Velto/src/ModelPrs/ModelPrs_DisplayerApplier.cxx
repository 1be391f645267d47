/*
 * Finds the part occurrences under the given elements, makes their interactive objects ready and
 * hands them to a displayer. The Apply overloads collect one entry per occurrence and pass the
 * list to ApplierRun, which works either in turn on the calling thread or through a two-step
 * pipeline over groups of occurrences. In both cases RepPreparator first obtains, meshes and
 * computes, and RepDisplayer then delivers. ApplierRunState carries the parameters and the cache
 * lock that the threads share. Cancellation is polled between steps, and a failure while preparing
 * an occurrence is logged without ending the run.
 */
#include <ModelPrs_DisplayerApplier.hxx>

#include <ModelPrs_InteractiveObjectFactory.hxx>
#include <ModelPrs_View3dObject.hxx>
#include <ModelPrs_View3dObjectImpl.hxx>
#include <X3DAIS_IndexedFaceSet.hxx>

#include <Algo_Shape.hxx>
#include <Base_HashCombine.hxx>
#include <Base_Logger.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <Base_Settings.hxx>
#include <ModelAlgo_BRepMesher.hxx>
#include <ModelAlgo_BRepMesherImpl.hxx>
#include <ModelData_BRepRepresentation.hxx>
#include <ModelData_BRepRepresentationImpl.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_Instance.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Part.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyRepresentationImpl.hxx>
#include <ModelData_SceneGraphElementAnyFilter.hxx>
#include <ModelData_Transformation.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelG_WriterHelper.hxx>

#include <AIS_ConnectedInteractive.hxx>
#include <AIS_InteractiveContext.hxx>
#include <AIS_MultipleConnectedInteractive.hxx>
#include <PrsMgr_PresentationManager.hxx>
#include <Standard_Failure.hxx>

#include <tbb/blocked_range.h>
#include <tbb/info.h>
#include <tbb/parallel_for.h>
#include <ModelPrs_IndexPipeline.hxx>
#include <tbb/spin_mutex.h>

#include <unordered_map>

namespace velto {

// Hashes the identity of the elements in path order, not their content. One part reached through
// two different instances therefore gets two hash values, and an empty path gives 0.
uint64_t ModelPrs_DisplayerApplier::RepresentationCache::HashValue (const PathType& thePath)
{
    uint64_t aSeed = 0;
    for (const ModelData_SceneGraphElement& anElement : thePath) {
        internal::Base_HashCombine (aSeed, internal::Base_HandleHash::Hash (anElement.Impl()));
    }
    return aSeed;
}

namespace internal {

namespace {

typedef ModelPrs_DisplayerApplier::ObjectList    ApplierObjectList;
typedef ModelPrs_DisplayerApplier::PathType      ApplierPath;
typedef ModelPrs_DisplayerApplier::DisplayParams ApplierParams;

//! One part occurrence: the part and the elements that lead to it.
struct ApplierEntry
{
    ModelData_Part myPart;
    ApplierPath    myPath;
};

// Shared by all threads of one run, so what changes during the run needs a lock. ProgressStatus
// has to be set, as it is dereferenced without a test.
struct ApplierRunState
{
    explicit ApplierRunState (const ApplierParams& theParams) : myParams (theParams) {}

    ApplierParams              myParams;
    // Guards the calls into the cache. It is held for a single lookup or save and not while
    // objects are created, since waiting threads spin.
    tbb::spin_mutex            myCacheLock;
    const Base_ProgressScope*  myScope = nullptr;
    bool                       myPerBody = false;

    bool IsCanceled() const { return myParams.ProgressStatus->WasCanceled(); }
};

// Gives a null handle for an entry without an implementation, so callers need one test for both
// kinds of empty entry.
Handle(AIS_InteractiveObject) ApplierKernelObject (const ModelPrs_View3dObject& theObject)
{
    const ModelPrs_View3dObjectImpl* anImpl = theObject.Impl();
    return anImpl ? anImpl->Object() : Handle(AIS_InteractiveObject)();
}

//! Nothing when theStatus was cancelled: the meshing or conversion that
//! broke off then threw, and nothing of it was cached.
void ApplierLogFailure (const Base_ProgressStatus& theStatus)
{
    if (theStatus.WasCanceled()) {
        return;
    }
    try {
        // Rethrows the exception being handled in order to sort it by type. The function must
        // therefore be called from inside a catch block: with no current exception this statement
        // ends the program.
        throw;
    } catch (const std::exception& anException) {
        VELTO_LOG_ERROR ("RepPreparator exception [" << anException.what() << "]");
    } catch (const Standard_Failure& aFailure) {
        VELTO_LOG_ERROR ("RepPreparator failure [" << aFailure.GetMessageString() << "]");
    } catch (...) {
        VELTO_LOG_ERROR ("RepPreparator exception [unknown]");
    }
}

//! Makes one occurrence's objects ready for the display mode: from the
//! cache or the factory, with bodies meshed and primitives computed.
class RepPreparator : public ModelData_Part::RepresentationVisitor
{
public:
    RepPreparator (ApplierRunState& theState, const ApplierPath& thePath)
        : myState (theState), myPath (thePath), myIsDone (false)
    {}

    void operator() (const ModelData_BRepRepresentation& theRep) override
    {
        const Base_ProgressScope aScope (*myState.myParams.ProgressStatus, -1.f);
        try {
            // Objects already presented in the wanted mode need neither a mesh nor primitives, so
            // the work ends here for them.
            if (!ObtainObjects (theRep) || IsPresented()) {
                return;
            }
            // Meshing comes first so that the triangulation is in place when the primitives are
            // computed.
            MeshBodies (theRep, aScope);
            ComputePrimitives();
        } catch (...) {
            ApplierLogFailure (*myState.myParams.ProgressStatus);
        }
    }

    void operator() (const ModelData_PolyRepresentation& theRep) override
    {
        const Base_ProgressScope aScope (*myState.myParams.ProgressStatus, -1.f);
        try {
            // Same sequence as for a B-rep representation but without the meshing step, as the
            // data is polygonal already.
            if (ObtainObjects (theRep) && !IsPresented()) {
                ComputePrimitives();
            }
        } catch (...) {
            ApplierLogFailure (*myState.myParams.ProgressStatus);
        }
    }

    ApplierObjectList myObjects;

private:
    bool ObtainObjects (const ModelData_Representation& theRep)
    {
        // A part may offer several representations to the visitor, and the first one visited is
        // used. The flag is set before the work starts, so a failure or an empty result does not
        // make a later representation take its place.
        if (myIsDone) {
            return false;
        }
        myIsDone = true;
        const ApplierParams& aParams = myState.myParams;
        if (aParams.Cache) {
            tbb::spin_mutex::scoped_lock aLock (myState.myCacheLock);
            myObjects = aParams.Cache->InteractiveObjects (aParams.Selector, myPath);
        }
        // A cached list counts as a hit when at least one entry has a kernel object. A list of
        // null entries is cleared and built again.
        for (const ModelPrs_View3dObject& anObject : myObjects) {
            if (!ApplierKernelObject (anObject).IsNull()) {
                return true;
            }
        }
        myObjects.clear();
        Base_ProgressStatus aStatus;
        aStatus = *aParams.ProgressStatus;
        // The providers are flushed before the factory receives the representation, so that it
        // works on the data they deliver.
        if (ModelData_RepresentationImpl* anImpl = theRep.Impl()) {
            anImpl->FlushProviders (aStatus);
        }
        const ModelPrs_InteractiveObjectFactory::PathType aPath (myPath.begin(), myPath.end());
        for (const Handle(AIS_InteractiveObject)& anObject :
             ModelPrs_InteractiveObjectFactory::DoCreate (theRep, aPath, myState.myPerBody)) {
            myObjects.push_back (ModelPrs_View3dObject (anObject));
        }
        // Saved before meshing, so a later hit may return objects whose primitives are not
        // computed yet. The callers therefore go through IsPresented and the remaining steps after
        // a hit as well.
        if (aParams.Cache) {
            tbb::spin_mutex::scoped_lock aLock (myState.myCacheLock);
            aParams.Cache->SaveInteractiveObjects (aParams.Selector, myPath, myObjects);
        }
        return !myObjects.empty();
    }

    // One object with a presentation in the display mode stands for the whole list. An object
    // without a context cannot have one and is passed over.
    bool IsPresented() const
    {
        for (const ModelPrs_View3dObject& anObject : myObjects) {
            const Handle(AIS_InteractiveObject) aKernel = ApplierKernelObject (anObject);
            if (aKernel.IsNull() || !aKernel->HasInteractiveContext()) {
                continue;
            }
            if (aKernel->GetContext()->MainPrsMgr()->HasPresentation (aKernel, myState.myParams.DisplayMode)) {
                return true;
            }
        }
        return false;
    }

    void MeshBodies (const ModelData_BRepRepresentation& theRep, const Base_ProgressScope& theScope)
    {
        const ModelData_BodyList aBodies = ModelData_ShapeFactory::CreateBodyList (theRep.Get());
        const size_t aCount = aBodies.Size();
        Base_ProgressScope aMeshScope (theScope, -1.f);
        // The range is the number of bodies and each body takes a step of 1: with four bodies,
        // each one finished moves this scope by a quarter.
        aMeshScope.SetRange (0.f, static_cast<float> (aCount));
        auto aMeshOne = [&] (size_t theIndex) {
            // A parallel range cannot be left with a break, so after a cancellation the bodies
            // still queued come through here and return at once.
            if (myState.IsCanceled()) {
                return;
            }
            const Base_ProgressScope aBodyScope (aMeshScope, 1.f);
            MeshBody (aBodies.Element (theIndex), theRep);
        };
        // A single body gains nothing from the scheduler. The grain size of 1 below lets each body
        // become a task of its own, which helps when one body is much heavier than the others.
        if (aCount > 1 && Base_Settings::Default()->BoolValue (Base_Settings::Common_ConcurrentMode, true)) {
            tbb::parallel_for (tbb::blocked_range<size_t> (0, aCount, 1),
                               [&] (const tbb::blocked_range<size_t>& theRange) {
                                   for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                                       aMeshOne (i);
                                   }
                               },
                               tbb::auto_partitioner());
        } else {
            for (size_t i = 0; i < aCount && !myState.IsCanceled(); ++i) {
                aMeshOne (i);
            }
        }
    }

    void MeshBody (const ModelData_Body& theBody, const ModelData_BRepRepresentation& theRep)
    {
        // Exceptions are caught for each body, so one that cannot be meshed is logged and the
        // others go on. An exception that left the task would make parallel_for cancel the rest.
        try {
            // Spares bodies that were meshed earlier, for example through another occurrence of
            // the same part.
            if (Algo_Shape::ContainsTriangulation (theBody, 3)) {
                return;
            }
            const ModelAlgo_BRepMesher aMesher (myState.myParams.MesherParameters);
            // The status has to be in place before BuildTriangulation starts, so that the mesher
            // can report progress and notice a cancellation.
            aMesher.ProgressStatus() = *myState.myParams.ProgressStatus;
            aMesher.Impl()->BuildTriangulation (theBody);
            if (myState.myParams.UnmeshedFaces) {
                *myState.myParams.UnmeshedFaces += aMesher.UnmeshedFaceCount();
            }
        } catch (const std::exception& anException) {
            VELTO_LOG_ERROR ("BuildTriangulation for " << theRep.Name (theBody).ToUTF8().Data() << " exception ["
                                                       << anException.what() << "]");
        } catch (const Standard_Failure& aFailure) {
            VELTO_LOG_ERROR ("BuildTriangulation failure [" << aFailure.GetMessageString() << "]");
        } catch (...) {
            VELTO_LOG_ERROR ("BuildTriangulation exception [unknown]");
        }
    }

    void ComputePrimitives()
    {
        for (const ModelPrs_View3dObject& anObject : myObjects) {
            if (myState.IsCanceled()) {
                return;
            }
            ComputePrimitives (ApplierKernelObject (anObject));
        }
    }

    // Follows references down to the face sets that hold the primitives: a connected object leads
    // to its target, a multiple one to each of its children. Objects of other types are left as
    // they are. Null is accepted, because a child may fail the downcast.
    void ComputePrimitives (const Handle(AIS_InteractiveObject)& theObject)
    {
        if (theObject.IsNull()) {
            return;
        }
        if (const Handle(AIS_ConnectedInteractive) aConnected = Handle(AIS_ConnectedInteractive)::DownCast (theObject)) {
            ComputePrimitives (aConnected->ConnectedTo());
        } else if (const Handle(AIS_MultipleConnectedInteractive) aMultiple =
                       Handle(AIS_MultipleConnectedInteractive)::DownCast (theObject)) {
            for (PrsMgr_ListOfPresentableObjectsIter anIter (aMultiple->Children()); anIter.More(); anIter.Next()) {
                ComputePrimitives (Handle(AIS_InteractiveObject)::DownCast (anIter.Value()));
            }
        } else if (const Handle(X3DAIS_IndexedFaceSet) aFaceSet = Handle(X3DAIS_IndexedFaceSet)::DownCast (theObject)) {
            aFaceSet->ComputePrimitives (myState.myParams.DisplayMode);
        }
    }

    ApplierRunState&   myState;
    const ApplierPath& myPath;
    bool               myIsDone;
};

//! Hands the first visited representation's objects to the displayer.
class RepDisplayer : public ModelData_Part::CombinedRepresentationVisitor
{
public:
    // Keeps references to the objects, the state and the path, so it must not outlive the call
    // that owns them.
    RepDisplayer (const ApplierObjectList& theObjects, ApplierRunState& theState, const ApplierPath& thePath)
        : myObjects (theObjects), myState (theState), myPath (thePath), myIsDone (false)
    {}

    void Visit (const ModelData_Representation& theRep) override
    {
        // Takes the first representation, as RepPreparator does. Both are sent through Accept with
        // the same selector, so theRep is meant to be the one the objects were made from.
        if (myIsDone) {
            return;
        }
        myIsDone = true;
        for (const ModelPrs_View3dObject& anObject : myObjects) {
            if (myState.IsCanceled()) {
                return;
            }
            // The first entry with a kernel object triggers a single Display call with the whole
            // list. A list of null entries, or an empty one after a failed preparation, never
            // reaches the displayer.
            if (!ApplierKernelObject (anObject).IsNull()) {
                myState.myParams.Displayer->Display (myObjects, theRep, myPath, myState.myParams.DisplayMode);
                return;
            }
        }
    }

private:
    const ApplierObjectList& myObjects;
    ApplierRunState&         myState;
    const ApplierPath&       myPath;
    bool                     myIsDone;
};

ModelData_PartImpl* ApplierPartImpl (const ModelData_Part& thePart)
{
    return static_cast<ModelData_PartImpl*> (thePart.Impl());
}

ApplierObjectList ApplierPrepare (ApplierRunState& theState, const ApplierEntry& theEntry, const Base_ProgressStatus* theStatus)
{
    RepPreparator aPreparator (theState, theEntry.myPath);
    ApplierPartImpl (theEntry.myPart)->Accept (aPreparator, theState.myParams.Selector, theStatus);
    // The explicit move is needed: a member of a local object is not moved by a plain return, and
    // the list would be copied.
    return std::move (aPreparator.myObjects);
}

void ApplierDisplay (ApplierRunState& theState, const ApplierEntry& theEntry, const ApplierObjectList& theObjects,
                     const Base_ProgressStatus* theStatus)
{
    RepDisplayer aDisplayer (theObjects, theState, theEntry.myPath);
    ApplierPartImpl (theEntry.myPart)->Accept (aDisplayer, theState.myParams.Selector, theStatus);
}

// Prepares and displays all entries, and returns when they are done or cancelled. theEntries must
// stay unchanged meanwhile, since the groups below point into it.
void ApplierRun (const std::vector<ApplierEntry>& theEntries,
                 const ApplierParams& theParams,
                 bool theConcurrent,
                 bool thePerBody)
{
    const size_t aCount = theEntries.size();
    if (aCount == 0) {
        return;
    }
    Base_ProgressScope aScope (*theParams.ProgressStatus, -1.f);
    // Each occurrence counts as one step, however many bodies it has.
    aScope.SetRange (0.f, static_cast<float> (aCount));
    ApplierRunState aState (theParams);
    aState.myScope   = &aScope;
    aState.myPerBody = thePerBody;

    // Preparation and display alternate here, so the first occurrence is shown before the second
    // is prepared. A single entry takes this way even when concurrency is asked for; its bodies
    // may still be meshed in parallel.
    if (aCount < 2 || !theConcurrent) {
        for (const ApplierEntry& anEntry : theEntries) {
            if (aState.IsCanceled()) {
                break;
            }
            const Base_ProgressScope anEntryScope (aScope, 1.f);
            const ApplierObjectList anObjects = ApplierPrepare (aState, anEntry, theParams.ProgressStatus);
            ApplierDisplay (aState, anEntry, anObjects, theParams.ProgressStatus);
        }
        return;
    }

    // Occurrences of one part travel in one item: they are prepared one after
    // the other by one thread, so the part is loaded and meshed once, and no
    // stage ever waits for a part that another item holds.
    std::vector<std::vector<const ApplierEntry*> > aGroups;
    {
        std::unordered_map<ModelData_Part, size_t, ModelData_BaseObjectHash> anIndex;
        for (const ApplierEntry& anEntry : theEntries) {
            // The index offered is that of the next new group and is ignored when the part is
            // known. For parts A, B, A the third entry finds index 0, which gives the groups
            // {first, third} and {second}.
            const auto anInserted = anIndex.emplace (anEntry.myPart, aGroups.size());
            if (anInserted.second) {
                aGroups.emplace_back();
            }
            aGroups[anInserted.first->second].push_back (&anEntry);
        }
    }
    // What a group's items produce lives in its slot (see ModelPrs_IndexPipeline).
    std::vector<std::vector<ApplierObjectList> > aSlots (aGroups.size());
    // The number of groups in flight grows with the threads available, not with the size of the
    // model, which bounds the prepared objects waiting for display.
    const size_t aTokens = static_cast<size_t> (tbb::info::default_concurrency()) * ModelPrs_DisplayerApplier::TokensPerThread();
    ModelPrs_IndexPipeline::Run (
        aGroups.size(), aTokens,
        [&] (size_t theGroup) {
            for (const ApplierEntry* anEntry : aGroups[theGroup]) {
                // Stopping here leaves the slot shorter than its group. Results are appended in
                // group order, so entry i of the slot still belongs to occurrence i.
                if (aState.IsCanceled()) {
                    break;
                }
                const Base_ProgressScope anEntryScope (aScope, 1.f);
                aSlots[theGroup].push_back (ApplierPrepare (aState, *anEntry, nullptr));
            }
        },
        [&] (size_t theGroup) {
            // Moving the lists out of the slot releases them at the end of this step; left in
            // place they would live until the whole run ends.
            const std::vector<ApplierObjectList> anObjects = std::move (aSlots[theGroup]);
            // Bounded by what was prepared, not by the size of the group, because a cancelled
            // preparation may have stopped early.
            for (size_t i = 0; i < anObjects.size() && !aState.IsCanceled(); ++i) {
                ApplierDisplay (aState, *aGroups[theGroup][i], anObjects[i], nullptr);
            }
        });
}

// Appends to theEntries, so several elements can be gathered into one run. thePrefix goes in front
// of each path, which makes the paths start at the outermost ancestor.
void ApplierCollect (const ModelData_SceneGraphElement& theElement,
                     const ModelG_WriterHelper::ElementPath& thePrefix,
                     std::vector<ApplierEntry>& theEntries)
{
    ModelG_WriterHelper::PathPartList aParts;
    ModelG_WriterHelper::AccumulateParts (theElement, thePrefix, ModelData_SceneGraphElementAnyFilter(), aParts, false);
    for (const ModelG_WriterHelper::PathPart& aPart : aParts) {
        theEntries.push_back (ApplierEntry { aPart.first, ApplierPath (aPart.second.begin(), aPart.second.end()) });
    }
}

}

} // namespace internal

void ModelPrs_DisplayerApplier::Apply (const ElementList& theElements,
                                       const ElementList& theAncestors,
                                       const DisplayParams& theParams,
                                       bool theConcurrent,
                                       bool thePerBody)
{
    const internal::ModelG_WriterHelper::ElementPath aPrefix (theAncestors.begin(), theAncestors.end());
    std::vector<internal::ApplierEntry> anEntries;
    // All elements are collected before the run starts, so occurrences of one part under different
    // elements fall into one group and the progress range covers them all.
    for (const ModelData_SceneGraphElement& anElement : theElements) {
        internal::ApplierCollect (anElement, aPrefix, anEntries);
    }
    internal::ApplierRun (anEntries, theParams, theConcurrent, thePerBody);
}

void ModelPrs_DisplayerApplier::Apply (const ModelData_SceneGraphElement& theElement,
                                       const ElementList& theAncestors,
                                       const DisplayParams& theParams,
                                       bool theConcurrent,
                                       bool thePerBody)
{
    const internal::ModelG_WriterHelper::ElementPath aPrefix (theAncestors.begin(), theAncestors.end());
    std::vector<internal::ApplierEntry> anEntries;
    internal::ApplierCollect (theElement, aPrefix, anEntries);
    internal::ApplierRun (anEntries, theParams, theConcurrent, thePerBody);
}

void ModelPrs_DisplayerApplier::Apply (const ModelData_SceneGraphElement& theElement,
                                       const DisplayParams& theParams,
                                       bool theConcurrent,
                                       bool thePerBody)
{
    // Without ancestors the paths start at theElement itself.
    Apply (theElement, ElementList(), theParams, theConcurrent, thePerBody);
}

void ModelPrs_DisplayerApplier::Apply (const ModelData_Part& thePart,
                                       const ModelData_Transformation& theTransformation,
                                       const DisplayParams& theParams,
                                       bool theConcurrent,
                                       bool thePerBody)
{
    // An identity transformation needs no wrapper, and the part is applied as an element of its
    // own. Otherwise a temporary instance carries the placement, and the part is reached through
    // it.
    if (theTransformation.IsIdentity()) {
        Apply (thePart, theParams, theConcurrent, thePerBody);
        return;
    }
    const ModelData_Instance anInstance (thePart, theTransformation, Base_UTF16String());
    Apply (anInstance, theParams, theConcurrent, thePerBody);
}

void ModelPrs_DisplayerApplier::Apply (const ModelData_Model& theModel,
                                       const DisplayParams& theParams,
                                       bool theConcurrent,
                                       bool thePerBody)
{
    internal::ModelG_WriterHelper::PathPartList aParts;
    // A model has no ancestors to put in front, so the paths are taken as the helper accumulates
    // them.
    internal::ModelG_WriterHelper::AccumulateParts (theModel, internal::ModelData_SceneGraphElementAnyFilter(), aParts, false);
    std::vector<internal::ApplierEntry> anEntries;
    for (const internal::ModelG_WriterHelper::PathPart& aPart : aParts) {
        anEntries.push_back (internal::ApplierEntry { aPart.first, PathType (aPart.second.begin(), aPart.second.end()) });
    }
    internal::ApplierRun (anEntries, theParams, theConcurrent, thePerBody);
}

} // namespace velto
