/*
 * Writes one enumeration value into an output text by passing it to the one grammar that its type
 * shares.
 */
#ifndef _P21WM_EnumDriver_HeaderFile
#define _P21WM_EnumDriver_HeaderFile

#include <P21WM_EnumGrammar.hxx>
#include <P21WM_FormatterContext.hxx>

namespace velto {
namespace internal {

//! Writer of an enumeration value.
template <typename E>
class P21WM_EnumDriver
{
public:
    typedef Base_String::StringType StringType;

    P21WM_EnumDriver (StringType& theOut, const P21WM_FormatterContext& theContext, const E& theValue)
    : myOut (theOut), myContext (theContext), myValue (theValue) {}

    //! Appends ".LITERAL.".
    void Paste() { P21WM_EnumGrammar<E>::Global().Generate (myValue, myOut); }

private:
    // The driver holds references, not copies, so the text and the value given to the constructor
    // must outlive it.
    StringType&                   myOut;
    const P21WM_FormatterContext& myContext;
    const E&                      myValue;
};

} // namespace internal
} // namespace velto

#endif
