#ifndef _Base_VisitedAddresses_HeaderFile
#define _Base_VisitedAddresses_HeaderFile

#include <Base_Macro.hxx>
#include <Base_NoCopy.hxx>

#include <NCollection_IncAllocator.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! The objects a walk has met, by their address: for objects of 16 bytes or
//! more, of which no two share a 16-byte unit of memory.
//!
//! A set of pages, each with the units of its objects, one bit a unit: a walk
//! mostly meets objects that lie near the one before, so most probes end at
//! the page of the last one, and a million objects take a table of a few
//! megabytes where one slot (or map node) per address took tens. The tables
//! live in the allocator's blocks and go with it, in one piece, at the end.
class VELTO_EXPORT Base_VisitedAddresses : private Base_NoCopy
{
public:
    Base_VisitedAddresses();

    //! Adds the object; false when it was there before.
    bool Add (const void* theObject);

    //! True when the object was added.
    bool Contains (const void* theObject) const;

private:
    //! The 16-byte units of one 4 KB page of memory that hold an object added
    //! so far, one bit a unit.
    struct Page
    {
        unsigned long long Key; //!< the page number plus 1; 0 for a free slot
        unsigned long long Units[4];
    };

    static constexpr size_t RecentPages = 16;

    //! A table of twice thePages slots or more, holding the pages added so far.
    void Rehash (size_t thePages);

    //! The page's entry, added when it is new.
    Page& Find (unsigned long long theKey);

    opencascade::handle<NCollection_IncAllocator> myAllocator;
    Page*                                         myTable;
    // The entries of the pages met last, by the low bits of their number: an
    // object's neighbours in a walk (its chain's next one, the objects it
    // refers to) lie on a few pages at once, between which one entry alone
    // would go back to the table at every step.
    Page*  myRecent[RecentPages];
    size_t myMask;
    size_t myCount;
};

} // namespace internal
} // namespace velto

#endif
