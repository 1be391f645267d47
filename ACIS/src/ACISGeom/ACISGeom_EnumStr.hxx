#ifndef _ACISGeom_EnumStr_HeaderFile
#define _ACISGeom_EnumStr_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! One row of a keyword table: the keywords of one enumeration value, the
//! first being the one written, the others read only. A literal type, so
//! that the tables are constants without any set-up at load time.
class ACISGeom_EnumStr
{
public:
    static constexpr int THE_MAX_KEYWORDS = 4;

    constexpr ACISGeom_EnumStr (const char* theKeyword, int theValue)
        : myKeywords { theKeyword, nullptr, nullptr, nullptr }, myCount (1), myValue (theValue)
    {
    }

    //! Up to THE_MAX_KEYWORDS keywords in array order; more are dropped.
    constexpr ACISGeom_EnumStr (int theCount, const char* const* theKeywords, int theValue)
        : myKeywords { theCount > 0 ? theKeywords[0] : nullptr, theCount > 1 ? theKeywords[1] : nullptr,
                       theCount > 2 ? theKeywords[2] : nullptr, theCount > 3 ? theKeywords[3] : nullptr },
          myCount (theCount < 0 ? 0 : (theCount > THE_MAX_KEYWORDS ? THE_MAX_KEYWORDS : theCount)),
          myValue (theValue)
    {
    }

    constexpr int         NbKeywords() const { return myCount; }
    constexpr const char* Keyword (int theIndex) const { return myKeywords[theIndex]; }
    constexpr int         Value() const { return myValue; }

private:
    const char* myKeywords[THE_MAX_KEYWORDS];
    int         myCount;
    int         myValue;
};

} // namespace internal
} // namespace velto

#endif
