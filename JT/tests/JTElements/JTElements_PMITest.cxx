// PMI table elements: the layouts of JT 8, 9 and 10 read from hand-built
// bytes, a JT 9 table written and read back, the lookups by association and
// id, and the conversion of polylines and frames.

#include <JT/tests/JTCodec/JTCodec_Fixture.hxx>

#include <JTBase_DataError.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>
#include <JTE_PMITableMetaDataElement.hxx>
#include <JTRWM_PMITableMetaDataElementRMDriver.hxx>
#include <JTRWM_PMITableMetaDataElementWMDriver.hxx>
#include <ModelData_PMIPoly2dOutline.hxx>
#include <ModelData_PMIPolyOutline.hxx>
#include <ModelData_PolyLine2dSet.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

using namespace velto::internal;
using velto::ModelData_PMIOutline;
using velto::ModelData_PMIPoly2dOutline;
using velto::ModelData_PMIPolyOutline;

namespace {

typedef JTE_PMITableMetaDataElement PMITable;

//! Little-endian bytes with the 16-bit and float fields PMI records use.
class PMIBytes : public JTCodecTest::Bytes
{
public:
    PMIBytes& I16 (int theValue)
    {
        // Low byte first. The cast to unsigned gives negative values their two's complement bytes,
        // so -2 becomes FE FF.
        U8 (static_cast<unsigned> (theValue) & 0xFF).U8 ((static_cast<unsigned> (theValue) >> 8) & 0xFF);
        return *this;
    }
    PMIBytes& F32 (float theValue)
    {
        uint32_t aBits = 0;
        // Copies the bits rather than converting the value: 2.5 has the bits 0x40200000 and goes
        // out as 00 00 20 40.
        std::memcpy (&aBits, &theValue, 4);
        U32 (aBits);
        return *this;
    }
    PMIBytes& Int (int32_t theValue)
    {
        I32 (theValue);
        return *this;
    }
    // Hides the function of the base so that the chain goes on as PMIBytes and I16 or F32 can
    // follow. The qualified call inside is needed, as a plain U32 would call itself.
    PMIBytes& U32 (uint32_t theValue)
    {
        JTCodecTest::Bytes::U32 (theValue);
        return *this;
    }
    PMIBytes& Byte (unsigned theValue)
    {
        U8 (theValue);
        return *this;
    }
    PMIBytes& Add (const std::string& theBytes)
    {
        // Puts in finished bytes as they are, without a count or length. Where the layout wants
        // one, the caller writes it first.
        Raw (theBytes);
        return *this;
    }
};

//! A 2D entity without frame before JT 10: name 3, one text with string 0
//! and a two-point polyline, then the non-text polylines.
std::string Entity2D (int thePMIVersion, int theSegments)
{
    PMIBytes aBytes;
    aBytes.Int (3).Byte (0).F32 (2.5f);
    if (thePMIVersion > 4) {
        aBytes.Byte (1);
    }
    aBytes.Int (1).Int (0).Int (1).Int (0).F32 (0.f);
    for (int i = 0; i < 6; ++i) {
        aBytes.F32 (float (i));
    }
    // Two 16-bit limits, 0 and 2, then four floats: one polyline of two 2D points. The text's
    // polylines take no attribute list in either layout, unlike the ones below.
    aBytes.Int (2).I16 (0).I16 (2).Int (4).F32 (0.f).F32 (0.f).F32 (1.f).F32 (1.f);
    // Above PMI version 4 a list of segment attributes stands between the limits and the vertices.
    // It is empty here, but its count still has to be written.
    const PMIBytes anAttributes = thePMIVersion > 4 ? PMIBytes().Int (0) : PMIBytes();
    if (theSegments > 0) {
        // theSegments is the number of points of a single polyline. With 3 the limits are 0 and 3
        // and six floats follow, which is what LayoutsByVersion looks for in the note.
        aBytes.Int (2).I16 (0).I16 (theSegments).Add (anAttributes.Data()).Int (2 * theSegments);
        for (int i = 0; i < 2 * theSegments; ++i) {
            aBytes.F32 (float (i));
        }
    } else {
        // With no polylines the counts are still there, each of them zero.
        aBytes.Int (0).Add (anAttributes.Data()).Int (0);
    }
    return aBytes.Data();
}

std::string ModelView()
{
    PMIBytes aBytes;
    for (int i = 0; i < 15; ++i) {
        // Fifteen floats and four integers, 76 bytes. The properties of a JT 10 view are not part
        // of this and are added by the caller.
        aBytes.F32 (float (i));
    }
    aBytes.Int (1).Int (2).Int (3).Int (4);
    return aBytes.Data();
}

// Reads theBody in the layout of theVersion, such as 801, 905 or 1000. theUsed receives the offset
// the driver stopped at, and stays as it was if the driver throws.
opencascade::handle<PMITable> ReadPMI (const std::string& theBody, int theVersion, size_t& theUsed)
{
    JTBase_EntityParser aParser;
    aParser.SetFormatData (JTCodecTest::Format (theVersion));
    binary_memory_ibuffer                  aBuffer (theBody.data(), theBody.data() + theBody.size());
    JTRWM_PMITableMetaDataElementRMDriver  aDriver;
    opencascade::handle<JTBase_Element>    anElement = aDriver.NewEmpty();
    aDriver.Paste (aBuffer, aParser, anElement);
    theUsed = aBuffer.Offset();
    return opencascade::handle<PMITable>::DownCast (anElement);
}

// The counterpart of ReadPMI() for the same version numbers. An exception of the driver passes
// through to the caller.
std::string WritePMI (const opencascade::handle<PMITable>& theTable, int theVersion)
{
    JTBase_Formatter aFormatter;
    aFormatter.SetFormatData (JTCodecTest::Format (theVersion));
    std::ostringstream                     aStream;
    JTRWM_PMITableMetaDataElementWMDriver aDriver;
    aDriver.Paste (theTable, aFormatter, aStream);
    return aStream.str();
}

//! Thirteen entity lists with one note, then associations, user attributes
//! and two strings, for the given PMI version.
std::string CommonHead (int thePMIVersion)
{
    PMIBytes aBytes;
    aBytes.I16 (thePMIVersion).I16 (77);
    // The first entity list is empty and the second, the notes, has one entry. The eleven zero
    // counts further down bring the lists to thirteen.
    aBytes.Int (0).Int (1).Add (Entity2D (thePMIVersion, 3));
    if (thePMIVersion > 5) {
        aBytes.Int (9); // note flags
    }
    for (int i = 0; i < 11; ++i) {
        aBytes.Int (0);
    }
    // One association. The second integer, 0x02000001, is the destination, with the type in the
    // top byte and the index in the rest. Versions above 5 carry two more integers for each
    // association.
    aBytes.Int (1).Int (0x01000000).Int (0x02000001).Int (4);
    if (thePMIVersion > 5) {
        aBytes.Int (-1).Int (1);
    }
    aBytes.Int (1).Int (0).Int (1);
    // Two strings, each with its length in bytes first. The explicit size of 3 is needed because a
    // std::string made from the bare literal would stop at the zero byte, and the length written
    // before it would then be wrong.
    aBytes.Int (2).Int (2).Byte (0xE9).Byte (0x41).Int (3).Add (std::string ("ab\0", 3));
    return aBytes.Data();
}

} // namespace

