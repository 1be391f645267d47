#ifndef _IGESBase_Model_HeaderFile
#define _IGESBase_Model_HeaderFile

#include <IGESSchema_BaseEntity.hxx>

#include <cstdint>
#include <functional>
#include <unordered_map>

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
    typedef std::unordered_map<const IGESSchema_BaseEntity*, uint64_t,
                               std::hash<const IGESSchema_BaseEntity*>,
                               std::equal_to<const IGESSchema_BaseEntity*>,
                               Base_Allocator<std::pair<const IGESSchema_BaseEntity* const, uint64_t> > > NumberMap;

    EntryList myEntries;
    NumberMap myNumbers;
};

} // namespace internal
} // namespace velto

#endif
