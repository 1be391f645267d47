/*
 * Finishes an update on each node it enters, detaching the marked ones and clearing state bits.
 */
#include <ModelPrs_SceneNodesCleaner.hxx>

#include <ModelPrs_SceneNodeImpl.hxx>

namespace velto {
namespace internal {

bool ModelPrs_SceneNodesCleaner::VisitEnter (const ModelPrs_SceneNode& theNode)
{
    ModelPrs_SceneNodeImpl* anImpl = theNode.NodeImpl();
    if (!anImpl) {
        return true;
    }
    bool isDetached = false;
    if (anImpl->State() & ModelPrs_SNS_Removed) {
        isDetached = anImpl->DeepRemoveFromParent();
        // ResetState keeps the removal mark, so it has to be cleared separately here, even when
        // there was no parent to leave.
        anImpl->RemoveState (ModelPrs_SNS_Removed);
    }
    anImpl->ResetState();
    // The subtree of a detached node is not entered, so its nodes keep their state bits.
    return !isDetached;
}

} // namespace internal
} // namespace velto
