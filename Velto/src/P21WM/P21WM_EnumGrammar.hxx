#ifndef _P21WM_EnumGrammar_HeaderFile
#define _P21WM_EnumGrammar_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <Base_String.hxx>

#include <initializer_list>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! Writer grammar of an enumeration: a table from value to literal and one
//! rule: ".", the literal, ".". One global grammar exists per enumeration;
//! the schema defines Global() for it.
template <typename E>
class P21WM_EnumGrammar
{
public:
    typedef Base_String::StringType StringType;

    P21WM_EnumGrammar() {}

    P21WM_EnumGrammar (std::initializer_list<std::pair<E, const char*> > theLiterals)
    {
        for (const std::pair<E, const char*>& aLiteral : theLiterals) {
            Add (aLiteral.first, aLiteral.second);
        }
    }

    void Add (E theValue, const char* theLiteral)
    {
        myLiterals.push_back (std::make_pair (theValue, StringType (theLiteral)));
    }

    //! Appends ".LITERAL."; a value without literal (never set by a reader)
    //! is written "$" so that the record keeps its shape.
    void Generate (E theValue, StringType& theOut) const
    {
        for (const std::pair<E, StringType>& aLiteral : myLiterals) {
            if (aLiteral.first == theValue) {
                theOut.push_back ('.');
                theOut.append (aLiteral.second);
                theOut.push_back ('.');
                return;
            }
        }
        theOut.push_back ('$');
    }

    static const P21WM_EnumGrammar& Global();

private:
    std::vector<std::pair<E, StringType>, Base_Allocator<std::pair<E, StringType> > > myLiterals;
};

//! Booleans: true is written "T", false "F".
template <>
VELTO_EXPORT const P21WM_EnumGrammar<bool>& P21WM_EnumGrammar<bool>::Global();

} // namespace internal
} // namespace velto

#endif
