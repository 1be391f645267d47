/*
 * Lets background passes and foreground visits share one set of records. Spawn queues a pass in a
 * low-priority arena, where it walks the root and touches the selected representations through the
 * manager. Visit records its representation in that same manager and takes the record's lock
 * before running the caller's visitor. Passes use the manager, so they must finish before it is
 * destroyed.
 */
#include <ModelData_RepresentationAccessorImpl.hxx>

#include <Base_Logger.hxx>
#include <ModelData_FailureReport.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_Representation.hxx>
#include <ModelData_RepresentationMaskSelector.hxx>
#include <ModelData_RepresentationTouchVisitor.hxx>
#include <ModelData_RepresentationVisitorApplier.hxx>
#include <ModelData_RepresentationVisitorWithAccessManager.hxx>
#include <ModelData_SceneGraphElement.hxx>

namespace velto {
namespace internal {

namespace {

//! One background pass: touches the masked representations of every part
//! that no other visit has recorded.
template <typename TRoot>
void ModelData_AccessorImpl_Pass (const TRoot& theRoot,
                                  const ModelData_SceneGraphElementFilter& theFilter,
                                  int theMask,
                                  ModelData_RepresentationAccessorManager& theManager)
{
    ModelData_RepresentationTouchVisitor              aTouch;
    ModelData_RepresentationVisitorWithAccessManager  aVisitor (aTouch, theManager);
    const std::shared_ptr<ModelData_RepresentationSelector> aSelector =
        std::make_shared<ModelData_RepresentationMaskSelector> (theMask);
    // An escaping exception would be kept by the task group and rethrown from its wait, which runs
    // inside destructors and would end the program.
    try {
        ModelData_RepresentationVisitorApplier::Apply (theRoot, theFilter, aVisitor, aSelector);
    } catch (...) {
        // Background loading is only ahead of time: a failure shows again,
        // and reaches its caller, when the foreground reads the representation.
        ModelData_FailureReport::LogCurrent (Base_UTF16String ("Background loading of representations stopped"));
    }
}

} // namespace

// The argument 1 reserves an arena slot for application threads, which enter through execute to
// spawn or wait.
ModelData_RepresentationAccessorImpl::ConcurrentVisitorSpawner::ConcurrentVisitorSpawner (
    ModelData_RepresentationAccessorManager& theManager)
    : myArena (tbb::task_arena::automatic, 1, tbb::task_arena::priority::low),
      myManager (theManager)
{
}

ModelData_RepresentationAccessorImpl::ConcurrentVisitorSpawner::~ConcurrentVisitorSpawner()
{
    // A task group must be waited for before it is destroyed. Waiting again after an earlier wait
    // is harmless.
    Wait();
}

void ModelData_RepresentationAccessorImpl::ConcurrentVisitorSpawner::Spawn (
    const std::function<void (ModelData_RepresentationAccessorManager&)>& thePass)
{
    const std::thread::id aSpawner = std::this_thread::get_id();
    ModelData_RepresentationAccessorManager& aManager = myManager;
    // Running the group inside the arena is what gives the pass the arena's low priority. The call
    // only queues the task, which may outlive it, so the pass and the thread id are captured by
    // value.
    myArena.execute ([&] {
        myGroup.run ([thePass, aSpawner, &aManager] {
            // The spawning thread never does background work, even when it
            // picks the pass up while waiting for it.
            if (std::this_thread::get_id() == aSpawner) {
                // The pass is dropped, not queued again; whatever it would have loaded is left to
                // foreground visits.
                return;
            }
            thePass (aManager);
        });
    });
}

void ModelData_RepresentationAccessorImpl::ConcurrentVisitorSpawner::Wait()
{
    myArena.execute ([this] { myGroup.wait(); });
}

// The manager is declared before the spawner, so it is built first and destroyed last.
ModelData_RepresentationAccessorImpl::ModelData_RepresentationAccessorImpl (bool theConcurrent)
    : mySpawner (myManager),
      myIsConcurrent (theConcurrent)
{
}

ModelData_RepresentationAccessorImpl::~ModelData_RepresentationAccessorImpl()
{
    mySpawner.Wait();
}

void ModelData_RepresentationAccessorImpl::Spawn (const ModelData_Model& theModel,
                                                  const ModelData_SceneGraphElementFilter& theFilter,
                                                  int theMask)
{
    if (!myIsConcurrent) {
        return;
    }
    // Only addresses reach the background task; neither the model nor the filter is copied.
    const ModelData_Model* aModel                     = &theModel;
    const ModelData_SceneGraphElementFilter* aFilter  = &theFilter;
    mySpawner.Spawn ([aModel, aFilter, theMask] (ModelData_RepresentationAccessorManager& theManager) {
        ModelData_AccessorImpl_Pass (*aModel, *aFilter, theMask, theManager);
    });
}

void ModelData_RepresentationAccessorImpl::Spawn (const ModelData_SceneGraphElement& theElement,
                                                  const ModelData_SceneGraphElementFilter& theFilter,
                                                  int theMask)
{
    if (!myIsConcurrent) {
        return;
    }
    const ModelData_SceneGraphElement* anElement      = &theElement;
    const ModelData_SceneGraphElementFilter* aFilter  = &theFilter;
    mySpawner.Spawn ([anElement, aFilter, theMask] (ModelData_RepresentationAccessorManager& theManager) {
        ModelData_AccessorImpl_Pass (*anElement, *aFilter, theMask, theManager);
    });
}

// Runs the caller's visitor even when the representation was visited before, since earlier visits
// may have served another visitor.
bool ModelData_RepresentationAccessorImpl::Visit (const ModelData_Representation& theRep,
                                                  ModelData_Part::RepresentationVisitor& theVisitor)
{
    if (!myIsConcurrent) {
        theRep.Accept (theVisitor);
        return true;
    }
    ModelData_RepresentationAccessorManager::RepStatusType* aStatus = nullptr;
    const bool isRecordedHere = myManager.TryRecord (theRep, aStatus);
    // Trying first tells a free lock from a busy one, so that contention can be noted before
    // blocking.
    if (!aStatus->myLock.try_lock()) {
        aStatus->myIsContended = true;
        aStatus->myLock.lock(); // blocks while the background visits it
    }
    // Takes over the lock already held and releases it even if the visitor throws.
    struct Unlocker
    {
        tbb::mutex& myLock;
        ~Unlocker() { myLock.unlock(); }
    } anUnlocker { aStatus->myLock };
    theRep.Accept (theVisitor);
    // Reached only if the visitor did not throw. A first visit recorded here gives true || false,
    // so true. A record made elsewhere and not yet marked gives false, but sets the mark, so the
    // next call returns true.
    const bool wasVisited = aStatus->myIsVisited.exchange (true);
    return isRecordedHere || wasVisited;
}

} // namespace internal
} // namespace velto
