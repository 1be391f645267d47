// The shared prism.sat and its ezdxf twins (SAB 21800, SAT 20800 and 700,
// the prism inside an R2000 DXF) against ezdxf's own reading of them.

#include <ACISTestOracle.hxx>

#include <ACISBase_Decoder.hxx>
#include <ACISBase_UnrecognizedEntity.hxx>
#include <ACIS_Reader.hxx>

#include <ModelData_Model.hxx>
#include <ModelData_ShapeConverter.hxx>

#include <BRepCheck_Analyzer.hxx>
#include <BRepGProp.hxx>
#include <GProp_GProps.hxx>
#include <TopExp.hxx>
#include <TopTools_IndexedMapOfShape.hxx>

#include <cmath>
#include <map>
#include <regex>

namespace {

namespace vi = velto::internal;

//! The dump of a model with the records of unrecognised types left out and
//! the others renumbered from 0, links too.
std::vector<std::string> RecognisedDump (const ACISTest::Model& theModel, const std::string& theRealFormat)
{
    // Numbers are handed out in a first pass over the whole table because a link may point to a
    // later record. If record 0 is left out, records 1 and 2 become 0 and 1, and a link to record
    // 2 is printed as 1.
    std::map<int, int> aNumbers;
    int                aNext = 0;
    for (ACISTest::Model::EntityTable::Iterator anIt (theModel.Entities()); anIt.More(); anIt.Next()) {
        int aNumber = -1;
        if (!anIt.Value().IsNull() && !vi::ACISBase_Entity::IsUnrecognizedEntity (anIt.Value().get())
            && theModel.FindNumber (anIt.Value(), aNumber)) {
            aNumbers[aNumber] = aNext++;
        }
    }
    // The format "bits" compares reals exactly through their bit pattern. Other values give 17
    // significant digits as text, which strtod in SameWithin can read back.
    auto aReal = [&theRealFormat] (double theValue) {
        if (theRealFormat == "bits") {
            return ACISTest::RealBits (theValue);
        }
        char aText[64];
        std::snprintf (aText, sizeof (aText), "%.17g", theValue);
        return std::string (aText);
    };
    // A target the model has no number for prints as "?", while one that was left out of the
    // numbering prints as -1. The two cases therefore stay apart in the dump.
    auto aLink = [&theModel, &aNumbers] (const opencascade::handle<vi::ACISBase_Entity>& theTarget) {
        int aNumber = -1;
        if (!theModel.FindNumber (theTarget, aNumber)) {
            return std::string ("?");
        }
        const auto aFound = aNumbers.find (aNumber);
        return std::to_string (aFound == aNumbers.end() ? -1 : aFound->second);
    };
    std::vector<std::string> aDump;
    // The map is sorted by the model's own numbers, so the dump lines come out in record order,
    // each starting with the type name so that a change of type shows as well.
    for (const auto& aPair : aNumbers) {
        const opencascade::handle<vi::ACISBase_Entity> anEntity = theModel.Find (aPair.first);
        std::string                                    aLine    = anEntity->DynamicType()->Name();
        for (const std::string& aField : ACISTest::Fields (*anEntity, aReal, aLink)) {
            aLine += " " + aField;
        }
        aDump.push_back (aLine);
    }
    return aDump;
}

//! Two dumps equal but for numbers, which agree within theTolerance.
::testing::AssertionResult SameWithin (const std::vector<std::string>& theLeft, const std::vector<std::string>& theRight,
                                       double theTolerance)
{
    // The loop below indexes both dumps with the same i, so unequal sizes have to end the
    // comparison here.
    if (theLeft.size() != theRight.size()) {
        return ::testing::AssertionFailure() << theLeft.size() << " records against " << theRight.size();
    }
    for (size_t i = 0; i < theLeft.size(); ++i) {
        // Turning "=" into a blank separates a label from its value: "a=1.5" becomes the tokens
        // "a" and "1.5", and the value can then be compared as a number.
        const std::vector<std::string> aLeft  = ACISTest::Tokens (std::regex_replace (theLeft[i], std::regex ("="), " "));
        const std::vector<std::string> aRight = ACISTest::Tokens (std::regex_replace (theRight[i], std::regex ("="), " "));
        if (aLeft.size() != aRight.size()) {
            return ::testing::AssertionFailure() << theLeft[i] << "\n  against\n" << theRight[i];
        }
        for (size_t k = 0; k < aLeft.size(); ++k) {
            char*        anEndL = nullptr;
            char*        anEndR = nullptr;
            const double aL     = std::strtod (aLeft[k].c_str(), &anEndL);
            const double aR     = std::strtod (aRight[k].c_str(), &anEndR);
            // strtod stops at the first character it can't use, so a token is a number only when
            // the end pointer has reached the closing null. An empty token would pass that test
            // too and is excluded by itself.
            const bool   isReal = *anEndL == '\0' && *anEndR == '\0' && !aLeft[k].empty() && !aRight[k].empty();
            // The tolerance is absolute up to a left value of 1 and relative above it: with 1e-5,
            // a left value of 200 may differ by 0.002 and one of 0.01 by 1e-5. Record links go
            // through the same test, and 7 against 8 still fails because only 7e-5 is allowed.
            if (isReal ? std::fabs (aL - aR) > theTolerance * std::max (1.0, std::fabs (aL)) : aLeft[k] != aRight[k]) {
                return ::testing::AssertionFailure() << "record " << i << " token " << k << ": " << aLeft[k] << " / "
                                                     << aRight[k] << "\n" << theLeft[i] << "\n" << theRight[i];
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// A missing file is reported as a non-fatal failure and the empty text is still returned, since
// the fatal ASSERT macros can't be used in a function that returns a value.
std::string ReadPrism()
{
    const std::string aText = ACISTest::ReadFile (ACISTest::PrismPath());
    EXPECT_FALSE (aText.empty()) << "missing " << ACISTest::PrismPath();
    return aText;
}

// Checks the parsed prism twice: by the number of records of each type, with no unrecognised
// record among them, and then record by record against the oracle's reading of the same file.
TEST (ACISOracle_Prism, EveryRecordByItsDriverWithEzdxfsPointers)
{
    bool           isOk   = false;
    ACISTest::ModelPtr aModel = ACISTest::Parse (ReadPrism(), &isOk);
    ASSERT_TRUE (isOk);
    EXPECT_EQ (aModel->Header()->Version(), 700);

    std::map<std::string, int> aCounts;
    for (ACISTest::Model::EntityTable::Iterator anIt (aModel->Entities()); anIt.More(); anIt.Next()) {
        if (!anIt.Value().IsNull()) {
            EXPECT_FALSE (vi::ACISBase_Entity::IsUnrecognizedEntity (anIt.Value().get()));
            ++aCounts[anIt.Value()->DynamicType()->Name()];
        }
    }
    // The counts fit a closed solid: 32 coedges are two for each of the 16 edges, and 8 vertices -
    // 16 edges + 10 faces gives the Euler number 2 that the measuring tests expect.
    const std::map<std::string, int> anExpected = {
        { "ACISTopo_Body", 1 },    { "ACISTopo_Lump", 1 },     { "ACISTopo_Shell", 1 },     { "ACISTopo_Face", 10 },
        { "ACISTopo_Loop", 10 },   { "ACISGeom_Plane", 10 },   { "ACISTopo_CoEdge", 32 },   { "ACISTopo_Edge", 16 },
        { "ACISGeom_Straight", 16 }, { "ACISTopo_Vertex", 8 }, { "ACISGeom_Point", 8 },
    };
    EXPECT_EQ (aCounts, anExpected);
    ACISTest::ExpectSameRecords (*aModel, ACISTest::OracleRecords ("sat", ACISTest::PrismPath()));
}

// Round trip without record numbers. Comparing tokens instead of lines leaves line breaks and the
// amount of blank space out of the result.
TEST (ACISOracle_Prism, WrittenWithoutNumbersGivesTheInputsTokens)
{
    ACISTest::ModelPtr aModel   = ACISTest::Parse (ReadPrism());
    const std::string  aWritten = ACISTest::Format (aModel, false);
    // The file writes three-digit exponents; "%.17g" writes two.
    std::vector<std::string> anInput = ACISTest::Tokens (ReadPrism());
    for (std::string& aToken : anInput) {
        // Only an exponent at the end of a token whose first digit is 0 is shortened: "1e-016"
        // becomes "1e-16", while "1e+100" stays as it is.
        aToken = std::regex_replace (aToken, std::regex ("e([-+])0([0-9][0-9])$"), "e$1$2");
    }
    EXPECT_EQ (ACISTest::Tokens (aWritten), anInput);
}

// The text with record numbers is judged by its geometry: it goes to a temporary file, and the
// oracle measures the solid it finds there.
TEST (ACISOracle_Prism, WrittenWithNumbersMeasuresAsTheInput)
{
    ACISTest::ModelPtr aModel = ACISTest::Parse (ReadPrism());
    const std::string  aPath  = VeltoTest::TempDir() + "/prism_numbered.sat";
    ACISTest::WriteFile (aPath, ACISTest::Format (aModel, true));
    std::string aMeasures;
    ASSERT_TRUE (ACISTest::RunOracle ("measure '" + aPath + "'", aMeasures));
    std::istringstream aStream (aMeasures);
    double             aVolume = 0.0, anArea = 0.0;
    int                anEuler = 0;
    // The oracle answers with volume, area and Euler number in this order. If one of them can't be
    // parsed, the raw answer is printed and the test ends before zeros are compared.
    ASSERT_TRUE (aStream >> aVolume >> anArea >> anEuler) << aMeasures;
    EXPECT_NEAR (aVolume, 20.493389173, 1e-9);
    EXPECT_NEAR (anArea, 53.642128676, 1e-9);
    EXPECT_EQ (anEuler, 2);
}

// Compares the model read from the SAT file with the binary twin, bit for bit, and with the
// six-digit text twin, within a tolerance. Each twin is also held against the oracle's reading of
// its own file.
TEST (ACISOracle_Prism, EzdxfTwinsReadAsTheSatModel)
{
    std::string aFixtures;
    ASSERT_TRUE (ACISTest::MakeFixtures (aFixtures));
    ACISTest::ModelPtr aSat = ACISTest::Parse (ReadPrism());

    // SAB 21800: "asmheader" first, "End-of-ASM-data" last, reals exact.
    const std::string aSabPath = aFixtures + "/prism_21800.sab";
    const std::string aSab     = ACISTest::ReadFile (aSabPath);
    // The exact size pins the generated fixture, so a change in its making shows up before the
    // parse results do. The fatal check also guards the substr below, which needs at least four
    // bytes.
    ASSERT_EQ (aSab.size(), 7382u);
    EXPECT_EQ (aSab.substr (aSab.size() - 4), "data");
    // The capture has to exist before Parse runs, or a message about the end marker would not be
    // counted.
    VeltoTest::LogCapture aLog;
    bool                  isOk     = false;
    ACISTest::ModelPtr    aBinary  = ACISTest::Parse (aSab, &isOk);
    ASSERT_TRUE (isOk);
    EXPECT_EQ (aLog.Count ("end marker"), 0u) << aLog.All();
    EXPECT_EQ (aBinary->Header()->OriginalVersion(), 21800);
    EXPECT_EQ (aBinary->Header()->Version(), 700);
    const opencascade::handle<vi::ACISBase_Entity> aFirst = aBinary->Find (0);
    // This fatal check is what permits the static_cast below, which does no type check of its own.
    ASSERT_TRUE (vi::ACISBase_Entity::IsUnrecognizedEntity (aFirst.get()));
    EXPECT_EQ (static_cast<const vi::ACISBase_UnrecognizedEntity&> (*aFirst).typeName, "asmheader");
    // The leading "asmheader" takes number 0 and shifts the prism's records, so raw numbers would
    // differ between the two models. RecognisedDump drops it and renumbers, after which records
    // and links must agree to the last bit.
    EXPECT_EQ (RecognisedDump (*aBinary, "bits"), RecognisedDump (*aSat, "bits"));
    ACISTest::ExpectSameRecords (*aBinary, ACISTest::OracleRecords ("sab", aSabPath));

    // SAT 20800: ezdxf writes reals with six digits.
    ACISTest::ModelPtr aText = ACISTest::Parse (ACISTest::ReadFile (aFixtures + "/prism_20800.sat"), &isOk);
    ASSERT_TRUE (isOk);
    // Reals printed with six digits can't match bit for bit, so the "text" format is used and
    // SameWithin parses the numbers back.
    EXPECT_TRUE (SameWithin (RecognisedDump (*aText, "text"), RecognisedDump (*aSat, "text"), 1e-5));
    ACISTest::ExpectSameRecords (*aText, ACISTest::OracleRecords ("sat", aFixtures + "/prism_20800.sat"));
}

TEST (ACISOracle_Prism, WrittenAt400And700EzdxfLoads)
{
    for (const int aVersion : { 400, 700 }) {
        // The prism is parsed anew for each version, so nothing that writing at 400 might do to
        // the model can reach the text written at 700. The version in the file name keeps the two
        // outputs apart.
        ACISTest::ModelPtr aModel = ACISTest::Parse (ReadPrism());
        const std::string  aPath  = VeltoTest::TempDir() + "/prism_" + std::to_string (aVersion) + ".sat";
        ACISTest::WriteFile (aPath, ACISTest::FormatAt (aModel, aVersion));
        std::string aMeasures;
        ASSERT_TRUE (ACISTest::RunOracle ("measure '" + aPath + "'", aMeasures)) << aVersion;
        std::istringstream aStream (aMeasures);
        double             aVolume = 0.0, anArea = 0.0;
        ASSERT_TRUE (aStream >> aVolume >> anArea) << aMeasures;
        EXPECT_NEAR (aVolume, 20.493389173, 1e-9) << aVersion;
        EXPECT_NEAR (anArea, 53.642128676, 1e-9) << aVersion;
    }
}

//! The group-code/value pairs of the DXF's 3DSOLID that carry its ACIS text.
std::string SolidPairs (const std::string& theDxf)
{
    const std::vector<std::string> aLines = ACISTest::Lines (theDxf);
    std::string                    aPairs;
    bool                           isIn = false;
    // DXF alternates a line with the group code and a line with its value, hence the step of two.
    // An unpaired last line is ignored.
    for (size_t i = 0; i + 1 < aLines.size(); i += 2) {
        // Group codes may be padded on the left, so "  1" is compared as "1".
        const std::string aCode = aLines[i].substr (aLines[i].find_first_not_of (' '));
        // aLines[i - 1] is the value of the pair before. Collecting starts after the 70 pair that
        // directly follows the AcDbModelerGeometry marker, and that pair itself is not part of the
        // ACIS text. Without the marker the result is empty.
        if (aCode == "70" && i > 0 && aLines[i - 1] == "AcDbModelerGeometry") {
            isIn = true;
            continue;
        }
        // The first code other than 1 or 3 ends the run, so only the first solid of the file is
        // collected.
        if (isIn && aCode != "1" && aCode != "3") {
            break;
        }
        if (isIn) {
            aPairs += aLines[i] + "\n" + aLines[i + 1] + "\n";
        }
    }
    return aPairs;
}

//! The lines of a SAT text without its date (the third string of line 2)
//! and without the blanks that end lines (DXF values have none).
std::vector<std::string> WithoutDate (const std::string& theText)
{
    std::vector<std::string> aLines = ACISTest::Lines (theText);
    if (aLines.size() > 1) {
        // The date is cut from the last "@", the start of its counted string: "@3 abc @4 date"
        // keeps "@3 abc ". Without an "@", rfind gives npos and the line stays whole.
        aLines[1] = aLines[1].substr (0, aLines[1].rfind ("@"));
    }
    for (std::string& aLine : aLines) {
        // For a line of blanks find_last_not_of gives npos, and npos + 1 wraps to 0, so the whole
        // line is erased.
        aLine.erase (aLine.find_last_not_of (' ') + 1);
    }
    return aLines;
}

// Decodes the ACIS text held in the DXF and expects the lines of the SAT 700 twin, apart from the
// date and trailing blanks.
TEST (ACISOracle_Prism, DecodedDxfPairsAreEzdxfsSatLines)
{
    std::string aFixtures;
    ASSERT_TRUE (ACISTest::MakeFixtures (aFixtures));
    const std::string aPairs = SolidPairs (ACISTest::ReadFile (aFixtures + "/prism_r2000.dxf"));
    ASSERT_FALSE (aPairs.empty());
    vi::ACISBase_Decoder aDecoder;
    std::istringstream   aStream (aPairs);
    ASSERT_TRUE (aDecoder.Parse (aStream));
    // The decoder was not told the form of its input, so this checks that it recognised the pairs
    // by itself.
    EXPECT_TRUE (aDecoder.IsPairMode());
    EXPECT_EQ (WithoutDate (aDecoder.Output()), WithoutDate (ACISTest::ReadFile (aFixtures + "/prism_700.sat")));
    // The decoded text reads as the prism.
    bool isOk = false;
    ACISTest::ModelPtr aModel = ACISTest::Parse (aDecoder.Output(), &isOk);
    EXPECT_TRUE (isOk);
    // 113 is the sum of the record counts in the first prism test: 3 x 1 + 3 x 10 + 32 + 2 x 16 +
    // 2 x 8. The index map is expected to hold one entry more than that.
    EXPECT_EQ (aModel->EntityIndexMap().Extent() - 1, 113);

    // A record over 255 characters: code 1, then code 3 with its tail.
    vi::ACISBase_Decoder aLong;
    std::istringstream   aLongPairs (ACISTest::ReadFile (aFixtures + "/long_record.pairs"));
    ASSERT_TRUE (aLong.Parse (aLongPairs));
    EXPECT_EQ (ACISTest::Lines (aLong.Output()), ACISTest::Lines (ACISTest::ReadFile (aFixtures + "/long_record.sat")));
}

} // namespace

namespace {

//! Volume, area and V - E + F of the bodies the reader makes of a buffer.
struct ACISOracle_ReaderMeasures
{
    // Becomes true only if reading, transfer and the kernel's validity check all succeed. After a
    // failed read or transfer the figures stay 0.
    bool   IsRead = false;
    double Volume = 0.0, Area = 0.0;
    int    Euler  = 0;
};

// A non-empty path takes precedence and the buffer is then ignored. With an empty path the bytes
// are read from memory.
ACISOracle_ReaderMeasures ACISOracle_ReadAndMeasure (const std::string& theBuffer, const std::string& thePath = std::string())
{
    ACISOracle_ReaderMeasures aResult;
    velto::ACIS_Reader        aReader;
    const bool isRead = thePath.empty() ? aReader.ReadMemory (theBuffer.data(), theBuffer.size())
                                        : aReader.ReadFile (velto::Base_UTF16String (thePath));
    velto::ModelData_Model aModel;
    if (!isRead || !aReader.Transfer (aModel)) {
        return aResult;
    }
    const TopoDS_Shape aShape = velto::ModelData_ShapeConverter::Convert (aModel);
    GProp_GProps       aVolume, anArea;
    BRepGProp::VolumeProperties (aShape, aVolume);
    BRepGProp::SurfaceProperties (aShape, anArea);
    // The maps hold a shared sub-shape once whatever its orientation, so an edge between two faces
    // counts once. For the prism this gives 8 - 16 + 10 = 2.
    TopTools_IndexedMapOfShape aVertices, anEdges, aFaces;
    TopExp::MapShapes (aShape, TopAbs_VERTEX, aVertices);
    TopExp::MapShapes (aShape, TopAbs_EDGE, anEdges);
    TopExp::MapShapes (aShape, TopAbs_FACE, aFaces);
    aResult.IsRead = BRepCheck_Analyzer (aShape).IsValid();
    aResult.Volume = aVolume.Mass();
    aResult.Area   = anArea.Mass();
    aResult.Euler  = aVertices.Extent() - anEdges.Extent() + aFaces.Extent();
    return aResult;
}

} // namespace

TEST (ACISOracle_Prism, TwinsReadByTheReaderToEzdxfsFigures)
{
    std::string aFixtures;
    ASSERT_TRUE (ACISTest::MakeFixtures (aFixtures));
    struct Case
    {
        const char* Name;
        std::string Buffer;
        std::string Path;
        // Relative to the expected figure: 1e-5 allows the volume 20.49 to be off by about 2e-4.
        // The text forms get this wider limit.
        double      Tolerance;
    };
    const std::string aSab = ACISTest::ReadFile (aFixtures + "/prism_21800.sab");
    // Each case fills either Buffer or Path, as ACISOracle_ReadAndMeasure chooses by the empty
    // path. The first two send the same SAB bytes through the two entry points of the reader.
    const std::vector<Case> aCases = {
        {"SAB 21800 by path", std::string(), aFixtures + "/prism_21800.sab", 1e-9},
        {"SAB 21800 from memory", aSab, std::string(), 1e-9},
        {"SAT 20800, six digits", ACISTest::ReadFile (aFixtures + "/prism_20800.sat"), std::string(), 1e-5},
        {"SAT 700", ACISTest::ReadFile (aFixtures + "/prism_700.sat"), std::string(), 1e-5},
        {"DXF group-code pairs", SolidPairs (ACISTest::ReadFile (aFixtures + "/prism_r2000.dxf")), std::string(), 1e-5},
    };
    for (const Case& aCase : aCases) {
        SCOPED_TRACE (aCase.Name);
        const ACISOracle_ReaderMeasures aMeasures = ACISOracle_ReadAndMeasure (aCase.Buffer, aCase.Path);
        // A fatal failure ends the whole test, so later cases are not run. The trace above names
        // the case that failed.
        ASSERT_TRUE (aMeasures.IsRead);
        EXPECT_NEAR (aMeasures.Volume, 20.493389173, aCase.Tolerance * 20.493389173);
        EXPECT_NEAR (aMeasures.Area, 53.642128676, aCase.Tolerance * 53.642128676);
        EXPECT_EQ (aMeasures.Euler, 2);
    }
}

TEST (ACISOracle_Prism, EzdxfCubeReadsToItsDiagnosis)
{
    std::string aFixtures;
    ASSERT_TRUE (ACISTest::MakeFixtures (aFixtures));
    std::string aDiagnosis;
    // The expected figures are not constants here: the oracle measures the SAT 700 cube once, and
    // the reader has to reach the same figures from all three encodings.
    ASSERT_TRUE (ACISTest::RunOracle ("measure '" + aFixtures + "/cube_700.sat'", aDiagnosis));
    std::istringstream aStream (aDiagnosis);
    double             aVolume = 0.0, anArea = 0.0;
    int                anEuler = 0;
    ASSERT_TRUE (aStream >> aVolume >> anArea >> anEuler) << aDiagnosis;
    for (const char* aName : {"/cube_700.sat", "/cube_20800.sat", "/cube_21800.sab"}) {
        SCOPED_TRACE (aName);
        const ACISOracle_ReaderMeasures aMeasures = ACISOracle_ReadAndMeasure (std::string(), aFixtures + aName);
        ASSERT_TRUE (aMeasures.IsRead);
        // The limit uses the absolute volume because a negative volume would give a negative
        // tolerance, which no difference can meet. The sign itself is still compared.
        EXPECT_NEAR (aMeasures.Volume, aVolume, 1e-9 * std::fabs (aVolume));
        EXPECT_NEAR (aMeasures.Area, anArea, 1e-9 * anArea);
        EXPECT_EQ (aMeasures.Euler, anEuler);
    }
}
