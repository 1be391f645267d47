/*
 * Reads a PMI table element from a JT segment into lists of typed records, writes it back for file
 * versions before JT 10, and turns its polylines and frames into drawable outlines. ParseBody and
 * FormatBody walk the lists in a fixed order and hand each item to its record's own Parse or
 * Format, passing the element along because many fields exist only from a certain PMIVersion on.
 * PMIVersion must therefore be set before the first list is read, and the file version decides
 * integer widths and the order of some fields. After reading, the lookups resolve string indices,
 * packed association words and CAD tag ids to entries of the lists. The conversion methods at the
 * end work on the stored floats and apply the caller's scale as they build an outline or
 * placement.
 */
#include <JTE_PMITableMetaDataElement.hxx>

#include <Base_Logger.hxx>
#include <Base_OCCHelper.hxx>
#include <JTBase_DataError.hxx>
#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <ModelData_PMIPoly2dOutline.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <gp.hxx>
#include <gp_Dir.hxx>
#include <gp_Vec.hxx>

#include <cmath>
#include <limits>
#include <string>

// Stands outside the namespaces, so both class names are written fully qualified.
IMPLEMENT_STANDARD_RTTIEXT (velto::internal::JTE_PMITableMetaDataElement, velto::internal::JTBase_Element)

namespace velto {
namespace internal {

namespace {

typedef JTE_PMITableMetaDataElement JTE_PMITable;

//! An I32 count of items taking at least theItemBytes each: negative counts
//! and counts the bytes left cannot hold fail the element.
int JTE_PMITable_Count (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, size_t theItemBytes, const char* theWhat)
{
    // Counts are signed in the stream; the sign is tested before the cast to size_t below, where
    // -1 would turn into a huge positive number.
    int32_t aCount = 0;
    theParser.Parse (theBuffer, aCount);
    if (aCount < 0) {
        throw JTBase_DataError (std::string ("PMI table: negative count of ") + theWhat);
    }
    // Dividing the bytes left, rather than multiplying the count, cannot overflow. With 100 bytes
    // left and 44-byte items the quotient is 2, so a count of 3 fails here, before the caller
    // allocates anything. theItemBytes is a lower bound for one item, not its exact size, and 0
    // switches the test off.
    if (theItemBytes > 0 && static_cast<size_t> (aCount) > theBuffer.Remaining() / theItemBytes) {
        throw JTBase_DataError (std::string ("PMI table: ") + std::to_string (aCount) + " " + theWhat + " where the element has "
                                + std::to_string (theBuffer.Remaining()) + " bytes left");
    }
    return aCount;
}

//! VecI32 or VecF32: a negative count reads nothing more, 0 keeps the list.
template <typename T>
void JTE_PMITable_Vec (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, std::vector<T>& theValues)
{
    theParser.DataParser().ParsePODVector (theBuffer, theValues);
}

//! VecI16, sign-extended.
void JTE_PMITable_VecI16 (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, std::vector<int>& theValues)
{
    // A zero or negative count leaves theValues as it was, so callers that test the list for
    // emptiness afterwards depend on having passed in an empty one.
    int32_t aCount = 0;
    theParser.Parse (theBuffer, aCount);
    if (aCount <= 0) {
        return;
    }
    // Two bytes per value: with 9 bytes left, at most 4 values are accepted.
    if (static_cast<size_t> (aCount) > theBuffer.Remaining() / 2) {
        throw JTBase_DataError ("PMI table: 16-bit list longer than the element");
    }
    theValues.resize (static_cast<size_t> (aCount));
    for (int& aValue : theValues) {
        int16_t aShort = 0;
        theParser.Parse (theBuffer, aShort);
        // Widening from the signed 16-bit value keeps the sign, so the stored bits 0xFFFF arrive
        // as -1 and not as 65535.
        aValue = aShort;
    }
}

// Reads a character count and then that many characters, decoded by the data parser. Unlike the
// list readers above, a count of zero or less empties the target, so no older text survives.
void JTE_PMITable_MbString (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, TCollection_ExtendedString& theText)
{
    int32_t aCount = 0;
    theParser.Parse (theBuffer, aCount);
    if (aCount <= 0) {
        // Negative character counts read as nothing rather than as a length.
        theText.Clear();
        return;
    }
    theParser.DataParser().ParseUnits (theBuffer, aCount, theText);
}

// Writes one scalar with the width of T, since the argument's type selects the formatter's
// overload. Callers cast to short, unsigned short or unsigned int where the member's own type
// differs from the stored width; dropping such a cast would shift everything written after it.
template <typename T>
void JTE_PMITable_Put (const JTBase_Formatter& theFormatter, std::ostream& theStream, T theValue)
{
    theFormatter.DataFormatter().Format (theValue, theStream);
}

// For 32-bit counts, ids and indices, whatever integer type the caller holds.
void JTE_PMITable_PutI32 (const JTBase_Formatter& theFormatter, std::ostream& theStream, int32_t theValue)
{
    theFormatter.DataFormatter().Format (static_cast<int> (theValue), theStream);
}

//! Reads theCount items of a list in place, so the items keep their
//! defaults for fields the version leaves out.
template <typename T>
void JTE_PMITable_Items (binary_memory_ibuffer&             theBuffer,
                         const JTBase_EntityParser&         theParser,
                         const JTE_PMITable&                theElement,
                         std::vector<T>&                    theItems,
                         size_t                             theItemBytes,
                         const char*                        theWhat)
{
    const int aCount = JTE_PMITable_Count (theBuffer, theParser, theItemBytes, theWhat);
    // Clearing first makes resize build every item anew. Resizing alone would keep old items and,
    // with them, old values in the fields that this version does not read.
    theItems.clear();
    theItems.resize (static_cast<size_t> (aCount));
    for (T& anItem : theItems) {
        // The element is passed down because the item looks up PMIVersion in it.
        anItem.Parse (theBuffer, theParser, theElement);
    }
}

// The counterpart of JTE_PMITable_Items: a 32-bit count, then the items in list order with nothing
// between them.
template <typename T>
void JTE_PMITable_FormatItems (const JTBase_Formatter& theFormatter, std::ostream& theStream, const JTE_PMITable& theElement,
                               const std::vector<T>& theItems)
{
    JTE_PMITable_PutI32 (theFormatter, theStream, static_cast<int32_t> (theItems.size()));
    for (const T& anItem : theItems) {
        anItem.Format (theFormatter, theStream, theElement);
    }
}

//! Strings of characters up to U+00FF as one byte each (what reading
//! gives back); others as UTF-8.
std::string JTE_PMITable_String8 (const TCollection_ExtendedString& theText)
{
    bool isLatin1 = true;
    // Character positions in TCollection_ExtendedString start at 1. The loop ends at the first
    // character above U+00FF, and an empty text counts as one-byte text and gives an empty string.
    for (int i = 1; i <= theText.Length() && isLatin1; ++i) {
        isLatin1 = theText.Value (i) <= 0xFF;
    }
    std::string aBytes;
    if (isLatin1) {
        for (int i = 1; i <= theText.Length(); ++i) {
            // U+00E9, for example, becomes the single byte 0xE9, where UTF-8 would take two bytes.
            aBytes.push_back (static_cast<char> (theText.Value (i)));
        }
        return aBytes;
    }
    // Reached only when some character lies above U+00FF, so the text is not empty and the address
    // of the first byte below points at real storage.
    aBytes.resize (static_cast<size_t> (theText.LengthOfCString()));
    Standard_PCharacter aTarget = &aBytes[0];
    theText.ToUTF8CString (aTarget);
    // Cuts the buffer at the terminating zero, so that the string's size is the number of bytes
    // actually converted.
    aBytes.resize (std::char_traits<char>::length (aBytes.c_str()));
    return aBytes;
}

} // namespace

// The id is built on the first call and shared by later ones, so the returned reference stays
// valid for the rest of the run.
const JTBase_GUID& JTE_PMITableMetaDataElement::GetTypeId()
{
    static const JTBase_GUID THE_ID ("ce357249-38fb-11d1-a506-006097bdc6e1");
    return THE_ID;
}

// Lets a record read a nested list with one call. The bound of 4 bytes per item suits any record
// that starts with at least one 32-bit value or count. The template body is defined here and not
// in the header, so it is instantiated from the uses in this source.
template <typename T>
void JTE_PMITableMetaDataElement::EntityVector_type<T>::Parse (Buffer& theBuffer, const Parser& theParser,
                                                                const JTE_PMITableMetaDataElement& theElement)
{
    JTE_PMITable_Items (theBuffer, theParser, theElement, *this, 4, "list items");
}

// ---------------------------------------------------------------- records

void JTE_PMITableMetaDataElement::XYZ::Parse (Buffer& theBuffer, const Parser& theParser)
{
    theParser.Parse (theBuffer, X);
    theParser.Parse (theBuffer, Y);
    theParser.Parse (theBuffer, Z);
}

void JTE_PMITableMetaDataElement::XYZ::Format (const Formatter& theFormatter, std::ostream& theStream) const
{
    JTE_PMITable_Put (theFormatter, theStream, X);
    JTE_PMITable_Put (theFormatter, theStream, Y);
    JTE_PMITable_Put (theFormatter, theStream, Z);
}

// The frame is stored as three points, not as an origin and two directions: ConvertFrame and
// ConvertTriad subtract Origin from the other two to get the axes.
void JTE_PMITableMetaDataElement::ReferenceFrame2D_type::Parse (Buffer& theBuffer, const Parser& theParser)
{
    Origin.Parse (theBuffer, theParser);
    XAxisPoint.Parse (theBuffer, theParser);
    YAxisPoint.Parse (theBuffer, theParser);
}

void JTE_PMITableMetaDataElement::ReferenceFrame2D_type::Format (const Formatter& theFormatter, std::ostream& theStream) const
{
    Origin.Format (theFormatter, theStream);
    XAxisPoint.Format (theFormatter, theStream);
    YAxisPoint.Format (theFormatter, theStream);
}

// Segment indices are 16-bit before JT 10 and 32-bit from then on; in memory they are int either
// way. The vertex list is present only when there are segments, so an empty index list ends the
// record after its count.
void JTE_PMITableMetaDataElement::TextPolylineData_type::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement&)
{
    if (theParser.Version() < 1000) {
        JTE_PMITable_VecI16 (theBuffer, theParser, SegmentIndices);
    } else {
        JTE_PMITable_Vec (theBuffer, theParser, SegmentIndices);
    }
    if (!SegmentIndices.empty()) {
        JTE_PMITable_Vec (theBuffer, theParser, Vertices);
    }
}

void JTE_PMITableMetaDataElement::TextPolylineData_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                                 const JTE_PMITableMetaDataElement&) const
{
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    if (theFormatter.Version() < 1000) {
        aData.FormatAsVecI16 (SegmentIndices, theStream);
    } else {
        aData.FormatPODVector (SegmentIndices, theStream);
    }
    // Must test the same condition as Parse: a vertex count written after an empty index list
    // would be taken for the next field of the enclosing record.
    if (!SegmentIndices.empty()) {
        aData.FormatPODVector (Vertices, theStream);
    }
}

