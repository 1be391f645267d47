/*
 * Attribute that keeps references to lights, binds them to elements of a model, releases them
 * again and presents itself to a graph visitor.
 */
#include <JTE_LightSetAttributeElement.hxx>

#include <JTBase_Model.hxx>
#include <JTDS_LSG.hxx>
#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_LightSetAttributeElement, velto::internal::JTE_BaseAttributeData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_LightSetAttributeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1096-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

void JTE_LightSetAttributeElement::ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel)
{
    // The base resolves its own references first, then the lights are looked up in the same model.
    JTE_BaseAttributeData::ResolveReferences (theModel);
    internal::ResolveReferences (Lights, theModel);
}

void JTE_LightSetAttributeElement::ClearReferences()
{
    internal::ClearReferences (Lights);
}

void JTE_LightSetAttributeElement::Accept (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    // *this has the concrete type here, so the overload for light sets is chosen.
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