TEST (JTElements_PMI, LayoutsByVersion)
{
    // One model view, then a count of zero generic entities.
    const std::string aViews = PMIBytes().Int (1).Add (ModelView()).Int (0).Data();
    struct Case
    {
        const char* Name;
        int         Version;
        std::string Body; // after the object id, if any
        size_t      Views;
        bool        HasPolygonData;
    };
    const std::string anId = PMIBytes().Int (5).Data();
    // 42 is the one value here that is not a count or version number, so finding it in HeaderValue
    // shows that the polygon data was read from the right place.
    const std::string aPolygonAndFonts = PMIBytes().I16 (1).Int (42).Int (0).Int (0).Int (0).Int (0).Data();
    const Case aCases[] = {
        // PMI version 5 in JT 8: the body ends after the strings
        {"8/5", 801, CommonHead (5), 0, false},
        // the same in JT 9 (version number 1): views, generic entities, flag
        {"9/5", 905, anId + PMIBytes().I16 (1).Add (CommonHead (5)).Add (aViews).U32 (0).Data(), 1, false},
        // JT 8 with 6: views and generic entities, no flag; with 8: the flag
        {"8/6", 801, CommonHead (6) + aViews, 1, false},
        {"8/8", 801, CommonHead (8) + aViews + PMIBytes().U32 (0).Data(), 1, false},
        // JT 9 version number 2 and PMI version 4: no views, but polygon data and fonts
        {"9v2/4", 905, anId + PMIBytes().I16 (2).Add (CommonHead (4)).Add (aPolygonAndFonts).Data(), 0, true},
    };
    for (const Case& aCase : aCases) {
        size_t     aUsed  = 0;
        const auto aTable = ReadPMI (aCase.Body, aCase.Version, aUsed);
        // The reader must stop exactly at the end of the body. A field too many or too few in one
        // of the layouts shows here even when the values checked below happen to agree.
        EXPECT_EQ (aCase.Body.size(), aUsed) << aCase.Name;
        EXPECT_EQ (77, aTable->ReservedField) << aCase.Name;
        ASSERT_EQ (1u, aTable->Entities.Note.size()) << aCase.Name;
        const PMITable::Note& aNote = aTable->Entities.Note[0];
        EXPECT_EQ (3, aNote.GetNameStringID());
        // Versions up to 5 have no flags in the bytes, and the member must then read as zero.
        EXPECT_EQ (aTable->PMIVersion > 5 ? 9u : 0u, aNote.NoteFlags) << aCase.Name;
        EXPECT_EQ ((std::vector<int> {0, 3}), aNote.Data.Polylines.SegmentIndices) << aCase.Name;
        EXPECT_EQ (6u, aNote.Data.Polylines.Vertices.size());
        ASSERT_EQ (1u, aNote.Data.Texts.size());
        EXPECT_EQ (4u, aNote.Data.Texts[0].Polylines.Vertices.size());
        ASSERT_EQ (2u, aTable->Strings.size());
        // each byte one character of the same value; a value ends at its zero byte
        EXPECT_TRUE (aTable->Strings[0] == TCollection_ExtendedString ("\xE9" "A", false) || aTable->Strings[0].Value (1) == 0xE9);
        // Two bytes give two characters: E9 is a character of its own and is not taken as the
        // start of a UTF-8 sequence that would swallow the 41.
        EXPECT_EQ (2, aTable->Strings[0].Length());
        EXPECT_EQ (0x41, aTable->Strings[0].Value (2));
        // Stored with a length of 3, but the zero byte at the end is not part of the value.
        EXPECT_EQ (2, aTable->Strings[1].Length());
        EXPECT_EQ (aCase.Views, aTable->ModelViews.size()) << aCase.Name;
        EXPECT_EQ (aCase.HasPolygonData ? 42 : 0, aTable->PolygonData.HeaderValue) << aCase.Name;
        ASSERT_EQ (1u, aTable->Associations.size());
        EXPECT_EQ (0x02000001, aTable->Associations[0].Destination);
    }
}

