#ifndef _X3DCore_X3DBindableNode_HeaderFile
#define _X3DCore_X3DBindableNode_HeaderFile

#include <X3DCore_X3DChildNode.hxx>

namespace velto {
namespace internal {

//! A child node of which one is bound at a time (viewpoints).
class VELTO_EXPORT X3DCore_X3DBindableNode : public X3DCore_X3DChildNode
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DCore_X3DBindableNode, X3DCore_X3DChildNode)
};

} // namespace internal
} // namespace velto

#endif
