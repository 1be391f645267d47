#ifndef _X3DCore_X3DInfoNode_HeaderFile
#define _X3DCore_X3DInfoNode_HeaderFile

#include <X3DCore_X3DChildNode.hxx>

namespace velto {
namespace internal {

//! A child node that only informs (world information).
class VELTO_EXPORT X3DCore_X3DInfoNode : public X3DCore_X3DChildNode
{
public:
    DEFINE_STANDARD_RTTIEXT (X3DCore_X3DInfoNode, X3DCore_X3DChildNode)
};

} // namespace internal
} // namespace velto

#endif
