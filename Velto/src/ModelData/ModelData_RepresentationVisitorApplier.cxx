/*
 * Gathers the distinct parts under a model or an element into a list, then runs a representation
 * visitor over the selected representations of each part. The list is complete before the first
 * visit, so an index stands for the same part throughout and fixes the order of the log and of
 * failures. The foreground path works on the calling thread or in parallel and uses the caller's
 * status; the background path uses the parallel routine with a status of its own. A part that
 * throws does not stop the others: the first failure in list order is rethrown at the end.
 */
#include <ModelData_RepresentationVisitorApplier.hxx>

#include <Base_LoggerOrder.hxx>
#include <Base_NoAssignment.hxx>
#include <Base_ProgressScope.hxx>
#include <Base_ProgressStatus.hxx>
#include <ModelData_Model.hxx>
#include <ModelData_PartImpl.hxx>
#include <ModelData_RepresentationVisitorWithAccessManager.hxx>
#include <ModelData_SceneGraphElementFilterVisitor.hxx>
#include <ModelData_SceneGraphElementUniqueVisitor.hxx>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/partitioner.h>
#include <oneapi/tbb/task_group.h>

#include <exception>
#include <vector>

namespace velto {
namespace internal {

namespace {

typedef std::vector<ModelData_Part> ModelData_Applier_PartList;

//! Collects each accepted part once, in the order of its first visit.
class ModelData_Applier_PartAccumulator : public ModelData_Model::VoidElementVisitor, public Base_NoAssignment
{
public:
    // Keeps only a reference, so the list must outlive the accumulator.
    explicit ModelData_Applier_PartAccumulator (ModelData_Applier_PartList& theParts) : myParts (theParts) {}

    // Does not look for duplicates itself; that is left to the unique visitor placed in front of
    // it.
    void operator() (const ModelData_Part& thePart) override { myParts.push_back (thePart); }

private:
    ModelData_Applier_PartList& myParts;
};

// Works for a model and for an element alike, as it needs nothing of the root but Accept().
template <typename TRoot>
ModelData_Applier_PartList ModelData_Applier_CollectParts (const TRoot& theRoot,
                                                           const ModelData_SceneGraphElementFilter& theFilter)
{
    // Declared from the inside out, because each visitor refers to the one before it. A visit runs
    // the other way: first the unique visitor, then the filter, then the accumulator, which
    // appends to aParts.
    ModelData_Applier_PartList               aParts;
    ModelData_Applier_PartAccumulator        anAccumulator (aParts);
    ModelData_SceneGraphElementFilterVisitor aFilterVisitor (anAccumulator, theFilter);
    ModelData_SceneGraphElementUniqueVisitor aUniqueVisitor (aFilterVisitor);
    theRoot.Accept (aUniqueVisitor);
    return aParts;
}

//! Visits one part of the list.
class ModelData_Applier_PartVisitor : public Base_NoAssignment
{
public:
    virtual ~ModelData_Applier_PartVisitor() {}
    // Const, because one object serves all the tasks at once; what differs from part to part comes
    // in through the index.
    virtual void Visit (size_t theIndex,
                        const ModelData_Applier_PartList& theParts,
                        const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                        const velto::Base_ProgressStatus& theStatus) const = 0;
};

// Hands the part straight to the caller's visitor, with no skipping.
class ModelData_Applier_SimplePartVisitor : public ModelData_Applier_PartVisitor
{
public:
    explicit ModelData_Applier_SimplePartVisitor (ModelData_Part::RepresentationVisitor& theVisitor)
        : myVisitor (theVisitor) {}

    void Visit (size_t theIndex,
                const ModelData_Applier_PartList& theParts,
                const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                const velto::Base_ProgressStatus& theStatus) const override
    {
        // The status goes along as well, so the part's own Accept() has it at hand during the
        // visit.
        theParts[theIndex].Impl()->Accept (myVisitor, theSelector, &theStatus);
    }

private:
    // A reference, so the const Visit() can still call the visitor's non-const operations.
    ModelData_Part::RepresentationVisitor& myVisitor;
};

// Uses up a pending skip before it visits, so backing off leaves out a whole part and not a single
// representation.
class ModelData_Applier_PartVisitorWithAccessManager : public ModelData_Applier_PartVisitor
{
public:
    explicit ModelData_Applier_PartVisitorWithAccessManager (ModelData_RepresentationVisitorWithAccessManager& theVisitor)
        : myVisitor (theVisitor) {}

