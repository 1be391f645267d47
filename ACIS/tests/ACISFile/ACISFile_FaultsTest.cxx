// What the parser does with inputs and drivers that go wrong: record
// numbers beyond the input, missing end markers, cancellation, exceptions
// of drivers, inline objects nested without end, unsupported versions.

#include <ACISTest.hxx>
#include <ACISTestFixtures.hxx>
#include <ACISTestSab.hxx>

#include <ACISBase_EntityMDriver.hxx>
#include <ACISBase_SubTypeObject.hxx>
#include <ACISBase_SubTypeObjectMDriver.hxx>
#include <ACISBase_UnrecognizedEntity.hxx>
#include <ACISGeom_Point.hxx>
#include <ACISTopo_Face.hxx>
#include <BaseError_UnsupportedVersion.hxx>

#include <Standard_OutOfRange.hxx>

#include <algorithm>
#include <cctype>
#include <limits>
#include <new>
#include <vector>

namespace ACISFile_FaultsTestTools {

namespace vi = velto::internal;

//! An inline object that holds another one of its kind.
class NestObject : public vi::ACISBase_SubTypeObject
{
public:
    const std::string& SaveType() const override
    {
        static const std::string THE_NAME ("nest");
        return THE_NAME;
    }
    opencascade::handle<vi::ACISBase_SubTypeObject> inner;
    DEFINE_STANDARD_RTTI_INLINE (NestObject, vi::ACISBase_SubTypeObject)
};

class NestDriver : public vi::ACISBase_SubTypeObjectMDriver
{
public:
    bool Paste (const std::string&, std::istream& theStream, const opencascade::handle<vi::ACISBase_ACISObject>& theObject,
                vi::ACISBase_Parser& theParser) const override
    {
        NestObject& aNest = static_cast<NestObject&> (*theObject);
        int         aMark = 0;
        theParser.ParseLong (theStream, aMark);
        if (aMark == 1) {
            theParser.ParseSubType (theStream, aNest.inner);
        }
        return true;
    }
    opencascade::handle<vi::ACISBase_ACISObject> NewEmpty() const override { return new NestObject(); }
};

//! A record "holder": the entity fields, then one nested object.
class HolderEntity : public vi::ACISBase_Entity
{
public:
    const std::string& SaveType() const override
    {
        static const std::string THE_NAME ("holder");
        return THE_NAME;
    }
    void Accept (vi::ACISBase_EntityVisitor&) const override {}
    opencascade::handle<vi::ACISBase_SubTypeObject> nest;
    int                                             after = 0; //!< a pointer after the object
    DEFINE_STANDARD_RTTI_INLINE (HolderEntity, vi::ACISBase_Entity)
};

class HolderDriver : public vi::ACISBase_EntityMDriver
{
public:
    bool Paste (const std::string& theTypeName, std::istream& theStream,
                const opencascade::handle<vi::ACISBase_ACISObject>& theObject, vi::ACISBase_Parser& theParser) const override
    {
        vi::ACISBase_EntityMDriver::Paste (theTypeName, theStream, theObject, theParser);
        HolderEntity& aHolder = static_cast<HolderEntity&> (*theObject);
        theParser.ParseSubType (theStream, aHolder.nest);
        theParser.ParsePointer (theStream, aHolder.after);
        return true;
    }
    opencascade::handle<vi::ACISBase_ACISObject> NewEmpty() const override { return new HolderEntity(); }
};

//! A record "boom" whose driver throws what its name says.
class BoomDriver : public vi::ACISBase_EntityMDriver
{
public:
    bool Paste (const std::string& theTypeName, std::istream& theStream,
                const opencascade::handle<vi::ACISBase_ACISObject>& theObject, vi::ACISBase_Parser& theParser) const override
    {
        vi::ACISBase_EntityMDriver::Paste (theTypeName, theStream, theObject, theParser);
        std::string aKind;
        theParser.ParseIdent (theStream, aKind);
        if (aKind == "kernel") {
            throw Standard_OutOfRange ("array length");
        }
        throw std::bad_alloc();
    }
    opencascade::handle<vi::ACISBase_ACISObject> NewEmpty() const override { return new HolderEntity(); }
};

//! Parses with the library's tables and the test drivers.
inline ACISTest::ModelPtr ParseWithTestDrivers (const std::string& theText, bool* theIsOk)
{
    static const ACISTest::TableHandle THE_ENTITIES = [] {
        ACISTest::TableHandle aTable = new ACISTest::Table();
        vi::ACISMTopo::AddEntityDrivers (aTable);
        aTable->AddDriver (new HolderDriver(), std::string ("holder"));
        aTable->AddDriver (new BoomDriver(), std::string ("boom"));
        return aTable;
    }();
    static const ACISTest::TableHandle THE_TYPES = [] {
        ACISTest::TableHandle aTable = new ACISTest::Table();
        vi::ACISMTopo::AddTypeDrivers (aTable);
        aTable->AddDriver (new NestDriver());
        return aTable;
    }();
    vi::ACISBase_Parser aParser;
    aParser.SetEntityDrivers (THE_ENTITIES);
    aParser.SetSubTypeDrivers (THE_TYPES);
    *theIsOk = aParser.Parse (theText.data(), theText.size());
    return aParser.Model();
}

inline std::string File (const std::string& theRecords, bool theWithEnd = true)
{
    return "700 0 1 0 \n@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \n" + theRecords
         + (theWithEnd ? "End-of-ACIS-data " : "");
}

inline std::string Nested (int theDepth)
{
    std::string aText = "holder $-1 -1 ";
    for (int i = 0; i < theDepth; ++i) {
        aText += "{ nest 1 ";
    }
    aText += "{ nest 0 ";
    for (int i = 0; i <= theDepth; ++i) {
        aText += "} ";
    }
    return aText + "$-1 #\n";
}

} // namespace ACISFile_FaultsTestTools

