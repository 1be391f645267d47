#include <FBXModelG_AppearanceConverter.hxx>

#include <FBXModelG_MaterialConverter.hxx>

namespace velto {
namespace internal {

ModelData_Appearance FBXModelG_AppearanceConverter::TryConvert (const FBXBase_Node* theNode, const Base_UTF16String& theTextureFolder)
{
    return theNode ? FBXModelG_MaterialConverter::ConvertAppearance (*theNode, theTextureFolder) : ModelData_Appearance();
}

} // namespace internal
} // namespace velto
