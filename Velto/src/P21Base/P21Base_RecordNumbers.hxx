#ifndef _P21Base_RecordNumbers_HeaderFile
#define _P21Base_RecordNumbers_HeaderFile

#include <Base_Macro.hxx>

#include <cstdint>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

class P21Schema_BaseEntity;

//! The record numbers of the entities of a read model, kept past the model
//! (P21Base_Model::KeepNumbers): a conversion that reads its entities long
//! after the file's table by number is gone names the record it fails on.
//! The entities keep the slot that model gave them, and the numbers are
//! kept by slot: four bytes an entity (eight where a number needs more).
//! Read-only once made, from any thread.
class VELTO_EXPORT P21Base_RecordNumbers
{
public:
    //! The record number of theEntity, or 0 for an entity the model did not
    //! hold.
    uint64_t Find (const P21Schema_BaseEntity& theEntity) const;

private:
    friend class P21Base_Model;

    std::vector<uint32_t> myNumbers;     //!< by slot - 1, when every number fits
    std::vector<uint64_t> myWideNumbers; //!< by slot - 1, else
    //! The entities whose own slot another model holds.
    std::unordered_map<const P21Schema_BaseEntity*, uint64_t> myForeign;
};

} // namespace internal
} // namespace velto

#endif
