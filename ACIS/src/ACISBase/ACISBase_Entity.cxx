/*
 * Turns the record numbers kept in links into entities and empties the links again. Resolution
 * needs the model's entity list filled first, since FindTarget looks the target up by position.
 */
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

void ACISBase_Entity::ClearReferences()
{
    // An attribute may name itself, or another attribute that names it back,
    // as its own attribute: that cycle breaks only here.
    attribute.Nullify();
}

bool ACISBase_Entity::IsUnrecognizedEntity (const ACISBase_Entity* theEntity)
{
    return dynamic_cast<const ACISBase_UnrecognizedEntity*> (theEntity) != nullptr;
}

void ACISBase_Entity::NoteBrokenLink (const ACISBase_Model& theModel, const char* theField, int theReference) const
{
    theModel.NoteBrokenLink (ACISBase_Model::BrokenLink { this, theField, theReference });
}

ACISBase_Entity* ACISBase_Entity::FindTarget (const ACISBase_Model& theModel, int theReference)
{
    // A reference is the record number plus one: with a first number of 0, reference 5 is record 4
    // at position 4. The subtraction is done in long long so that extreme values read from a file
    // cannot overflow.
    const long long aPosition = static_cast<long long> (theReference) - 1 - theModel.FirstNumber();
    if (aPosition < 0 || aPosition >= theModel.Entities().Length()) {
        return nullptr;
    }
    ACISBase_Entity* anEntity = theModel.Entities().Value (static_cast<int> (aPosition)).get();
    // An unrecognised record counts as missing, so a link to it ends empty and unresolved.
    if (!anEntity || anEntity->IsKind (STANDARD_TYPE (ACISBase_UnrecognizedEntity))) {
        return nullptr;
    }
    return anEntity;
}

} // namespace internal
} // namespace velto
