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
        for (int i = aNode->ChildCount() - 1; i >= 0; --i) {
            aStack.push_back (aNode->Child (i));
        }
    }
    return aNodes;
}

std::vector<FBXBase_Mesh*> FBXUtility_ModelAccumulator::AccumulateMeshes (const FBXBase_Model& theModel)
{
    std::vector<FBXBase_Mesh*> aMeshes;
    for (FBXBase_Node* aNode : AccumulateNodes (theModel)) {
        FBXBase_NodeAttribute* anAttribute = aNode->GetNodeAttribute (0);
        if (anAttribute && anAttribute->GetKind() == FBXBase_Object::MeshKind) {
            aMeshes.push_back (static_cast<FBXBase_Mesh*> (anAttribute));
        }
    }
    return aMeshes;
}

std::vector<FBXBase_Line*> FBXUtility_ModelAccumulator::AccumulateLines (const FBXBase_Model& theModel)
{
    std::vector<FBXBase_Line*> aLines;
    for (FBXBase_Node* aNode : AccumulateNodes (theModel)) {
        FBXBase_NodeAttribute* anAttribute = aNode->GetNodeAttribute (0);
        if (anAttribute && anAttribute->GetKind() == FBXBase_Object::LineKind) {
            aLines.push_back (static_cast<FBXBase_Line*> (anAttribute));
        }
    }
    return aLines;
}

} // namespace internal
} // namespace velto
