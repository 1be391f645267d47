/*
 * Supplies the runtime type data and the GUID of the polyline set node, which is derived from the
 * point set node.
 */
#include <JTE_PolylineSetShapeNodeElement.hxx>

#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PolylineSetShapeNodeElement, velto::internal::JTE_PointSetShapeNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PolylineSetShapeNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1046-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

} // namespace internal
} // namespace velto
