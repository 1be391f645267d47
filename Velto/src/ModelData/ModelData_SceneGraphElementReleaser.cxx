#include <ModelData_SceneGraphElementReleaser.hxx>

#include <oneapi/tbb/blocked_range.h>
#include <oneapi/tbb/parallel_for.h>
#include <oneapi/tbb/task_arena.h>

namespace velto {
namespace internal {

namespace {

thread_local std::vector<ModelData_SceneGraphElement>* THE_ModelData_SceneGraphElementReleaser_Queue = nullptr;

//! From how many waiting elements on they are let go on all threads: the
//! parts of a large model, each with its bodies and meshes, took a tenth of
//! a conversion's time at exit on one thread.
constexpr size_t THE_ModelData_SceneGraphElementReleaser_Batch = 16;

} // namespace

ModelData_SceneGraphElementReleaser::ModelData_SceneGraphElementReleaser()
    : myQueue (THE_ModelData_SceneGraphElementReleaser_Queue), myIsOutermost (myQueue == nullptr)
{
    if (myIsOutermost) {
        myQueue                                       = &myOwnQueue;
        THE_ModelData_SceneGraphElementReleaser_Queue = myQueue;
    }
}

ModelData_SceneGraphElementReleaser::~ModelData_SceneGraphElementReleaser()
{
    if (!myIsOutermost) {
        return;
    }
    // each element let go here may hand its own children to the queue
    while (!myOwnQueue.empty()) {
        if (myOwnQueue.size() >= THE_ModelData_SceneGraphElementReleaser_Batch) {
            // Each element is let go once, on whichever thread: there the
            // children it hands on go to that thread's own releaser (this
            // one on this thread, which takes them up after the batch).
            // Isolated, so that a thread waiting here takes up no outer task
            // that might hold on to what is being let go.
            std::vector<ModelData_SceneGraphElement> aBatch;
            aBatch.swap (myOwnQueue);
            tbb::this_task_arena::isolate ([&aBatch] {
                tbb::parallel_for (tbb::blocked_range<size_t> (0, aBatch.size()), [&aBatch] (const tbb::blocked_range<size_t>& theRange) {
                    for (size_t i = theRange.begin(); i != theRange.end(); ++i) {
                        aBatch[i].Nullify();
                    }
                });
            });
            continue;
        }
        ModelData_SceneGraphElement anElement = myOwnQueue.back();
        myOwnQueue.pop_back();
    }
    THE_ModelData_SceneGraphElementReleaser_Queue = nullptr;
}

void ModelData_SceneGraphElementReleaser::Defer (ModelData_SceneGraphElement& theElement)
{
    if (!theElement.IsNull()) {
        myQueue->push_back (theElement);
        theElement.Nullify();
    }
}

} // namespace internal
} // namespace velto
