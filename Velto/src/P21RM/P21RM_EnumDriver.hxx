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
    //! Reads ".LITERAL." and its separator; without a match theValue keeps
    //! what it held and one character is dropped.
    static void Paste (boost::string_view& theText, E& theValue)
    {
        const char* aFirst = theText.data();
        const char* aStop = P21RM_EnumGrammar<E>::Global().Parse (aFirst, aFirst + theText.size(), theValue);
        P21RM_ParserHelper::ConsumeSource (theText, aStop ? aStop : aFirst);
    }
};

} // namespace internal
} // namespace velto

#endif