// The vertex list is read even when there are no segments, unlike in the text polylines. Before JT
// 10 the attribute list exists only from PMIVersion 5 on, and segment codes do not exist at all.
void JTE_PMITableMetaDataElement::NonTextPolylineData_type::Parse (Buffer& theBuffer, const Parser& theParser,
                                                                   const JTE_PMITableMetaDataElement& theElement)
{
    if (theParser.Version() < 1000) {
        JTE_PMITable_VecI16 (theBuffer, theParser, SegmentIndices);
        if (theElement.PMIVersion > 4) {
            JTE_PMITable_VecI16 (theBuffer, theParser, SegmentAttributes);
        }
        JTE_PMITable_Vec (theBuffer, theParser, Vertices);
        return;
    }
    JTE_PMITable_Vec (theBuffer, theParser, SegmentIndices);
    // The width of the attributes depends on the list before it: 16-bit values beside segment
    // indices, 32-bit values without them. Format makes the same choice, and taking the wrong one
    // would lose step with the stream on any attribute list that is not empty.
    if (!SegmentIndices.empty()) {
        JTE_PMITable_VecI16 (theBuffer, theParser, SegmentAttributes);
    } else {
        JTE_PMITable_Vec (theBuffer, theParser, SegmentAttributes);
    }
    JTE_PMITable_VecI16 (theBuffer, theParser, SegmentCodes);
    JTE_PMITable_Vec (theBuffer, theParser, Vertices);
    // When the vertex list comes out empty although one of the other lists has entries, another
    // vertex list is read in its place. If all lists are empty, the record ends here.
    if (Vertices.empty() && (!SegmentIndices.empty() || !SegmentAttributes.empty() || !SegmentCodes.empty())) {
        JTE_PMITable_Vec (theBuffer, theParser, Vertices);
    }
}

void JTE_PMITableMetaDataElement::NonTextPolylineData_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                                    const JTE_PMITableMetaDataElement& theElement) const
{
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    if (theFormatter.Version() < 1000) {
        aData.FormatAsVecI16 (SegmentIndices, theStream);
        // Takes PMIVersion from the element being written, while the integer widths come from the
        // formatter's file version; the two vary independently.
        if (theElement.PMIVersion > 4) {
            aData.FormatAsVecI16 (SegmentAttributes, theStream);
        }
    } else {
        aData.FormatPODVector (SegmentIndices, theStream);
        if (SegmentIndices.empty()) {
            aData.FormatPODVector (SegmentAttributes, theStream);
        } else {
            aData.FormatAsVecI16 (SegmentAttributes, theStream);
        }
        aData.FormatAsVecI16 (SegmentCodes, theStream);
    }
    aData.FormatPODVector (Vertices, theStream);
}

// The text is a string id, not the characters themselves; the outline of the glyphs follows as
// polylines at the end of the record. Its layout depends on the file version only through those
// polylines.
void JTE_PMITableMetaDataElement::TextData2D_type::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement)
{
    theParser.Parse (theBuffer, StringId);
    theParser.Parse (theBuffer, Parameter1);
    theParser.Parse (theBuffer, Parameter2);
    theParser.Parse (theBuffer, Parameter3);
    for (float& aValue : TextBox.Values) {
        theParser.Parse (theBuffer, aValue);
    }
    Polylines.Parse (theBuffer, theParser, theElement);
}

void JTE_PMITableMetaDataElement::TextData2D_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                           const JTE_PMITableMetaDataElement& theElement) const
{
    JTE_PMITable_PutI32 (theFormatter, theStream, StringId);
    JTE_PMITable_PutI32 (theFormatter, theStream, Parameter1);
    JTE_PMITable_PutI32 (theFormatter, theStream, Parameter2);
    JTE_PMITable_Put (theFormatter, theStream, Parameter3);
    for (float aValue : TextBox.Values) {
        JTE_PMITable_Put (theFormatter, theStream, aValue);
    }
    Polylines.Format (theFormatter, theStream, theElement);
}

// The common head of the 2D and 3D records. The frame takes space in the stream only when HasFrame
// is not 0; otherwise Frame keeps its defaults. The status flag was added with PMIVersion 5.
void JTE_PMITableMetaDataElement::PMIBaseData_type::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement)
{
    theParser.Parse (theBuffer, NameStringId);
    theParser.Parse (theBuffer, HasFrame);
    if (HasFrame != 0) {
        Frame.Parse (theBuffer, theParser);
    }
    theParser.Parse (theBuffer, TextHeight);
    if (theElement.PMIVersion > 4) {
        theParser.Parse (theBuffer, StatusFlag);
    }
}

void JTE_PMITableMetaDataElement::PMIBaseData_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                            const JTE_PMITableMetaDataElement& theElement) const
{
    JTE_PMITable_PutI32 (theFormatter, theStream, NameStringId);
    JTE_PMITable_Put (theFormatter, theStream, HasFrame);
    // Has to follow the flag just written: a reader decides from HasFrame alone whether nine
    // coordinates come next.
    if (HasFrame != 0) {
        Frame.Format (theFormatter, theStream);
    }
    JTE_PMITable_Put (theFormatter, theStream, TextHeight);
    if (theElement.PMIVersion > 4) {
        JTE_PMITable_Put (theFormatter, theStream, StatusFlag);
    }
}

