#include <ModelData_SingleElementTarget.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelData_SingleElementTarget, ModelData_ElementTarget)

} // namespace internal
} // namespace velto
