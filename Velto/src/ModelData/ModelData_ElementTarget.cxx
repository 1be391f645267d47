#include <ModelData_ElementTarget.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelData_ElementTarget, ModelData_HBaseObject)

} // namespace internal
} // namespace velto
