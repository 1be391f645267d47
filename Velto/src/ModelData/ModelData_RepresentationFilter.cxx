#include <ModelData_RepresentationFilter.hxx>

namespace velto {
namespace internal {

ModelData_RepresentationFilter::~ModelData_RepresentationFilter() {}

} // namespace internal
} // namespace velto