TEST (JTElements_PMI, JT10Layout)
{
    PMIBytes aBytes;
    // After the object id JT 10 has a single version byte where JT 9 has a 16-bit number, and the
    // 12 that follows is the reserved field.
    aBytes.Int (5).Byte (1).I16 (12);
    // one design group: a real, a value-less and a string attribute
    aBytes.Int (1).Int (4).Int (3);
    // Type 2 is a real of eight bytes, written as two words with the low one first:
    // 0x4004000000000000 is 2.5.
    aBytes.Int (2).U32 (0).U32 (0x40040000).Int (-1).Int (-1); // 2.5
    // Type 0 has no value, so 7 and 8 follow the type directly and 7 must come out as Id1. A
    // reader that expected a value here would shift everything after it.
    aBytes.Int (0).Int (7).Int (8);
    aBytes.Int (3).Int (1).Int (-1).Int (-1);
    // an association: source, extra, reason, destination, label
    aBytes.Int (1).Int (11).Int (12).Int (13).Int (14).Int (15);
    // An empty list of user attributes, which has its place between the associations and the
    // strings.
    aBytes.Int (0);
    // strings as UTF-16, one empty
    aBytes.Int (2).Int (2).I16 ('h').I16 (0x263A).Int (0);
    // a model view with a property whose key is empty, then one with a value
    aBytes.Int (1).Add (ModelView()).Int (2).Int (0).Int (1).I16 ('k').Byte (3).Int (1).I16 ('v').Byte (4);
    aBytes.Int (0);
    // polygon data: three slots, two present
    aBytes.Byte (1).Int (9).Int (3).Int (1).Int (0).Int (2);
    // Six flags, three for each of the two slots present, then two parameters, 10 and 20. The
    // empty slot has neither flags nor a parameter.
    aBytes.Int (6).Int (1).Int (0).Int (0).Int (0).Int (0).Int (0).Int (2).Int (10).Int (20);
    // Four lists, of which the first holds the single value 5, then the optional list with 1.0.
    // That last one is there because the item's first flag is set; the second item has no flag set
    // and ends after its four counts.
    aBytes.Int (1).Int (5).Int (0).Int (0).Int (0).Int (1).F32 (1.f); // first: flag1 set
    aBytes.Int (0).Int (0).Int (0).Int (0);
    // no CAD tags, no fonts, one property, one sort order
    aBytes.U32 (0).Int (0).Int (1).Int (1).I16 ('p').Byte (0).Int (0).Byte (0).Int (1).Int (4).Int (2);
    size_t     aUsed  = 0;
    const auto aTable = ReadPMI (aBytes.Data(), 1000, aUsed);
    EXPECT_EQ (aBytes.Data().size(), aUsed);
    // The bytes hold no such number: the reader sets 8 itself for this layout.
    EXPECT_EQ (8, aTable->PMIVersion);
    EXPECT_EQ (12, aTable->ReservedField);
    ASSERT_EQ (1u, aTable->Entities.DesignGroup.size());
    const PMITable::DesignGroup& aGroup = aTable->Entities.DesignGroup[0];
    ASSERT_EQ (3u, aGroup.Attributes.size());
    // 2.5 is exact in binary, so a comparison without tolerance is right.
    EXPECT_EQ (2.5, aGroup.Attributes[0].RealValue);
    EXPECT_EQ (7, aGroup.Attributes[1].Id1);
    EXPECT_EQ (1, aGroup.Attributes[2].IntValue);
    const PMITable::PMIAssociation_type& anAssociation = aTable->Associations.at (0);
    EXPECT_EQ (11, anAssociation.Source);
    EXPECT_EQ (12, anAssociation.Extra);
    EXPECT_EQ (13, anAssociation.Reason);
    EXPECT_EQ (14, anAssociation.Destination);
    EXPECT_EQ (15, anAssociation.LabelStringId);
    ASSERT_EQ (2u, aTable->Strings.size());
    EXPECT_EQ (0x263A, aTable->Strings[0].Value (2));
    // A length of zero still makes an entry. Dropping it would shift the index of the strings
    // after it.
    EXPECT_TRUE (aTable->Strings[1].IsEmpty());
    ASSERT_EQ (1u, aTable->ModelViews.size());
    ASSERT_EQ (2u, aTable->ModelViews[0].Properties.size());
    // An empty key is nothing but a zero length in the bytes. Neither flags nor a value follow it,
    // and the next property starts at once.
    EXPECT_TRUE (aTable->ModelViews[0].Properties[0].Key.Text.IsEmpty());
    EXPECT_EQ (3u, aTable->ModelViews[0].Properties[1].Key.Flags);
    EXPECT_EQ (4u, aTable->ModelViews[0].Properties[1].Value.Flags);
    // Three slots but two items: Items leaves out the empty slot, so Items[1] is the third slot.
    ASSERT_EQ (2u, aTable->PolygonData.Items.size());
    EXPECT_EQ (1, aTable->PolygonData.Items[0].Flag1);
    EXPECT_EQ (std::vector<float> {1.f}, aTable->PolygonData.Items[0].Optional1);
    EXPECT_EQ (20, aTable->PolygonData.Items[1].Parameter);
    ASSERT_EQ (1u, aTable->Properties.size());
    ASSERT_EQ (1u, aTable->SortOrders.size());
    EXPECT_EQ (2, aTable->SortOrders[0].Order);
}

