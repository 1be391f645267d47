#ifndef _X3DTexturing_X3DTextureTransformNode_HeaderFile
#define _X3DTexturing_X3DTextureTransformNode_HeaderFile

#include <X3DShape_X3DAppearanceChildNode.hxx>

namespace velto {
namespace internal {

//! The kind of the texture transform nodes.
class VELTO_EXPORT X3DTexturing_X3DTextureTransformNode : public X3DShape_X3DAppearanceChildNode
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DTexturing_X3DTextureTransformNode, X3DShape_X3DAppearanceChildNode)
};

} // namespace internal
} // namespace velto

#endif
