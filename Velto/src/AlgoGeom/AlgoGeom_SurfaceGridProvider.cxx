#include <AlgoGeom_SurfaceGridProvider.hxx>

namespace velto {
namespace internal {

AlgoGeom_SurfaceGridProvider::~AlgoGeom_SurfaceGridProvider() {}

} // namespace internal
} // namespace velto
