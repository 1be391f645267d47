#ifndef _X3DRendering_X3DTextureCoordinateNode_HeaderFile
#define _X3DRendering_X3DTextureCoordinateNode_HeaderFile

#include <X3DRendering_X3DGeometricPropertyNode.hxx>

namespace velto {
namespace internal {

//! The kind of the texture coordinate nodes.
class VELTO_EXPORT X3DRendering_X3DTextureCoordinateNode : public X3DRendering_X3DGeometricPropertyNode
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DRendering_X3DTextureCoordinateNode, X3DRendering_X3DGeometricPropertyNode)
};

} // namespace internal
} // namespace velto

#endif
