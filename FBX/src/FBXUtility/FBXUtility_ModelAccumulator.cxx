/*
 * Flattens the node tree of a scene into lists. AccumulateNodes walks the tree with an explicit
 * stack, and the mesh and line lists are both drawn from its result by one template that looks at
 * attribute 0 of each node. The lists hold plain pointers.
 */
#include <FBXUtility_ModelAccumulator.hxx>

#include <FBXBase_Line.hxx>
#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>

namespace velto {
namespace internal {

std::vector<FBXBase_Node*> FBXUtility_ModelAccumulator::AccumulateNodes (const FBXBase_Model& theModel)
{
    std::vector<FBXBase_Node*> aNodes;
    std::vector<FBXBase_Node*> aStack (1, theModel.RootNode());
    while (!aStack.empty()) {
        FBXBase_Node* aNode = aStack.back();
        aStack.pop_back();
        aNodes.push_back (aNode);
        // Pushed last to first, so child 0 is popped next and its whole subtree comes before child
        // 1. A root with children A and B, where A has a child C, gives root, A, C, B.
        for (int i = aNode->ChildCount() - 1; i >= 0; --i) {
            aStack.push_back (aNode->Child (i));
        }
    }
    return aNodes;
}

namespace FBXUtility_ModelAccumulatorTools {

//! The first attributes of the nodes that are of theKind, depth-first.
template <typename T>
std::vector<T*> FirstAttributes (const FBXBase_Model& theModel, FBXBase_Object::Kind theKind)
{
    std::vector<T*> anAttributes;
    for (FBXBase_Node* aNode : FBXUtility_ModelAccumulator::AccumulateNodes (theModel)) {
        FBXBase_NodeAttribute* anAttribute = aNode->GetNodeAttribute (0);
        if (anAttribute && anAttribute->GetKind() == theKind) {
            // The kind test is what makes this cast valid, so theKind has to match T.
            anAttributes.push_back (static_cast<T*> (anAttribute));
        }
    }
    return anAttributes;
}

} // namespace FBXUtility_ModelAccumulatorTools

std::vector<FBXBase_Mesh*> FBXUtility_ModelAccumulator::AccumulateMeshes (const FBXBase_Model& theModel)
{
    return FBXUtility_ModelAccumulatorTools::FirstAttributes<FBXBase_Mesh> (theModel, FBXBase_Object::MeshKind);
}

std::vector<FBXBase_Line*> FBXUtility_ModelAccumulator::AccumulateLines (const FBXBase_Model& theModel)
{
    return FBXUtility_ModelAccumulatorTools::FirstAttributes<FBXBase_Line> (theModel, FBXBase_Object::LineKind);
}

} // namespace internal
} // namespace velto
