#include <ModelData_BodyImpl.hxx>

namespace velto {
namespace internal {

ModelData_BodyImpl::~ModelData_BodyImpl() {}

} // namespace internal
} // namespace velto
