// Writing IFC4 files: the HEADER the IFC header builder makes, the dispatch
// of every IFC4 class to its record writer, the same bytes on one thread and
// on many, and a model whose records refer to entities it does not hold.

#include <IFC4Test.hxx>
#include <IFCTest.hxx>

#include <IFC4Base_Samples.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcFace.hxx>
#include <IFC4Schema_IfcFaceOuterBound.hxx>
#include <IFC4Schema_IfcLocalPlacement.hxx>
#include <IFC4Schema_IfcPolyLoop.hxx>
#include <IFC4Schema_IfcPropertySet.hxx>
#include <IFC4Schema_IfcPropertySingleValue.hxx>
#include <IFC4Schema_IfcRealEntity.hxx>
#include <IFCWM_FileHeaderBuilder.hxx>
#include <IFCWM_Formatter.hxx>
#include <P21WM_FormatterHelper.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <gtest/gtest.h>

#include <cstdlib>
#include <regex>
#include <sstream>

namespace IFCWM_FormatterTestLocal {

namespace vi = velto::internal;

velto::IFC_WriterParameters Parameters (bool theIsDeterministic, bool theIsConcurrent = true)
{
    velto::IFC_WriterParameters aParameters;
    aParameters.Impl()->myDeterministicWrite = theIsDeterministic;
    aParameters.Impl()->myConcurrency = theIsConcurrent;
    return aParameters;
}

std::string ToStream (vi::IFCWM_Formatter& theFormatter, const vi::P21Base_Model& theModel)
{
    std::ostringstream aStream;
    EXPECT_TRUE (theFormatter.Format (theModel, aStream));
    return aStream.str();
}

//! The HEADER section of a file's text.
std::string Header (const std::string& theText)
{
    const size_t aStart = theText.find ("HEADER;\n");
    return theText.substr (aStart, theText.find ("ENDSEC;\n") - aStart);
}

//! A model of about 12 records per face: three points, a loop, a bound, a
//! face, and a property with a typed value in a property set.
void AddFaces (vi::P21Base_Model& theModel, int theNbFaces)
{
    uint64_t aNumber = 0;
    auto anAdd = [&] (const vi::P21Schema_EntityPtr& theEntity) { theModel.Insert (++aNumber, theEntity); };
    auto aSet = vi::make_intrusive<vi::IFC4Schema_IfcPropertySet>();
    aSet->GlobalId = "0YvctVUKr0kugbFTf53O9L";
    for (int i = 0; i < theNbFaces; ++i) {
        auto aLoop = vi::make_intrusive<vi::IFC4Schema_IfcPolyLoop>();
        for (int k = 0; k < 3; ++k) {
            auto aPoint = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
            aPoint->Coordinates = { i * 0.25, k * 1e-4, 1e6 + k };
            anAdd (aPoint);
            aLoop->Polygon.push_back (aPoint);
        }
        anAdd (aLoop);
        auto aBound = vi::make_intrusive<vi::IFC4Schema_IfcFaceOuterBound>();
        aBound->Bound = aLoop;
        aBound->Orientation = i % 2 == 0;
        anAdd (aBound);
        auto aFace = vi::make_intrusive<vi::IFC4Schema_IfcFace>();
        aFace->Bounds = { aBound };
        anAdd (aFace);
        auto aValue = vi::make_intrusive<vi::IFC4Schema_IfcPropertySingleValue>();
        aValue->Name = ("Area" + std::to_string (i)).c_str();
        aValue->NominalValue = IFC4Test::Select<vi::IFC4Schema_IfcValue> (IFC4Test::Value<vi::IFC4Schema_IfcRealEntity> (i / 3.0));
        anAdd (aValue);
        aSet->HasProperties.push_back (aValue);
    }
    anAdd (aSet);
}

TEST (IFCWM_Formatter, DefaultHeader)
{
    vi::P21Base_Model anEmpty;
    vi::IFCWM_Formatter aFormatter (Parameters (true));
    const std::string aText = ToStream (aFormatter, anEmpty);
    EXPECT_EQ (aText, std::string ("ISO-10303-21;\nHEADER;\n"
                                   "FILE_DESCRIPTION(('IFC Model'),'2;1');\n"
                                   "FILE_NAME('','',('Unspecified'),('Unspecified'),'")
                      + vi::P21WM_FileHeaderBuilder::ProductText() + "','Unspecified','');\n"
                      "FILE_SCHEMA(('IFC4'));\nENDSEC;\nDATA;\nENDSEC;\nEND-ISO-10303-21;\n");
    // Each call builds its header afresh: one entry per list again.
    EXPECT_EQ (ToStream (aFormatter, anEmpty), aText);
    EXPECT_FALSE (velto::IFC_WriterParameters().WritePolyRepresentation());

    // The default formatter writes what default parameters give; the time
    // stamp (second parameter of FILE_NAME) may differ.
    auto aWithoutStamp = [] (std::string theText) {
        const size_t aName = theText.find ("FILE_NAME('");
        const size_t aStamp = theText.find ("','", aName) + 3;
        return theText.erase (aStamp, theText.find ('\'', aStamp) - aStamp);
    };
    vi::IFCWM_Formatter aDefault;
    vi::IFCWM_Formatter aFromParameters ((velto::IFC_WriterParameters()));
    EXPECT_EQ (aWithoutStamp (ToStream (aDefault, anEmpty)), aWithoutStamp (ToStream (aFromParameters, anEmpty)));
}

// The builder and the formatter share the caller's options, also when they
// change after the formatter was made.
TEST (IFCWM_Formatter, SharedParameters)
{
    velto::IFC_WriterParameters aParameters = Parameters (false);
    vi::IFCWM_Formatter aFormatter (aParameters);
    aParameters.Author() = velto::Base_UTF16String ("Ann");
    aParameters.Impl()->myDeterministicWrite = true;
    vi::P21Base_Model anEmpty;
    EXPECT_NE (ToStream (aFormatter, anEmpty).find ("FILE_NAME('','',('Ann'),"), std::string::npos);

    vi::P21Base_Model aModel;
    AddFaces (aModel, 100);
    aParameters.Impl()->myConcurrency = false;
    const std::string aSerial = ToStream (aFormatter, aModel);
    aParameters.Impl()->myConcurrency = true;
    EXPECT_EQ (ToStream (aFormatter, aModel), aSerial);
}

// A file in another folder is named by its own name; a stream by none.
TEST (IFCWM_Formatter, NamesAndDeterministicFiles)
{
    const std::string aFolder = VeltoTest::TempDir() + "/ifc4 names";
    const std::string aPath = aFolder + "/part.ifc";
    vi::P21Base_Model aModel;
    AddFaces (aModel, 3);
    ASSERT_TRUE (vi::IFCWM_Formatter (Parameters (false)).Format (aModel, velto::Base_UTF16String (aPath.c_str())));
    const std::string aText = IFCTest::ReadText (aPath);
    EXPECT_NE (aText.find ("FILE_NAME('part.ifc','2"), std::string::npos) << Header (aText);

    vi::IFCWM_Formatter aStreamFormatter (Parameters (false));
    EXPECT_NE (ToStream (aStreamFormatter, aModel).find ("FILE_NAME('','2"), std::string::npos);

    // Deterministic: no name, no time, the same bytes every time.
    vi::IFCWM_Formatter aDeterministic (Parameters (true));
    ASSERT_TRUE (aDeterministic.Format (aModel, velto::Base_UTF16String (aPath.c_str())));
    const std::string aFirst = IFCTest::ReadText (aPath);
    EXPECT_NE (aFirst.find ("FILE_NAME('','',"), std::string::npos) << Header (aFirst);
    ASSERT_TRUE (vi::IFCWM_Formatter (Parameters (true)).Format (aModel, velto::Base_UTF16String (aPath.c_str())));
    EXPECT_EQ (IFCTest::ReadText (aPath), aFirst);
}

// Every class goes to its own writer: an entity as its keyword and its
// parameters, a typed value as its keyword and its value (nothing in the
// own-attributes form).
TEST (IFCWM_Formatter, EveryClassDispatched)
{
    const std::vector<std::string> aClasses = IFCTest::DataLines ("ifc4_classes.txt");
    ASSERT_EQ (aClasses.size(), 170u);
    IFC4Test::Model aModel;
    std::string aPrevious;
    for (const std::string& aLine : aClasses) {
        std::istringstream aWords (aLine);
        std::string aClass, aKind, aKeyword;
        aWords >> aClass >> aKind >> aKeyword;
        EXPECT_LT (aPrevious, aClass);
        aPrevious = aClass;
        // The keyword is the class name in capitals, without prefix and suffix.
        std::string aName = aClass.substr (11);
        if (aKind == "value") {
            ASSERT_EQ (aName.substr (aName.size() - 6), "Entity") << aClass;
            aName.resize (aName.size() - 6);
        }
        for (char& c : aName) {
            c = static_cast<char> (std::toupper (static_cast<unsigned char> (c)));
        }
        EXPECT_EQ (aKeyword, aName) << aClass;
        const vi::P21Schema_EntityPtr anEntity = vi::IFC4Base_Samples::NewEntity (aClass);
        ASSERT_TRUE (anEntity) << aClass;
        const std::string aText = aModel.Write (*anEntity);
        EXPECT_EQ (aText.substr (0, aKeyword.size() + 1), aKeyword + "(") << aClass;
        EXPECT_EQ (aText.back(), ')') << aClass;
        const std::string anOwn = aModel.Write (*anEntity, false);
        if (aKind == "value") {
            EXPECT_EQ (anOwn, "") << aClass;
        } else {
            EXPECT_EQ (anOwn.substr (0, aKeyword.size() + 1), aKeyword + "(") << aClass;
        }
    }
    EXPECT_FALSE (vi::IFC4Base_Samples::NewEntity ("IFCSchema_IfcWall"));
}

// Above the parallel threshold the records are formatted on many threads,
// into the same bytes as on one.
TEST (IFCWM_Formatter, ConcurrentBytesEqualSerial)
{
    vi::P21Base_Model aModel;
    AddFaces (aModel, 400);
    ASSERT_GT (aModel.Size(), vi::P21WM_Formatter::ParallelThreshold());
    vi::IFCWM_Formatter aSerial (Parameters (true, false));
    vi::IFCWM_Formatter aParallel (Parameters (true, true));
    const std::string aText = ToStream (aSerial, aModel);
    EXPECT_EQ (ToStream (aParallel, aModel), aText);
    EXPECT_NE (aText.find ("=IFCPROPERTYSINGLEVALUE('Area3',$,IFCREAL(1.0),$);\n"), std::string::npos);
    EXPECT_NE (aText.find ("=IFCCARTESIANPOINT((0.25,1.0E-04,1000001.0));\n"), std::string::npos);

    // The samples too, one record of every class.
    vi::P21Base_Model aSamples;
    vi::IFC4Base_Samples::Fill (aSamples);
    EXPECT_EQ (ToStream (aParallel, aSamples), ToStream (aSerial, aSamples));
}

// A reference to an entity that the model does not number names no record:
// the write fails with one error naming the first record that holds one,
// and no file is left. Typed values in selects are not records.
TEST (IFCWM_Formatter, DanglingReferencesFail)
{
    struct Case
    {
        int  NbFaces;
        bool IsConcurrent;
    };
    for (const Case& aCase : { Case { 2, false }, Case { 400, true } }) {
        vi::P21Base_Model aModel;
        AddFaces (aModel, aCase.NbFaces);
        auto aLonePoint = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
        auto aLoop = vi::make_intrusive<vi::IFC4Schema_IfcPolyLoop>();
        aLoop->Polygon = { aLonePoint, aLonePoint };
        aModel.Insert (100000, aLoop);
        auto aPlacement = vi::make_intrusive<vi::IFC4Schema_IfcLocalPlacement>();
        aPlacement->RelativePlacement = IFC4Test::Select<vi::IFC4Schema_IfcAxis2Placement> (
            vi::make_intrusive<vi::IFC4Schema_IfcAxis2Placement3D>());
        aModel.Insert (100001, aPlacement);

        const std::string aPath = VeltoTest::TempDir() + "/dangling.ifc";
        ::unlink (aPath.c_str());
        VeltoTest::LogCapture aLog (velto::Base_Logger::ERROR);
        vi::IFCWM_Formatter aFormatter (Parameters (true, aCase.IsConcurrent));
        EXPECT_FALSE (aFormatter.Format (aModel, velto::Base_UTF16String (aPath.c_str())));
        EXPECT_EQ (aFormatter.NbDanglingReferences(), 3u);
        EXPECT_EQ (aFormatter.FirstDanglingRecord(), 100000u);
        EXPECT_NE (::access (aPath.c_str(), F_OK), 0);
        EXPECT_EQ (aLog.Lines().size(), 1u) << aLog.All();
        EXPECT_EQ (aLog.Count ("record #100000=IFCPOLYLOOP refers to an entity that the model does not hold"), 1u) << aLog.All();

        std::ostringstream aStream;
        EXPECT_FALSE (aFormatter.Format (aModel, aStream));
        EXPECT_EQ (aStream.str(), "");

        // Numbered, the same model writes.
        aModel.Insert (100002, aLonePoint);
        aModel.Insert (100003, aPlacement->RelativePlacement.myEntity);
        EXPECT_TRUE (aFormatter.Format (aModel, aStream));
        EXPECT_EQ (aFormatter.NbDanglingReferences(), 0u);
        EXPECT_NE (aStream.str().find ("#100000=IFCPOLYLOOP((#100002,#100002));\n#100001=IFCLOCALPLACEMENT($,#100003);\n"),
                   std::string::npos);
    }
}

// IFC reals read back as the very doubles written: large coordinates and
// volumes keep their last digits, small parameters their relative
// precision. The shared default (nine decimals) stays for other formats.
TEST (IFCWM_Formatter, RealsReadBackExactly)
{
    struct Case
    {
        double      Value;
        const char* Text;      // the IFC text; null where only the round trip is checked
        const char* Rounded;   // the default formatter's text, null where not checked
    };
    const Case aCases[] = {
        { 28316846.592, "28316846.592", "2.831684659E07" },
        { 0.1, "0.1", "0.1" },
        { 25.4, "25.4", "25.4" },
        { 1.0, "1.0", "1.0" },
        { -2.5, "-2.5", "-2.5" },
        { 0.0, "0.0", "0.0" },
        { -0.0, "0.0", "0.0" },
        { 1.0e-7, "1.0E-07", "1.0E-07" },
        { 1.0e20, "1.0E20", "1.0E20" },
        { 1234567.0, "1234567.0", nullptr },
        { 0.00123456789012345, nullptr, "0.001234568" },
        { 1.0 / 3.0, nullptr, nullptr },
        { -123456789.123456789, nullptr, nullptr },
        { 5.0e-324, nullptr, nullptr },
        { 1.7976931348623157e308, nullptr, nullptr },
        { 2.2250738585072014e-308, nullptr, nullptr },
    };
    const std::regex aReal ("-?[0-9]+\\.[0-9]*(E-?[0-9]+)?");
    for (const Case& aCase : aCases) {
        velto::Base_String::StringType aText;
        vi::P21WM_FormatterHelper::FormatRoundTripReal (aCase.Value, aText);
        const std::string anIfc (aText.c_str());
        EXPECT_TRUE (std::regex_match (anIfc, aReal)) << anIfc;
        if (aCase.Text) {
            EXPECT_EQ (anIfc, aCase.Text);
        }
        EXPECT_EQ (std::strtod (anIfc.c_str(), nullptr), aCase.Value == 0.0 ? 0.0 : aCase.Value) << anIfc;
        if (aCase.Rounded) {
            velto::Base_String::StringType aRounded;
            vi::P21WM_FormatterHelper::FormatReal (aCase.Value, aRounded);
            EXPECT_EQ (std::string (aRounded.c_str()), aCase.Rounded);
        }
    }

    // Through the IFC formatter, in records.
    vi::P21Base_Model aModel;
    auto aPoint = vi::make_intrusive<vi::IFC4Schema_IfcCartesianPoint>();
    aPoint->Coordinates = { 28316846.592, 1.0 / 3.0, -0.1 };
    aModel.Insert (1, aPoint);
    vi::IFCWM_Formatter aFormatter (Parameters (true));
    EXPECT_NE (ToStream (aFormatter, aModel).find ("#1=IFCCARTESIANPOINT((28316846.592,0.3333333333333333,-0.1));\n"),
               std::string::npos);
}

} // namespace IFCWM_FormatterTestLocal