// Base data first, then the texts, each with its own polylines, and finally the polylines that
// belong to the entity as a whole.
void JTE_PMITableMetaDataElement::PMI2DData_type::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement)
{
    PMIBaseData_type::Parse (theBuffer, theParser, theElement);
    JTE_PMITable_Items (theBuffer, theParser, theElement, Texts, 44, "texts");
    Polylines.Parse (theBuffer, theParser, theElement);
}

void JTE_PMITableMetaDataElement::PMI2DData_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                          const JTE_PMITableMetaDataElement& theElement) const
{
    PMIBaseData_type::Format (theFormatter, theStream, theElement);
    JTE_PMITable_FormatItems (theFormatter, theStream, theElement, Texts);
    Polylines.Format (theFormatter, theStream, theElement);
}

// Differs from the 2D record in having no texts and in keeping its polyline lists directly,
// together with a vertex dimension that ConvertPolylineData uses later to split the float list
// into points.
void JTE_PMITableMetaDataElement::PMI3DData_type::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement)
{
    PMIBaseData_type::Parse (theBuffer, theParser, theElement);
    theParser.Parse (theBuffer, Reference);
    theParser.Parse (theBuffer, VertexDimension);
    if (theParser.Version() < 1000) {
        JTE_PMITable_VecI16 (theBuffer, theParser, SegmentIndices);
    } else {
        JTE_PMITable_Vec (theBuffer, theParser, SegmentIndices);
    }
    JTE_PMITable_Vec (theBuffer, theParser, Vertices);
}

void JTE_PMITableMetaDataElement::PMI3DData_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                          const JTE_PMITableMetaDataElement& theElement) const
{
    PMIBaseData_type::Format (theFormatter, theStream, theElement);
    JTE_PMITable_PutI32 (theFormatter, theStream, Reference);
    // The dimension takes 16 bits in the stream, hence the cast. A plain int here would push the
    // following list count two bytes along.
    JTE_PMITable_Put (theFormatter, theStream, static_cast<short> (VertexDimension));
    if (theFormatter.Version() < 1000) {
        theFormatter.DataFormatter().FormatAsVecI16 (SegmentIndices, theStream);
    } else {
        theFormatter.DataFormatter().FormatPODVector (SegmentIndices, theStream);
    }
    theFormatter.DataFormatter().FormatPODVector (Vertices, theStream);
}

// The flags exist from PMIVersion 6 on; in older tables a note is nothing more than its 2D data.
void JTE_PMITableMetaDataElement::Note::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement)
{
    Data.Parse (theBuffer, theParser, theElement);
    if (theElement.PMIVersion > 5) {
        theParser.Parse (theBuffer, NoteFlags);
    }
}

void JTE_PMITableMetaDataElement::Note::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                const JTE_PMITableMetaDataElement& theElement) const
{
    Data.Format (theFormatter, theStream, theElement);
    if (theElement.PMIVersion > 5) {
        JTE_PMITable_Put (theFormatter, theStream, static_cast<unsigned int> (NoteFlags));
    }
}

// The four points exist from PMIVersion 4 on. In older tables they keep their defaults, and Format
// leaves them out under the same condition.
void JTE_PMITableMetaDataElement::PointsEntity::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement)
{
    Data.Parse (theBuffer, theParser, theElement);
    if (theElement.PMIVersion > 3) {
        Point1.Parse (theBuffer, theParser);
        Point2.Parse (theBuffer, theParser);
        Point3.Parse (theBuffer, theParser);
        Point4.Parse (theBuffer, theParser);
    }
}

void JTE_PMITableMetaDataElement::PointsEntity::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                        const JTE_PMITableMetaDataElement& theElement) const
{
    Data.Format (theFormatter, theStream, theElement);
    if (theElement.PMIVersion > 3) {
        Point1.Format (theFormatter, theStream);
        Point2.Format (theFormatter, theStream);
        Point3.Format (theFormatter, theStream);
        Point4.Format (theFormatter, theStream);
    }
}

// An atom is a text followed by flags. An empty key consists of its character count alone, without
// flags, whereas an empty value still carries them; isValue tells the two cases apart.
void JTE_PMITableMetaDataElement::PMIPropertyAtom_type::Parse (Buffer& theBuffer, const Parser& theParser,
                                                               const JTE_PMITableMetaDataElement& theElement, bool isValue)
{
    JTE_PMITable_MbString (theBuffer, theParser, Text);
    if (Text.IsEmpty() && !isValue) {
        return;
    }
    // The file version is tested before PMIVersion, and the order matters: JT 10 bodies run with
    // PMIVersion 8, so the second test would also hold for them and read the wide flags where a
    // single byte is stored.
    if (theParser.Version() >= 1000) {
        unsigned char aFlags = 0;
        theParser.Parse (theBuffer, aFlags);
        Flags = aFlags;
    } else if (theElement.PMIVersion > 6) {
        theParser.Parse (theBuffer, Flags);
    }
}

void JTE_PMITableMetaDataElement::PMIPropertyAtom_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                                const JTE_PMITableMetaDataElement& theElement, bool isValue) const
{
    theFormatter.DataFormatter().Format (Text, theStream);
    // Writes the layout used before JT 10, with flags as a 32-bit word from PMIVersion 7 on.
    if ((!Text.IsEmpty() || isValue) && theElement.PMIVersion > 6) {
        JTE_PMITable_Put (theFormatter, theStream, static_cast<unsigned int> (Flags));
    }
}

// A property with an empty key has no value at all, so the next field follows right after the key.
// Format has to keep to this too, which it does by testing the same key text.
void JTE_PMITableMetaDataElement::PMIProperty_type::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement)
{
    Key.Parse (theBuffer, theParser, theElement, false);
    if (!Key.Text.IsEmpty()) {
        Value.Parse (theBuffer, theParser, theElement, true);
    }
}

void JTE_PMITableMetaDataElement::PMIProperty_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                            const JTE_PMITableMetaDataElement& theElement) const
{
    Key.Format (theFormatter, theStream, theElement, false);
    if (!Key.Text.IsEmpty()) {
        Value.Format (theFormatter, theStream, theElement, true);
    }
}

// The property list sits between the 2D data and the ids. The second 16-bit word was added with
// PMIVersion 7.
void JTE_PMITableMetaDataElement::GenericPMIEntity::Parse (Buffer& theBuffer, const Parser& theParser,
                                                           const JTE_PMITableMetaDataElement& theElement)
{
    Data.Parse (theBuffer, theParser, theElement);
    Properties.Parse (theBuffer, theParser, theElement);
    theParser.Parse (theBuffer, Id1);
    theParser.Parse (theBuffer, Id2);
    theParser.Parse (theBuffer, EntityType);
    theParser.Parse (theBuffer, Word1);
    if (theElement.PMIVersion > 6) {
        theParser.Parse (theBuffer, Word2);
    }
}

void JTE_PMITableMetaDataElement::GenericPMIEntity::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                            const JTE_PMITableMetaDataElement& theElement) const
{
    Data.Format (theFormatter, theStream, theElement);
    JTE_PMITable_FormatItems (theFormatter, theStream, theElement, Properties);
    JTE_PMITable_PutI32 (theFormatter, theStream, Id1);
    JTE_PMITable_PutI32 (theFormatter, theStream, Id2);
    // The type and the words are 16-bit unsigned fields, so values above 65535 would be cut to
    // their low 16 bits.
    JTE_PMITable_Put (theFormatter, theStream, static_cast<unsigned short> (EntityType));
    JTE_PMITable_Put (theFormatter, theStream, static_cast<unsigned short> (Word1));
    if (theElement.PMIVersion > 6) {
        JTE_PMITable_Put (theFormatter, theStream, static_cast<unsigned short> (Word2));
    }
}

// ValueType selects what follows it: 2 a real, 1 or 3 an integer, anything else nothing. The two
// ids come in every case, which makes 12 bytes the smallest attribute: the type and two ids of 4
// bytes each, the bound DesignGroup passes when it counts them.
void JTE_PMITableMetaDataElement::DesignGroupAttribute_type::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement&)
{
    theParser.Parse (theBuffer, ValueType);
    if (ValueType == 2) {
        theParser.Parse (theBuffer, RealValue);
    } else if (ValueType == 1 || ValueType == 3) {
        theParser.Parse (theBuffer, IntValue);
    }
    theParser.Parse (theBuffer, Id1);
    theParser.Parse (theBuffer, Id2);
}

