/*
 * Gives the point style attribute its type identity and its visitor hook, the GUID being built
 * once and shared by all callers.
 */
#include <JTE_PointStyleAttributeElement.hxx>

#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PointStyleAttributeElement, velto::internal::JTE_BaseAttributeData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_PointStyleAttributeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("8d57c010-e5cb-11d4-840e-00a0d2182f9d");
    return THE_ID;
}

void JTE_PointStyleAttributeElement::Accept (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    // The call is made in this class so that overload resolution sees the point style type.
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
