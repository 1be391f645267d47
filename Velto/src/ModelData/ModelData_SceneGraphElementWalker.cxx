#include <ModelData_SceneGraphElementWalker.hxx>

#include <ModelData_AssemblyImpl.hxx>
#include <ModelData_InstanceImpl.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace {

//! One assembly or instance on the path of a walk: the handle keeps an
//! element met below the start alive while its children are visited.
struct ModelData_SceneGraphElementWalker_Frame
{
    ModelData_SceneGraphElement Element;
    ModelData_AssemblyImpl*     Assembly;
    ModelData_InstanceImpl*     Instance;
    size_t                      Next;
    bool                        IsDescending;
};

typedef std::vector<ModelData_SceneGraphElementWalker_Frame> ModelData_SceneGraphElementWalker_Path;

//! Enters one element: a part is visited at once, an assembly or an
//! instance goes onto the path.
void ModelData_SceneGraphElementWalker_Enter (ModelData_SceneGraphElementImpl*        theImpl,
                                              const ModelData_SceneGraphElement&      theElement,
                                              ModelData_Model::ElementVisitor&        theVisitor,
                                              ModelData_SceneGraphElementWalker_Path& thePath)
{
    if (ModelData_AssemblyImpl* anAssembly = dynamic_cast<ModelData_AssemblyImpl*> (theImpl)) {
        const bool isDescending = theVisitor.VisitEnter (ModelData_Assembly (anAssembly));
        thePath.push_back ({theElement, anAssembly, nullptr, 0, isDescending});
    } else if (ModelData_InstanceImpl* anInstance = dynamic_cast<ModelData_InstanceImpl*> (theImpl)) {
        const bool isDescending = theVisitor.VisitEnter (ModelData_Instance (anInstance)) && !anInstance->Reference().IsNull();
        thePath.push_back ({theElement, nullptr, anInstance, 0, isDescending});
    } else {
        theImpl->Accept (theVisitor);
    }
}

} // namespace

void ModelData_SceneGraphElementWalker::Walk (ModelData_SceneGraphElementImpl& theElement, ModelData_Model::ElementVisitor& theVisitor)
{
    ModelData_SceneGraphElementWalker_Path aPath;
    ModelData_SceneGraphElementWalker_Enter (&theElement, ModelData_SceneGraphElement(), theVisitor, aPath);
    while (!aPath.empty()) {
        ModelData_SceneGraphElementWalker_Frame& aTop = aPath.back();
        // By index and by copy: a visitor may feed providers that change the
        // very list being walked.
        ModelData_SceneGraphElement aChild;
        if (aTop.IsDescending) {
            if (aTop.Assembly && aTop.Next < aTop.Assembly->Instances().size()) {
                aChild = aTop.Assembly->Instances()[aTop.Next++];
            } else if (aTop.Instance && aTop.Next == 0) {
                ++aTop.Next;
                aChild = aTop.Instance->Reference();
            }
        }
        if (!aChild.IsNull()) {
            aChild.Impl()->FlushProvider (false);
            ModelData_SceneGraphElementWalker_Enter (aChild.Impl(), aChild, theVisitor, aPath);
            continue;
        }
        if (aTop.Assembly) {
            theVisitor.VisitLeave (ModelData_Assembly (aTop.Assembly));
        } else {
            theVisitor.VisitLeave (ModelData_Instance (aTop.Instance));
        }
        aPath.pop_back();
    }
}

} // namespace internal
} // namespace velto
