#ifndef _P21RM_EnumGrammar_HeaderFile
#define _P21RM_EnumGrammar_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Macro.hxx>
#include <Base_String.hxx>

#include <cstring>
#include <initializer_list>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! Reader grammar of an enumeration: a table from literal text to value and
//! one rule: any number of ".", one literal of the table (case-sensitive; the
//! longest literal that matches wins), any number of ".".
//!
//! One global grammar exists per enumeration: the schema defines Global()
//! for it, over a grammar that its translation unit builds when the library
//! is loaded. Grammars are read-only afterwards and serve every thread.
template <typename E>
class P21RM_EnumGrammar
{
public:
    P21RM_EnumGrammar() {}

    P21RM_EnumGrammar (std::initializer_list<std::pair<const char*, E> > theLiterals)
    {
        for (const std::pair<const char*, E>& aLiteral : theLiterals) {
            Add (aLiteral.first, aLiteral.second);
        }
    }

    void Add (const char* theLiteral, E theValue)
    {
        myLiterals.push_back (Literal { Base_String::StringType (theLiteral), theValue });
    }

    //! Runs the rule at theFirst. On a match stores the value and returns the
    //! position after the trailing dots; otherwise returns null and leaves
    //! theValue as it was.
    const char* Parse (const char* theFirst, const char* theLast, E& theValue) const
    {
        const char* p = theFirst;
        while (p < theLast && *p == '.') {
            ++p;
        }
        const Literal* aBest = nullptr;
        const size_t aLeft = static_cast<size_t> (theLast - p);
        for (const Literal& aLiteral : myLiterals) {
            const size_t aLength = aLiteral.Text.size();
            if (aLength <= aLeft && (!aBest || aLength > aBest->Text.size())
             && std::memcmp (p, aLiteral.Text.data(), aLength) == 0) {
                aBest = &aLiteral;
            }
        }
        if (!aBest) {
            return nullptr;
        }
        theValue = aBest->Value;
        p += aBest->Text.size();
        while (p < theLast && *p == '.') {
            ++p;
        }
        return p;
    }

    //! The grammar of the enumeration E.
    static const P21RM_EnumGrammar& Global();

private:
    struct Literal
    {
        Base_String::StringType Text;
        E                       Value;
    };
    std::vector<Literal, Base_Allocator<Literal> > myLiterals;
};

//! Booleans: "T" is true, "F" is false.
template <>
VELTO_EXPORT const P21RM_EnumGrammar<bool>& P21RM_EnumGrammar<bool>::Global();

} // namespace internal
} // namespace velto

#endif
