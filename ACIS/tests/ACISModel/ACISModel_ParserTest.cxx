// The parser's numbering and dispatch, the formatter's records and shared
// objects, and the decoder of ACIS data embedded in DXF.

#include <ACISTestCube.hxx>
#include <ACISTestSab.hxx>

#include <ACISBase_Decoder.hxx>
#include <ACISBase_SubTypeObjectWMDriver.hxx>
#include <ACISWMGeom_GeneratedDrivers.hxx>
#include <ACISBase_UnrecognizedEntity.hxx>

#include <Standard_NoSuchObject.hxx>

namespace ACISModel_ParserTestTools {

namespace vi = velto::internal;

//! A shareable object written as its type name and one integer.
class Shared : public vi::ACISBase_SubTypeObject
{
public:
    const std::string& SaveType() const override
    {
        static const std::string THE_NAME ("shared");
        return THE_NAME;
    }
    int value = 0;
    DEFINE_STANDARD_RTTI_INLINE (Shared, vi::ACISBase_SubTypeObject)
};

class SharedWriter : public vi::ACISBase_SubTypeObjectWMDriver
{
public:
    const opencascade::handle<Standard_Type>& SourceType() const override { return STANDARD_TYPE (Shared); }
    bool Paste (const opencascade::handle<Standard_Transient>& theObject, std::ostream& theStream,
                vi::ACISBase_Formatter& theFormatter) const override
    {
        return theFormatter.FormatInteger (theStream, static_cast<const Shared&> (*theObject).value);
    }
};

//! A point that also writes one shared object.
class SharingPoint : public vi::ACISGeom_Point
{
public:
    opencascade::handle<vi::ACISBase_SubTypeObject> shared;
    DEFINE_STANDARD_RTTI_INLINE (SharingPoint, vi::ACISGeom_Point)
};

class SharingPointWriter : public vi::ACISWMGeom_PointDriver
{
public:
    const opencascade::handle<Standard_Type>& SourceType() const override { return STANDARD_TYPE (SharingPoint); }
    bool Paste (const opencascade::handle<Standard_Transient>& theObject, std::ostream& theStream,
                vi::ACISBase_Formatter& theFormatter) const override
    {
        vi::ACISWMGeom_PointDriver::Paste (theObject, theStream, theFormatter);
        return theFormatter.FormatSubType (theStream, static_cast<const SharingPoint&> (*theObject).shared);
    }
};

} // namespace ACISModel_ParserTestTools

