#ifndef _P21RM_EnumDriver_HeaderFile
#define _P21RM_EnumDriver_HeaderFile

#include <P21RM_EnumGrammar.hxx>
#include <P21RM_ParserHelper.hxx>

namespace velto {
namespace internal {

//! Reader of an enumeration value.
template <typename E>
class P21RM_EnumDriver
{
public:
    //! Reads ".LITERAL." and its separator. A literal the table lacks, or
    //! one that a literal of the table only begins (".BOTHER." where "BOTH"
    //! is known), is no match: theValue keeps what it held and the parameter
    //! is passed over up to its separator, so the next attribute is read
    //! from its own place.
    static void Paste (boost::string_view& theText, E& theValue)
    {
        const char* aFirst = theText.data();
        const char* anEnd = aFirst + theText.size();
        E aValue = theValue;
        const char* aStop = P21RM_EnumGrammar<E>::Global().Parse (aFirst, anEnd, aValue);
        if (aStop && P21RM_ParserHelper::IsParameterEnd (aStop, anEnd)) {
            theValue = aValue;
            P21RM_ParserHelper::ConsumeSource (theText, aStop);
        } else {
            P21RM_ParserHelper::SkipMalformed (theText);
        }
    }
};

} // namespace internal
} // namespace velto

#endif
