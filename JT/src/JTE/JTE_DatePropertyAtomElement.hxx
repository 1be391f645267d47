#ifndef _JTE_DatePropertyAtomElement_HeaderFile
#define _JTE_DatePropertyAtomElement_HeaderFile

#include <JTE_BasePropertyAtomData.hxx>
#include <ctime>

namespace velto {
namespace internal {

//! A date value.
class VELTO_EXPORT JTE_DatePropertyAtomElement : public JTE_BasePropertyAtomData
{
public:
    JTE_DatePropertyAtomElement() {}
    explicit JTE_DatePropertyAtomElement (int theObjectId) : JTE_BasePropertyAtomData (theObjectId) {}

    static const JTBase_GUID& GetTypeId();
    const JTBase_GUID&        TypeId() const override { return GetTypeId(); }

    //! Year (full), month (0..11), day (1..31), hour, minute, second.
    struct VELTO_EXPORT Data_type
    {
        short Year   = 0;
        short Month  = 0;
        short Day    = 0;
        short Hour   = 0;
        short Minute = 0;
        short Second = 0;

        void Clear() { Year = Month = Day = Hour = Minute = Second = 0; }

        //! From broken-down time; a leap second 60 becomes 0.
        void Set (const std::tm* theTime);

        //! From seconds since the epoch, as local time.
        void Set (long theTime);

        //! The local time value of the fields taken as standard time (-1
        //! when the C library cannot convert them).
        long Get() const;

        static void Convert (long theTime, std::tm& theResult);
        static void Convert (const std::tm& theTime, long& theResult);

        void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
        void Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;

        bool operator== (const Data_type& theOther) const
        {
            return Year == theOther.Year && Month == theOther.Month && Day == theOther.Day && Hour == theOther.Hour
                && Minute == theOther.Minute && Second == theOther.Second;
        }
    };

    DEFINE_STANDARD_RTTIEXT (JTE_DatePropertyAtomElement, JTE_BasePropertyAtomData)

public:
    Data_type Value;
};

} // namespace internal
} // namespace velto

#endif
