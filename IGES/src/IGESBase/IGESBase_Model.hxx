#ifndef _IGESBase_Model_HeaderFile
#define _IGESBase_Model_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! The entities of one IGES file (or of one file to write) by Directory
//! Entry sequence number (1, 3, 5, ...), kept in ascending number, with the
//! number of every entity, and the values of the Global section the kit
//! uses.
class VELTO_EXPORT IGESBase_Model
{
public:
    struct Entry
    {
        uint64_t             Number;
        IGESSchema_EntityPtr Entity;
    };
    typedef IGESSchema_Vector<Entry> EntryList;

public:
    IGESBase_Model();
    ~IGESBase_Model();

    IGESBase_Model (const IGESBase_Model&) = delete;
    IGESBase_Model& operator= (const IGESBase_Model&) = delete;

    //! Adds theEntity under theNumber; false, and nothing changes, when the
    //! number or the entity is already there (or the entity is null).
    bool Insert (uint64_t theNumber, const IGESSchema_EntityPtr& theEntity);

    //! The entity of theNumber, or null.
    IGESSchema_EntityPtr Find (uint64_t theNumber) const;

    //! The number of theEntity; 0 when the model does not hold it.
    uint64_t FindNumber (const IGESSchema_BaseEntity* theEntity) const;

    //! The entries in ascending number.
    const EntryList& Entries() const { return myEntries; }

    size_t Size() const { return myEntries.size(); }
    bool   IsEmpty() const { return myEntries.empty(); }

    void Reserve (size_t theSize);

    //! Releases every entity.
    void Clear();

public:
    double minimumResolution; //!< Global parameter 19, in file units
    double unitFactor;        //!< millimetres per file unit
    bool   isWorkNcCadSolid;  //!< the sender writes angles of elementary surfaces in radians

private:
    //! The numbers of the entities: an open-addressing table probed
    //! linearly, at most half full. Readers and writers look up a number
    //! for every reference, from many threads at once.
    struct Slot
    {
        const IGESSchema_BaseEntity* Entity;
        uint64_t                     Number;
    };

    size_t SlotOf (const IGESSchema_BaseEntity* theEntity) const;
    void   Rehash (size_t theCapacity);

    EntryList               myEntries;
    IGESSchema_Vector<Slot> mySlots;
};

} // namespace internal
} // namespace velto

#endif