TEST (JTElements_PMI, WrittenTableReadsBackEqual)
{
    opencascade::handle<PMITable> aTable = new PMITable (3);
    aTable->PMIVersion                   = 8;
    // A negative value, to see that the sign survives the 16-bit field.
    aTable->ReservedField                = -2;
    PMITable::Dimension aDimension;
    aDimension.Data.NameStringId = 1;
    aDimension.Data.HasFrame     = 1;
    aDimension.Data.Frame.XAxisPoint.X = 1.f;
    aDimension.Data.Polylines.SegmentIndices = {0, 2};
    aDimension.Data.Polylines.SegmentAttributes = {-3};
    // Negative zero and a number below the normal float range come through only if the bits are
    // kept. The sizes are compared further down, the values through the equality of the bytes.
    aDimension.Data.Polylines.Vertices = {0.f, 0.f, -0.f, 1e-42f};
    PMITable::TextData2D_type aText;
    aText.StringId                 = 0;
    aText.Polylines.SegmentIndices = {0, 1};
    aText.Polylines.Vertices       = {5.f, 6.f};
    aDimension.Data.Texts.push_back (aText);
    aTable->Entities.Dimension.push_back (aDimension);
    PMITable::SpotWeld aWeld;
    aWeld.Data.VertexDimension = 3;
    // With three coordinates to a point the limits 0 and 1 take three floats. The limits count
    // points, not floats.
    aWeld.Data.SegmentIndices  = {0, 1};
    aWeld.Data.Vertices        = {1.f, 2.f, 3.f};
    aWeld.Point4.Z             = 9.f;
    aTable->Entities.SpotWeld.push_back (aWeld);
    PMITable::DesignGroup aGroup;
    PMITable::DesignGroupAttribute_type anAttribute;
    anAttribute.ValueType = 2;
    anAttribute.RealValue = 0.1;
    aGroup.Attributes.push_back (anAttribute);
    aTable->Entities.DesignGroup.push_back (aGroup);
    PMITable::CoordinateSystem aSystem;
    aSystem.YAxisPoint.Y = 1.f;
    aTable->Entities.CoordinateSystem.push_back (aSystem);
    PMITable::PMIAssociation_type anAssociation;
    // The top bit marks a destination that does not consist of a type and an index. The value is
    // negative as an int32_t and must come back unchanged.
    anAssociation.Destination = int32_t (0x80000000u | 1u);
    aTable->Associations.push_back (anAssociation);
    aTable->UserAttributes.push_back ({2, 0});
    // The false makes each byte one character. Read as UTF-8, a lone E9 before a "t" would not be
    // valid.
    aTable->Strings = {TCollection_ExtendedString ("plain"), TCollection_ExtendedString ("\xE9t\xE9", false)};
    aTable->ModelViews.resize (1);
    aTable->ModelViews[0].Angle = 0.5f;
    PMITable::GenericPMIEntity aGeneric;
    aGeneric.EntityType = 260;
    // The largest 16-bit value, which must not come back as -1.
    aGeneric.Word2      = 65535;
    PMITable::PMIProperty_type aProperty;
    aProperty.Key.Text   = "k";
    aProperty.Value.Text = "v";
    aProperty.Value.Flags = 6;
    aGeneric.Properties.push_back (aProperty);
    aTable->GenericEntities.push_back (aGeneric);
    aTable->CADTags.EntityIds = {1, 2};
    // 1 << 33 does not fit into 32 bits, so a tag cut to its low word would come back as 0.
    aTable->CADTags.Tags.SetData ({int64_t (1) << 33, -5});

    const std::string aBytes = WritePMI (aTable, 905);
    // JT 9: the object id, then the version number 1 before the PMI version
    EXPECT_EQ (PMIBytes().Int (3).I16 (1).I16 (8).I16 (-2).Data(), aBytes.substr (0, 10));
    size_t     aUsed = 0;
    const auto aRead = ReadPMI (aBytes, 905, aUsed);
    EXPECT_EQ (aBytes.size(), aUsed);
    // Writing the table read must give the same bytes. This covers each stored field without
    // comparing members one by one, and the few checks below add values that can be told apart in
    // a failure.
    EXPECT_EQ (aBytes, WritePMI (aRead, 905));
    EXPECT_TRUE (aRead->Strings[1].IsEqual (aTable->Strings[1]));
    EXPECT_EQ (aTable->CADTags.Tags.Values, aRead->CADTags.Tags.Values);
    EXPECT_EQ (aDimension.Data.Polylines.Vertices.size(), aRead->Entities.Dimension.at (0).Data.Polylines.Vertices.size());
    EXPECT_EQ (9.f, aRead->Entities.SpotWeld.at (0).Point4.Z);
    EXPECT_EQ (0.1, aRead->Entities.DesignGroup.at (0).Attributes.at (0).RealValue);
    EXPECT_EQ (65535, aRead->GenericEntities.at (0).Word2);
    EXPECT_EQ (6u, aRead->GenericEntities.at (0).Properties.at (0).Value.Flags);

    // JT 8: the PMI version first (no object id)
    aTable->CADTags.EntityIds.clear();
    const std::string anEight = WritePMI (aTable, 801);
    // Two 16-bit values make the four bytes compared: the body starts with the PMI version,
    // without object id or version number before it.
    EXPECT_EQ (PMIBytes().I16 (8).I16 (-2).Data(), anEight.substr (0, 4));
    const auto anEightRead = ReadPMI (anEight, 801, aUsed);
    EXPECT_EQ (anEight.size(), aUsed);
    EXPECT_EQ (anEight, WritePMI (anEightRead, 801));
    // JT 10 reading expects another layout: refused
    EXPECT_THROW (WritePMI (aTable, 1000), JTBase_WriteError);
}

