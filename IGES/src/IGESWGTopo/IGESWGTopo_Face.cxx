#include <IGESWGTopo_Face.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (IGESWGTopo_Face, Standard_Transient)

} // namespace internal
} // namespace velto
