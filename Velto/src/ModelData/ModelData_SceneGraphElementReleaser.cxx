#include <ModelData_SceneGraphElementReleaser.hxx>

namespace velto {
namespace internal {

namespace {

thread_local std::vector<ModelData_SceneGraphElement>* THE_ModelData_SceneGraphElementReleaser_Queue = nullptr;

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
