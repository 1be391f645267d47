/*
 * Collects a per-thread flag, raised while a record is filled, into a mutex-guarded list of record
 * numbers that is sorted and logged after filling.
 */
#include <P21RM_MalformedParameters.hxx>

#include <Base_Logger.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

thread_local bool THE_HAS_MALFORMED = false;

} // namespace

void P21RM_MalformedParameters::Note()
{
    THE_HAS_MALFORMED = true;
}

bool P21RM_MalformedParameters::Take()
{
    const bool aResult = THE_HAS_MALFORMED;
    // Cleared so the next record filled on this thread does not inherit it; several notes within
    // one record still yield a single number.
    THE_HAS_MALFORMED = false;
    return aResult;
}

void P21RM_MalformedParameters::Tell (uint64_t theNumber)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myNumbers.push_back (theNumber);
}

size_t P21RM_MalformedParameters::Count() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return myNumbers.size();
}

void P21RM_MalformedParameters::Summarize()
{
    std::lock_guard<std::mutex> aLock (myMutex);
    // Threads append in no fixed order, so without the sort the numbers told would vary between
    // runs.
    std::sort (myNumbers.begin(), myNumbers.end());
    for (size_t i = 0; i < myNumbers.size() && i < THE_TOLD; ++i) {
        VELTO_LOG_WARNING ("Entity #" << static_cast<unsigned long> (myNumbers[i])
                           << ": a parameter is not of the kind its attribute expects (a number, an integer or a boolean); "
                           << "it is read as unset");
    }
    // With 25 numbers, 20 are told singly and this line reports 25; with exactly 20 it is not
    // logged.
    if (myNumbers.size() > THE_TOLD) {
        VELTO_LOG_WARNING (static_cast<unsigned long> (myNumbers.size()) << " entities in all hold a parameter not of the kind its attribute expects");
    }
}

} // namespace internal
} // namespace velto
