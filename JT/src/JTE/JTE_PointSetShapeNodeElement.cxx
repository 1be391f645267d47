/*
 * Supplies the runtime type data and the GUID by which point set shape nodes are told apart from
 * other elements.
 */
#include <JTE_PointSetShapeNodeElement.hxx>

#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PointSetShapeNodeElement, velto::internal::JTE_VertexShapeNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PointSetShapeNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("98134716-0010-0818-1998-080009835d5a");
    return THE_ID;
}

} // namespace internal
} // namespace velto
