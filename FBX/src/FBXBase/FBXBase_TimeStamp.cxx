/*
 * Fills a time stamp from the C library's broken-down time, shifting the fields that std::tm
 * counts from another base.
 */
#include <FBXBase_TimeStamp.hxx>

#include <Base_Tools.hxx>

#include <ctime>

namespace velto {
namespace internal {

FBXBase_TimeStamp FBXBase_TimeStamp::Now()
{
    int               aMilliseconds = 0;
    const std::tm     aTime         = Base_Tools::WriteTime (&aMilliseconds);
    FBXBase_TimeStamp aStamp;
    // tm_year counts from 1900, so 124 becomes 2024.
    aStamp.myYear        = aTime.tm_year + 1900;
    // tm_mon runs from 0 to 11, so January becomes 1.
    aStamp.myMonth       = aTime.tm_mon + 1;
    aStamp.myDay         = aTime.tm_mday;
    aStamp.myHour        = aTime.tm_hour;
    aStamp.myMinute      = aTime.tm_min;
    aStamp.mySecond      = aTime.tm_sec;
    aStamp.myMillisecond = aMilliseconds;
    return aStamp;
}

} // namespace internal
} // namespace velto
