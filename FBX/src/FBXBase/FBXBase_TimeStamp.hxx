#ifndef _FBXBase_TimeStamp_HeaderFile
#define _FBXBase_TimeStamp_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! A file's creation time, field by field as the header stores it.
struct VELTO_EXPORT FBXBase_TimeStamp
{
    int myYear        = 1970;
    int myMonth       = 1;
    int myDay         = 1;
    int myHour        = 0;
    int myMinute      = 0;
    int mySecond      = 0;
    int myMillisecond = 0;

    //! The local time now.
    static FBXBase_TimeStamp Now();

    bool operator== (const FBXBase_TimeStamp& theOther) const
    {
        return myYear == theOther.myYear && myMonth == theOther.myMonth && myDay == theOther.myDay
            && myHour == theOther.myHour && myMinute == theOther.myMinute && mySecond == theOther.mySecond
            && myMillisecond == theOther.myMillisecond;
    }
};

} // namespace internal
} // namespace velto

#endif
