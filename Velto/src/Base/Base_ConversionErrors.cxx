/*
 * Collects error lines under a mutex, so that threads may add while others read; the static Log
 * feeds both a record and the global logger.
 */
#include <Base_ConversionErrors.hxx>

#include <Base_UTF16String.hxx>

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
    // The test keeps resize from padding with empty lines: with 3 lines, Truncate (5) leaves 3.
    if (myLines.size() > theCount) {
        myLines.resize (theCount);
    }
}

void Base_ConversionErrors::Log (Base_ConversionErrors* theRecord, const unsigned short* theText, const Base_LoggerLocationInfo& theLocation)
{
    if (!theText) {
        return;
    }
    // Recorded before the logger is asked, so a line below its threshold is still kept.
    if (theRecord) {
        theRecord->Add (Base_UTF16String (theText).ToUTF8().Data());
    }
    Base_Logger& aLogger = Base_Logger::GlobalInstance();
    if (aLogger.CanAccept (Base_Logger::ERROR)) {
        aLogger.ForcedLog (Base_Logger::ERROR, theText, theLocation);
    }
}

} // namespace internal
} // namespace velto
