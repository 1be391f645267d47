#include <FBXUtility_ModelHelper.hxx>

#include <Base_Allocator.hxx>
#include <FBXBase_Model.hxx>

namespace velto {
namespace internal {

std::shared_ptr<FBXBase_Model> FBXUtility_ModelHelper::CreateModel()
{
    return std::allocate_shared<FBXBase_Model> (Base_Allocator<FBXBase_Model>());
}

} // namespace internal
} // namespace velto
