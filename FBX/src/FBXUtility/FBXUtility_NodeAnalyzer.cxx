/*
 * Copies a node's name, counts and local transform at construction, so the answers stay as they
 * were then. IsTransformed works on these copies: a scaling of (1, 1, 2) alone is enough for true.
 */
#include <FBXUtility_NodeAnalyzer.hxx>

#include <FBXBase_Node.hxx>

namespace velto {
namespace internal {

FBXUtility_NodeAnalyzer::FBXUtility_NodeAnalyzer (const FBXBase_Node& theNode)
: myName (theNode.Name()),
  myChildren (theNode.ChildCount()),
  myHasMaterials (theNode.GetMaterialCount() > 0),
  myHasAttribute (theNode.NodeAttributeCount() > 0),
  myTranslation (theNode.LclTranslation()),
  myRotation (theNode.LclRotation()),
  myScaling (theNode.LclScaling())
{}

bool FBXUtility_NodeAnalyzer::IsTransformed() const
{
    return myTranslation != FBXBase_Vector3() || myRotation != FBXBase_Vector3() || myScaling != FBXBase_Vector3 (1.0, 1.0, 1.0);
}

} // namespace internal
} // namespace velto