TEST (JTElements_PMI, Lookups)
{
    PMITable aTable;
    aTable.Entities.SpotWeld.resize (1);
    aTable.Entities.Locator.resize (2);
    aTable.Entities.Note.resize (1);
    aTable.ModelViews.resize (3);
    aTable.Strings = {TCollection_ExtendedString ("s")};
    aTable.CADTags.EntityIds = {5, 9, 2};
    aTable.CADTags.Tags.SetData ({100, 200, 300});
    struct Case
    {
        int                   Data;
        // Points into the lists of aTable, so these must not grow or shrink once the cases are
        // built.
        const PMITable::BasePMIEntity* Expected;
    };
    // The top byte is the type and the low 24 bits are the index: (17 << 24) | 2 is the third
    // model view. With the top bit set the rest is an id sought in EntityIds, and its position
    // counts through the entity lists. Id 9 is at position 1, one past the single spot weld, hence
    // the first locator; id 4 is not listed and gives null. The note does not shift this count.
    const Case aCases[] = {
        {(17 << 24) | 2, &aTable.ModelViews[2]},
        {(17 << 24) | 3, nullptr},
        {(9 << 24) | 0, nullptr},  // locators have no type
        {(1 << 24) | 0, &aTable.Entities.Note[0]},
        {int (0x80000000u | 5u), &aTable.Entities.SpotWeld[0]},  // first id: line welds are empty
        {int (0x80000000u | 9u), &aTable.Entities.Locator[0]},   // second: after the spot weld
        {int (0x80000000u | 2u), &aTable.Entities.Locator[1]},
        {int (0x80000000u | 4u), nullptr},
        {(40 << 24) | 0, nullptr},
    };
    for (const Case& aCase : aCases) {
        EXPECT_EQ (aCase.Expected, aTable.EntityFromAssociation (aCase.Data)) << std::hex << aCase.Data;
    }
    // The index is handed back as it is, with no look at whether such an entity exists: the table
    // has no eighth one of any kind.
    EXPECT_EQ (7, aTable.EntityID ((3 << 24) | 7));
    // With the top bit set the answer comes from the tags: 2 gives 300, and 3, for which there is
    // none, gives -1.
    EXPECT_EQ (300, aTable.EntityID (int (0x80000000u | 2u)));
    EXPECT_EQ (-1, aTable.EntityID (int (0x80000000u | 3u)));
    EXPECT_EQ (-1, aTable.Tag (-1));
    // An index on either side of the table gives an empty string, so callers need no range check
    // of their own.
    EXPECT_TRUE (aTable.GetString (-1).IsEmpty());
    EXPECT_TRUE (aTable.GetString (1).IsEmpty());
    EXPECT_EQ (1, aTable.GetString (0).Length());
}