void JTE_PMITableMetaDataElement::DesignGroupAttribute_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                                     const JTE_PMITableMetaDataElement&) const
{
    JTE_PMITable_PutI32 (theFormatter, theStream, ValueType);
    if (ValueType == 2) {
        JTE_PMITable_Put (theFormatter, theStream, RealValue);
    } else if (ValueType == 1 || ValueType == 3) {
        JTE_PMITable_PutI32 (theFormatter, theStream, IntValue);
    }
    JTE_PMITable_PutI32 (theFormatter, theStream, Id1);
    JTE_PMITable_PutI32 (theFormatter, theStream, Id2);
}

// Up to PMIVersion 2 a group is only its name id, which is why ParseBody counts design groups with
// a minimum of 4 bytes.
void JTE_PMITableMetaDataElement::DesignGroup::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement)
{
    theParser.Parse (theBuffer, NameStringId);
    if (theElement.PMIVersion > 2) {
        JTE_PMITable_Items (theBuffer, theParser, theElement, Attributes, 12, "design group attributes");
    }
}

void JTE_PMITableMetaDataElement::DesignGroup::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                       const JTE_PMITableMetaDataElement& theElement) const
{
    JTE_PMITable_PutI32 (theFormatter, theStream, NameStringId);
    if (theElement.PMIVersion > 2) {
        JTE_PMITable_FormatItems (theFormatter, theStream, theElement, Attributes);
    }
}

// A fixed 40 bytes: a 4-byte name id and nine 4-byte coordinates. As in the 2D frame, the axes are
// given by points and become directions only after subtracting the origin.
void JTE_PMITableMetaDataElement::CoordinateSystem::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement&)
{
    theParser.Parse (theBuffer, NameStringId);
    Origin.Parse (theBuffer, theParser);
    XAxisPoint.Parse (theBuffer, theParser);
    YAxisPoint.Parse (theBuffer, theParser);
}

void JTE_PMITableMetaDataElement::CoordinateSystem::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                            const JTE_PMITableMetaDataElement&) const
{
    JTE_PMITable_PutI32 (theFormatter, theStream, NameStringId);
    Origin.Format (theFormatter, theStream);
    XAxisPoint.Format (theFormatter, theStream);
    YAxisPoint.Format (theFormatter, theStream);
}

// The fixed part takes 76 bytes: four triples of 12, three single floats of 4 and four integers of
// 4. Only JT 10 stores the properties inside the view; JT 9 keeps them in a tail that ParseBody
// reads after all the views.
void JTE_PMITableMetaDataElement::ModelView::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement)
{
    EyeDirection.Parse (theBuffer, theParser);
    theParser.Parse (theBuffer, Angle);
    EyePosition.Parse (theBuffer, theParser);
    TargetPoint.Parse (theBuffer, theParser);
    AuxVector.Parse (theBuffer, theParser);
    theParser.Parse (theBuffer, AuxScalar1);
    theParser.Parse (theBuffer, AuxScalar2);
    theParser.Parse (theBuffer, AuxInt1);
    theParser.Parse (theBuffer, AuxInt2);
    theParser.Parse (theBuffer, AuxInt3);
    theParser.Parse (theBuffer, NameStringId);
    if (theParser.Version() >= 1000) {
        Properties.Parse (theBuffer, theParser, theElement);
    }
}

// Properties are not written with the view. This agrees with FormatBody, which refuses JT 10 and
// gives JT 9 tables an own version that has no tail.
void JTE_PMITableMetaDataElement::ModelView::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                     const JTE_PMITableMetaDataElement&) const
{
    EyeDirection.Format (theFormatter, theStream);
    JTE_PMITable_Put (theFormatter, theStream, Angle);
    EyePosition.Format (theFormatter, theStream);
    TargetPoint.Format (theFormatter, theStream);
    AuxVector.Format (theFormatter, theStream);
    JTE_PMITable_Put (theFormatter, theStream, AuxScalar1);
    JTE_PMITable_Put (theFormatter, theStream, AuxScalar2);
    JTE_PMITable_PutI32 (theFormatter, theStream, AuxInt1);
    JTE_PMITable_PutI32 (theFormatter, theStream, AuxInt2);
    JTE_PMITable_PutI32 (theFormatter, theStream, AuxInt3);
    JTE_PMITable_PutI32 (theFormatter, theStream, NameStringId);
}

// JT 10 stores the five integers in another order and always in full, which gives 20 bytes;
// earlier files hold 12 bytes, or 20 from PMIVersion 6 on. All fields are 32-bit, so reading in
// the wrong order would raise no error but swap Destination with Extra.
void JTE_PMITableMetaDataElement::PMIAssociation_type::Parse (Buffer& theBuffer, const Parser& theParser,
                                                              const JTE_PMITableMetaDataElement& theElement)
{
    if (theParser.Version() >= 1000) {
        theParser.Parse (theBuffer, Source);
        theParser.Parse (theBuffer, Extra);
        theParser.Parse (theBuffer, Reason);
        theParser.Parse (theBuffer, Destination);
        theParser.Parse (theBuffer, LabelStringId);
        return;
    }
    theParser.Parse (theBuffer, Source);
    theParser.Parse (theBuffer, Destination);
    theParser.Parse (theBuffer, Reason);
    if (theElement.PMIVersion > 5) {
        theParser.Parse (theBuffer, Extra);
        theParser.Parse (theBuffer, LabelStringId);
    }
}

// Writes the order used before JT 10 only, which is enough because FormatBody refuses newer files.
void JTE_PMITableMetaDataElement::PMIAssociation_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                               const JTE_PMITableMetaDataElement& theElement) const
{
    JTE_PMITable_PutI32 (theFormatter, theStream, Source);
    JTE_PMITable_PutI32 (theFormatter, theStream, Destination);
    JTE_PMITable_PutI32 (theFormatter, theStream, Reason);
    if (theElement.PMIVersion > 5) {
        JTE_PMITable_PutI32 (theFormatter, theStream, Extra);
        JTE_PMITable_PutI32 (theFormatter, theStream, LabelStringId);
    }
}

// Flag0, Flag1 and Flag2 are not in this part of the stream: the caller must set them before the
// call, since they tell which of the optional lists follow. Only the exact value 1 means present.
void JTE_PMITableMetaDataElement::PMIPolygonDataEntity_type::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement&)
{
    JTE_PMITable_Vec (theBuffer, theParser, IndexList1);
    JTE_PMITable_Vec (theBuffer, theParser, IndexList2);
    JTE_PMITable_Vec (theBuffer, theParser, IndexList3);
    JTE_PMITable_Vec (theBuffer, theParser, Coordinates);
    if (Flag0 == 1) {
        JTE_PMITable_Vec (theBuffer, theParser, Optional0);
    }
    if (Flag1 == 1) {
        JTE_PMITable_Vec (theBuffer, theParser, Optional1);
    }
    if (Flag2 == 1) {
        JTE_PMITable_Vec (theBuffer, theParser, Optional2);
    }
}

void JTE_PMITableMetaDataElement::PMIPolygonDataEntity_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                                     const JTE_PMITableMetaDataElement&) const
{
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    aData.FormatPODVector (IndexList1, theStream);
    aData.FormatPODVector (IndexList2, theStream);
    aData.FormatPODVector (IndexList3, theStream);
    aData.FormatPODVector (Coordinates, theStream);
    if (Flag0 == 1) {
        aData.FormatPODVector (Optional0, theStream);
    }
    if (Flag1 == 1) {
        aData.FormatPODVector (Optional1, theStream);
    }
    if (Flag2 == 1) {
        aData.FormatPODVector (Optional2, theStream);
    }
}

