#ifndef _JTBase_EntityParser_HeaderFile
#define _JTBase_EntityParser_HeaderFile

#include <JTBase_DataParser.hxx>
#include <JTBase_DataSegment.hxx>
#include <JTBase_DataSegmentRMDriver.hxx>
#include <JTBase_DataSegmentRMDriverTable.hxx>
#include <JTBase_Element.hxx>
#include <JTBase_ElementRMDriverTable.hxx>
#include <JTBase_FileHeader.hxx>
#include <JTBase_MemoryBuffer.hxx>

#include <cstdint>
#include <istream>

namespace velto {
namespace internal {

class JTBase_IStream;
class Base_DecompressionBudget;

//! Reads the inside of data segments: segment header, compression header
//! and element after element through the read driver of each element's
//! type; holds the file's version and byte order for every driver.
class VELTO_EXPORT JTBase_EntityParser
{
public:
    //! Little-endian, version 0.
    JTBase_EntityParser();

    void SetFormatData (const JTBase_FileHeader::FormatDataType& theData);

    //! major * 100 + minor.
    int Version() const { return myVersion; }
    unsigned char ByteOrder() const { return myByteOrder; }

    const JTBase_DataParser& DataParser() const { return myDataParser; }

    //! Reads a value of the file's byte order (a shorthand for drivers).
    template <typename T>
    void Parse (binary_memory_ibuffer& theBuffer, T& theValue) const
    {
        myDataParser.Parse (theBuffer, theValue);
    }

    static const opencascade::handle<JTBase_DataSegmentRMDriverTable>& DSDriverTable();
    static const opencascade::handle<JTBase_ElementRMDriverTable>&     EDriverTable();

    //! The 24-byte segment header; false when the bytes are not there.
    bool ParseDataSegmentHeader (binary_memory_ibuffer& theBuffer, int& theType, JTBase_GUID& theId, uint32_t& theLength) const;
    bool ParseDataSegmentHeader (std::istream& theStream, int& theType, JTBase_GUID& theId, uint32_t& theLength) const;

    //! Parses the segment at [offset, offset + length). Either handle may be
    //! empty on entry; on return they hold the segment and driver used.
    //! False (logged) when the segment could not be read whole: its header
    //! or compressed data are unreadable, its type has no reader, or, in a
    //! logical scene graph, an element is damaged.
    bool ParseDataSegment (JTBase_IStream&                          theStream,
                           opencascade::handle<JTBase_DataSegment>&         theSegment,
                           opencascade::handle<JTBase_DataSegmentRMDriver>& theDriver,
                           uint64_t                                         theOffset,
                           uint32_t                                         theLength) const;

    //! Reads one element. True when its type has a reader; false for an
    //! unrecognized element or a user-defined property atom, and false with
    //! an empty handle when the element's bytes could not hold what its
    //! reader expects (WARNING; the buffer is then at the element's end).
    //! A damaged element header raises JTBase_DataError.
    bool ParseElement (JTBase_IStream&                      theStream,
                       opencascade::handle<JTBase_Element>& theElement,
                       bool                                 theIsCompressionSupported,
                       bool                                 theIsFirst) const;

    //! Writes a segment's raw bytes to a file named after its GUID in the
    //! debugger's output folder (only when debugging and saving are on).
    static void DumpDataSegment (JTBase_IStream& theStream, const JTBase_GUID& theId, uint64_t theOffset, uint32_t theLength);

    //! The budget of the file that the compressed blocks of elements take
    //! from (null: none is kept).
    void                      SetBudget (Base_DecompressionBudget* theBudget) { myBudget = theBudget; }
    Base_DecompressionBudget* Budget() const { return myBudget; }

private:
    JTBase_DataParser myDataParser;
    Base_DecompressionBudget* myBudget = nullptr;
    int               myVersion;
    unsigned char     myByteOrder;
};

} // namespace internal
} // namespace velto

#endif
