/*
 * Connects the cache and the factory, and links node data with the node that owns it. Create sets
 * up both directions of that link, and Remove undoes them and gives the copy back to the cache.
 */
#include <ModelPrs_OCCSceneNodeDataManager.hxx>

#include <ModelPrs_SceneNodeImpl.hxx>

namespace velto {
namespace internal {

std::shared_ptr<ModelPrs_SceneNodeData> ModelPrs_OCCSceneNodeDataManager::Create (
    const ModelPrs_Geometry& theGeometry,
    const ModelData_Appearance& theAppearance,
    const ModelData_Transformation& theTransformation,
    ModelPrs_SceneNode& theNode)
{
    std::shared_ptr<ModelPrs_SceneNodeData> aData = myCache.Saved (theGeometry, theAppearance, theTransformation);
    if (!aData) {
        // Reached only on a miss. The build runs between two cache calls, so the cache's lock is
        // not held during it.
        const std::shared_ptr<ModelPrs_SceneNodeData> aMaster = myFactory.Create (theGeometry, theAppearance);
        myCache.Save (aMaster, theGeometry, theAppearance);
        // Asking the cache again makes the node get a counted copy instead of the master, so the
        // first node leaves the count at 1.
        aData = myCache.Saved (theGeometry, theAppearance, theTransformation);
    }
    if (ModelPrs_SceneNodeImpl* aNode = theNode.NodeImpl()) {
        aNode->SetData (aData);
    }
    aData->SetOwner (theNode);
    return aData;
}

void ModelPrs_OCCSceneNodeDataManager::Update (const std::shared_ptr<ModelPrs_SceneNodeData>& theData,
                                               const ModelData_Appearance& theAppearance)
{
    myCache.Update (theData, theAppearance);
}

void ModelPrs_OCCSceneNodeDataManager::Invalidate (const std::shared_ptr<ModelPrs_SceneNodeData>& theData)
{
    // Touches only the cache count; the node and the data stay linked, unlike in Remove.
    myCache.Remove (theData);
}

void ModelPrs_OCCSceneNodeDataManager::Remove (const std::shared_ptr<ModelPrs_SceneNodeData>& theData)
{
    // The owner must be read before EraseOwner, or the node could no longer be found to clear its
    // data.
    const ModelPrs_SceneNode anOwner = theData->Owner();
    if (ModelPrs_SceneNodeImpl* aNode = anOwner.NodeImpl()) {
        aNode->ClearData();
    }
    theData->EraseOwner();
    myCache.Remove (theData);
}

} // namespace internal
} // namespace velto
