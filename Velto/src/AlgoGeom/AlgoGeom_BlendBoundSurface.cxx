#include <AlgoGeom_BlendBoundSurface.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_BlendBoundSurface, AlgoGeom_UserDefinedSurface)

} // namespace internal
} // namespace velto