namespace {

namespace vi = velto::internal;
using ACISFile_FaultsTestTools::File;
using ACISFile_FaultsTestTools::Nested;
using ACISFile_FaultsTestTools::ParseWithTestDrivers;

const char THE_POINT[] = "point $-1 -1 $-1 1 2 3 #\n";

TEST (ACISFile_Faults, RecordNumbersBeyondTheInputAreSkipped)
{
    struct Case
    {
        const char* Records;
        int         Stored; //!< records stored
        size_t      Warnings;
    };
    const Case THE_CASES[] = {
        // A number larger than the input holds bytes grows nothing.
        { "-2000000000 body $-1 -1 $-1 $-1 $-1 $-1 #\n-1 point $-1 -1 $-1 1 2 3 #\n", 1, 1 },
        { "-2147483648 point $-1 -1 $-1 1 2 3 #\n-3 point $-1 -1 $-1 1 2 3 #\n", 1, 1 },
        // Numbers within the input store records where they say, the later
        // of two equal ones replacing the earlier.
        { "-5 point $-1 -1 $-1 1 2 3 #\n-5 point $-1 -1 $-1 4 5 6 #\n-0 point $-1 -1 $-1 1 2 3 #\n", 2, 0 },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Records);
        VeltoTest::LogCapture aLog;
        bool                  isOk   = false;
        ACISTest::ModelPtr    aModel = ACISTest::Parse (File (aCase.Records), &isOk);
        EXPECT_TRUE (isOk);
        EXPECT_EQ (aModel->EntityIndexMap().Extent() - 1, aCase.Stored);
        EXPECT_LT (aModel->Entities().Length(), 64);
        EXPECT_EQ (aLog.Count ("beyond what the input can hold"), aCase.Warnings) << aLog.All();
    }
    ACISTest::ModelPtr aModel = ACISTest::Parse (File (THE_CASES[2].Records));
    const opencascade::handle<vi::ACISGeom_Point> aFive = opencascade::handle<vi::ACISGeom_Point>::DownCast (aModel->Find (5));
    ASSERT_FALSE (aFive.IsNull());
    EXPECT_EQ (aFive->position.X(), 4.0);
}

TEST (ACISFile_Faults, RepeatedRecordNumbersAreTold)
{
    VeltoTest::LogCapture aLog;
    bool                  isOk = false;
    ACISTest::Parse (File ("-5 point $-1 -1 $-1 1 2 3 #\n-5 point $-1 -1 $-1 4 5 6 #\n-6 point $-1 -1 $-1 1 2 3 #\n"
                           "-6 point $-1 -1 $-1 1 2 3 #\n"),
                     &isOk);
    EXPECT_TRUE (isOk);
    EXPECT_EQ (aLog.Count ("ACIS data: 2 records repeat the number of an earlier record (the first: record 5 (point))"), 1u)
        << aLog.All();
    VeltoTest::LogCapture aCleanLog;
    ACISTest::Parse (File ("-5 point $-1 -1 $-1 1 2 3 #\n-6 point $-1 -1 $-1 4 5 6 #\n" + std::string (THE_POINT)));
    EXPECT_TRUE (aCleanLog.Lines().empty()) << aCleanLog.All();
}

