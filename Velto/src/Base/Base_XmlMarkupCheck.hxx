#ifndef _Base_XmlMarkupCheck_HeaderFile
#define _Base_XmlMarkupCheck_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <iosfwd>

namespace velto {
namespace internal {

//! Tells whether every processing instruction, comment, CDATA section and
//! declaration of an XML text is closed before the end of the input, and
//! that the text holds no NUL byte (which XML never does). The kernel's XML
//! parser never returns on either, so readers check a file with this before
//! handing it over. A tag with more than THE_MAX_ATTRIBUTES attributes is
//! refused too: the parser's time grows with the square of their count.
class VELTO_EXPORT Base_XmlMarkupCheck
{
public:
    //! The most attributes one element may carry.
    static constexpr size_t THE_MAX_ATTRIBUTES = 512;

    Base_XmlMarkupCheck();

    //! Scans the next bytes of the text; texts may be fed in any pieces.
    void Feed (const char* theData, size_t theSize);

    //! True when no markup construct is open at the end of what was fed
    //! and no NUL byte was fed.
    bool IsClosed() const;

    //! True when a tag fed so far carries more than THE_MAX_ATTRIBUTES
    //! attributes (IsClosed() is false then).
    bool HasTooManyAttributes() const;

    //! Scans a whole text held in memory.
    static bool IsClosed (const char* theData, size_t theSize);

    //! Scans the stream from its current position to its end, then puts it
    //! back at that position. False when the stream cannot be put back.
    static bool IsClosed (std::istream& theStream);

private:
    int myState;
    int myCDataMatched; //!< characters of "[CDATA[" matched so far
    size_t myAttributes; //!< attributes of the tag being read
};

} // namespace internal
} // namespace velto

#endif
