#ifndef _X3DTexturing_MFTexture_HeaderFile
#define _X3DTexturing_MFTexture_HeaderFile

#include <X3DBase_HVector.hxx>
#include <X3DTexturing_X3DTexture2DNode.hxx>

namespace velto {
namespace internal {

//! An MFNode field of 2D textures.
class VELTO_EXPORT X3DTexturing_MFTexture : public X3DBase_HVector<opencascade::handle<X3DTexturing_X3DTexture2DNode> >
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_MFTexture, X3DBase_HVector<opencascade::handle<X3DTexturing_X3DTexture2DNode> >)
};

} // namespace internal
} // namespace velto

#endif
