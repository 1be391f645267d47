#include <X3DAIS_GeometryFactory.hxx>

namespace velto {
namespace internal {

X3DAIS_GeometryFactory::~X3DAIS_GeometryFactory() {}

} // namespace internal
} // namespace velto