// Reads the flags and parameters of all items first and the items' own lists afterwards. Presence
// has one entry per slot, but only slots with a positive entry have flags, a parameter and an
// item, so Items is usually indexed differently from Presence.
void JTE_PMITableMetaDataElement::PMIPolygonData_type::Parse (Buffer& theBuffer, const Parser& theParser,
                                                              const JTE_PMITableMetaDataElement& theElement)
{
    JTBase_ElementRMDriver::ParseVersionNumber (theBuffer, theParser);
    theParser.Parse (theBuffer, HeaderValue);
    JTE_PMITable_Vec (theBuffer, theParser, Presence);
    std::vector<int> aTriples, aParameters;
    JTE_PMITable_Vec (theBuffer, theParser, aTriples);
    JTE_PMITable_Vec (theBuffer, theParser, aParameters);
    // Counts the present slots, not all of them. With Presence {1, 0, 1}, the third slot is j = 1
    // and takes the flags at positions 3 to 5 and parameter 1.
    size_t j = 0;
    for (int aPresent : Presence) {
        if (aPresent <= 0) {
            continue;
        }
        if (3 * j + 2 >= aTriples.size() || j >= aParameters.size()) {
            // The flags tell which lists follow: without them nothing after
            // this point can be read in step.
            throw JTBase_DataError ("PMI polygon data: flags or parameters missing for entry " + std::to_string (j));
        }
        PMIPolygonDataEntity_type anItem;
        // The triples are stored with Flag1 ahead of Flag0; Format puts them back in this same
        // order.
        anItem.Flag1     = aTriples[3 * j];
        anItem.Flag0     = aTriples[3 * j + 1];
        anItem.Flag2     = aTriples[3 * j + 2];
        anItem.Parameter = aParameters[j];
        anItem.Parse (theBuffer, theParser, theElement);
        Items.push_back (std::move (anItem));
        ++j;
    }
}

void JTE_PMITableMetaDataElement::PMIPolygonData_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                               const JTE_PMITableMetaDataElement& theElement) const
{
    // Reading creates one item per positive presence entry, so any other number of items would
    // leave the output out of step. The test stands before the first write, so a mismatch raises
    // with nothing of this record in the stream.
    size_t aPositive = 0;
    for (int aPresent : Presence) {
        aPositive += aPresent > 0 ? 1 : 0;
    }
    if (aPositive != Items.size()) {
        throw JTBase_WriteError ("PMI polygon data: " + std::to_string (Items.size()) + " items for " + std::to_string (aPositive)
                                 + " present slots");
    }
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    JTE_PMITable_Put (theFormatter, theStream, static_cast<short> (1));
    JTE_PMITable_PutI32 (theFormatter, theStream, HeaderValue);
    aData.FormatPODVector (Presence, theStream);
    // The flags and parameters are gathered from the items again, in item order, because Parse
    // spreads them over the items and does not keep the two lists.
    std::vector<int> aTriples, aParameters;
    for (const PMIPolygonDataEntity_type& anItem : Items) {
        aTriples.insert (aTriples.end(), {anItem.Flag1, anItem.Flag0, anItem.Flag2});
        aParameters.push_back (anItem.Parameter);
    }
    aData.FormatPODVector (aTriples, theStream);
    aData.FormatPODVector (aParameters, theStream);
    for (const PMIPolygonDataEntity_type& anItem : Items) {
        anItem.Format (theFormatter, theStream, theElement);
    }
}

// The code list varies with the file version: 16-bit values from JT 10 on, 32-bit values in JT 9,
// and no list at all before that. The polygon data follows in each case.
void JTE_PMITableMetaDataElement::Font_type::Parse (Buffer& theBuffer, const Parser& theParser, const JTE_PMITableMetaDataElement& theElement)
{
    JTE_PMITable_MbString (theBuffer, theParser, FontName);
    if (theParser.Version() >= 1000) {
        JTE_PMITable_VecI16 (theBuffer, theParser, CodeList);
    } else if (theParser.Version() >= 900) {
        JTE_PMITable_Vec (theBuffer, theParser, CodeList);
    }
    FontPolygonData.Parse (theBuffer, theParser, theElement);
}

void JTE_PMITableMetaDataElement::Font_type::Format (const Formatter& theFormatter, std::ostream& theStream,
                                                     const JTE_PMITableMetaDataElement& theElement) const
{
    theFormatter.DataFormatter().Format (FontName, theStream);
    if (theFormatter.Version() >= 1000) {
        theFormatter.DataFormatter().FormatAsVecI16 (CodeList, theStream);
    } else if (theFormatter.Version() >= 900) {
        theFormatter.DataFormatter().FormatPODVector (CodeList, theStream);
    }
    FontPolygonData.Format (theFormatter, theStream, theElement);
}

// ---------------------------------------------------------------- element

void JTE_PMITableMetaDataElement::ParseBody (Buffer& theBuffer, const Parser& theParser)
{
    const int aVersion = theParser.Version();
    // JT 10 has a layout of its own, read here from start to end; the code after this block
    // handles the older ones.
    if (aVersion >= 1000) {
        unsigned char aSkipped = 0;
        theParser.Parse (theBuffer, aSkipped);
        // The value is set here rather than read in this layout. It has to be in place before the
        // first list, because the records test it: 8 passes all their thresholds, so design groups
        // get attributes and generic entities their second word.
        PMIVersion = 8;
        theParser.Parse (theBuffer, ReservedField);
        // Design groups are the only list of Entities that this layout fills; the others stay as
        // they were.
        JTE_PMITable_Items (theBuffer, theParser, *this, Entities.DesignGroup, 4, "design groups");
        JTE_PMITable_Items (theBuffer, theParser, *this, Associations, 20, "associations");
        // Two 4-byte string ids per attribute give the minimum of 8.
        UserAttributes.resize (static_cast<size_t> (JTE_PMITable_Count (theBuffer, theParser, 8, "user attributes")));
        for (PMIUserAttribute_type& anAttribute : UserAttributes) {
            theParser.Parse (theBuffer, anAttribute.KeyStringId);
            theParser.Parse (theBuffer, anAttribute.ValueStringId);
        }
        int32_t aCount = 0;
        theParser.Parse (theBuffer, aCount);
        // A negative string count is taken as no strings here, while the counts read through
        // JTE_PMITable_Count fail on it.
        if (aCount > 0) {
            // Every string has at least its own 4-byte character count, so 40 bytes left can hold
            // no more than 10 strings.
            if (static_cast<size_t> (aCount) > theBuffer.Remaining() / 4) {
                throw JTBase_DataError ("PMI table: more strings than the element holds");
            }
            Strings.resize (static_cast<size_t> (aCount));
            for (TCollection_ExtendedString& aText : Strings) {
                JTE_PMITable_MbString (theBuffer, theParser, aText);
            }
        }
        JTE_PMITable_Items (theBuffer, theParser, *this, ModelViews, 76, "model views");
        JTE_PMITable_Items (theBuffer, theParser, *this, GenericEntities, 33, "generic entities");
        PolygonData.Parse (theBuffer, theParser, *this);
        uint32_t aFlag = 0;
        theParser.Parse (theBuffer, aFlag);
        // Only the value 1 announces the id list and the tags; after any other value the fonts
        // follow at once.
        if (aFlag == 1) {
            JTE_PMITable_Vec (theBuffer, theParser, CADTags.EntityIds);
            CADTags.Tags.Parse (theBuffer, theParser);
        }
        Fonts.Parse (theBuffer, theParser, *this);
        Properties.Parse (theBuffer, theParser, *this);
        SortOrders.resize (static_cast<size_t> (JTE_PMITable_Count (theBuffer, theParser, 8, "sort orders")));
        for (PMIModelViewSortOrder_type& anOrder : SortOrders) {
            theParser.Parse (theBuffer, anOrder.Index);
            theParser.Parse (theBuffer, anOrder.Order);
        }
        // Runs once everything is read, since the lists refer to one another by index; FormatBody
        // makes the same call before it writes.
        Check();
        return;
    }

    // Versions from 1000 on have returned above, so this means 900 to 999.
    const bool isNine        = aVersion >= 900;
    int16_t    anOwnVersion  = 0;
    // JT 9 puts a version of the element itself ahead of PMIVersion. It stays 0 for older files,
    // and only the tail at the end depends on it.
    if (isNine) {
        theParser.Parse (theBuffer, anOwnVersion);
    }
    // Must come before the lists, whose records read or skip fields according to it.
    theParser.Parse (theBuffer, PMIVersion);
    theParser.Parse (theBuffer, ReservedField);
    // The last number of each call is the least one item can take. For 2D entities 21 is 9 bytes
    // of base data without a frame plus three 4-byte counts for texts, segments and vertices; for
    // 3D ones 23 is the same 9 plus a 4-byte reference, a 2-byte dimension and two counts. Fields
    // added by a later PMIVersion are not included, so old tables are not refused.
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.Dimension, 21, "dimensions");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.Note, 21, "notes");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.DatumFeatureSymbol, 21, "datum feature symbols");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.DatumTarget, 21, "datum targets");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.FeatureControlFrame, 21, "feature control frames");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.LineWeld, 21, "line welds");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.SpotWeld, 23, "spot welds");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.SurfaceFinish, 21, "surface finishes");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.MeasurementPoint, 23, "measurement points");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.Locator, 21, "locators");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.ReferenceGeometry, 23, "reference geometries");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.DesignGroup, 4, "design groups");
    JTE_PMITable_Items (theBuffer, theParser, *this, Entities.CoordinateSystem, 40, "coordinate systems");
    // Three 32-bit fields are the least an association holds before JT 10; the two further ones
    // come only with PMIVersion 6.
    JTE_PMITable_Items (theBuffer, theParser, *this, Associations, 12, "associations");
    UserAttributes.resize (static_cast<size_t> (JTE_PMITable_Count (theBuffer, theParser, 8, "user attributes")));
    for (PMIUserAttribute_type& anAttribute : UserAttributes) {
        theParser.Parse (theBuffer, anAttribute.KeyStringId);
        theParser.Parse (theBuffer, anAttribute.ValueStringId);
    }
    theParser.DataParser().ParseAsTypedVec (theBuffer, Strings);

    // Views and generic entities exist from PMIVersion 6 on, and for 5 only in JT 9. FormatBody
    // tests the same condition.
    if (PMIVersion > 5 || (PMIVersion == 5 && isNine)) {
        JTE_PMITable_Items (theBuffer, theParser, *this, ModelViews, 76, "model views");
        JTE_PMITable_Items (theBuffer, theParser, *this, GenericEntities, 33, "generic entities");
        // The tag flag is stored in all JT 9 tables that have views, but in older files only from
        // PMIVersion 8 on.
        if (isNine || PMIVersion > 7) {
            uint32_t aFlag = 0;
            theParser.Parse (theBuffer, aFlag);
            if (aFlag == 1) {
                JTE_PMITable_Vec (theBuffer, theParser, CADTags.EntityIds);
                CADTags.Tags.Parse (theBuffer, theParser);
            }
        }
    }
    // The tail of JT 9 elements with an own version above 1. The property lists come one per view,
    // in the order of the views and without a count of their own, so the views must have been read
    // already.
    if (isNine && anOwnVersion > 1) {
        for (ModelView& aView : ModelViews) {
            aView.Properties.Parse (theBuffer, theParser, *this);
        }
        PolygonData.Parse (theBuffer, theParser, *this);
        Fonts.Parse (theBuffer, theParser, *this);
    }
    Check();
}

