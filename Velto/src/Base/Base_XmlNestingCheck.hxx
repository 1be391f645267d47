#ifndef _Base_XmlNestingCheck_HeaderFile
#define _Base_XmlNestingCheck_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <iosfwd>

namespace velto {
namespace internal {

//! Checks an XML text for what the kernel's XML parser cannot survive,
//! without parsing it: nesting deeper than a limit (it recurses once per
//! level and would exhaust the stack before a reader could refuse
//! it), numeric character references it crashes on, and texts it never
//! finishes (no element, a declaration left open as it reads them, a
//! declaration after the first element).
//! Comments, CDATA sections, processing instructions, declarations (with an
//! internal subset) and quoted attribute values are skipped, declarations as
//! the kernel's parser skips them.
class VELTO_EXPORT Base_XmlNestingCheck
{
public:
    //! Without theIsCheckingReferences character references are not looked
    //! at: for XML readers that take every reference.
    explicit Base_XmlNestingCheck (int theLimit, bool theIsCheckingReferences = true);

    //! False once the nesting has passed the limit, a character reference
    //! the parser cannot take was met, or a declaration follows an element.
    bool Feed (const char* theData, size_t theSize);

    //! Whether a numeric character reference other than "&#" decimal
    //! digits or "&#x" hexadecimal digits with ";" and a value of 1 to 255
    //! was met: the kernel's parser crashes on those.
    bool HasBadReference() const { return myHasBadReference; }

    //! Whether a start tag was completed: the parser never returns on a
    //! text that ends before its root element (after a document type
    //! declaration, say).
    bool HasElement() const { return myHasElement; }

    //! How many elements are open at the end of the text fed so far.
    int Depth() const { return myDepth; }

    //! Whether the text ended inside a declaration as the kernel's parser
    //! reads one (a "[" anywhere in it, even quoted, makes only "]>" end
    //! it), or inside a comment, CDATA section or instruction: the parser
    //! would wait for its end forever.
    bool IsInDeclaration() const;

    //! Whether the text fed so far may be handed to the kernel's parser as a
    //! whole: an element was completed, and it does not end inside a
    //! declaration, comment, CDATA section, instruction or character
    //! reference (Feed must not have refused it).
    bool IsComplete() const;

    //! Scans the stream from its position to its end and puts it back;
    //! false when the nesting passes the limit, a character reference is
    //! refused, no element starts, the text ends inside a declaration or a
    //! reference, or the stream cannot be put back. Without
    //! theIsCheckingReferences references are not looked at.
    static bool IsWithin (std::istream& theStream, int theLimit, bool theIsCheckingReferences = true);

private:
    bool StepReference (char theChar);

private:
    int  myLimit;
    int  myDepth;
    int  myState;
    int  myMatched;   //!< characters of a delimiter matched so far
    int  myBrackets;  //!< 1 once a declaration showed a "["
    char myQuote;
    char myLast;
    bool myHasElement;
    int  myReference;      //!< 0 none, 1 after "&", 2 after "&#", 3 after "&#x", 4 hex digits, 5 decimal digits
    int  myReferenceValue;
    bool myHasBadReference;
    bool myIsCheckingReferences;
};

} // namespace internal
} // namespace velto

#endif
