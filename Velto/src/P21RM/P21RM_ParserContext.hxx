#ifndef _P21RM_ParserContext_HeaderFile
#define _P21RM_ParserContext_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>
#include <P21Base_Model.hxx>
#include <P21RM_BaseDriver.hxx>
#include <VeltoHash.hxx>

#include <boost/ptr_container/ptr_unordered_map.hpp>

#include <cstddef>
#include <cstdint>

namespace velto {
namespace internal {

class P21RM_DamagedRecords;
class P21RM_UnknownTypes;

//! A schema's keyword table: keyword (exactly as files write it) to the
//! read driver of its class. The table owns its drivers.
typedef boost::ptr_unordered_map<
    Base_String::StringType,
    P21RM_BaseDriver,
    VeltoHash<Base_String::StringType>,
    VeltoEqual<Base_String::StringType>,
    boost::heap_clone_allocator,
    Base_Allocator<std::pair<const Base_String::StringType, void*> > > P21RM_DriverTable;

//! What a read driver needs besides the text: the keyword table (typed
//! values name their class by keyword) and the model (references name
//! their entity by number). Read-only and shared by every fill job.
class VELTO_EXPORT P21RM_ParserContext
{
public:
    typedef Base_String::StringType StringType;

    //! With theUnknown, values and parts of types without a driver are kept
    //! as unknown entities and counted there; without, they are skipped.
    //! With theDamaged, references to records left out are noted there.
    P21RM_ParserContext (const P21RM_DriverTable* theDrivers,
                         const P21Base_Model*     theModel,
                         P21RM_UnknownTypes*      theUnknown = nullptr,
                         P21RM_DamagedRecords*    theDamaged = nullptr)
    : myDrivers (theDrivers), myModel (theModel), myUnknown (theUnknown), myDamaged (theDamaged) {}

    //! The entity registered under theNumber (a new reference), or null.
    P21Schema_EntityPtr GetEntity (uint64_t theNumber) const
    {
        return P21Schema_EntityPtr (myModel ? myModel->Seek (theNumber) : nullptr);
    }

    //! The driver of theKeyword, or null (logged at DEBUG).
    const P21RM_BaseDriver* GetDriver (const StringType& theKeyword) const
    {
        return FindDriver (myDrivers, theKeyword.data(), theKeyword.size());
    }

    const P21RM_BaseDriver* GetDriver (const char* theKeyword, size_t theLength) const
    {
        return FindDriver (myDrivers, theKeyword, theLength);
    }

    const P21RM_DriverTable* Drivers() const { return myDrivers; }
    const P21Base_Model*     Model()   const { return myModel; }
    P21RM_UnknownTypes*      Unknown() const { return myUnknown; }
    P21RM_DamagedRecords*    Damaged() const { return myDamaged; }

    //! Looks theKeyword up in theDrivers (exact, case-sensitive); when it is
    //! missing logs "Driver not found: " and the keyword at DEBUG.
    static const P21RM_BaseDriver* FindDriver (const P21RM_DriverTable* theDrivers,
                                               const char*              theKeyword,
                                               size_t                   theLength);

private:
    const P21RM_DriverTable* myDrivers;
    const P21Base_Model*     myModel;
    P21RM_UnknownTypes*      myUnknown;
    P21RM_DamagedRecords*    myDamaged;
};

} // namespace internal
} // namespace velto

#endif
