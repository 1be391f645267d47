/*
 * Keeps the sibling link next in step with the life of a node: resolved against the model,
 * nullified, or handed on for cloning, each time after the ParaBase_Entity part.
 */
#include <ParaSchema_SiblingEntity.hxx>

#include <ParaBase_EntityHelper.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (SiblingEntity, ParaBase_Entity)

bool SiblingEntity::ResolveReferences (const ParaBase_Model& theModel)
{
    bool isOk = ParaBase_Entity::ResolveReferences (theModel);
    isOk      = ResolveReference (theModel, next) && isOk;
    return isOk;
}

void SiblingEntity::ClearReferences()
{
    ParaBase_Entity::ClearReferences();
    next.Nullify();
}

void SiblingEntity::CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    ParaBase_Entity::CopyFrom (theSource, theMap, theList);
    const SiblingEntity& aSource = static_cast<const SiblingEntity&> (theSource);
    // The link goes through the clone map and list instead of being assigned like a plain value.
    ParaBase_EntityHelper::AddForCloning (aSource.next, next, theMap, theList);
}

} // namespace internal
} // namespace velto
