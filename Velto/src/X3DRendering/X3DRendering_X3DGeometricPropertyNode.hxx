#ifndef _X3DRendering_X3DGeometricPropertyNode_HeaderFile
#define _X3DRendering_X3DGeometricPropertyNode_HeaderFile

#include <X3DCore_X3DNode.hxx>

namespace velto {
namespace internal {

//! A node that holds one kind of per-vertex data of a geometry node.
class VELTO_EXPORT X3DRendering_X3DGeometricPropertyNode : public X3DCore_X3DNode
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DRendering_X3DGeometricPropertyNode, X3DCore_X3DNode)
};

} // namespace internal
} // namespace velto

#endif
