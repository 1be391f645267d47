#include <ModelPrs_OCCInteractiveObjectOwner.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelPrs_OCCInteractiveObjectOwner, Standard_Transient)

} // namespace internal
} // namespace velto