// A header that cannot be read says what was expected and where.
TEST (ACISFile_Faults, DamagedHeadersSayWhatWasExpected)
{
    const std::string aSecondLine = "@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n";
    struct Case
    {
        std::string Text;
        const char* Reason;
    };
    const Case THE_CASES[] = {
        { "", "The SAT header cannot be read: the version number that opens a SAT file" },
        { "PK\3\4 zip", "The SAT header cannot be read: the version number that opens a SAT file" },
        { "ACIS BinaryFile", "The SAB header cannot be read: the version number after \"ACIS BinaryFile\" was expected (reading stopped at byte 15)" },
        { "700 x", "the number of records (0 or more) after the version was expected (reading stopped at byte" },
        { "700 -3 1 0", "the number of records (0 or more) after the version" },
        { "700 0 1 0 \n@4 test ", "the ACIS version string of the header's second line" },
        { "700 0 1 0 \n" + aSecondLine + "1 x", "the unit scale and the two tolerances of the header's third line" },
        { "2500 0 1 0 \n" + aSecondLine + "1 1e-07 1e-12 \n", "the flag that tells whether the header holds an id" },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Text);
        VeltoTest::LogCapture aLog;
        bool                  isOk = true;
        ACISTest::Parse (aCase.Text, &isOk);
        EXPECT_FALSE (isOk);
        EXPECT_EQ (aLog.Count (aCase.Reason), 1u) << aLog.All();
        EXPECT_EQ (aLog.Count ("(reading stopped at byte "), 1u) << aLog.All();
    }
}

TEST (ACISFile_Faults, EndMarkers)
{
    struct Case
    {
        std::string Text;
        size_t      Warnings;
    };
    const Case THE_CASES[] = {
        { File (THE_POINT), 0 },
        { File (THE_POINT, false) + "End-of-ASM-data ", 0 },
        { File (THE_POINT, false), 1 },
        { File ("", false), 1 },
    };
    for (const Case& aCase : THE_CASES) {
        VeltoTest::LogCapture aLog;
        bool                  isOk = false;
        ACISTest::Parse (aCase.Text, &isOk);
        EXPECT_TRUE (isOk);
        EXPECT_EQ (aLog.Count ("ends without its end marker"), aCase.Warnings) << aCase.Text;
    }
    // Records after the marker are not read.
    ACISTest::ModelPtr aModel = ACISTest::Parse (File (THE_POINT) + "\n" + THE_POINT);
    EXPECT_EQ (aModel->EntityIndexMap().Extent() - 1, 1);
}

TEST (ACISFile_Faults, CancelledParseKeepsRecordsUnresolved)
{
    std::string aRecords;
    for (int i = 0; i < 25000; ++i) {
        aRecords += "vertex $-1 -1 $-1 $-1 $" + std::to_string (i + 1) + " #\n";
    }
    velto::Base_ProgressStatus aStatus;
    aStatus.Cancel();
    vi::ACISBase_Parser aParser;
    ACISTest::InitParser (aParser);
    const std::string aText = File (aRecords);
    EXPECT_TRUE (aParser.Parse (aText.data(), aText.size(), aStatus));
    EXPECT_FALSE (aParser.Model()->IsResolved());
    EXPECT_EQ (aParser.Model()->EntityIndexMap().Extent() - 1, 10000);

    ACISTest::ModelPtr aWhole = ACISTest::Parse (aText);
    EXPECT_TRUE (aWhole->IsResolved());
}

TEST (ACISFile_Faults, DriverExceptionsEndTheParseWithFalse)
{
    for (const char* aKind : { "memory", "kernel" }) {
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        bool                  isOk = true;
        ACISTest::ModelPtr    aModel =
            ParseWithTestDrivers (File (std::string (THE_POINT) + "-7 boom $-1 -1 " + aKind + " #\n" + THE_POINT), &isOk);
        EXPECT_FALSE (isOk) << aKind;
        // What was read before stays, resolved.
        EXPECT_EQ (aModel->EntityIndexMap().Extent() - 1, 1) << aKind;
        EXPECT_TRUE (aModel->IsResolved());
        EXPECT_EQ (aLog.Count ("record 7 (boom)"), 1u) << aLog.All();
    }
}

