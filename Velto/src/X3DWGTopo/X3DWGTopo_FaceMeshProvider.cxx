#include <X3DWGTopo_FaceMeshProvider.hxx>

namespace velto {
namespace internal {

X3DWGTopo_FaceMeshProvider::~X3DWGTopo_FaceMeshProvider() {}

} // namespace internal
} // namespace velto
