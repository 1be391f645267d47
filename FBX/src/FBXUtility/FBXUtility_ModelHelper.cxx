/*
 * Gathers small static helpers that create a scene or a node, or fetch nodes and materials from
 * existing ones. CreateModel hands out shared ownership, while the others return plain pointers or
 * references.
 */
#include <FBXUtility_ModelHelper.hxx>

#include <Base_Allocator.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>

namespace velto {
namespace internal {

std::shared_ptr<FBXBase_Model> FBXUtility_ModelHelper::CreateModel()
{
    return std::allocate_shared<FBXBase_Model> (Base_Allocator<FBXBase_Model>());
}

FBXBase_Node* FBXUtility_ModelHelper::GetFirstTreeLeafNode (const FBXBase_Model& theModel)
{
    FBXBase_Node* aNode = theModel.RootNode();
    while (aNode->ChildCount() > 0) {
        // Only first children are followed, so the result is the first leaf in depth-first order
        // and need not be the deepest node.
        aNode = aNode->Child (0);
    }
    return aNode;
}

FBXBase_Node* FBXUtility_ModelHelper::GetParrentOfFirstTreeLeafNode (const FBXBase_Model& theModel)
{
    FBXBase_Node* aLeaf = GetFirstTreeLeafNode (theModel);
    return aLeaf->Parent() ? aLeaf->Parent() : theModel.RootNode();
}

const std::vector<FBXBase_SurfaceMaterial*>& FBXUtility_ModelHelper::GetLayerElementArray (const FBXBase_Mesh& theMesh)
{
    // Static because the function returns a reference; an empty vector local to the call would be
    // gone at return.
    static const std::vector<FBXBase_SurfaceMaterial*> THE_EMPTY;
    const FBXBase_LayerElementMaterial*                aMaterials = theMesh.GetElementMaterial();
    return aMaterials ? aMaterials->DirectArray() : THE_EMPTY;
}

FBXBase_SurfaceMaterial* FBXUtility_ModelHelper::GetSurfaceMaterial (const FBXBase_Node& theNode)
{
    return theNode.GetMaterial (0);
}

FBXBase_Node* FBXUtility_ModelHelper::CreateNode (FBXBase_Model& theModel)
{
    return theModel.CreateNode (std::string());
}

} // namespace internal
} // namespace velto