TEST (ACISFile_Faults, UnsupportedVersionsThrowWithTheirTexts)
{
    struct Case
    {
        int         Version;
        const char* Text;
    };
    const Case THE_CASES[] = { { 100, "1.0" }, { 2900, "29.0" }, { 21000, "210.0" }, { 22300, "223.0" } };
    for (const Case& aCase : THE_CASES) {
        const std::string aText = std::to_string (aCase.Version) + " 0 1 0 \n";
        try {
            ACISTest::Parse (aText);
            ADD_FAILURE() << aCase.Version << " was accepted";
        } catch (const velto::BaseError_UnsupportedVersion& theError) {
            EXPECT_EQ (theError.FileVersion(), velto::Base_UTF16String (aCase.Text));
            EXPECT_EQ (theError.MinSupportedVersion(), velto::Base_UTF16String ("1.5"));
            EXPECT_EQ (theError.MaxSupportedVersion(), velto::Base_UTF16String ("28.0"));
        }
    }
    for (const int aVersion : { 400, 105, 2800, 20800, 21200, 21500, 21600, 21700, 21800 }) {
        EXPECT_NO_THROW (ACISTest::Parse (std::to_string (aVersion) + " 0 0 0 \n")) << aVersion;
    }
}

TEST (ACISFile_Faults, DeepNestingDropsTheRecord)
{
    struct Case
    {
        int    Depth;
        bool   Kept;
        size_t Warnings;
    };
    const Case THE_CASES[] = { { 10, true, 0 }, { 250, true, 0 }, { 300, false, 1 }, { 100000, false, 1 } };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Depth);
        VeltoTest::LogCapture aLog;
        bool                  isOk = false;
        ACISTest::ModelPtr    aModel = ParseWithTestDrivers (File (Nested (aCase.Depth) + THE_POINT), &isOk);
        EXPECT_TRUE (isOk);
        EXPECT_EQ (!aModel->Find (0).IsNull() && !vi::ACISBase_Entity::IsUnrecognizedEntity (aModel->Find (0).get()),
                   aCase.Kept);
        EXPECT_EQ (aLog.Count ("nests inline objects deeper than"), aCase.Warnings);
        // The record after it reads whole, under its own number.
        const opencascade::handle<vi::ACISGeom_Point> aPoint =
            opencascade::handle<vi::ACISGeom_Point>::DownCast (aModel->Find (1));
        ASSERT_FALSE (aPoint.IsNull());
        EXPECT_EQ (aPoint->position.Z(), 3.0);
    }
    // Braces alone in a record the library reads are skipped past.
    bool isOk = false;
    ACISTest::ModelPtr aModel =
        ACISTest::Parse (File ("body $-1 -1 $-1 " + std::string (100000, '{') + " $-1 $-1 $-1 #\n" + THE_POINT), &isOk);
    EXPECT_TRUE (isOk);
    EXPECT_FALSE (opencascade::handle<vi::ACISGeom_Point>::DownCast (aModel->Find (1)).IsNull());
}

