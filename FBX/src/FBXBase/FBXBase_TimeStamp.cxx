#include <FBXBase_TimeStamp.hxx>

#include <chrono>
#include <ctime>

namespace velto {
namespace internal {

FBXBase_TimeStamp FBXBase_TimeStamp::Now()
{
    const auto        aNow     = std::chrono::system_clock::now();
    const std::time_t aSeconds = std::chrono::system_clock::to_time_t (aNow);
    std::tm           aTime {};
    localtime_r (&aSeconds, &aTime);
    FBXBase_TimeStamp aStamp;
    aStamp.myYear        = aTime.tm_year + 1900;
    aStamp.myMonth       = aTime.tm_mon + 1;
    aStamp.myDay         = aTime.tm_mday;
    aStamp.myHour        = aTime.tm_hour;
    aStamp.myMinute      = aTime.tm_min;
    aStamp.mySecond      = aTime.tm_sec;
    aStamp.myMillisecond = static_cast<int> (
        std::chrono::duration_cast<std::chrono::milliseconds> (aNow.time_since_epoch()).count() % 1000);
    return aStamp;
}

} // namespace internal
} // namespace velto