    void Visit (size_t theIndex,
                const ModelData_Applier_PartList& theParts,
                const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                const velto::Base_ProgressStatus& theStatus) const override
    {
        // Each call takes at most one skip: with 2 pending, the next two parts to get here are
        // left out, whichever tasks they run in. This pass does not come back to them.
        if (myVisitor.ConsumeSkip()) {
            return;
        }
        theParts[theIndex].Impl()->Accept (myVisitor, theSelector, &theStatus);
    }

private:
    ModelData_RepresentationVisitorWithAccessManager& myVisitor;
};

// Visits the parts in parallel tasks and returns or throws only after all of them have ended. The
// part visitor is shared by the tasks.
void ModelData_Applier_DoConcurrentApply (const ModelData_Applier_PartVisitor& thePartVisitor,
                                          const ModelData_Applier_PartList& theParts,
                                          const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                          const velto::Base_ProgressStatus& theStatus)
{
    const size_t       aCount = theParts.size();
    Base_ProgressScope aScope (theStatus, -1.f);
    // The range is the number of parts and each part's scope below takes 1 of it, so with 4 parts
    // each stands for a quarter of the progress.
    aScope.SetRange (0.f, static_cast<float> (aCount));
    if (aCount == 0) {
        return;
    }
    // The parts report in their order, as they do on one thread.
    Base_LoggerOrder        anOrder (aCount);
    tbb::task_group_context aContext;
    // A part that throws ends the apply once every part is done, with the
    // exception of the first such part in their order. Let through at once,
    // it cancelled the parts running beside it wherever each then was: a
    // model and a console that differed from run to run.
    std::vector<std::exception_ptr> aFailures (aCount);
    // Grain one: every part can become a task of its own.
    tbb::parallel_for (
        tbb::blocked_range<size_t> (0, aCount, 1),
        [&] (const tbb::blocked_range<size_t>& theRange) {
            for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                // Opened before the test for cancellation, so that every index gets its slot in
                // the order, even one whose part is then left out.
                const Base_LoggerOrder::Slot aSlot (anOrder, i);
                // Tested once per part, so parts that have not begun are dropped after a cancel.
                // It is no failure: nothing is stored in aFailures.
                if (theStatus.WasCanceled()) {
                    continue;
                }
                Base_ProgressScope aPartScope (aScope, 1.f);
                // Nothing thrown by a visit may leave the loop body, as TBB would then cancel the
                // tasks that have not started.
                try {
                    thePartVisitor.Visit (i, theParts, theSelector, theStatus);
                } catch (...) {
                    // Each task writes only the element of its own index and the vector is never
                    // resized here, so no lock is needed.
                    aFailures[i] = std::current_exception();
                }
            }
        },
        tbb::simple_partitioner(), aContext);
    // All tasks have ended by now, so the list can be read freely. If parts 2 and 5 failed, the
    // exception of part 2 is thrown and that of part 5 is dropped.
    for (const std::exception_ptr& aFailure : aFailures) {
        if (aFailure) {
            std::rethrow_exception (aFailure);
        }
    }
}

// The foreground apply for both kinds of root; it blocks until the parts are done, in either mode.
template <typename TRoot>
void ModelData_Applier_Apply (const TRoot& theRoot,
                              const ModelData_SceneGraphElementFilter& theFilter,
                              ModelData_Part::RepresentationVisitor& theVisitor,
                              const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                              bool theConcurrent,
                              const velto::Base_ProgressStatus& theStatus)
{
    const ModelData_Applier_PartList aParts = ModelData_Applier_CollectParts (theRoot, theFilter);
    const size_t                     aCount = aParts.size();

    Base_ProgressScope aScope (theStatus, -1.f);
    aScope.SetRange (0.f, static_cast<float> (aCount));
    // With a single part there is nothing to run side by side, so it takes the serial loop even
    // when concurrency is asked for.
    if (aCount > 1 && theConcurrent) {
        // The temporary part visitor lives until this call returns, and the call waits for its
        // tasks, so they can hold it by reference.
        ModelData_Applier_DoConcurrentApply (ModelData_Applier_SimplePartVisitor (theVisitor), aParts, theSelector,
                                             theStatus);
        return;
    }
    // As side by side: every part runs, and the first failure in the parts'
    // order ends the apply, so that one thread tells what many tell.
    std::exception_ptr aFailure;
    for (size_t i = 0; i < aCount; ++i) {
        // Leaving the loop is enough here, as there are no slots to open for the remaining parts.
        // A failure caught before the cancel is still rethrown below.
        if (theStatus.WasCanceled()) {
            break;
        }
        Base_ProgressScope aPartScope (aScope, 1.f);
        try {
            aParts[i].Impl()->Accept (theVisitor, theSelector, &theStatus);
        } catch (...) {
            // Later failures are dropped. The loop follows the list, so the one kept has the
            // lowest index, as in the parallel routine.
            if (!aFailure) {
                aFailure = std::current_exception();
            }
        }
    }
    if (aFailure) {
        std::rethrow_exception (aFailure);
    }
}

// The background pass for both kinds of root. It goes through the parallel routine even for a
// single part, and it still blocks its caller until the pass has ended.
template <typename TRoot>
void ModelData_Applier_ApplyInBackground (const TRoot& theRoot,
                                          const ModelData_SceneGraphElementFilter& theFilter,
                                          ModelData_RepresentationVisitorWithAccessManager& theVisitor,
                                          const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    const ModelData_Applier_PartList aParts = ModelData_Applier_CollectParts (theRoot, theFilter);
    const velto::Base_ProgressStatus        aStatus; // the background reports to nobody
    ModelData_Applier_DoConcurrentApply (ModelData_Applier_PartVisitorWithAccessManager (theVisitor), aParts,
                                         theSelector, aStatus);
}

} // namespace

void ModelData_RepresentationVisitorApplier::Apply (const ModelData_Model& theModel,
                                                    const ModelData_SceneGraphElementFilter& theFilter,
                                                    ModelData_Part::RepresentationVisitor& theVisitor,
                                                    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                                    bool theConcurrent,
                                                    const velto::Base_ProgressStatus& theStatus)
{
    ModelData_Applier_Apply (theModel, theFilter, theVisitor, theSelector, theConcurrent, theStatus);
}

void ModelData_RepresentationVisitorApplier::Apply (const ModelData_SceneGraphElement& theElement,
                                                    const ModelData_SceneGraphElementFilter& theFilter,
                                                    ModelData_Part::RepresentationVisitor& theVisitor,
                                                    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector,
                                                    bool theConcurrent,
                                                    const velto::Base_ProgressStatus& theStatus)
{
    ModelData_Applier_Apply (theElement, theFilter, theVisitor, theSelector, theConcurrent, theStatus);
}

// Chosen by the visitor's type and the absence of a concurrency flag and a status; it leads to the
// background pass, where parts may be skipped.
void ModelData_RepresentationVisitorApplier::Apply (const ModelData_Model& theModel,
                                                    const ModelData_SceneGraphElementFilter& theFilter,
                                                    ModelData_RepresentationVisitorWithAccessManager& theVisitor,
                                                    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    ModelData_Applier_ApplyInBackground (theModel, theFilter, theVisitor, theSelector);
}

void ModelData_RepresentationVisitorApplier::Apply (const ModelData_SceneGraphElement& theElement,
                                                    const ModelData_SceneGraphElementFilter& theFilter,
                                                    ModelData_RepresentationVisitorWithAccessManager& theVisitor,
                                                    const std::shared_ptr<ModelData_RepresentationSelector>& theSelector)
{
    ModelData_Applier_ApplyInBackground (theElement, theFilter, theVisitor, theSelector);
}

} // namespace internal
} // namespace velto
