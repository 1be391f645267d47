#include <P21RM_UnknownTypes.hxx>

#include <Base_Logger.hxx>

namespace velto {
namespace internal {

// =======================================================================
void P21RM_UnknownTypes::Add (const char* theKeyword, size_t theLength)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    ++myCounts[StringType (theKeyword, theLength)];
}

// =======================================================================
void P21RM_UnknownTypes::AddSkipped (uint64_t theNumber)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    mySkipped.insert (theNumber);
}

// =======================================================================
void P21RM_UnknownTypes::AddMissing (uint64_t theNumber)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myMissing.insert (theNumber);
}

// =======================================================================
std::vector<uint64_t> P21RM_UnknownTypes::Missing() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    std::vector<uint64_t>       aMissing;
    for (uint64_t aNumber : myMissing) {
        if (!mySkipped.count (aNumber)) {
            aMissing.push_back (aNumber);
        }
    }
    return aMissing;
}

// =======================================================================
P21RM_UnknownTypes::CountList P21RM_UnknownTypes::Counts() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return CountList (myCounts.begin(), myCounts.end());
}

// =======================================================================
void P21RM_UnknownTypes::Report() const
{
    for (const std::pair<StringType, size_t>& aType : Counts()) {
        VELTO_LOG_WARNING ("Unknown entity type " << aType.first.c_str() << " (" << static_cast<unsigned long> (aType.second)
                           << " times) kept as it stands");
    }
}

} // namespace internal
} // namespace velto
