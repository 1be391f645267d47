#ifndef _P21RM_UnknownTypes_HeaderFile
#define _P21RM_UnknownTypes_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_String.hxx>

#include <map>
#include <mutex>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! The types one read met without a driver, with how often each: records,
//! parts of complex instances and typed values kept as unknown entities. A
//! complex instance that no combined type takes counts under its part
//! keywords in parentheses, "(A B C)". Filled from the parser's threads.
class VELTO_EXPORT P21RM_UnknownTypes
{
public:
    typedef Base_String::StringType                       StringType;
    typedef std::vector<std::pair<StringType, size_t> >   CountList;

    void Add (const char* theKeyword, size_t theLength);

    //! Every type with its count, in keyword order.
    CountList Counts() const;

    //! One WARNING per type.
    void Report() const;

private:
    mutable std::mutex           myMutex;
    std::map<StringType, size_t> myCounts;
};

} // namespace internal
} // namespace velto

#endif