// An object naming a shared one by reference is as deep as if the shared
// one were written inside it: a chain of references past the bound drops
// the records that would reach past it, as the same nesting in text would.
TEST (ACISFile_Faults, ChainsOfReferencesCountAsNesting)
{
    std::string aRecords = "holder $-1 -1 { nest 0 } $-1 #\n";
    for (int i = 1; i < 300; ++i) {
        aRecords += "holder $-1 -1 { nest 1 { ref " + std::to_string (i - 1) + " } } $-1 #\n";
    }
    VeltoTest::LogCapture aLog;
    bool                  isOk   = false;
    ACISTest::ModelPtr    aModel = ParseWithTestDrivers (File (aRecords + THE_POINT), &isOk);
    EXPECT_TRUE (isOk);
    using Holder = ACISFile_FaultsTestTools::HolderEntity;
    // Object k is k + 1 levels deep: 256 levels are kept, the rest dropped.
    EXPECT_FALSE (opencascade::handle<Holder>::DownCast (aModel->Find (255)).IsNull());
    EXPECT_TRUE (opencascade::handle<Holder>::DownCast (aModel->Find (256)).IsNull());
    EXPECT_TRUE (opencascade::handle<Holder>::DownCast (aModel->Find (299)).IsNull());
    // The first record refused is told, those naming its object in one line.
    EXPECT_EQ (aLog.Count ("ACIS record 256 (holder) nests inline objects deeper than 256, counting the shared ones it "
                           "names by reference; the record is skipped"),
               1u)
        << aLog.All();
    EXPECT_EQ (aLog.Count ("ACIS data: 43 more records name shared objects of records skipped for their depth, and are "
                           "skipped too (the first: record 257 (holder))"),
               1u)
        << aLog.All();
    EXPECT_EQ (aLog.Lines().size(), 2u) << aLog.All();
    EXPECT_FALSE (opencascade::handle<vi::ACISGeom_Point>::DownCast (aModel->Find (300)).IsNull());

    // A reference inside text nesting adds the levels around it: an object
    // two levels deep named from level 255 reaches 257, from 254 it reaches 256.
    for (const int aLevels : { 254, 255 }) {
        std::string aWrapped = "holder $-1 -1 { nest 1 { nest 0 } } $-1 #\nholder $-1 -1 ";
        for (int i = 0; i < aLevels; ++i) {
            aWrapped += "{ nest 1 ";
        }
        aWrapped += "{ ref 0 } ";
        for (int i = 0; i < aLevels; ++i) {
            aWrapped += "} ";
        }
        aModel = ParseWithTestDrivers (File (aWrapped + "$-1 #\n"), &isOk);
        EXPECT_EQ (opencascade::handle<Holder>::DownCast (aModel->Find (1)).IsNull(), aLevels == 255) << aLevels;
    }
}

TEST (ACISFile_Faults, InlineObjectsSharedByReference)
{
    // Three definitions numbered 0, 1, 2; "ref 2" shares the third, "ref 3"
    // names none and leaves the field empty.
    bool               isOk   = false;
    ACISTest::ModelPtr aModel = ParseWithTestDrivers (
        File ("holder $-1 -1 { nest 1 { nest 1 { nest 0 } } } $-1 #\nholder $-1 -1 { ref 2 } $-1 #\n"
              "holder $-1 -1 { ref 3 } $-1 #\n"),
        &isOk);
    ASSERT_TRUE (isOk);
    using Holder = ACISFile_FaultsTestTools::HolderEntity;
    using Nest   = ACISFile_FaultsTestTools::NestObject;
    const opencascade::handle<Holder> aFirst  = opencascade::handle<Holder>::DownCast (aModel->Find (0));
    const opencascade::handle<Holder> aSecond = opencascade::handle<Holder>::DownCast (aModel->Find (1));
    const opencascade::handle<Holder> aThird  = opencascade::handle<Holder>::DownCast (aModel->Find (2));
    ASSERT_FALSE (aFirst.IsNull() || aSecond.IsNull() || aThird.IsNull());
    const opencascade::handle<Nest> anInner =
        opencascade::handle<Nest>::DownCast (opencascade::handle<Nest>::DownCast (aFirst->nest)->inner);
    EXPECT_EQ (aSecond->nest, anInner->inner);
    EXPECT_TRUE (aThird->nest.IsNull());
    EXPECT_EQ (aModel->SubTypes().Extent(), 3);

    // From version 2500 a number follows each name; it is dropped and the
    // parser's own numbering holds.
    const std::string aNew =
        "2500 0 1 0 \n@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \nT @3 abc \n"
        "holder $-1 -1 { nest 7 1 { nest 9 0 } } $-1 #\nholder $-1 -1 { ref 1 } $-1 #\nEnd-of-ACIS-data ";
    aModel = ParseWithTestDrivers (aNew, &isOk);
    ASSERT_TRUE (isOk);
    const opencascade::handle<Holder> aUser = opencascade::handle<Holder>::DownCast (aModel->Find (1));
    ASSERT_FALSE (aUser.IsNull());
    EXPECT_EQ (aUser->nest, opencascade::handle<Nest>::DownCast (opencascade::handle<Holder>::DownCast (aModel->Find (0))->nest)->inner);
}

