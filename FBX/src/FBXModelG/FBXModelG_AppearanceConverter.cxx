/*
 * Passes a node on to the material converter for its appearance, and gives a default-constructed
 * appearance for a null node.
 */
#include <FBXModelG_AppearanceConverter.hxx>

#include <FBXModelG_MaterialConverter.hxx>

namespace velto {
namespace internal {

ModelData_Appearance FBXModelG_AppearanceConverter::TryConvert (const FBXBase_Node* theNode, FBXModelG_TextureFinder& theFiles)
{
    return theNode ? FBXModelG_MaterialConverter::ConvertAppearance (*theNode, theFiles) : ModelData_Appearance();
}

} // namespace internal
} // namespace velto