TEST (JTElements_PMI, PolylinesAndFrames)
{
    const std::vector<float> aVertices = {0, 0, 1, 0, 2, 0, 3, 0, 4, 0};
    {
        // (0, 3, 3, 5): polylines of 3, 0 and 2 points, scaled
        ModelData_PMIOutline anOutline;
        // Neighbouring indices are the limits of one polyline: points 0 to 2, then none between 3
        // and 3, then points 3 and 4. The first argument is the number of coordinates to a point,
        // the last the scale.
        PMITable::BasePMIEntity::DoConvertPolylineData (2, {0, 3, 3, 5}, aVertices, anOutline, 10.);
        ASSERT_TRUE (ModelData_PMIPoly2dOutline::CompareType (anOutline));
        // The cast is unchecked and holds only because CompareType() was asserted just before.
        const velto::ModelData_PolyLine2dSet aSet = static_cast<const ModelData_PMIPoly2dOutline&> (anOutline).LineSet();
        ASSERT_EQ (3, aSet.NumberOfPolyLines());
        EXPECT_EQ (3, aSet.NumberOfVertices (0));
        // The empty polyline is kept, so the number of a polyline still matches its place in the
        // indices.
        EXPECT_EQ (0, aSet.NumberOfVertices (1));
        EXPECT_EQ (2, aSet.NumberOfVertices (2));
        // The second point of the last polyline is vertex 4 at x = 4, times the scale of 10.
        EXPECT_EQ (40., aSet.Coordinate (2, 1).X());
    }
    // nothing to convert, or indices that decrease or run past the vertices:
    // the outline keeps what it had
    const std::vector<std::vector<int>> aBad = {{0}, {}, {0, 6}, {3, 1}, {-1, 2}};
    // A single limit bounds no polyline, and 6 is one more than the five points there are. The
    // outline is made anew for each case, so it must still be null afterwards.
    for (const std::vector<int>& anIndices : aBad) {
        ModelData_PMIOutline anOutline;
        PMITable::BasePMIEntity::DoConvertPolylineData (2, anIndices, aVertices, anOutline, 1.);
        EXPECT_TRUE (anOutline.IsNull()) << anIndices.size();
    }
    {
        // a generic coordinate system converts from its frame, flag or not
        PMITable::GenericPMIEntity aGeneric;
        aGeneric.EntityType              = 260;
        // HasFrame is left unset on purpose of the check: for entity type 260 the frame itself is
        // what gets converted.
        aGeneric.Data.Frame.Origin.X     = 1.f;
        aGeneric.Data.Frame.XAxisPoint.X = 3.f;
        aGeneric.Data.Frame.YAxisPoint   = {1.f, 5.f, 0.f};
        ModelData_PMIOutline anOutline;
        aGeneric.ConvertPolylineData (anOutline, 2.);
        ASSERT_TRUE (ModelData_PMIPolyOutline::CompareType (anOutline));
        const velto::ModelData_PolyLineSet aSet = static_cast<const ModelData_PMIPolyOutline&> (anOutline).LineSet();
        ASSERT_EQ (1, aSet.NumberOfPolyLines());
        ASSERT_EQ (5, aSet.NumberOfVertices (0));
        // The scale of 2 puts the origin at x = 2, and the first vertex lies half a unit from it
        // along the x axis. The last vertex is the tip of the z axis, which no point of the frame
        // gives: it follows from x and y.
        EXPECT_NEAR (2.5, aSet.Coordinate (0, 0).X(), 1e-12);
        EXPECT_NEAR (0.5, aSet.Coordinate (0, 4).Z(), 1e-12);
    }
    {
        // axes that differ from each other by a rounding only (a damaged
        // file's): the kernel cannot make unit axes of them, and the triad
        // is left out instead of the kernel's exception ending the read
        PMITable::GenericPMIEntity aGeneric;
        aGeneric.EntityType            = 260;
        // Both axis points are at zero or next to it while the origin is thousands of units away,
        // so seen from the origin the two directions are all but the same. The hexadecimal form
        // gives the floats exactly, as rounding is what this case depends on.
        aGeneric.Data.Frame.Origin     = {-0x1.afa5e6p+12f, -0x1.e57882p+12f, 0x1.6510b4p-66f};
        aGeneric.Data.Frame.XAxisPoint = {0x1.0000e6p-41f, 0.f, 0.f};
        aGeneric.Data.Frame.YAxisPoint = {0.f, 0.f, 0.f};
        ModelData_PMIOutline anOutline;
        EXPECT_NO_THROW (aGeneric.ConvertPolylineData (anOutline, 1.));
        EXPECT_TRUE (anOutline.IsNull());
    }
    {
        // x axis point on the origin: the x axis is (1, 0, 0)
        PMITable::ReferenceFrame2D_type aFrame;
        aFrame.Origin     = {1.f, 1.f, 1.f};
        aFrame.XAxisPoint = aFrame.Origin;
        // One unit above the origin in y. With the x axis taken as (1, 0, 0) the main direction
        // becomes (0, 0, 1). The scale of 2 acts on the location alone, which goes from (1, 1, 1)
        // to (2, 2, 2).
        aFrame.YAxisPoint = {1.f, 2.f, 1.f};
        const gp_Ax3 aPlacement = PMITable::GenericPMIEntity::ConvertFrame (aFrame, 2.);
        EXPECT_TRUE (aPlacement.XDirection().IsEqual (gp_Dir (1, 0, 0), 1e-12));
        EXPECT_TRUE (aPlacement.Direction().IsEqual (gp_Dir (0, 0, 1), 1e-12));
        EXPECT_TRUE (aPlacement.Location().IsEqual (gp_Pnt (2, 2, 2), 1e-12));
    }
    {
        PMITable::ReferenceFrame2D_type aFrame;
        // Taken from this origin the axes would be (1, -5, 0) and (2, -5, 0), which are not
        // parallel. IsValid() compares (1, 0, 0) and (2, 0, 0) as they stand and refuses them.
        aFrame.Origin     = {0.f, 5.f, 0.f};
        aFrame.XAxisPoint = {1.f, 0.f, 0.f};
        aFrame.YAxisPoint = {2.f, 0.f, 0.f};
        EXPECT_FALSE (aFrame.IsValid()); // parallel as stored, whatever the origin
        aFrame.YAxisPoint = {0.f, 1.f, 0.f};
        EXPECT_TRUE (aFrame.IsValid());
        aFrame.Origin.X = std::numeric_limits<float>::quiet_NaN();
        // The origin has no part in the parallel check, but it still has to be a number.
        EXPECT_FALSE (aFrame.IsValid());
    }
}

