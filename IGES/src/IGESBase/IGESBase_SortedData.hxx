#ifndef _IGESBase_SortedData_HeaderFile
#define _IGESBase_SortedData_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <array>

namespace velto {
namespace internal {

//! Entities sorted into the five categories a part is made of.
class VELTO_EXPORT IGESBase_SortedData
{
public:
    enum Category { Structures = 0, Solids = 1, Surfaces = 2, Curves = 3, Points = 4 };

    typedef IGESSchema_Vector<IGESSchema_EntityPtr> EntityList;

    //! Appends the entity to the first category it belongs to; an entity of
    //! no category is not stored.
    void AddEntity (const IGESSchema_BaseEntity& theEntity);

    //! Whether any category but the structures holds an entity.
    bool HasPartData() const;

    const EntityList& List (int theCategory) const { return myLists[theCategory]; }

    //! The category of an entity, or -1.
    static int CategoryOf (const IGESSchema_BaseEntity& theEntity);

private:
    std::array<EntityList, 5> myLists;
};

} // namespace internal
} // namespace velto

#endif
