#include <ModelData_SceneGraphSplitter.hxx>

namespace velto {
namespace internal {

ModelData_SceneGraphSplitter::~ModelData_SceneGraphSplitter() {}

} // namespace internal
} // namespace velto
