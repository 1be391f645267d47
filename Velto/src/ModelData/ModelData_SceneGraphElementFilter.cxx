#include <ModelData_SceneGraphElementFilter.hxx>

namespace velto {
namespace internal {

ModelData_SceneGraphElementFilter::~ModelData_SceneGraphElementFilter() {}

} // namespace internal
} // namespace velto
