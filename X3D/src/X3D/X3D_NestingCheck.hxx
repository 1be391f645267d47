#ifndef _X3D_NestingCheck_HeaderFile
#define _X3D_NestingCheck_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <iosfwd>

namespace velto {
namespace internal {

//! Measures how deeply the elements of an XML text nest, without parsing
//! it: the kernel's XML parser recurses once per level and would exhaust
//! the stack on a hostile file before the X3D mapping could refuse it.
//! Comments, CDATA sections, processing instructions, declarations (with an
//! internal subset) and quoted attribute values are skipped, declarations as
//! the kernel's parser skips them.
class VELTO_EXPORT X3D_NestingCheck
{
public:
    explicit X3D_NestingCheck (int theLimit);

    //! False once the nesting has passed the limit.
    bool Feed (const char* theData, size_t theSize);

    //! Whether a start tag was completed: the parser never returns on a
    //! text that ends before its root element (after a document type
    //! declaration, say).
    bool HasElement() const { return myHasElement; }

    //! Whether the text ended inside a declaration as the kernel's parser
    //! reads one (a "[" anywhere in it, even quoted, makes only "]>" end
    //! it): the parser would wait for its end forever.
    bool IsInDeclaration() const;

    //! Scans the stream from its position to its end and puts it back;
    //! false when the nesting passes the limit, no element starts, the text
    //! ends inside a declaration, or the stream cannot be put back.
    static bool IsWithin (std::istream& theStream, int theLimit);

private:
    int  myLimit;
    int  myDepth;
    int  myState;
    int  myMatched;   //!< characters of a delimiter matched so far
    int  myBrackets;  //!< 1 once a declaration showed a "["
    char myQuote;
    char myLast;
    bool myHasElement;
};

} // namespace internal
} // namespace velto

#endif