void JTE_PMITableMetaDataElement::FormatBody (const Formatter& theFormatter, std::ostream& theStream) const
{
    // Comes before the first byte, so a table that fails the check by raising leaves the stream
    // untouched.
    Check();
    const int  aVersion = theFormatter.Version();
    const bool isNine   = aVersion >= 900 && aVersion < 1000;
    if (aVersion >= 1000) {
        // JT 10 reading expects another layout (design groups only, a tail
        // of polygon data, fonts and properties): refused, not misread.
        throw JTBase_WriteError ("PMI tables are not written into JT 10 files");
    }
    // The own version is written as 1, which tells a reader that no tail follows. View properties,
    // polygon data and fonts are accordingly not written, even if the table holds them; a higher
    // number here would make ParseBody look for them.
    if (isNine) {
        JTE_PMITable_Put (theFormatter, theStream, static_cast<short> (1));
    }
    JTE_PMITable_Put (theFormatter, theStream, static_cast<short> (PMIVersion));
    JTE_PMITable_Put (theFormatter, theStream, static_cast<short> (ReservedField));
    // The lists carry no tag naming their type, so their order is the format: it must stay the
    // same as in ParseBody, and a list without items still writes its count of 0.
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.Dimension);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.Note);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.DatumFeatureSymbol);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.DatumTarget);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.FeatureControlFrame);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.LineWeld);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.SpotWeld);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.SurfaceFinish);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.MeasurementPoint);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.Locator);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.ReferenceGeometry);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.DesignGroup);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Entities.CoordinateSystem);
    JTE_PMITable_FormatItems (theFormatter, theStream, *this, Associations);
    JTE_PMITable_PutI32 (theFormatter, theStream, static_cast<int32_t> (UserAttributes.size()));
    for (const PMIUserAttribute_type& anAttribute : UserAttributes) {
        JTE_PMITable_PutI32 (theFormatter, theStream, anAttribute.KeyStringId);
        JTE_PMITable_PutI32 (theFormatter, theStream, anAttribute.ValueStringId);
    }
    JTE_PMITable_PutI32 (theFormatter, theStream, static_cast<int32_t> (Strings.size()));
    for (const TCollection_ExtendedString& aText : Strings) {
        if (!theFormatter.DataFormatter().Format (JTE_PMITable_String8 (aText), theStream)) {
            break;
        }
    }
    if (PMIVersion > 5 || (PMIVersion == 5 && isNine)) {
        JTE_PMITable_FormatItems (theFormatter, theStream, *this, ModelViews);
        JTE_PMITable_FormatItems (theFormatter, theStream, *this, GenericEntities);
        if (PMIVersion > 7 || isNine) {
            // The ids decide whether tags are written. The flag is stored either way wherever
            // ParseBody expects it, and 1 is the one value it accepts as a sign that ids and tags
            // follow.
            const bool hasTags = !CADTags.EntityIds.empty();
            JTE_PMITable_PutI32 (theFormatter, theStream, hasTags ? 1 : 0);
            if (hasTags) {
                theFormatter.DataFormatter().FormatPODVector (CADTags.EntityIds, theStream);
                CADTags.Tags.Format (theFormatter, theStream);
            }
        }
    }
}

// ---------------------------------------------------------------- lookups

const JTE_PMITableMetaDataElement::BasePMIEntity* JTE_PMITableMetaDataElement::Entity (int                           theIndex,
                                                                                     PMIAssociation_type::DataType theType) const
{
    // Rejected before the cast to an unsigned index. Like an index past the end, it gives a null
    // pointer, which callers have to expect.
    if (theIndex < 0) {
        return nullptr;
    }
    const size_t anIndex = static_cast<size_t> (theIndex);
    // One generic lambda serves all the lists, whose item types differ but share the base class.
    // The pointer refers into the list itself and no longer holds once that list is resized.
    auto         aPick   = [anIndex] (const auto& theList) -> const BasePMIEntity* {
        return anIndex < theList.size() ? &theList[anIndex] : nullptr;
    };
    // The type may come from file data cast to the enumeration, so it can hold a number that names
    // no enumerator; switching on the int sends such numbers to the default case.
    switch (static_cast<int> (theType)) {
        case PMIAssociation_type::DT_Dimension: return aPick (Entities.Dimension);
        case PMIAssociation_type::DT_Note: return aPick (Entities.Note);
        case PMIAssociation_type::DT_DatumFeatureSymbol: return aPick (Entities.DatumFeatureSymbol);
        case PMIAssociation_type::DT_DatumTarget: return aPick (Entities.DatumTarget);
        case PMIAssociation_type::DT_FeatureControlFrame: return aPick (Entities.FeatureControlFrame);
        case PMIAssociation_type::DT_LineWeld: return aPick (Entities.LineWeld);
        case PMIAssociation_type::DT_SpotWeld: return aPick (Entities.SpotWeld);
        case PMIAssociation_type::DT_MeasurementPoint: return aPick (Entities.MeasurementPoint);
        case PMIAssociation_type::DT_SurfaceFinish: return aPick (Entities.SurfaceFinish);
        case PMIAssociation_type::DT_ReferenceGeometry: return aPick (Entities.ReferenceGeometry);
        case PMIAssociation_type::DT_CoordinateSystem: return aPick (Entities.CoordinateSystem);
        case PMIAssociation_type::DT_DesignGroup: return aPick (Entities.DesignGroup);
        case PMIAssociation_type::DT_ModelView: return aPick (ModelViews);
        case PMIAssociation_type::DT_GenericPMIEntity: return aPick (GenericEntities);
        default: return nullptr;
    }
}

