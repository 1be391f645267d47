/*
 * Supplies the run-time type definition that the class declaration needs to link.
 */
#include <X3DTexturing_MFTexture.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_MFTexture, X3DBase_HVector<opencascade::handle<X3DTexturing_X3DTexture2DNode> >)

} // namespace internal
} // namespace velto
