/*
 * Cloning passes straight on to AttrFeatEntity; a member added to this class would have to be
 * copied after that call.
 */
#include <ParaSchema_TopoEntity.hxx>

#include <ParaBase_EntityHelper.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (TopoEntity, AttrFeatEntity)

void TopoEntity::CopyFrom (const ParaBase_Entity& theSource, ParaBase_CloneMap& theMap, ParaBase_CloneList& theList)
{
    AttrFeatEntity::CopyFrom (theSource, theMap, theList);
}

} // namespace internal
} // namespace velto
