/*
 * Adds node_id to the cloning done by SiblingEntity; the number is copied unchanged, so a clone
 * starts with the same node_id as its source.
 */
#include <ParaSchema_NodeEntity.hxx>

#include <ParaBase_EntityHelper.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (NodeEntity, SiblingEntity)

void NodeEntity::CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    SiblingEntity::CopyFrom (theSource, theMap, theList);
    const NodeEntity& aSource = static_cast<const NodeEntity&> (theSource);
    node_id = aSource.node_id;
}

} // namespace internal
} // namespace velto
