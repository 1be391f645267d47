/*
 * Supplies the runtime type data and the GUID of the primitive set node, which is not the GUID of
 * the primitive set element.
 */
#include <JTE_PrimitiveSetShapeNodeElement.hxx>

#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PrimitiveSetShapeNodeElement, velto::internal::JTE_BaseShapeNodeElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PrimitiveSetShapeNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("e40373c1-1ad9-11d3-9daf-00a0c9c7ddc2");
    return THE_ID;
}

} // namespace internal
} // namespace velto
