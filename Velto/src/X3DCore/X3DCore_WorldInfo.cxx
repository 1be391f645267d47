/*
 * Hands the node to a visitor in one call, after the DoAccept step inherited from its bases.
 */
#include <X3DCore_WorldInfo.hxx>

#include <X3DBase_NodeVisitor.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DCore_WorldInfo, X3DCore_X3DInfoNode)

void X3DCore_WorldInfo::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    DoAccept (theVisitor);
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
