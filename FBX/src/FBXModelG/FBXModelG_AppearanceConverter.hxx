#ifndef _FBXModelG_AppearanceConverter_HeaderFile
#define _FBXModelG_AppearanceConverter_HeaderFile

#include <Base_UTF16String.hxx>
#include <ModelData_Appearance.hxx>

namespace velto {
namespace internal {

class FBXBase_Node;
class FBXModelG_TextureFinder;

//! The appearance of a node's part: never null (the default material for a
//! node without a usable material); see FBXModelG_MaterialConverter.
class VELTO_EXPORT FBXModelG_AppearanceConverter
{
public:
    //! Null for a null node.
    static ModelData_Appearance TryConvert (const FBXBase_Node* theNode, FBXModelG_TextureFinder& theFiles);
};

} // namespace internal
} // namespace velto

#endif
