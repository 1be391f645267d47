// The driver registry and the element framework's common fields.

#include <JTTest.hxx>

#include <JTBase_ElementRMDriver.hxx>
#include <JTBase_ElementWMDriver.hxx>
#include <JTBase_EntityParser.hxx>
#include <JTBase_Helper.hxx>
#include <JTDS_ShapeLODSegment.hxx>
#include <JTE_BaseShapeNodeElement.hxx>
#include <JTE_DatePropertyAtomElement.hxx>
#include <JTE_JTBRepElement.hxx>
#include <JTE_LWPAElement.hxx>
#include <JTE_PrimitiveSetShapeElement.hxx>
#include <JTE_PrimitiveSetShapeNodeElement.hxx>
#include <JTE_ULPElement.hxx>
#include <JTE_UnrecognizedElement.hxx>
#include <JTE_VertexShapeNodeElement.hxx>
#include <JTE_WireframeRepElement.hxx>
#include <JTE_XTBRepElement.hxx>
#include <JTRWM.hxx>
#include <JT_Reader_Private.hxx>
#include <JT_Writer_Private.hxx>

#include <thread>

using namespace velto::internal;

// Checks which identifiers and segment types the four tables know. Find answers an unknown key
// with a null handle, so a caller has to test the result before using it.
TEST (JTBase_Registry, Tables)
{
    const opencascade::handle<JTBase_ElementRMDriverTable>     aReaders        = JT_Reader_Private::GetERMDriverTable();
    const opencascade::handle<JTBase_ElementWMDriverTable>     aWriters        = JT_Writer_Private::GetEWMDriverTable();
    const opencascade::handle<JTBase_DataSegmentRMDriverTable> aSegmentReaders = JT_Reader_Private::GetDSRMDriverTable();
    const opencascade::handle<JTBase_DataSegmentWMDriverTable> aSegmentWriters = JT_Writer_Private::GetDSWMDriverTable();
    // 33 writers of the element table and the one of the date atom, which
    // files read by this library carry and must write back
    EXPECT_EQ (41u, aReaders->Size());
    EXPECT_EQ (34u, aWriters->Size());
    EXPECT_EQ (21u, aSegmentReaders->Size());
    EXPECT_EQ (20u, aSegmentWriters->Size());

    // The handles themselves are compared, so this holds if one driver object is registered for
    // all types from 6 to 16, not merely drivers of the same class.
    for (int aType = 6; aType <= 16; ++aType) {
        EXPECT_EQ (aSegmentReaders->Find (6), aSegmentReaders->Find (aType)) << aType;
        EXPECT_EQ (aSegmentWriters->Find (6), aSegmentWriters->Find (aType)) << aType;
        EXPECT_EQ (JTDS_ShapeLODSegment::GetTypeId(), aSegmentReaders->Find (aType)->NewEmpty()->TypeId());
    }
    // Type 30 is read by the driver of type 17 but has no writer, which is why the reader table
    // can be larger than the writer table.
    EXPECT_EQ (aSegmentReaders->Find (17), aSegmentReaders->Find (30));
    EXPECT_TRUE (aSegmentWriters->Find (30).IsNull());
    EXPECT_TRUE (aSegmentReaders->Find (5).IsNull());
    EXPECT_TRUE (aSegmentReaders->Find (0).IsNull());

    for (const JTBase_GUID& anId : {JTE_BaseShapeNodeElement::GetTypeId(), JTE_VertexShapeNodeElement::GetTypeId(),
                                    JTE_UnrecognizedElement::GetTypeId()}) {
        EXPECT_TRUE (aReaders->Find (anId).IsNull()) << anId;
        EXPECT_TRUE (aWriters->Find (anId).IsNull()) << anId;
    }
    // These elements can be read but not written: a reader is registered under each identifier and
    // no writer.
    for (const JTBase_GUID& anId : {JTE_PrimitiveSetShapeNodeElement::GetTypeId(), JTE_PrimitiveSetShapeElement::GetTypeId(),
                                    JTE_JTBRepElement::GetTypeId(), JTE_LWPAElement::GetTypeId(), JTE_ULPElement::GetTypeId(),
                                    JTE_WireframeRepElement::GetTypeId()}) {
        EXPECT_FALSE (aReaders->Find (anId).IsNull()) << anId;
        EXPECT_TRUE (aWriters->Find (anId).IsNull()) << anId;
    }
    EXPECT_FALSE (aWriters->Find (JTE_DatePropertyAtomElement::GetTypeId()).IsNull());
    // Two type identifiers lead to the same element class. An element created through the second
    // one reports the first as its TypeId, so the identifier found in the file cannot be recovered
    // from that call.
    const opencascade::handle<JTBase_ElementRMDriver> aSecondXT = aReaders->Find (JTRWM::XTBRepElement10V2TypeId());
    ASSERT_FALSE (aSecondXT.IsNull());
    EXPECT_EQ (JTE_XTBRepElement::GetTypeId(), aSecondXT->NewEmpty()->TypeId());
    EXPECT_FALSE (aWriters->Find (JTE_XTBRepElement::GetTypeId()).IsNull());
    EXPECT_NE (JTE_XTBRepElement::GetTypeId(), JTE_JTBRepElement::GetTypeId());

    // filling a table again, or adding a second driver, changes nothing
    const opencascade::handle<JTBase_ElementRMDriver> aFirst = aReaders->Find (JTE_DatePropertyAtomElement::GetTypeId());
    JTRWM::AddDrivers (aReaders);
    // The first registration of an identifier wins: the date atom keeps its own driver although
    // another is offered under its identifier. The null driver in the next call is ignored too;
    // had it been entered, the size would be 42.
    aReaders->AddDriver (aReaders->Find (JTE_LWPAElement::GetTypeId()), JTE_DatePropertyAtomElement::GetTypeId());
    aReaders->AddDriver (opencascade::handle<JTBase_ElementRMDriver>(), JTBase_GUID ("00000000-0000-0000-0000-000000000001"));
    EXPECT_EQ (41u, aReaders->Size());
    EXPECT_EQ (aFirst, aReaders->Find (JTE_DatePropertyAtomElement::GetTypeId()));
}

