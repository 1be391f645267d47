#include <ACISBase_Entity.hxx>

#include <ACISBase_Attrib.hxx>
#include <ACISBase_Model.hxx>
#include <ACISBase_UnrecognizedEntity.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (ACISBase_Entity, ACISBase_ACISObject)

ACISBase_Entity::ACISBase_Entity() : integer700 (-1) {}

ACISBase_Entity::~ACISBase_Entity() {}

bool ACISBase_Entity::ResolveReferences (const ACISBase_Model& theModel)
{
    return ResolveLink (attribute, theModel);
}

void ACISBase_Entity::ClearReferences() {}

bool ACISBase_Entity::IsUnrecognizedEntity (const ACISBase_Entity* theEntity)
{
    return dynamic_cast<const ACISBase_UnrecognizedEntity*> (theEntity) != nullptr;
}

ACISBase_Entity* ACISBase_Entity::FindTarget (const ACISBase_Model& theModel, int theReference)
{
    const long long aNumber = static_cast<long long> (theReference) - 1;
    if (aNumber < theModel.FirstNumber() || aNumber > INT_MAX) {
        return nullptr;
    }
    const opencascade::handle<ACISBase_Entity> anEntity = theModel.Find (static_cast<int> (aNumber));
    if (anEntity.IsNull() || IsUnrecognizedEntity (anEntity.get())) {
        return nullptr;
    }
    return anEntity.get();
}

} // namespace internal
} // namespace velto
