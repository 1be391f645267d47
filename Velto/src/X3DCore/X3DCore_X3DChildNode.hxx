#ifndef _X3DCore_X3DChildNode_HeaderFile
#define _X3DCore_X3DChildNode_HeaderFile

#include <X3DCore_X3DNode.hxx>

namespace velto {
namespace internal {

//! A node that may be a child of a grouping node.
class VELTO_EXPORT X3DCore_X3DChildNode : public X3DCore_X3DNode
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DCore_X3DChildNode, X3DCore_X3DNode)
};

} // namespace internal
} // namespace velto

#endif
