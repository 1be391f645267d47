/*
 * Adds the attributes_features reference to what NodeEntity resolves, clears and clones, with the
 * base class going first in each step.
 */
#include <ParaSchema_AttrFeatEntity.hxx>

#include <ParaBase_EntityHelper.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (AttrFeatEntity, NodeEntity)

bool AttrFeatEntity::ResolveReferences (const ParaBase_Model& theModel)
{
    bool isOk = NodeEntity::ResolveReferences (theModel);
    // ResolveReference stands left of the && so that it runs even when the base class failed; the
    // other way round, this reference would be skipped.
    isOk      = ResolveReference (theModel, attributes_features) && isOk;
    return isOk;
}

void AttrFeatEntity::ClearReferences()
{
    NodeEntity::ClearReferences();
    attributes_features.Nullify();
}

void AttrFeatEntity::CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    NodeEntity::CopyFrom (theSource, theMap, theList);
    const AttrFeatEntity& aSource = static_cast<const AttrFeatEntity&> (theSource);
    ParaBase_EntityHelper::AddForCloning (aSource.attributes_features, attributes_features, theMap, theList);
}

} // namespace internal
} // namespace velto
