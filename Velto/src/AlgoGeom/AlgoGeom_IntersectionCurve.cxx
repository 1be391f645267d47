#include <AlgoGeom_IntersectionCurve.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AlgoGeom_IntersectionCurve, AlgoGeom_ProceduralCurve)

} // namespace internal
} // namespace velto
