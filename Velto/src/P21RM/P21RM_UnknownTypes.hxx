#ifndef _P21RM_UnknownTypes_HeaderFile
#define _P21RM_UnknownTypes_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>

#include <cstdint>
#include <map>
#include <mutex>
#include <set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! The types one read met without a driver, with how often each: records,
//! parts of complex instances and typed values kept as unknown entities. A
//! complex instance that no combined type takes counts under its part
//! keywords in parentheses, "(A B C)". Filled from the parser's threads.
//! A read that only counts them (theKeeps false) skips such records and
//! also notes the references that name no record of the file.
class VELTO_EXPORT P21RM_UnknownTypes
{
public:
    typedef Base_String::StringType                       StringType;
    typedef std::vector<std::pair<StringType, size_t> >   CountList;

    explicit P21RM_UnknownTypes (bool theKeeps = true) : myKeeps (theKeeps) {}

    //! Whether the types are kept as unknown entities (else only counted).
    bool Keeps() const { return myKeeps; }

    void Add (const char* theKeyword, size_t theLength);

    //! A record of theNumber skipped for its type.
    void AddSkipped (uint64_t theNumber);

    //! A reference to theNumber, which no entity of the model holds.
    void AddMissing (uint64_t theNumber);

    //! The numbers referred to that no record of the file holds (neither
    //! read nor skipped for its type), ascending.
    std::vector<uint64_t> Missing() const;

    //! Every type with its count, in keyword order.
    CountList Counts() const;

    //! One WARNING per type.
    void Report() const;

private:
    mutable std::mutex           myMutex;
    std::map<StringType, size_t> myCounts;
    std::set<uint64_t>           mySkipped;
    std::set<uint64_t>           myMissing;
    bool                         myKeeps;
};

} // namespace internal
} // namespace velto

#endif
