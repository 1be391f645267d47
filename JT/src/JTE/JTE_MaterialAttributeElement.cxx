/*
 * Supplies the material attribute's type id, its default values and its visitor call.
 */
#include <JTE_MaterialAttributeElement.hxx>

#include <JTDS_LSGGraphElementVisitor.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_MaterialAttributeElement, velto::internal::JTE_BaseAttributeData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_MaterialAttributeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1030-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

JTE_MaterialAttributeElement::Data_type::Data_type()
{
    // Runs after the members are constructed, so just ambient and shininess are replaced; the
    // other colours keep the defaults of ModelData_Material.
    Material.AmbientColor() = ModelData_Color (0.2f, 0.2f, 0.2f, 1.f);
    Material.Shininess()    = 15.f;
}

void JTE_MaterialAttributeElement::Accept (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    theVisitor (*this);
}

} // namespace internal
} // namespace velto
