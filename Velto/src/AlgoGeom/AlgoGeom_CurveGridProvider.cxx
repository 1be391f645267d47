#include <AlgoGeom_CurveGridProvider.hxx>

namespace velto {
namespace internal {

AlgoGeom_CurveGridProvider::~AlgoGeom_CurveGridProvider() {}

} // namespace internal
} // namespace velto
