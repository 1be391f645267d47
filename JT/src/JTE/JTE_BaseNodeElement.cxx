#include <JTE_BaseNodeElement.hxx>

#include <JTBase_Model.hxx>
#include <JTDS_LSG.hxx>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_BaseNodeElement, velto::internal::JTE_GraphElement)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_BaseNodeElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("10dd1035-2ac8-11d1-9b6b-0080c7bb5997");
    return THE_ID;
}

bool JTE_BaseNodeElement::HasAttribute (const JTBase_GUID& theType) const
{
    for (const JTBase_ElementRef& aRef : Attributes) {
        if (aRef.HasEntity() && aRef->TypeId() == theType) {
            return true;
        }
    }
    return false;
}

bool JTE_BaseNodeElement::FindUnits (const JTDS_LSG* theLSG, JTBase_Units& theUnits) const
{
    if (!theLSG) {
        theUnits = JTBase_Units_Millimeters;
        return false;
    }
    return theLSG->FindUnits (this, theUnits);
}

void JTE_BaseNodeElement::ResolveReferences (const std::shared_ptr<JTBase_Model>& theModel)
{
    JTE_GraphElement::ResolveReferences (theModel);
    internal::ResolveReferences (Attributes, theModel);
}

void JTE_BaseNodeElement::ClearReferences()
{
    internal::ClearReferences (Attributes);
}

void JTE_BaseNodeElement::Accept (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    WalkGuard aGuard (this);
    if (aGuard.IsAllowed()) {
        AcceptAttributes (theVisitor);
    }
}

void JTE_BaseNodeElement::AcceptAttributes (JTDS_LSGGraphElementVisitor& theVisitor) const
{
    for (const JTBase_ElementRef& aRef : Attributes) {
        if (const JTE_GraphElement* anAttribute = dynamic_cast<const JTE_GraphElement*> (aRef.get())) {
            anAttribute->Accept (theVisitor);
        }
    }
}

} // namespace internal
} // namespace velto
