// The STEP file writer: header lines with and without the recommended
// practices, file name from a path, records written by the dispatcher.

#include <STEPTest.hxx>

#include <STEPWM_FileHeaderBuilder.hxx>
#include <STEPWM_Formatter.hxx>
#include <STEPSchema_MeasureWithUnit.hxx>

#include <fstream>

namespace STEPWM_FormatterTestLocal {

namespace vi = velto::internal;

std::string Header (const std::string& theFile)
{
    return theFile.substr (0, theFile.find ("DATA;"));
}

TEST (STEPWM_Formatter, HeaderLines)
{
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=CARTESIAN_POINT('p',(1.,2.,3.));#2=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));"));

    velto::STEP_WriterParameters aParameters;
    aParameters.Impl()->myDeterministicWrite = true;
    std::ostringstream aStream;
    ASSERT_TRUE (vi::STEPWM_Formatter (aParameters).Format (aModel.Data(), aStream));
    const std::string aText = aStream.str();
    EXPECT_NE (aText.find (
        "FILE_DESCRIPTION(('CAx-IF Rec.Pracs.---Model Styling and Organization---1.5---2016-08-15',"
        "'CAx-IF Rec.Pracs.---Geometric and Assembly Validation Properties---4.4---2016-08-17',"
        "'CAx-IF Rec.Pracs.---User Defined Attributes---1.5---2016-08-15',"
        "'CAx-IF Rec.Pracs.---External References---2.1---2005-01-19'),'2;1');\n"), std::string::npos) << aText;
    EXPECT_NE (aText.find ("FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\n"), std::string::npos) << aText;
    EXPECT_NE (aText.find ("FILE_NAME('',''"), std::string::npos) << aText; // a stream has no name
    EXPECT_NE (aText.find ("#1=CARTESIAN_POINT('p',(1.0,2.0,3.0));\n#2=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));\n"),
               std::string::npos) << aText;

    // Off: one plain description; the version does not change the schema.
    aParameters.StepImpl().myWriteRecPracs = false;
    aParameters.Version() = 1;
    std::ostringstream aPlain;
    ASSERT_TRUE (vi::STEPWM_Formatter (aParameters).Format (aModel.Data(), aPlain));
    EXPECT_NE (aPlain.str().find ("FILE_DESCRIPTION(('STEP Model'),'2;1');\n"), std::string::npos) << aPlain.str();
    EXPECT_NE (aPlain.str().find ("FILE_SCHEMA(('AUTOMOTIVE_DESIGN { 1 0 10303 214 1 1 1 1 }'));\n"), std::string::npos);

    // A path gives its last component as the file name.
    velto::STEP_WriterParameters aNamed;
    aNamed.Impl()->myDeterministicWrite = false;
    const std::string aPath = VeltoTest::TempDir() + "/named file.stp";
    ASSERT_TRUE (vi::STEPWM_Formatter (aNamed).Format (aModel.Data(), velto::Base_UTF16String (aPath.c_str())));
    std::ifstream aFile (aPath);
    std::stringstream aRead;
    aRead << aFile.rdbuf();
    EXPECT_NE (Header (aRead.str()).find ("FILE_NAME('named file.stp','"), std::string::npos) << aRead.str();

    // A default formatter writes the header of default parameters.
    std::ostringstream aDefault;
    ASSERT_TRUE (vi::STEPWM_Formatter().Format (aModel.Data(), aDefault));
    EXPECT_NE (aDefault.str().find ("'CAx-IF Rec.Pracs.---External References---2.1---2005-01-19'),'2;1');"), std::string::npos);

    vi::STEPWM_FileHeaderBuilder::InitStatic();
    vi::STEPWM_FileHeaderBuilder::InitStatic();
    EXPECT_EQ (vi::STEPWM_FileHeaderBuilder::RecPracsDescriptions().size(), 4u);
}

// Reals are written so that they read back as the same doubles: a
// direction cut to nine decimals turned the planes of a wall far from the
// origin off the edges lying on them, and OCCT read edges off their faces.
TEST (STEPWM_Formatter, RealsReadBackExactly)
{
    const char* const THE_RECORDS[] = {
        "#1=DIRECTION('',(-0.25991214838404975,-0.9656322670263188,0.0));",
        "#2=CARTESIAN_POINT('',(2595.0,-52.5,2840.6056877450005));",
        "#3=CARTESIAN_POINT('',(1.2345678901234568E-05,-1.0E-07,1.0E20));",
        "#4=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));",
    };
    std::string aRecords;
    for (const char* aRecord : THE_RECORDS) {
        aRecords += aRecord;
    }
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read (aRecords));
    std::ostringstream aStream;
    ASSERT_TRUE (vi::STEPWM_Formatter().Format (aModel.Data(), aStream));
    for (const char* aRecord : THE_RECORDS) {
        EXPECT_NE (aStream.str().find (std::string (aRecord) + "\n"), std::string::npos) << aRecord << "\n" << aStream.str();
    }
}

// Parts of complex instances carry their own attributes only; typed and
// untyped values are never parts.
TEST (STEPWM_Formatter, RecordsAndParts)
{
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=ALL_AROUND_SHAPE_ASPECT('a',$,#9,.T.);#2=LENGTH_UNIT(#8);#3=FOUNDED_ITEM();"
                              "#4=MEASURE_WITH_UNIT(2.5,#2);#5=VALUE_REPRESENTATION_ITEM('v',DESCRIPTIVE_MEASURE('d'));"
                              "#6=GEOMETRIC_SET('',());#7=GENERAL_DATUM_REFERENCE('',$,$,.F.,$,$);"
                              "#8=DIMENSIONAL_EXPONENTS(1.,0.,0.,0.,0.,0.,0.);#9=PRODUCT_DEFINITION_SHAPE('',$,$);"));
    const struct { uint64_t Number; const char* Whole; const char* Part; } THE_CASES[] = {
        { 1, "ALL_AROUND_SHAPE_ASPECT('a',$,#9,.T.)", "ALL_AROUND_SHAPE_ASPECT()" },
        { 2, "LENGTH_UNIT(#8)", "LENGTH_UNIT()" },
        { 3, "FOUNDED_ITEM()", "FOUNDED_ITEM()" },
        { 4, "MEASURE_WITH_UNIT(2.5,#2)", "MEASURE_WITH_UNIT(2.5,#2)" },
        { 5, "VALUE_REPRESENTATION_ITEM('v',DESCRIPTIVE_MEASURE('d'))", "VALUE_REPRESENTATION_ITEM(DESCRIPTIVE_MEASURE('d'))" },
        { 6, "GEOMETRIC_SET('',())", "GEOMETRIC_SET(())" },
        { 7, "GENERAL_DATUM_REFERENCE('',$,*,.F.,*,$)", "GENERAL_DATUM_REFERENCE(*,$)" },
    };
    for (const auto& aCase : THE_CASES) {
        const vi::P21Schema_EntityPtr anEntity = aModel.Entity (aCase.Number);
        ASSERT_TRUE (anEntity);
        EXPECT_EQ (aModel.Write (*anEntity, true), aCase.Whole);
        EXPECT_EQ (aModel.Write (*anEntity, false), aCase.Part);
    }
    const auto aMeasure = aModel.Get<vi::STEPSchema_MeasureWithUnit> (4);
    ASSERT_TRUE (aMeasure && aMeasure->value_component.myEntity);
    EXPECT_EQ (aModel.Write (*aMeasure->value_component.myEntity, true), "2.5");
    EXPECT_EQ (aModel.Write (*aMeasure->value_component.myEntity, false), "");
}

} // namespace STEPWM_FormatterTestLocal
