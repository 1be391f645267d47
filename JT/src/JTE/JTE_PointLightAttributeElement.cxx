/*
 * Gives the point light element its type identity and its visitor hook: GetTypeId hands out one
 * shared GUID, and Accept calls the visitor with the concrete type.
 */
#include <JTE_PointLightAttributeElement.hxx>

#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PointLightAttributeElement, velto::internal::JTE_BaseLightData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PointLightAttributeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1045-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

void JTE_PointLightAttributeElement::Accept (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    // Here *this is a JTE_PointLightAttributeElement, so the visitor's overload is picked for this
    // class, not for its base.
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