// An object takes its number before its fields are read, so a reference
// inside it may name it or one that holds it: that would make it hold
// itself, a cycle nothing frees. The reference is left out and told.
TEST (ACISFile_Faults, ReferencesToAnObjectBeingReadAreLeftOut)
{
    using Holder = ACISFile_FaultsTestTools::HolderEntity;
    using Nest   = ACISFile_FaultsTestTools::NestObject;
    const struct
    {
        const char* Record;
        int         Named;
    } aCases[] = { { "holder $-1 -1 { nest 1 { ref 0 } } $-1 #\n", 0 },
                   { "holder $-1 -1 { nest 1 { nest 1 { ref 0 } } } $-1 #\n", 0 },
                   { "holder $-1 -1 { nest 1 { nest 1 { ref 1 } } } $-1 #\n", 1 } };
    for (const auto& aCase : aCases) {
        VeltoTest::LogCapture aLog;
        bool                  isOk   = false;
        ACISTest::ModelPtr    aModel = ParseWithTestDrivers (File (std::string (aCase.Record) + THE_POINT), &isOk);
        ASSERT_TRUE (isOk) << aCase.Record;
        const opencascade::handle<Holder> aHolder = opencascade::handle<Holder>::DownCast (aModel->Find (0));
        ASSERT_FALSE (aHolder.IsNull()) << aCase.Record;
        // Down the chain of inner objects no object comes back.
        std::vector<opencascade::handle<Standard_Transient>> aSeen;
        for (opencascade::handle<Nest> aNest = opencascade::handle<Nest>::DownCast (aHolder->nest); !aNest.IsNull();
             aNest = opencascade::handle<Nest>::DownCast (aNest->inner)) {
            ASSERT_EQ (std::find (aSeen.begin(), aSeen.end(), aNest), aSeen.end()) << aCase.Record;
            aSeen.push_back (aNest);
        }
        EXPECT_EQ (aLog.Count ("ACIS record 0 (holder) names the inline object " + std::to_string (aCase.Named) +
                               " inside that object itself; the reference is left out"),
                   1u)
            << aCase.Record << aLog.All();
        // The record after it reads whole.
        EXPECT_FALSE (opencascade::handle<vi::ACISGeom_Point>::DownCast (aModel->Find (1)).IsNull()) << aCase.Record;
    }
}

TEST (ACISFile_Faults, UnknownInlineObjectLeavesTheNextRecordWhole)
{
    // The rest of the record is skipped; what the driver reads after the
    // unknown object does not eat the next record.
    bool               isOk   = false;
    ACISTest::ModelPtr aModel = ParseWithTestDrivers (
        File ("holder $-1 -1 { nest 1 { mystery 1 2 { x } 3 } } $4 #\n" + std::string (THE_POINT) + THE_POINT), &isOk);
    ASSERT_TRUE (isOk);
    EXPECT_FALSE (opencascade::handle<vi::ACISGeom_Point>::DownCast (aModel->Find (1)).IsNull());
    EXPECT_FALSE (opencascade::handle<vi::ACISGeom_Point>::DownCast (aModel->Find (2)).IsNull());
}

} // namespace

