/*
 * Keeps the metadata handle of a node and passes visitors on to it, so that an Accept override in
 * a derived class can reach the metadata through DoAccept.
 */
#include <X3DCore_X3DNode.hxx>

#include <X3DCore_MetadataObjectNode.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_X3DNode, Standard_Transient)

X3DCore_X3DNode::X3DCore_X3DNode() {}

X3DCore_X3DNode::~X3DCore_X3DNode() {}

void X3DCore_X3DNode::SetMetadata (const opencascade::handle<X3DCore_MetadataObjectNode>& theMetadata)
{
    myMetadata = theMetadata;
}

void X3DCore_X3DNode::DoAccept (X3DBase_NodeVisitor& theVisitor) const
{
    if (!myMetadata.IsNull()) {
        myMetadata->Accept (theVisitor);
    }
}

} // namespace internal
} // namespace velto
