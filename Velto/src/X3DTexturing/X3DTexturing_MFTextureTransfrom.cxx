/*
 * Defines the run-time type for the transform list, naming its vector base class.
 */
#include <X3DTexturing_MFTextureTransfrom.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DTexturing_MFTextureTransfrom, X3DBase_HVector<opencascade::handle<X3DTexturing_TextureTransform> >)

} // namespace internal
} // namespace velto