const JTE_PMITableMetaDataElement::BasePMIEntity* JTE_PMITableMetaDataElement::Entity (int theId) const
{
    // Finds the position of the id in the tag list. The search is linear, and if an id occurs
    // twice the first one counts.
    size_t aPosition = 0;
    while (aPosition < CADTags.EntityIds.size() && CADTags.EntityIds[aPosition] != theId) {
        ++aPosition;
    }
    if (aPosition == CADTags.EntityIds.size()) {
        return nullptr;
    }
    const BasePMIEntity* aFound = nullptr;
    // Treats the lists as one long sequence, and the position in the tag list as an index into it.
    // With 2 line welds and 3 spot welds, position 4 skips the line welds, becomes 2 and yields
    // the third spot weld. The subtraction cannot wrap, because it happens only when the position
    // is at least the list's size.
    auto aWalk = [&aPosition, &aFound] (const auto& theList) {
        if (aFound != nullptr) {
            return;
        }
        if (aPosition < theList.size()) {
            aFound = &theList[aPosition];
        } else {
            aPosition -= theList.size();
        }
    };
    // This sequence gives the tag positions their meaning and is not the order in which ParseBody
    // reads the lists. Moving a line would make ids resolve to other entities without any error.
    aWalk (Entities.LineWeld);
    aWalk (Entities.SpotWeld);
    aWalk (Entities.SurfaceFinish);
    aWalk (Entities.MeasurementPoint);
    aWalk (Entities.ReferenceGeometry);
    aWalk (Entities.DatumTarget);
    aWalk (Entities.FeatureControlFrame);
    aWalk (Entities.Locator);
    aWalk (Entities.Dimension);
    aWalk (Entities.DatumFeatureSymbol);
    aWalk (Entities.Note);
    aWalk (ModelViews);
    aWalk (Entities.DesignGroup);
    aWalk (Entities.CoordinateSystem);
    aWalk (GenericEntities);
    // Still null when the tag list is longer than all the entity lists together.
    return aFound;
}

// Unpacks an association's source or destination word. With the top bit clear, bits 24 to 30 hold
// the type and the low 24 bits the index: 0x03000005 asks for item 5 of type 3. With the top bit
// set the word is negative and its low 24 bits are an id to be found in the tag list, so
// 0x80000005 looks for id 5.
const JTE_PMITableMetaDataElement::BasePMIEntity* JTE_PMITableMetaDataElement::EntityFromAssociation (int theData) const
{
    if (theData < 0) {
        return Entity (theData & 0xFFFFFF);
    }
    return Entity (theData & 0xFFFFFF, static_cast<PMIAssociation_type::DataType> ((theData >> 24) & 0x7F));
}

// Returns -1 for an index outside the tag values, which includes tables without tags.
int64_t JTE_PMITableMetaDataElement::Tag (int theIndex) const
{
    if (theIndex < 0 || static_cast<size_t> (theIndex) >= CADTags.Tags.Values.size()) {
        return -1;
    }
    return CADTags.Tags.Values[static_cast<size_t> (theIndex)];
}

// Uses the same packed word as EntityFromAssociation, but gives a number instead of an entity: the
// tag stored at the low 24 bits when the top bit is set, and otherwise those bits themselves with
// the type dropped. 0x03000005 gives 5.
int64_t JTE_PMITableMetaDataElement::EntityID (int theData) const
{
    return theData < 0 ? Tag (theData & 0xFFFFFF) : static_cast<int64_t> (theData & 0xFFFFFF);
}

// Always returns a valid reference: an index out of range, such as a negative one, gives the
// shared empty string. A reference into Strings lasts only as long as that list is not changed.
const TCollection_ExtendedString& JTE_PMITableMetaDataElement::GetString (int theIndex) const
{
    if (theIndex < 0 || static_cast<size_t> (theIndex) >= Strings.size()) {
        return Base_OCCHelper::EmptyUnicodeString();
    }
    return Strings[static_cast<size_t> (theIndex)];
}

// ---------------------------------------------------------------- conversion

void JTE_PMITableMetaDataElement::BasePMIEntity::DoConvertPolylineData (int                       theDimension,
                                                                        const std::vector<int>&   theSegmentIndices,
                                                                        const std::vector<float>& theVertices,
                                                                        ModelData_PMIOutline&     theOutline,
                                                                        double                    theScale)
{
    // The indices are boundaries, so n of them describe n - 1 polylines, and fewer than two
    // describe none. {0, 4, 7} means vertices 0 to 3 and then 4 to 6. On this return theOutline
    // stays as the caller passed it.
    if (theSegmentIndices.size() < 2 || (theDimension != 2 && theDimension != 3)) {
        return;
    }
    const size_t aDim       = static_cast<size_t> (theDimension);
    // Whole vertices only: 7 floats in two dimensions make 3, and the odd one is ignored.
    const size_t aVertices  = theVertices.size() / aDim;
    // All boundaries are checked before anything is built, so the outline is either complete or
    // not touched. Later loops index the float list without further tests and depend on this pass.
    for (size_t i = 0; i + 1 < theSegmentIndices.size(); ++i) {
        const int aFirst = theSegmentIndices[i];
        const int aLast  = theSegmentIndices[i + 1];
        // The last index is exclusive, so it may equal the number of vertices. Two equal
        // neighbours are allowed as well and describe a polyline without points.
        if (aFirst < 0 || aLast < aFirst || static_cast<size_t> (aLast) > aVertices) {
            VELTO_LOG_WARNING ("PMI polyline from vertex " << aFirst << " to " << aLast << " outside the " << aVertices
                                                           << " vertices; the entity's outline is left out");
            return;
        }
    }
    if (theDimension == 3) {
        // The additional parentheses make sure that this defines an object; without them the line
        // could be parsed as the declaration of a function.
        ModelData_PolyLineSet        aSet ((ModelData_BaseObject::initialized()));
        std::vector<ModelData_Point> aPoints;
        for (size_t i = 0; i + 1 < theSegmentIndices.size(); ++i) {
            // One point buffer is reused for all polylines, so it has to be emptied for each or
            // the earlier points would be added again.
            aPoints.clear();
            for (int v = theSegmentIndices[i]; v < theSegmentIndices[i + 1]; ++v) {
                const float* aXYZ = &theVertices[static_cast<size_t> (v) * 3];
                aPoints.emplace_back (aXYZ[0] * theScale, aXYZ[1] * theScale, aXYZ[2] * theScale);
            }
            aSet.AddPolyLine (aPoints.data(), aPoints.size());
        }
        theOutline = ModelData_PMIPolyOutline (aSet);
    } else {
        ModelData_PolyLine2dSet        aSet ((ModelData_BaseObject::initialized()));
        std::vector<ModelData_Point2d> aPoints;
        for (size_t i = 0; i + 1 < theSegmentIndices.size(); ++i) {
            aPoints.clear();
            for (int v = theSegmentIndices[i]; v < theSegmentIndices[i + 1]; ++v) {
                const float* aXY = &theVertices[static_cast<size_t> (v) * 2];
                aPoints.emplace_back (aXY[0] * theScale, aXY[1] * theScale);
            }
            aSet.AddPolyLine (aPoints.data(), aPoints.size());
        }
        theOutline = ModelData_PMIPoly2dOutline (aSet);
    }
}

