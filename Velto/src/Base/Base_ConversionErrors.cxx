#include <Base_ConversionErrors.hxx>

namespace velto {
namespace internal {

void Base_ConversionErrors::Add (const std::string& theLine)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    myLines.push_back (theLine);
}

std::vector<std::string> Base_ConversionErrors::Lines() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return myLines;
}

size_t Base_ConversionErrors::Size() const
{
    std::lock_guard<std::mutex> aLock (myMutex);
    return myLines.size();
}

void Base_ConversionErrors::Truncate (size_t theCount)
{
    std::lock_guard<std::mutex> aLock (myMutex);
    if (myLines.size() > theCount) {
        myLines.resize (theCount);
    }
}

} // namespace internal
} // namespace velto
