#ifndef _X3DRendering_X3DColorNode_HeaderFile
#define _X3DRendering_X3DColorNode_HeaderFile

#include <X3DRendering_X3DGeometricPropertyNode.hxx>

namespace velto {
namespace internal {

//! The kind of the colour nodes.
class VELTO_EXPORT X3DRendering_X3DColorNode : public X3DRendering_X3DGeometricPropertyNode
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DRendering_X3DColorNode, X3DRendering_X3DGeometricPropertyNode)
};

} // namespace internal
} // namespace velto

#endif