// Draws a coordinate system as a single polyline of five points: x tip, origin, y tip, origin, z
// tip. Passing through the origin between the tips gives three arms without separate segments.
void JTE_PMITableMetaDataElement::BasePMIEntity::ConvertTriad (const XYZ& theOrigin, const XYZ& theXPoint, const XYZ& theYPoint,
                                                               ModelData_PMIOutline& theOutline, double theScale)
{
    const gp_Vec anO (theOrigin.X, theOrigin.Y, theOrigin.Z);
    gp_Vec       anX = gp_Vec (theXPoint.X, theXPoint.Y, theXPoint.Z) - anO;
    gp_Vec       anY = gp_Vec (theYPoint.X, theYPoint.Y, theYPoint.Z) - anO;
    // The kernel refuses to normalise a vector no longer than its resolution
    // (it throws), and the axes come from the file: a zero, parallel or not
    // finite axis leaves the triad out. The z axis is measured again on the
    // unit axes, where two nearly parallel ones give a shorter one.
    const auto isAxis = [] (const gp_Vec& theAxis) {
        const double aLength = theAxis.Magnitude();
        return std::isfinite (aLength) && aLength > gp::Resolution();
    };
    gp_Vec aZ = anX.Crossed (anY);
    // Normalising happens only when all three vectors pass. Otherwise they stay as they are, so
    // the test below fails on the same vector and reports it.
    if (isAxis (anX) && isAxis (anY) && isAxis (aZ)) {
        anX.Normalize();
        anY.Normalize();
        aZ = anX.Crossed (anY);
    }
    if (!isAxis (anX) || !isAxis (anY) || !isAxis (aZ) || !std::isfinite (anO.Magnitude())) {
        VELTO_LOG_WARNING ("PMI coordinate system with a zero, parallel or not finite axis; its triad is left out");
        return;
    }
    // The cross product of two unit vectors is as long as the sine of the angle between them, 0.5
    // at 30 degrees, so z needs its own normalising to get an arm as long as the others. The x and
    // y axes keep their angle and are not made perpendicular.
    aZ.Normalize();
    // The arms are 0.25 long in the file's units, whatever the distance of the axis points; with a
    // scale of 1000 they come out as 250.
    const gp_Vec          aPoints[5] = {anO + 0.25 * anX, anO, anO + 0.25 * anY, anO, anO + 0.25 * aZ};
    ModelData_Point       aScaled[5];
    for (int i = 0; i < 5; ++i) {
        aScaled[i] = ModelData_Point (aPoints[i].X() * theScale, aPoints[i].Y() * theScale, aPoints[i].Z() * theScale);
    }
    ModelData_PolyLineSet aSet ((ModelData_BaseObject::initialized()));
    aSet.AddPolyLine (aScaled, 5);
    theOutline = ModelData_PMIPolyOutline (aSet);
}

void JTE_PMITableMetaDataElement::PMI2DData_type::ConvertPolylineData (ModelData_PMIOutline& theOutline, double theScale) const
{
    BasePMIEntity::DoConvertPolylineData (Polylines.VertexDimension, Polylines.SegmentIndices, Polylines.Vertices, theOutline, theScale);
}

// Uses the dimension stored with the entity, so despite the record's name the outline may be a 2D
// one. Any dimension other than 2 or 3 yields no outline.
void JTE_PMITableMetaDataElement::PMI3DData_type::ConvertPolylineData (ModelData_PMIOutline& theOutline, double theScale) const
{
    BasePMIEntity::DoConvertPolylineData (VertexDimension, SegmentIndices, Vertices, theOutline, theScale);
}

void JTE_PMITableMetaDataElement::GenericPMIEntity::ConvertPolylineData (ModelData_PMIOutline& theOutline, double theScale) const
{
    // Entities of type 260 are drawn from their frame as a triad, and their polylines are not
    // used.
    if (EntityType == 260) {
        ConvertTriad (Data.Frame.Origin, Data.Frame.XAxisPoint, Data.Frame.YAxisPoint, theOutline, theScale);
        return;
    }
    // The vertices of generic entities are taken as three floats each, whatever dimension the
    // record holds.
    DoConvertPolylineData (3, Data.Polylines.SegmentIndices, Data.Polylines.Vertices, theOutline, theScale);
}

// Text polylines have two floats per vertex. The result stays in the plane of the text, and
// placing it in space is left to the caller, for which ConvertFrame can supply the placement.
void JTE_PMITableMetaDataElement::GenericPMIEntity::ConvertTextPolylineData (const TextData2D_type& theText, ModelData_PMIOutline& theOutline,
                                                                             double theScale)
{
    DoConvertPolylineData (2, theText.Polylines.SegmentIndices, theText.Polylines.Vertices, theOutline, theScale);
}

void JTE_PMITableMetaDataElement::CoordinateSystem::ConvertPolylineData (ModelData_PMIOutline& theOutline, double theScale) const
{
    ConvertTriad (Origin, XAxisPoint, YAxisPoint, theOutline, theScale);
}

// Builds a right-handed placement from the frame's three points. The x axis keeps its direction,
// while the y point only fixes the plane and the side the normal points to. With x = (2, 0, 0) and
// y = (1, 1, 0), the normal is (0, 0, 1) and the placement's y becomes (0, 1, 0), so the skew is
// dropped.
gp_Ax3 JTE_PMITableMetaDataElement::GenericPMIEntity::ConvertFrame (const ReferenceFrame2D_type& theFrame, double theScale)
{
    const double aLimit = 9.999999999999998e-15;
    const gp_Vec anO (theFrame.Origin.X, theFrame.Origin.Y, theFrame.Origin.Z);
    gp_Vec       anX = gp_Vec (theFrame.XAxisPoint.X, theFrame.XAxisPoint.Y, theFrame.XAxisPoint.Z) - anO;
    gp_Vec       anY = gp_Vec (theFrame.YAxisPoint.X, theFrame.YAxisPoint.Y, theFrame.YAxisPoint.Z) - anO;
    // The limit applies to squared lengths, so about 1e-14 here means an axis shorter than about
    // 1e-7. Such an axis is replaced by the global one, since normalising it could raise.
    if (anX.SquareMagnitude() <= aLimit) {
        anX = gp_Vec (1., 0., 0.);
    }
    if (anY.SquareMagnitude() <= aLimit) {
        anY = gp_Vec (0., 1., 0.);
    }
    gp_Vec aN = anX.Crossed (anY);
    // The cross product of the replaced axes may still vanish, for instance when x fell back to
    // (1, 0, 0) and y is (5, 0, 0). Squaring the limit sets the bound at about 1e-14 for the
    // length of the product itself.
    if (aN.SquareMagnitude() <= aLimit * aLimit) {
        // Parallel axes: keep the x axis and pick any normal to it rather
        // than raise from the placement's constructor.
        const gp_Vec aTry = std::abs (anX.Normalized().Z()) < 0.9 ? gp_Vec (0., 0., 1.) : gp_Vec (1., 0., 0.);
        // The helper vector is chosen to be at least some 25 degrees away from the x axis, so this
        // product cannot vanish: z is used while the unit axis has a z part below 0.9, and x
        // otherwise.
        aN = anX.Crossed (aTry);
    }
    aN.Normalize();
    const gp_Vec anXHat = anX.Normalized();
    // The double product is the part of x perpendicular to the normal. As the normal came from x,
    // this changes x only by rounding, but it hands the placement two directions that are
    // perpendicular.
    gp_Vec       anXDir = aN.Crossed (anXHat.Crossed (aN));
    anXDir.Normalize();
    // Only the location is scaled; the directions have unit length and do not depend on the unit.
    const gp_Pnt aLocation (anO.X() * theScale, anO.Y() * theScale, anO.Z() * theScale);
    return gp_Ax3 (aLocation, gp_Dir (aN), gp_Dir (anXDir));
}

bool JTE_PMITableMetaDataElement::ReferenceFrame2D_type::IsValid() const
{
    const float aValues[9] = {Origin.X, Origin.Y, Origin.Z, XAxisPoint.X, XAxisPoint.Y, XAxisPoint.Z, YAxisPoint.X, YAxisPoint.Y, YAxisPoint.Z};
    for (float aValue : aValues) {
        // The limit is the largest finite float written as a double, so among numbers only the
        // infinities exceed it. NaN needs its own test because every comparison with it is false.
        if (std::isnan (aValue) || std::abs (static_cast<double> (aValue)) > 3.4028234663852886e+38) {
            return false;
        }
    }
    const gp_Vec aCross = gp_Vec (XAxisPoint.X, XAxisPoint.Y, XAxisPoint.Z).Crossed (gp_Vec (YAxisPoint.X, YAxisPoint.Y, YAxisPoint.Z));
    return aCross.SquareMagnitude() > 1e-12;
}

} // namespace internal
} // namespace velto
