/*
 * Carries the references previous, owner and geometric_owner through resolving, clearing and
 * cloning. Each override runs the AttrFeatEntity step first and then treats its own three
 * references, so one base call from a derived type covers the whole chain.
 */
#include <ParaSchema_GeomEntity.hxx>

#include <ParaBase_EntityHelper.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (GeomEntity, AttrFeatEntity)

bool GeomEntity::ResolveReferences (const ParaBase_Model& theModel)
{
    bool isOk = AttrFeatEntity::ResolveReferences (theModel);
    // The call stands left of && so that it runs even after an earlier failure; with isOk first,
    // one failed reference would leave the later ones unresolved.
    isOk      = ResolveReference (theModel, previous) && isOk;
    isOk      = ResolveReference (theModel, owner) && isOk;
    isOk      = ResolveReference (theModel, geometric_owner) && isOk;
    return isOk;
}

void GeomEntity::ClearReferences()
{
    AttrFeatEntity::ClearReferences();
    previous.Nullify();
    owner.Nullify();
    geometric_owner.Nullify();
}

void GeomEntity::CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    AttrFeatEntity::CopyFrom (theSource, theMap, theList);
    const GeomEntity& aSource = static_cast<const GeomEntity&> (theSource);
    ParaBase_EntityHelper::AddForCloning (aSource.previous, previous, theMap, theList);
    ParaBase_EntityHelper::AddForCloning (aSource.owner, owner, theMap, theList);
    ParaBase_EntityHelper::AddForCloning (aSource.geometric_owner, geometric_owner, theMap, theList);
}

} // namespace internal
} // namespace velto