TEST (JTBase_Registry, InitialisationOnceFromManyThreads)
{
    std::vector<std::thread> aThreads;
    for (int i = 0; i < 8; ++i) {
        // Eight threads may enter the initialisation at the same time. The table must still have
        // its 41 drivers afterwards, neither half filled nor filled twice.
        aThreads.emplace_back ([] { JTBase_Helper::InitStatic(); });
    }
    for (std::thread& aThread : aThreads) {
        // Destroying a std::thread that is still joinable ends the program, and the size may be
        // checked only after all calls have returned.
        aThread.join();
    }
    EXPECT_EQ (41u, JT_Reader_Private::GetERMDriverTable()->Size());
}

// The width of an element's version number depends on the file version: two bytes at 905, one byte
// at 1000 and none at 801, where the result is 0. Forcing the read makes 801 take two bytes as
// well.
TEST (JTBase_Registry, CommonFieldsByVersion)
{
    struct Case
    {
        int         Version;
        bool        IsForced;
        const char* Bytes;
        int         Expected;
        size_t      Consumed;
    } aCases[] = {
        {905, false, "\x01\x00", 1, 2},
        {1000, false, "\x07\x00", 7, 1},
        {801, false, "\x01\x00", 0, 0},
        {801, true, "\x03\x00", 3, 2},
    };
    for (const Case& aCase : aCases) {
        JTBase_EntityParser               aParser;
        JTBase_FileHeader::FormatDataType aFormat;
        aFormat.Version = aCase.Version;
        aParser.SetFormatData (aFormat);
        // Two bytes are offered in each case, so the offset afterwards shows how many were used.
        // The length is given by hand because the data contains a zero byte. With the default byte
        // order, 01 00 reads as 1.
        binary_memory_ibuffer aBuffer (aCase.Bytes, aCase.Bytes + 2);
        EXPECT_EQ (aCase.Expected, JTBase_ElementRMDriver::ParseVersionNumber (aBuffer, aParser, aCase.IsForced)) << aCase.Version;
        EXPECT_EQ (aCase.Consumed, aBuffer.Offset()) << aCase.Version;
    }

    struct WriteCase
    {
        int         Version;
        // The second form differs at 1000, where it writes 2 instead of 1. At 905 it still writes
        // 1, in two bytes.
        bool        IsSecond;
        std::string Bytes;
    } aWrites[] = {
        {1000, true, std::string ("\x02", 1)},
        {905, true, std::string ("\x01\x00", 2)},
        {1000, false, std::string ("\x01", 1)},
        {801, false, std::string()},
    };
    for (const WriteCase& aCase : aWrites) {
        JTTest::ModelPtr aModel = std::make_shared<JTBase_Model>();
        aModel->Header()->SetDefaults (aCase.Version);
        JTBase_Formatter   aFormatter;
        std::ostringstream aHeader;
        // Writing the model is what tells the formatter its file version, so it has to come before
        // the version number. The header bytes themselves are not looked at.
        aFormatter.Format (*aModel, aHeader);
        std::ostringstream aStream;
        if (aCase.IsSecond) {
            JTBase_ElementWMDriver::FormatVersionNumber2 (aFormatter, aStream);
        } else {
            JTBase_ElementWMDriver::FormatVersionNumber (aFormatter, aStream);
        }
        EXPECT_EQ (aCase.Bytes, aStream.str()) << aCase.Version;
    }

    // the object id leads from 9.0 on; a new element has none
    opencascade::handle<JTBase_Element> anElement = new JTE_UnrecognizedElement();
    EXPECT_EQ (-1, anElement->ObjectId());
    const char                        anId[] = "\x2a\x00\x00\x00";
    // Both passes use the same element. The one for 801 reads nothing and the one for 905 takes
    // the four bytes 2a 00 00 00, so the identifier checked after the loop, 42, comes from the
    // second pass.
    for (int aVersion : {801, 905}) {
        JTBase_EntityParser               aParser;
        JTBase_FileHeader::FormatDataType aFormat;
        aFormat.Version = aVersion;
        aParser.SetFormatData (aFormat);
        binary_memory_ibuffer aBuffer (anId, anId + 4);
        JTBase_ElementRMDriver::DoPaste (aBuffer, aParser, anElement);
        EXPECT_EQ (aVersion > 899 ? 4u : 0u, aBuffer.Offset());
    }
    EXPECT_EQ (42, anElement->ObjectId());
}
