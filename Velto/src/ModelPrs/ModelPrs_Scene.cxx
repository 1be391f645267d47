/*
 * Implements the scene as a thin public handle over a shared object that has a hidden root node
 * and a share of the visualisation back-end. Adding, removing and clearing roots only edits or
 * marks nodes below the hidden root; Update hands that whole tree to the back-end, and Wait waits
 * on it. Filters and observers bypass the tree and go straight to the back-end.
 */
#include <ModelPrs_Scene.hxx>

#include <ModelPrs_InteractiveEventObserver.hxx>
#include <ModelPrs_SceneBackend.hxx>
#include <ModelPrs_SceneImpl.hxx>
#include <ModelPrs_SceneNodeImpl.hxx>
#include <ModelPrs_VisualisationBackendFactory.hxx>

#include <Base_ProgressStatus.hxx>

namespace velto {

namespace internal {

ModelPrs_SceneImpl::ModelPrs_SceneImpl()
    : myRoot (Base_PublicObject::initialized()),
      myUpdateMode (0),
      myBackend (ModelPrs_VisualisationBackendFactory::Instance().Scene())
{
    // The hidden root defines these three modes because nodes that leave them undefined inherit
    // from it, and there is nothing above it to ask.
    myRoot.SetDisplayMode (ModelPrs_DM_ShadedWithBoundaries);
    myRoot.SetVisibilityMode (ModelPrs_VM_Visible);
    myRoot.SetSelectionMode (ModelPrs_SM_None);
}

ModelPrs_SceneImpl::~ModelPrs_SceneImpl() {}

void ModelPrs_SceneImpl::AddRoot (ModelPrs_SceneNode& theNode)
{
    myRoot.AddChildNode (theNode);
}

void ModelPrs_SceneImpl::RemoveRoot (ModelPrs_SceneNode& theNode)
{
    // Does nothing unless the hidden root is the node's parent, so a node deeper in the tree is
    // not removed by this call.
    myRoot.RemoveChildNode (theNode);
}

void ModelPrs_SceneImpl::Clear()
{
    myRoot.RemoveChildrenNodes();
}

void ModelPrs_SceneImpl::Update (Base_ProgressStatus& theStatus)
{
    myBackend->Update (myRoot, theStatus);
}

void ModelPrs_SceneImpl::Wait()
{
    myBackend->Wait();
}

void ModelPrs_SceneImpl::SetFilter (ModelPrs_SelectionFilterType theFilter)
{
    myBackend->SetFilter (theFilter);
}

void ModelPrs_SceneImpl::Register (const boost::intrusive_ptr<ModelPrs_InteractiveEventObserver>& theObserver)
{
    myBackend->Register (theObserver);
}

void ModelPrs_SceneImpl::Unregister (const boost::intrusive_ptr<ModelPrs_InteractiveEventObserver>& theObserver)
{
    myBackend->Unregister (theObserver);
}

// Starts at the children of the hidden root, which is itself left out of the walk.
void ModelPrs_SceneImpl::Accept (ModelPrs_SceneNodeVisitor& theVisitor)
{
    // A copy of the list: the visitor may change the roots.
    const ModelPrs_SceneNodeImpl::ChildList aRoots = myRoot.NodeImpl()->Children();
    for (const ModelPrs_SceneNode& aRoot : aRoots) {
        if (ModelPrs_SceneNodeImpl* anImpl = aRoot.NodeImpl()) {
            anImpl->Accept (theVisitor, false);
        }
    }
}

} // namespace internal

namespace {

// The cast is unchecked: an observer's implementation must derive from
// ModelPrs_InteractiveEventObserver, although the ChangesObserver constructor takes any
// Base_HandledObject. The returned pointer holds a reference of its own to that implementation.
boost::intrusive_ptr<internal::ModelPrs_InteractiveEventObserver> ModelPrs_Scene_ObserverImpl (
    const ModelPrs_Scene::ChangesObserver& theObserver)
{
    return boost::intrusive_ptr<internal::ModelPrs_InteractiveEventObserver> (
        static_cast<internal::ModelPrs_InteractiveEventObserver*> (theObserver.Impl()));
}

}

ModelPrs_Scene::ModelPrs_Scene() : Base_PublicObject (new internal::ModelPrs_SceneImpl()) {}

ModelPrs_Scene::ModelPrs_Scene (const internal::ModelPrs_SceneImpl* theImpl) : Base_PublicObject (theImpl) {}

internal::ModelPrs_SceneImpl* ModelPrs_Scene::SceneImpl() const
{
    return static_cast<internal::ModelPrs_SceneImpl*> (Impl());
}

void ModelPrs_Scene::AddRoot (ModelPrs_SceneNode& theNode)
{
    SceneImpl()->AddRoot (theNode);
}

void ModelPrs_Scene::RemoveRoot (ModelPrs_SceneNode& theNode)
{
    SceneImpl()->RemoveRoot (theNode);
}

void ModelPrs_Scene::Clear()
{
    SceneImpl()->Clear();
}

void ModelPrs_Scene::Update()
{
    // The status lives just for this call, so callers of the public scene get no progress report;
    // ModelPrs_SceneImpl::Update takes one from outside.
    Base_ProgressStatus aStatus;
    SceneImpl()->Update (aStatus);
}

void ModelPrs_Scene::Wait()
{
    SceneImpl()->Wait();
}

void ModelPrs_Scene::SetFilter (ModelPrs_SelectionFilterType theFilter)
{
    SceneImpl()->SetFilter (theFilter);
}

void ModelPrs_Scene::Register (const ChangesObserver& theObserver)
{
    // A null handle is ignored, as it has no implementation object to register.
    if (!theObserver.IsNull()) {
        SceneImpl()->Register (ModelPrs_Scene_ObserverImpl (theObserver));
    }
}

void ModelPrs_Scene::Unregister (const ChangesObserver& theObserver)
{
    if (!theObserver.IsNull()) {
        SceneImpl()->Unregister (ModelPrs_Scene_ObserverImpl (theObserver));
    }
}

void ModelPrs_Scene::Accept (ModelPrs_SceneNodeVisitor& theVisitor)
{
    SceneImpl()->Accept (theVisitor);
}

} // namespace velto