TEST (JTElements_PMI, DamagedTables)
{
    struct Case
    {
        const char* Name;
        std::string Body;
    };
    // The 13 * 4 zero bytes are thirteen empty entity lists, so the bad value sits behind a sound
    // beginning. The second body claims 268435456 entities in eight bytes. The last one has a slot
    // that is present but a flag count of zero.
    const Case aCases[] = {
        {"negative entity count", PMIBytes().I16 (8).I16 (0).Int (-1).Data()},
        {"entity count beyond the bytes", PMIBytes().I16 (8).I16 (0).Int (1 << 28).Data()},
        {"negative string length", PMIBytes().I16 (5).I16 (0).Add (std::string (13 * 4, '\0')).Int (0).Int (0).Int (1).Int (-5).Data()},
        {"polygon flags missing", PMIBytes().Int (0).I16 (2).I16 (4).I16 (0).Add (std::string (13 * 4, '\0')).Int (0).Int (0).Int (0)
                                     .I16 (1).Int (0).Int (1).Int (1).Int (0).Int (0).Data()},
    };
    for (const Case& aCase : aCases) {
        size_t aUsed = 0;
        // The first letter of the name picks the layout: "p" reads as JT 9, whose body starts with
        // an object id, anything else as JT 8. A new case has to be named accordingly.
        EXPECT_THROW (ReadPMI (aCase.Body, aCase.Name[0] == 'p' ? 905 : 801, aUsed), JTBase_DataError) << aCase.Name;
    }
    {
        // a negative string-table count reads nothing more
        const std::string aBody = PMIBytes().I16 (5).I16 (0).Add (std::string (13 * 4, '\0')).Int (0).Int (0).Int (-3).Data();
        size_t            aUsed = 0;
        // A negative count of strings passes as an empty table, whereas a negative length of a
        // single string is refused above. Version 5 in JT 8 ends with the strings, so the whole
        // body is used up.
        EXPECT_TRUE (ReadPMI (aBody, 801, aUsed)->Strings.empty());
        EXPECT_EQ (aBody.size(), aUsed);
    }
}
