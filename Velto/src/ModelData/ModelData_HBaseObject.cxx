#include <ModelData_HBaseObject.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ModelData_HBaseObject, Standard_Transient)

} // namespace internal
} // namespace velto
