/*
 * Sorts entities into per-category lists by type and form number. AddEntity asks CategoryOf for
 * the list index and appends there, so each list keeps the order of the calls and may hold an
 * entity more than once.
 */
#include <IGESBase_SortedData.hxx>

#include <IGESBase_EntityHelper.hxx>

namespace velto {
namespace internal {

int IGESBase_SortedData::CategoryOf (const IGESSchema_BaseEntity& theEntity)
{
    const int aType = theEntity.EntityTypeNumber();
    // The first match wins, so an entity that is a structure never reaches the geometric tests
    // below.
    if (IGESBase_EntityHelper::IsStructure (aType, theEntity.formNumber)) {
        return Structures;
    }
    if (aType == 186) {
        return Solids;
    }
    if (IGESBase_EntityHelper::IsSurface (aType) || aType == 510 || aType == 514) {
        return Surfaces;
    }
    if (IGESBase_EntityHelper::IsCurve (aType)) {
        return Curves;
    }
    if (IGESBase_EntityHelper::IsPoint (aType)) {
        return Points;
    }
    return -1;
}

void IGESBase_SortedData::AddEntity (const IGESSchema_BaseEntity& theEntity)
{
    const int aCategory = CategoryOf (theEntity);
    // The check keeps the -1 of an entity without category from being used as an index.
    if (aCategory >= 0) {
        myLists[aCategory].emplace_back (const_cast<IGESSchema_BaseEntity*> (&theEntity));
    }
}

bool IGESBase_SortedData::HasPartData() const
{
    return !myLists[Solids].empty() || !myLists[Surfaces].empty() || !myLists[Curves].empty() || !myLists[Points].empty();
}

} // namespace internal
} // namespace velto
