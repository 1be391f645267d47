#ifndef _FBXUtility_ModelHelper_HeaderFile
#define _FBXUtility_ModelHelper_HeaderFile

#include <Base_Macro.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

class FBXBase_Mesh;
class FBXBase_Model;
class FBXBase_Node;
class FBXBase_SurfaceMaterial;

//! Helpers over FBX scenes.
class VELTO_EXPORT FBXUtility_ModelHelper
{
public:
    //! A new empty scene, allocated in one block by the kit's allocator.
    static std::shared_ptr<FBXBase_Model> CreateModel();

    //! From the root, child 0 while a node has children: the last node.
    static FBXBase_Node* GetFirstTreeLeafNode (const FBXBase_Model& theModel);
    //! The parent of that leaf (the root itself when it has no children).
    static FBXBase_Node* GetParrentOfFirstTreeLeafNode (const FBXBase_Model& theModel);

    //! The direct array of the mesh's material element, or one shared empty
    //! array when it has none.
    static const std::vector<FBXBase_SurfaceMaterial*>& GetLayerElementArray (const FBXBase_Mesh& theMesh);

    //! The node's material 0, null when it has none.
    static FBXBase_SurfaceMaterial* GetSurfaceMaterial (const FBXBase_Node& theNode);

    //! A new node with an empty name in the scene (not linked to any node).
    static FBXBase_Node* CreateNode (FBXBase_Model& theModel);

    //! The scene and the owner of its objects, which are one object here.
    static FBXBase_Model* ExtractScene (const std::shared_ptr<FBXBase_Model>& theModel) { return theModel.get(); }
    static FBXBase_Model* ExtractManager (const std::shared_ptr<FBXBase_Model>& theModel) { return theModel.get(); }
};

} // namespace internal
} // namespace velto

#endif
