#ifndef _FBXUtility_ModelAnalyzer_HeaderFile
#define _FBXUtility_ModelAnalyzer_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

class FBXBase_Model;
class FBXBase_Node;

//! Counters over a scene or a subtree, taken at construction.
class VELTO_EXPORT FBXUtility_ModelAnalyzer
{
public:
    explicit FBXUtility_ModelAnalyzer (const FBXBase_Model& theModel);
    explicit FBXUtility_ModelAnalyzer (const FBXBase_Node& theNode);

    int NumberOfNodes() const { return myNodes; }
    int NumberOfNamedNodes() const { return myNamedNodes; }
    int NumberOfNodesWithAttribute() const { return myNodesWithAttribute; }
    //! The sum of the nodes' material counts.
    int NumberOfMaterials() const { return myMaterials; }
    //! The sum of GetNumberMeshColor over the nodes.
    int NumberOfMeshColors() const { return myMeshColors; }
    //! Levels below the start node of the walk's last node, and the most.
    int CurrentDepth() const { return myCurrentDepth; }
    int MaxDepth() const { return myMaxDepth; }

    //! The materials of the material element of a node's first attribute
    //! when that is a mesh (0 otherwise, and without such an element).
    static int GetNumberMeshColor (const FBXBase_Node& theNode);

private:
    void Analyze (const FBXBase_Node& theNode);

    int myNodes              = 0;
    int myNamedNodes         = 0;
    int myNodesWithAttribute = 0;
    int myMaterials          = 0;
    int myMeshColors         = 0;
    int myCurrentDepth       = 0;
    int myMaxDepth           = 0;
};

} // namespace internal
} // namespace velto

#endif
