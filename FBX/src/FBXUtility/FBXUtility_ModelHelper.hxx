#ifndef _FBXUtility_ModelHelper_HeaderFile
#define _FBXUtility_ModelHelper_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {
namespace internal {

class FBXBase_Model;

//! Helpers over FBX scenes.
class VELTO_EXPORT FBXUtility_ModelHelper
{
public:
    //! A new empty scene, allocated in one block by the kit's allocator.
    static std::shared_ptr<FBXBase_Model> CreateModel();
};

} // namespace internal
} // namespace velto

#endif
