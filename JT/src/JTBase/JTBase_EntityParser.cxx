/*
 * Reads data segments and the elements in them, finding the reader for a segment by its integer
 * type and for an element by its type GUID. SetFormatData has to come first, as the version and
 * byte order steer the reading. ParseDataSegment opens the segment in the stream, reads its
 * header, starts decompression where needed and passes this parser on to the segment driver.
 * ParseElement throws on an impossible length, while a JTBase_DataError from an element's own data
 * costs just that element.
 */
#include <JTBase_EntityParser.hxx>

#include <JTBase_Compressor.hxx>
#include <JTBase_IStream.hxx>
#include <JTE_EndOfElements.hxx>
#include <JTE_UnrecognizedElement.hxx>
#include <JTE_UserDefinedPropertyAtomElement.hxx>
#include <JT_Reader_Private.hxx>

#include <Base_Debugger.hxx>
#include <Base_Logger.hxx>
#include <Base_OFStream.hxx>

#include <vector>

namespace velto {
namespace internal {

// Version 0 lies below the limit of 899, so until SetFormatData is called elements would be read
// in the 8.x layout, without object ids.
JTBase_EntityParser::JTBase_EntityParser() : myVersion (0), myByteOrder (0) {}

void JTBase_EntityParser::SetFormatData (const JTBase_FileHeader::FormatDataType& theData)
{
    myVersion   = theData.Version;
    myByteOrder = theData.ByteOrder;
    // Only a byte order of exactly 1 sets the flag; other values count as 0.
    myDataParser.SetEndianness (theData.ByteOrder == 1);
}

const opencascade::handle<JTBase_DataSegmentRMDriverTable>& JTBase_EntityParser::DSDriverTable()
{
    return JT_Reader_Private::GetDSRMDriverTable();
}

const opencascade::handle<JTBase_ElementRMDriverTable>& JTBase_EntityParser::EDriverTable()
{
    return JT_Reader_Private::GetERMDriverTable();
}

bool JTBase_EntityParser::ParseDataSegmentHeader (binary_memory_ibuffer& theBuffer,
                                                  int&                   theType,
                                                  JTBase_GUID&           theId,
                                                  uint32_t&              theLength) const
{
    // The header takes 24 bytes: 16 for the GUID, 4 for the type and 4 for the length. When fewer
    // are left, the outputs stay untouched.
    if (theBuffer.Remaining() < 24) {
        return false;
    }
    myDataParser.Parse (theBuffer, theId);
    myDataParser.Parse (theBuffer, theType);
    myDataParser.Parse (theBuffer, theLength);
    return true;
}

bool JTBase_EntityParser::ParseDataSegmentHeader (std::istream& theStream,
                                                  int&          theType,
                                                  JTBase_GUID&  theId,
                                                  uint32_t&     theLength) const
{
    char aBytes[24];
    if (!JTBase_DataParser::DoParseBuffer (theStream, sizeof (aBytes), aBytes)) {
        return false;
    }
    // The copied bytes go through the buffer overload, so the header layout is defined in one
    // place.
    binary_memory_ibuffer aBuffer (aBytes, aBytes + sizeof (aBytes));
    return ParseDataSegmentHeader (aBuffer, theType, theId, theLength);
}

bool JTBase_EntityParser::ParseDataSegment (JTBase_IStream&                                  theStream,
                                            opencascade::handle<JTBase_DataSegment>&         theSegment,
                                            opencascade::handle<JTBase_DataSegmentRMDriver>& theDriver,
                                            uint64_t                                         theOffset,
                                            uint32_t                                         theLength) const
{
    const Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
    // The dump file is named after the segment id, which is known at this point only if the caller
    // passed a segment in.
    if (aDebugger.DebugLevel() != 0 && aDebugger.IsSaving() && !theSegment.IsNull()) {
        DumpDataSegment (theStream, theSegment->SegmentId(), theOffset, theLength);
    }
    if (!theStream.StartDataSegment (theOffset, theLength)) {
        theStream.EndDataSegment();
        return false;
    }
    bool        isParsed = true;
    JTBase_GUID anId;
    try {
        binary_memory_ibuffer& aBuffer = theStream.MemoryBuffer();
        int                    aType   = -1;
        uint32_t               aLength = 0;
        if (!ParseDataSegmentHeader (aBuffer, aType, anId, aLength)) {
            const std::string aReason = "the data segment header at byte " + std::to_string (theOffset) + " needs 24 bytes, "
                                      + std::to_string (aBuffer.Remaining()) + " are left";
            VELTO_LOG_WARNING ("Failed to parse data segment: " << aReason);
            theStream.EndDataSegment();
            theStream.SetError (aReason);
            return false;
        }
        VELTO_LOG_TRACE ("Starting parsing data segment, type: " << aType << ", guid: " << anId.ToString());
        // A driver passed in is used without a look at the type; one found here goes back to the
        // caller through the reference, even if the reading fails later.
        if (theDriver.IsNull()) {
            theDriver = DSDriverTable()->Find (aType);
        }
        if (theDriver.IsNull()) {
            const std::string aReason = "no reader for the data segment type " + std::to_string (aType) + " of the segment at byte "
                                      + std::to_string (theOffset);
            VELTO_LOG_WARNING ("Failed to parse data segment " << anId.ToString() << ": " << aReason);
            theStream.EndDataSegment();
            theStream.SetError (aReason);
            return false;
        }
        // A segment passed in is filled in place and keeps its own id; the id from the header then
        // serves only the messages.
        if (theSegment.IsNull()) {
            theSegment = theDriver->NewEmpty();
            theSegment->SetSegmentId (anId);
        }
        bool isDirect = true;
        if (theSegment->IsCompressionSupported()) {
            int           aFlag = 0, aCompressedLength = 0;
            unsigned char anAlgorithm = 0;
            myDataParser.Parse (aBuffer, aFlag);
            myDataParser.Parse (aBuffer, aCompressedLength);
            myDataParser.Parse (aBuffer, anAlgorithm);
            // The flag and the algorithm byte must agree on 2 or 3 for the data to count as
            // compressed. Flag 2 with algorithm 2 is inflated; flag 2 with algorithm 1 is read
            // directly, from just after these three fields.
            if (aFlag != 0 && aFlag == anAlgorithm && (anAlgorithm == 2 || anAlgorithm == 3)) {
                isDirect = false;
                // The stored length includes the algorithm byte, which has been read already: a
                // stored 101 leaves 100 bytes of compressed data.
                if (theStream.StartCompressedSection (aCompressedLength - 1, static_cast<JTBase_CompressionLibType> (anAlgorithm))) {
                    theDriver->Paste (theStream, *this, theSegment);
                } else {
                    isParsed = false;
                }
                theStream.EndCompressedSection();
            }
        }
        if (isDirect) {
            theDriver->Paste (theStream, *this, theSegment);
        }
    } catch (const JTBase_DataError& anError) {
        // where the reading stopped, in the segment's (inflated) data
        const std::string aReason = std::string (anError.what()) + " (reading stopped at byte " + std::to_string (theStream.MemoryBuffer().Offset())
                                  + " of the data of the segment at byte " + std::to_string (theOffset) + ")";
        VELTO_LOG_WARNING ("Failed to parse data segment " << anId.ToString() << ": " << aReason);
        isParsed = false;
        // The segment is closed only after the message is built, since the message takes its
        // offset from the stream's current buffer.
        theStream.EndDataSegment();
        theStream.SetError (aReason);
        return false;
    }
    theStream.EndDataSegment();
    VELTO_LOG_TRACE ("Completed parsing data segment");
    return isParsed;
}

bool JTBase_EntityParser::ParseElement (JTBase_IStream&                      theStream,
                                        opencascade::handle<JTBase_Element>& theElement,
                                        bool                                 theIsCompressionSupported,
                                        bool                                 theIsFirst) const
{
    (void) theIsCompressionSupported;
    (void) theIsFirst;
    int aLength = 0;
    myDataParser.Parse (theStream.MemoryBuffer(), aLength);
    // The length counts the bytes after itself, beginning with the 16 of the type GUID. This throw
    // leaves ParseElement, because without a usable length the next element cannot be found.
    if (aLength < 16) {
        throw JTBase_DataError ("element length " + std::to_string (aLength) + " is too small");
    }
    theStream.StartElement (aLength);
    // the view may have grown (and moved) to hold the element
    binary_memory_ibuffer& aBuffer = theStream.MemoryBuffer();
    JTBase_GUID            aType;
    myDataParser.Parse (aBuffer, aType);
    // The end marker may consist of the GUID alone, so it is tested before a base type byte is
    // required. It is a shared instance, not a new element.
    if (aType == JTE_EndOfElements::GetTypeId()) {
        theElement = JTE_EndOfElements::GlobalInstance();
        return true;
    }
    if (aLength < 17) {
        throw JTBase_DataError ("element length " + std::to_string (aLength) + " leaves no room for its base type");
    }
    unsigned char aBaseType = 0;
    myDataParser.Parse (aBuffer, aBaseType);

    // The GUID and the base type take 17 bytes, so a length of 40 leaves 23 for the data. If the
    // buffer holds fewer, the end is cut to the buffer's own end.
    const size_t aDataLength = static_cast<size_t> (aLength) - 17;
    const char*  anOuterEnd  = aBuffer.End();
    const char*  anEnd       = aDataLength <= aBuffer.Remaining() ? aBuffer.Position() + aDataLength : anOuterEnd;

    const opencascade::handle<JTBase_ElementRMDriver> aDriver = EDriverTable()->Find (aType);
    bool isRecognized = !aDriver.IsNull();
    try {
        // While the element is read, the buffer ends where the element does, which keeps a driver
        // out of the next one. Each path below puts the outer end back.
        aBuffer.SetEnd (anEnd);
        if (isRecognized) {
            theElement = aDriver->NewEmpty();
            aDriver->Paste (aBuffer, *this, theElement);
            aBuffer.SetEnd (anOuterEnd);
            // From version 1000 on, bytes the driver left unread are skipped. In older files an
            // element that supports parsing leaves the position where its driver stopped, so that
            // driver must consume exactly its own data.
            if (!theElement->IsParsingSupported() || myVersion > 999) {
                aBuffer.SetPosition (anEnd);
            }
        } else if (aBaseType == 5) {
            // An unknown type with base type 5 is kept as a property atom that remembers its GUID,
            // and it gets the data length because no driver knows its layout.
            opencascade::handle<JTE_UserDefinedPropertyAtomElement> anAtom = new JTE_UserDefinedPropertyAtomElement (aType);
            theElement = anAtom;
            anAtom->Parse (aBuffer, *this, static_cast<int> (aDataLength));
            aBuffer.SetEnd (anOuterEnd);
            aBuffer.SetPosition (anEnd);
        } else {
            theElement = new JTE_UnrecognizedElement();
            JTBase_ElementRMDriver::DoPaste (aBuffer, *this, theElement);
            aBuffer.SetEnd (anOuterEnd);
            aBuffer.SetPosition (anEnd);
        }
    } catch (const JTBase_DataError& anError) {
        // Moving to the element's end lets the caller go on with the next one. The null handle
        // tells this failure from an unrecognized element, which also returns false but comes with
        // an object.
        aBuffer.SetEnd (anOuterEnd);
        aBuffer.SetPosition (anEnd);
        VELTO_LOG_WARNING ("Failed to read an element of type " << aType.ToString() << ": " << anError.what());
        theElement.Nullify();
        theStream.EndElement();
        return false;
    }
    theStream.EndElement();
    theElement->Check();
    return isRecognized;
}

void JTBase_EntityParser::DumpDataSegment (JTBase_IStream& theStream, const JTBase_GUID& theId, uint64_t theOffset, uint32_t theLength)
{
    Base_Debugger& aDebugger = Base_Debugger::GlobalInstance();
    if (aDebugger.DebugLevel() == 0 || !aDebugger.IsSaving()) {
        return;
    }
    // only the GUID's own hexadecimal text names the file
    const std::string aPath = std::string (aDebugger.Saver().OutputDirectory().c_str()) + "/" + theId.ToString();
    VELTO_LOG_TRACE ("Dumping data segment to " << aPath);
    Base_OFStream aFile (Base_UTF16String (aPath.c_str()));
    if (!aFile.IsOpen()) {
        VELTO_LOG_WARNING ("Failed to open file " << aPath);
        return;
    }
    // Testing the offset first keeps the subtraction from wrapping, as a sum of offset and length
    // could. With a file of 1000 bytes and an offset of 900, a length of 200 exceeds the 100 left
    // and is refused before memory is allocated for it.
    if (theOffset > theStream.FileSize() || theLength > theStream.FileSize() - theOffset) {
        VELTO_LOG_WARNING ("Data segment " << theId.ToString() << " passes the end of the file; not dumped");
        return;
    }
    std::vector<char> aBytes (theLength, '\0');
    if (theStream.LoadDataSegment (theOffset, theLength, aBytes.data())) {
        aFile.Stream().write (aBytes.data(), static_cast<std::streamsize> (aBytes.size()));
    }
}

} // namespace internal
} // namespace velto