namespace {

namespace vi = velto::internal;

const char THE_PARSER_HEAD[] = "700 0 1 0 \n@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \n";

TEST (ACISModel_Parser, NumberingAndDispatch)
{
    // Records without numbers are 0, 1, 2; a pointer to 0 is the first.
    ACISTest::ModelPtr aModel = ACISTest::Parse (std::string (THE_PARSER_HEAD)
                                                 + "point $-1 -1 $-1 0 0 0 #\nvertex $-1 -1 $-1 $-1 $0 #\n"
                                                   "my_attr-attrib $-1 -1 $-1 $-1 $1 extra # data # \n"
                                                   "unheard-of-thing $-1 1 2 #\nvertex $-1 -1 $-1 $-1 $3 #\n"
                                                   "End-of-ACIS-data ");
    ASSERT_EQ (aModel->EntityIndexMap().Extent() - 1, 5);
    auto aVertex = opencascade::handle<vi::ACISTopo_Vertex>::DownCast (aModel->Find (1));
    EXPECT_EQ (aVertex->point.Entity(), aModel->Find (0));
    // An unknown attribute name followed by "attrib": read by the attribute
    // driver, the rest of the record (with its "#") skipped with care.
    auto anAttrib = opencascade::handle<vi::ACISBase_Attrib>::DownCast (aModel->Find (2));
    ASSERT_FALSE (anAttrib.IsNull());
    EXPECT_EQ (anAttrib->owner.Entity(), aModel->Find (1));
    // A type with no known part is kept unrecognised; pointers to it stay
    // empty.
    auto anUnknown = opencascade::handle<vi::ACISBase_UnrecognizedEntity>::DownCast (aModel->Find (3));
    ASSERT_FALSE (anUnknown.IsNull());
    EXPECT_EQ (anUnknown->typeName, "unheard-of-thing");
    EXPECT_FALSE (opencascade::handle<vi::ACISTopo_Vertex>::DownCast (aModel->Find (4))->point.HasEntity());

    // "ACIS BinaryFile" after leading white space starts a SAB file; any
    // other start reads as SAT from the first byte.
    ACISTest::SabWriter aSab;
    aSab.Header (700).Ident ("point").Pointer (-1).Long (-1).Pointer (-1).Position (1, 2, 3).End().Ident ("End-of-ACIS-data");
    bool isOk = false;
    EXPECT_EQ (ACISTest::Parse (" \n\t" + aSab.Data, &isOk)->EntityIndexMap().Extent() - 1, 1);
    EXPECT_TRUE (isOk);
    EXPECT_TRUE (vi::ACISBase_Parser().Parse ("", 0) == false);
    vi::ACISBase_Parser aBare;
    EXPECT_FALSE (aBare.Parse (THE_PARSER_HEAD, sizeof (THE_PARSER_HEAD) - 1)); // no driver tables
    isOk = false;
    ACISTest::Parse (std::string ("ACIS BinaryFil") + "e", &isOk);
    EXPECT_FALSE (isOk);
}

TEST (ACISModel_Parser, FormatterRecords)
{
    // A model numbered 0 to 2: three records, each ending "#" and a line
    // feed; nothing after the end marker.
    ACISTest::ModelPtr aModel = std::make_shared<ACISTest::Model> (new vi::ACISBase_FileHeader());
    for (int i = 0; i < 3; ++i) {
        opencascade::handle<vi::ACISGeom_Point> aPoint = new vi::ACISGeom_Point();
        aPoint->position.SetX (i);
        aModel->Bind (i, aPoint);
    }
    const std::string aNumbered = ACISTest::Format (aModel, true);
    const std::vector<std::string> aLines = ACISTest::Lines (aNumbered);
    ASSERT_EQ (aLines.size(), 7u);
    EXPECT_EQ (aLines[3], "-0 point $-1 -1 $-1 0 0 0 #");
    EXPECT_EQ (aLines[5], "-2 point $-1 -1 $-1 2 0 0 #");
    EXPECT_EQ (aNumbered.substr (aNumbered.size() - 17), "End-of-ACIS-data ");
    EXPECT_EQ (ACISTest::Lines (ACISTest::Format (aModel, false))[4], "point $-1 -1 $-1 1 0 0 #");

    // A record without a writer stops the output after its header.
    aModel->Bind (3, opencascade::handle<vi::ACISBase_Entity> (new vi::ACISBase_UnrecognizedEntity ("x")));
    bool              isOk = true;
    const std::string aStopped = ACISTest::Format (aModel, true, &isOk);
    EXPECT_FALSE (isOk);
    EXPECT_EQ (aStopped.substr (aStopped.size() - 18), "#\n-3 unrecognized ");

    // A pointer to an entity outside the model raises the kernel's error.
    ACISTest::ModelPtr                      aSmall = std::make_shared<ACISTest::Model> (new vi::ACISBase_FileHeader());
    opencascade::handle<vi::ACISTopo_Vertex> aVertex = new vi::ACISTopo_Vertex();
    aVertex->point = vi::ACISBase_Link<vi::ACISGeom_Point> (new vi::ACISGeom_Point());
    aSmall->Bind (0, aVertex);
    try {
        ACISTest::Format (aSmall);
        ADD_FAILURE() << "no exception";
    } catch (const Standard_NoSuchObject& theError) {
        EXPECT_STREQ (theError.GetMessageString(), "NCollection_DataMap::Find");
    }
}

TEST (ACISModel_Parser, SharedObjectsWrittenOnceThenByReference)
{
    using namespace ACISModel_ParserTestTools;
    ACISTest::TableHandle aWriters = new ACISTest::Table();
    vi::ACISWMTopo::AddDrivers (aWriters);
    aWriters->AddDriver (new SharedWriter());
    aWriters->AddDriver (new SharingPointWriter());
    for (const int aVersion : { 700, 2500 }) {
        ACISTest::ModelPtr aModel = std::make_shared<ACISTest::Model> (new vi::ACISBase_FileHeader());
        aModel->Header()->SetVersion (aVersion);
        opencascade::handle<Shared> aShared = new Shared();
        aShared->value                      = 42;
        for (int i = 0; i < 2; ++i) {
            opencascade::handle<SharingPoint> aPoint = new SharingPoint();
            aPoint->shared                           = aShared;
            aModel->Bind (i, aPoint);
        }
        vi::ACISBase_Formatter aFormatter;
        aFormatter.SetWriterDrivers (aWriters);
        std::ostringstream aStream;
        ASSERT_TRUE (aFormatter.Format (aModel, aStream));
        const std::string aText = aStream.str();
        if (aVersion == 700) {
            EXPECT_NE (aText.find ("point $-1 -1 $-1 0 0 0 { shared 42 } #"), std::string::npos) << aText;
            EXPECT_NE (aText.find ("point $-1 -1 $-1 0 0 0 { ref 0 } #"), std::string::npos) << aText;
        } else {
            EXPECT_NE (aText.find ("{ shared 0 42 } #"), std::string::npos) << aText;
            EXPECT_NE (aText.find ("{ ref 0 } #"), std::string::npos) << aText;
        }
    }
}

TEST (ACISModel_Parser, Decoder)
{
    // Blanks and line breaks stay; "^" and "^ " both give "A"; every other
    // byte c gives 159 - c.
    char aBuffer[64];
    EXPECT_EQ (vi::ACISBase_Decoder::Decode ("^ ^\t\n ono", aBuffer) - aBuffer, 8);
    EXPECT_STREQ (aBuffer, "AA\t\n 010");

    struct Case
    {
        const char* Input;
        bool        Result;
        bool        PairMode;
        const char* Output;
    };
    const Case THE_CASES[] = {
        // Line mode: text starting with a letter; each line ends in a line
        // feed, the last one too.
        { "  hoo\n=\n", true, false, "700\nb\n" },
        { "hoo o n o", true, false, "700 0 1 0\n" },
        // Pair mode: code 1 starts a line, code 3 continues it.
        { "  1\n=0\n  3\n;&\n  1\nono\n", true, true, "body\n010\n" },
        // Carriage returns: dropped at the end of a code 3 value and of a
        // code 1 value that a code 3 continues; kept before the line feed of
        // a code 1 value that ends its line.
        { "  1\n=0\r\n  3\n;&\r\n  1\nono\r\n", true, true, "body\n010\r\n" },
        // A pair of another code ends the data with false.
        { "  1\n=0;&\n  0\nENDSEC\n", false, true, "body\n" },
        // A broken last code line ends with false.
        { "  1\n=0;&\n  ", false, true, "body\n" },
        // A value of 271 characters goes on in the next code 1 value.
        { nullptr, true, true, nullptr },
    };
    for (const Case& aCase : THE_CASES) {
        std::string anInput, anExpected;
        if (aCase.Input) {
            anInput    = aCase.Input;
            anExpected = aCase.Output;
        } else {
            anInput    = "  1\n" + std::string (271, 'o') + "\n  1\nn\n  1\nm\n";
            anExpected = std::string (271, '0') + "1\n2\n";
        }
        SCOPED_TRACE (anInput.substr (0, 40));
        vi::ACISBase_Decoder aDecoder;
        std::istringstream   aStream (anInput);
        EXPECT_EQ (aDecoder.Parse (aStream), aCase.Result);
        EXPECT_EQ (aDecoder.IsPairMode(), aCase.PairMode);
        EXPECT_EQ (aDecoder.Output(), anExpected);
    }
    // A value line over 271 characters fails the stream and ends decoding.
    vi::ACISBase_Decoder aDecoder;
    std::istringstream   aLong ("  1\n" + std::string (300, 'o') + "\n  1\nn\n");
    aDecoder.Parse (aLong);
    EXPECT_EQ (aDecoder.Output().find ('1'), std::string::npos);
    EXPECT_FALSE (vi::ACISBase_Decoder().Parse (velto::Base_UTF16String ("/nonexistent/acis.sat")));
}

} // namespace
