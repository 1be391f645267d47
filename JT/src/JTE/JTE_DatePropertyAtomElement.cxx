/*
 * Converts a date between six short fields, the C library's broken-down local time and a count of
 * seconds, and reads and writes the fields in a stream. Setting from seconds goes through Convert
 * to a std::tm and then the other Set; Get takes the opposite way. Parse and Format handle the
 * fields in the same order, so the two must change together.
 */
#include <JTE_DatePropertyAtomElement.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>

#include <cstring>
#include <mutex>

IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_DatePropertyAtomElement, velto::internal::JTE_BasePropertyAtomData)

namespace velto {
namespace internal {

const JTBase_GUID& JTE_DatePropertyAtomElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("ce357246-38fb-11d1-a506-006097bdc6e1");
    return THE_ID;
}

void JTE_DatePropertyAtomElement::Data_type::Set (const std::tm* theTime)
{
    // tm_year counts from 1900, so 124 is stored as 2024. The month stays zero-based, so December
    // is 11.
    Year   = static_cast<short> (theTime->tm_year + 1900);
    Month  = static_cast<short> (theTime->tm_mon);
    Day    = static_cast<short> (theTime->tm_mday);
    Hour   = static_cast<short> (theTime->tm_hour);
    Minute = static_cast<short> (theTime->tm_min);
    // A leap second wraps to 0 and the minute is left as it is, so 12:30:60 is stored as 12:30:00.
    Second = static_cast<short> (theTime->tm_sec % 60);
}

void JTE_DatePropertyAtomElement::Data_type::Set (long theTime)
{
    std::tm aTime;
    Convert (theTime, aTime);
    Set (&aTime);
}

long JTE_DatePropertyAtomElement::Data_type::Get() const
{
    std::tm aTime;
    // Zeroing also sets tm_isdst to 0, which makes mktime read the fields as standard time, even
    // for a summer date.
    std::memset (&aTime, 0, sizeof (aTime));
    aTime.tm_year = Year - 1900;
    aTime.tm_mon  = Month;
    aTime.tm_mday = Day;
    aTime.tm_hour = Hour;
    aTime.tm_min  = Minute;
    aTime.tm_sec  = Second;
    long aResult  = -1;
    Convert (aTime, aResult);
    return aResult;
}

void JTE_DatePropertyAtomElement::Data_type::Convert (long theTime, std::tm& theResult)
{
    const std::time_t aTime = static_cast<std::time_t> (theTime);
    std::memset (&theResult, 0, sizeof (theResult));
    localtime_r (&aTime, &theResult);
}

void JTE_DatePropertyAtomElement::Data_type::Convert (const std::tm& theTime, long& theResult)
{
    // glibc's mktime reads the time zone again on every call, freeing and
    // copying its name under a lock of its own that the thread sanitizer
    // cannot see; parallel reads convert dates on several threads, so they
    // take turns here, which the sanitizer does see.
    static std::mutex           THE_MUTEX;
    // mktime normalises the structure it is given, so it works on a copy and the caller's fields
    // stay unchanged.
    std::tm                     aTime = theTime;
    std::lock_guard<std::mutex> aLock (THE_MUTEX);
    theResult = static_cast<long> (std::mktime (&aTime));
}

void JTE_DatePropertyAtomElement::Data_type::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    theParser.Parse (theBuffer, Year);
    theParser.Parse (theBuffer, Month);
    theParser.Parse (theBuffer, Day);
    theParser.Parse (theBuffer, Hour);
    theParser.Parse (theBuffer, Minute);
    theParser.Parse (theBuffer, Second);
}

void JTE_DatePropertyAtomElement::Data_type::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    aFormatter.Format (Year, theStream);
    aFormatter.Format (Month, theStream);
    aFormatter.Format (Day, theStream);
    aFormatter.Format (Hour, theStream);
    aFormatter.Format (Minute, theStream);
    aFormatter.Format (Second, theStream);
}

} // namespace internal
} // namespace velto
