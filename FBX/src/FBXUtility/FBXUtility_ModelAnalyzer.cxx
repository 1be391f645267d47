/*
 * Sums up counters over a node and its descendants in one walk made by the constructor. Both
 * constructors end in Analyze, the scene one starting at the root node, and the accessors then
 * just read the totals. The nodes are not kept.
 */
#include <FBXUtility_ModelAnalyzer.hxx>

#include <FBXBase_Mesh.hxx>
#include <FBXBase_Model.hxx>
#include <FBXBase_Node.hxx>

#include <algorithm>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

FBXUtility_ModelAnalyzer::FBXUtility_ModelAnalyzer (const FBXBase_Model& theModel)
{
    Analyze (*theModel.RootNode());
}

FBXUtility_ModelAnalyzer::FBXUtility_ModelAnalyzer (const FBXBase_Node& theNode)
{
    Analyze (theNode);
}

int FBXUtility_ModelAnalyzer::GetNumberMeshColor (const FBXBase_Node& theNode)
{
    const FBXBase_NodeAttribute* anAttribute = theNode.GetNodeAttribute (0);
    if (!anAttribute || anAttribute->GetKind() != FBXBase_Object::MeshKind) {
        return 0;
    }
    const FBXBase_LayerElementMaterial* aMaterials = static_cast<const FBXBase_Mesh*> (anAttribute)->GetElementMaterial();
    return aMaterials ? static_cast<int> (aMaterials->DirectArray().size()) : 0;
}

void FBXUtility_ModelAnalyzer::Analyze (const FBXBase_Node& theNode)
{
    // Each entry pairs a node with its depth, 0 for the start node. For a root with children A and
    // B, where A has one child, the walk ends on B, so the current depth is 1 and the maximum 2.
    std::vector<std::pair<const FBXBase_Node*, int> > aStack (1, std::make_pair (&theNode, 0));
    while (!aStack.empty()) {
        const FBXBase_Node* aNode  = aStack.back().first;
        const int           aDepth = aStack.back().second;
        aStack.pop_back();
        ++myNodes;
        myNamedNodes += aNode->Name().empty() ? 0 : 1;
        myNodesWithAttribute += aNode->NodeAttributeCount() > 0 ? 1 : 0;
        myMaterials += aNode->GetMaterialCount();
        myMeshColors += GetNumberMeshColor (*aNode);
        myCurrentDepth = aDepth;
        myMaxDepth     = std::max (myMaxDepth, aDepth);
        for (int i = aNode->ChildCount() - 1; i >= 0; --i) {
            aStack.emplace_back (aNode->Child (i), aDepth + 1);
        }
    }
}

} // namespace internal
} // namespace velto