// A real that holds no finite number, in SAT as a word or a number beyond a
// double, in SAB as such bits: its record is skipped with one warning that
// names the record and the field, the record after it reads whole (the
// field was read past in step), and an object shared from it by reference
// goes with it. A number below the smallest double and the unbounded end
// "I" are no such number. In a field the conversion can do without (an
// edge's or a tolerant coedge's parameters, a tolerance, a pcurve's fit
// tolerance, a bounding or parameter box) the record is kept instead, the field as a new record
// has it, and the warning says so: an edge lost for its parameter range
// lost its faces.
TEST (ACISFile_Faults, NumbersThatAreNotFiniteSkipTheirRecord)
{
    const std::string aSpline = ACISTest::SplineRecord (
        700, "exactsur", "full nubs 1 1 open open none none 2 3 0 1 1 1 2 1 3 1 5 1 1 1 0 2 1 0 1 2 0 2 2 0 1 3 0 2 3 nan "
                         "0.001 0 0 0 0 0 0 F 0 F 1 F 2 F 5");
    const auto aSab = [] (double theX, double theParameter) {
        ACISTest::SabWriter aWriter;
        aWriter.Header (700).Ident ("point").Pointer (-1).Long (-1).Pointer (-1).Position (theX, 2, 3).End();
        aWriter.Ident ("edge").Pointer (-1).Long (-1).Pointer (-1).Pointer (-1).Real (theParameter).Pointer (-1).Real (1);
        aWriter.Pointer (-1).Pointer (-1).Logical (true).String ("unknown").End();
        aWriter.Ident ("point").Pointer (-1).Long (-1).Pointer (-1).Position (4, 5, 6).End();
        return aWriter.Ident ("End-of-ACIS-data").Data;
    };
    const double aNan = std::numeric_limits<double>::quiet_NaN();
    const double anInf = std::numeric_limits<double>::infinity();
    struct Case
    {
        std::string Text;
        std::vector<std::string> Warnings; //!< one line each
        int         Kept; //!< records stored, the last point among them
        std::string Fields = std::string(); //!< what the first record's dump holds
    };
    const std::string aPoint = "point $-1 -1 $-1 ";
    const std::string anEdge = "edge $-1 -1 $-1 $-1 ";
    const std::string aLine  = "straight-curve $-1 -1 $-1 0 0 0 1 0 0 ";
    const std::string aSkipped = "; the record is skipped";
    const std::string anUnset  = "; it is read as unset";
    const std::string aNever   = ACISTest::RealBits (2e100); // a parameter not given
    // Bounding and parameter boxes are read from version 1000 on.
    const auto aBoxed = [&aPoint] (const std::string& theRecords) {
        return "1000 0 1 0 \n@4 test @9 ACIS 28.0 @24 Thu Jan  1 00:00:00 1970 \n1 1e-07 1e-12 \n" + theRecords + aPoint
             + "4 5 6 #\nEnd-of-ACIS-data ";
    };
    const Case THE_CASES[] = {
        { aPoint + "nan 2 3 #\n", { "ACIS record 0 (point): its field position holds no finite number (\"nan\")" + aSkipped }, 1 },
        { aPoint + "1 -Infinity 3 #\n", { "ACIS record 0 (point): its field position holds no finite number (\"-Infinity\")" + aSkipped }, 1 },
        { aPoint + "1 2 NaN(0x1) #\n", { "ACIS record 0 (point): its field position holds no finite number (\"NaN(0x1)\")" + aSkipped }, 1 },
        { aPoint + "1e999 -1e400 3 #\n", { "ACIS record 0 (point): its field position holds no finite number (\"1e999\")" + aSkipped }, 1 },
        { anEdge + "-inf $-1 INF $-1 $-1 forward @7 unknown #\n",
          { "ACIS record 0 (edge): its field startParameter holds no finite number (\"-inf\"), and 1 more field(s) do; they are read as unset" },
          2, "Edge.startParameter=" + aNever + " Edge.endParameter=" + aNever + " Edge.reversed=0" },
        { anEdge + "0 $-1 1e999 $-1 $-1 reversed @7 unknown #\n",
          { "ACIS record 0 (edge): its field endParameter holds no finite number (\"1e999\")" + anUnset }, 2,
          "Edge.startParameter=" + ACISTest::RealBits (0) + " Edge.endParameter=" + aNever + " Edge.reversed=1" },
        { "tcoedge-coedge $-1 -1 $-1 $-1 $-1 $-1 $-1 forward $-1 $-1 0.5 nan #\n",
          { "ACIS record 0 (tcoedge-coedge): its field parameterEnd holds no finite number (\"nan\")" + anUnset }, 2,
          "TCoEdge.parameterStart=" + ACISTest::RealBits (0.5) + " TCoEdge.parameterEnd=" + aNever },
        { "tedge-edge $-1 -1 $-1 $-1 0.25 $-1 0.75 $-1 $-1 forward @7 unknown NaN #\n",
          { "ACIS record 0 (tedge-edge): its field tolerance holds no finite number (\"NaN\")" + anUnset }, 2,
          "Edge.endParameter=" + ACISTest::RealBits (0.75) + " Edge.convexity=0 TEdge.tolerance=" + ACISTest::RealBits (0) },
        { "tvertex-vertex $-1 -1 $-1 $-1 $-1 -Infinity #\n",
          { "ACIS record 0 (tvertex-vertex): its field tolerance holds no finite number (\"-Infinity\")" + anUnset }, 2,
          "TVertex.tolerance=" + ACISTest::RealBits (0) },
        { aBoxed ("face $-1 -1 $-1 $-1 $-1 $-1 $-1 $-1 reversed single T 0 0 0 1 1 inf T 0 nan 0 1 #\n"),
          { "ACIS record 0 (face): its field bndbox holds no finite number (\"inf\"), and 1 more field(s) do; they are read as unset" }, 2,
          "TopoEntity.box=none Face.reversed=1" },
        { "pcurve $-1 -1 $-1 0 reversed { exppc nubs 1 periodic 2 0 1 1 1 0 0 1 1 nan plane 0 0 0 0 0 1 1 0 0 forward_v I I I I } 0 0 #\n",
          { "ACIS record 0 (pcurve): its field fitTolerance holds no finite number (\"nan\")" + anUnset }, 2,
          "ExpParCur.fitTolerance=" + ACISTest::RealBits (0) + " ExpParCur.secondReal=" + ACISTest::RealBits (0) },
        { aLine + "0 inf #\n", { "ACIS record 0 (straight-curve): its field rangeStart holds no finite number (\"inf\")" + aSkipped }, 1 },
        { aLine + "Inf I #\n", { "ACIS record 0 (straight-curve): its field rangeStart holds no finite number (\"Inf\")" + aSkipped }, 1 },
        { aSpline + " #\n" + ACISTest::SplineRecord (700, "ref", "0") + " #\n",
          { "ACIS record 0 (spline-surface): its field SplSurApprox holds no finite number (\"nan\")" + aSkipped,
            "ACIS record 1 (spline-surface): it names the shared inline object 0, which holds a number that makes no geometry" + aSkipped },
          1 },
        { aSab (aNan, 0), { "ACIS record 0 (point): its field position holds no finite number (\"nan\")" + aSkipped }, 2 },
        { aSab (1, -anInf), { "ACIS record 1 (edge): its field startParameter holds no finite number (\"-inf\")" + anUnset }, 3 },
        { aPoint + "1e-999 2 3 #\n" + aLine + "I I #\n", {}, 3 },
        // A finite position no model holds is skipped as one of no number
        // is; one a model may hold is read as it stands.
        { aSab (1e300, 0), { "ACIS record 0 (point): its position 1e+300 is beyond any model's size" + aSkipped }, 2 },
        { aSab (1e12, 0), {}, 3 },
    };
    for (const Case& aCase : THE_CASES) {
        SCOPED_TRACE (aCase.Text);
        VeltoTest::LogCapture aLog;
        bool                  isOk   = false;
        const bool            isWhole = aCase.Text.compare (0, 15, "ACIS BinaryFile") == 0 || std::isdigit (aCase.Text[0]);
        ACISTest::ModelPtr    aModel  = ACISTest::Parse (isWhole ? aCase.Text : File (aCase.Text + aPoint + "4 5 6 #\n"), &isOk);
        EXPECT_TRUE (isOk);
        EXPECT_EQ (aLog.Count ("ACIS record "), aCase.Warnings.size()) << aLog.All();
        for (const std::string& aWarning : aCase.Warnings) {
            EXPECT_EQ (aLog.Count (aWarning), 1u) << aLog.All();
        }
        ASSERT_EQ (aModel->EntityIndexMap().Extent() - 1, aCase.Kept);
        const std::vector<std::string> aDump = ACISTest::Dump (*aModel);
        EXPECT_NE (aDump.back().find ("Point.position=" + ACISTest::RealBits (4.0)), std::string::npos) << aDump.back();
        for (const std::string& aField : ACISTest::Tokens (aCase.Fields)) {
            EXPECT_NE (aDump.front().find (aField), std::string::npos) << aField << "\n" << aDump.front();
        }
        // A parameter box whose numbers are not all finite is no box.
        const auto* aFace = dynamic_cast<const vi::ACISTopo_Face*> (aModel->Find (0).get());
        EXPECT_TRUE (aFace == nullptr || aFace->paramBox == nullptr);
    }
    // A unit that is no number is no header.
    ACISTest::SabWriter aHeader;
    aHeader.Text ("ACIS BinaryFile").Raw (700).Raw (0).Raw (1).Raw (0).String ("test").String ("ACIS 28.0").String ("x");
    aHeader.Real (aNan).Real (1e-7).Real (1e-12);
    VeltoTest::LogCapture aLog;
    bool                  isOk = true;
    ACISTest::Parse (aHeader.Data, &isOk);
    EXPECT_FALSE (isOk);
    EXPECT_EQ (aLog.Count ("the unit scale and the two tolerances of the header's third line"), 1u) << aLog.All();
}
