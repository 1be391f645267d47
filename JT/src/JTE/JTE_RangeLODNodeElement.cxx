/*
 * Supplies the type identifier of the range LOD node and its step through the graph, which is
 * handed to ChildStep with index and result unchanged.
 */
#include <JTE_RangeLODNodeElement.hxx>

#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_RangeLODNodeElement, velto::internal::JTE_LODNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_RangeLODNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd104c-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

bool JTE_RangeLODNodeElement::Step (size_t theIndex, const JTE_GraphElement*& theElement) const
{
    return ChildStep (theIndex, theElement);
}

} // namespace internal
} // namespace velto
