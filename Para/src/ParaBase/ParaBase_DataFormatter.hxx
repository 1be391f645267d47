#ifndef _ParaBase_DataFormatter_HeaderFile
#define _ParaBase_DataFormatter_HeaderFile

#include <ParaBase_Entity.hxx>
#include <ParaBase_Types.hxx>

#include <cstddef>
#include <iosfwd>

class TCollection_ExtendedString;

namespace velto {
namespace internal {

class Base_StreamBuffer;

namespace ParaBase {

//! Writes the values of XT node records into a buffer, in the text or the
//! neutral binary form. The value operations keep no state, so one formatter
//! serves threads that fill buffers of their own; only Format, which copies
//! a buffer to the stream, runs on one thread in output order.
class VELTO_EXPORT DataFormatter
{
public:
    virtual ~DataFormatter();

    //! The characters only (no length); the text form escapes them from
    //! schema 12100.
    virtual bool FormatString (const char* theChars, size_t theLength, Base_StreamBuffer& theBuffer,
                               int theSchemaId) const                                       = 0;
    virtual bool FormatChar (char theValue, Base_StreamBuffer& theBuffer) const               = 0;
    virtual bool FormatByte (int theValue, Base_StreamBuffer& theBuffer) const                = 0;
    virtual bool FormatPositiveInt (int theValue, Base_StreamBuffer& theBuffer) const         = 0;
    virtual bool FormatInt16 (int theValue, Base_StreamBuffer& theBuffer) const               = 0;
    virtual bool FormatInt32 (int theValue, Base_StreamBuffer& theBuffer) const               = 0;
    virtual bool FormatReal (double theValue, Base_StreamBuffer& theBuffer) const             = 0;
    virtual bool FormatLogical (bool theValue, Base_StreamBuffer& theBuffer) const            = 0;
    virtual bool FormatInterval (const Interval& theValue, Base_StreamBuffer& theBuffer) const = 0;
    virtual bool FormatVector (const Vector& theValue, Base_StreamBuffer& theBuffer) const     = 0;

    //! Copies the buffer to the stream; false when the stream failed.
    virtual bool Format (std::ostream& theStream, const Base_StreamBuffer& theBuffer) = 0;

    //! The length as a byte (kind 1), a 16-bit (kind 2) or a 32-bit integer
    //! (any other kind), then the characters.
    bool FormatString (const char* theChars, int theLengthKind, size_t theLength, Base_StreamBuffer& theBuffer,
                       int theSchemaId) const;

    //! The text in UTF-8, with its byte count as length.
    bool FormatString (const TCollection_ExtendedString& theText, int theLengthKind, Base_StreamBuffer& theBuffer,
                       int theSchemaId) const;

    //! The tag of the node the reference holds; 0 for an empty reference and
    //! for a node that is never written (see IsLeftOut). A reference that
    //! holds a tag but no node writes its tag.
    bool FormatPointer (const ParaBase_EntityRef& theRef, Base_StreamBuffer& theBuffer) const;

    //! Nodes no file gets: those of a type known only from a file, and NULLP
    //! nodes, whose code 1 would end the node data for every reader.
    static bool IsLeftOut (const ParaBase_Entity& theNode);
};

} // namespace ParaBase
} // namespace internal
} // namespace velto

#endif
