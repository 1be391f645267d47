#ifndef _X3DTexturing_MFTextureTransfrom_HeaderFile
#define _X3DTexturing_MFTextureTransfrom_HeaderFile

#include <X3DBase_HVector.hxx>
#include <X3DTexturing_TextureTransform.hxx>

namespace velto {
namespace internal {

//! An MFNode field of texture transforms (entries may be null).
class VELTO_EXPORT X3DTexturing_MFTextureTransfrom : public X3DBase_HVector<opencascade::handle<X3DTexturing_TextureTransform> >
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_MFTextureTransfrom, X3DBase_HVector<opencascade::handle<X3DTexturing_TextureTransform> >)
};

} // namespace internal
} // namespace velto

#endif
