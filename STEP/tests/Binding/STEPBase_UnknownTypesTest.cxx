// Types the keyword table lacks: records, complex instances that no combined
// type takes, parts and typed values are kept as they stand, counted once per
// type, entered and left by visitors, and written back unchanged; typed
// attributes that name them hold nothing, yet their records keep the names.
// A type is a warning only where a record of a known type needed it; the
// others (a file's approvals, people and dates) are said once, as INFO.

#include <STEPTest.hxx>

#include <Velto/tests/common/VeltoLogCapture.hxx>

#include <P21Schema_UnknownEntity.hxx>
#include <STEPBase_VoidEntityVisitor.hxx>
#include <STEPSchema_CombinedBSplineCurve.hxx>
#include <STEPSchema_Product.hxx>
#include <STEPSchema_ProductContext.hxx>
#include <STEPWM_Formatter.hxx>

namespace STEPBase_UnknownTypesTestLocal {

namespace vi = velto::internal;

struct Case
{
    const char* Records;  //!< record #1 and what it needs
    const char* Unknown;  //!< the type as the log names it
    size_t      Count;
    bool        IsWarned; //!< a known record needed it: a WARNING, else INFO
};

const Case THE_CASES[] = {
    // Types of real files the schema does not have, named where a known
    // record needs one: by a typed attribute, in a list or as a select.
    { "#1=UNIFORM_CURVE('',1,(#2,#2),.UNSPECIFIED.,.F.,.F.);#2=CARTESIAN_POINT('',(0.,0.,0.));"
      "#3=TRIMMED_CURVE('',#1,(#2),(#2),.T.,.CARTESIAN.);", "UNIFORM_CURVE", 1, true },
    { "#1=SURFACE_REPLICA('',#2,#3);#2=PLANE('',$);#3=CARTESIAN_TRANSFORMATION_OPERATOR_3D('',$,$,$,$,$);"
      "#4=ADVANCED_FACE('',(),#1,.T.);", "SURFACE_REPLICA", 1, true },
    { "#1=ORIENTED_OPEN_SHELL('',*,#2,.F.);#2=OPEN_SHELL('',());#3=SHELL_BASED_SURFACE_MODEL('',(#1));",
      "ORIENTED_OPEN_SHELL", 1, true },
    { "#1=SUBEDGE('',#2,#2,#3);#2=VERTEX('');#3=EDGE('',#2,#2);#4=ORIENTED_EDGE('',*,*,#1,.T.);", "SUBEDGE", 1, true },
    { "#1=SUBFACE('',(),#2);#2=FACE('',());#3=CLOSED_SHELL('',(#1));", "SUBFACE", 1, true },
    { "#1=PRODUCT_CONCEPT_CONTEXT('',#2,'design');#2=APPLICATION_CONTEXT('a');"
      "#3=PRODUCT_DEFINITION('p','',#4,#1);#4=PRODUCT_DEFINITION_FORMATION('','',$);", "PRODUCT_CONCEPT_CONTEXT", 1, true },
    { "#1=UNIFORM_SURFACE('',1,1,((#2)),.UNSPECIFIED.,.F.,.F.,.F.);#2=CARTESIAN_POINT('',(0.,0.,0.));"
      "#3=SHAPE_REPRESENTATION('',(#1),$);", "UNIFORM_SURFACE", 1, true },
    { "#1=TESSELLATED_SOLID('',(#2),$);#2=TESSELLATED_ITEM('');#3=STYLED_ITEM('',(),#1);", "TESSELLATED_SOLID", 1, true },
    // An unknown part stays a part of its complex instance.
    { "#1=(BOUNDED_CURVE()B_SPLINE_CURVE(1,(#2,#2),.UNSPECIFIED.,.F.,.F.)B_SPLINE_CURVE_WITH_KNOTS((2,2),(0.0,1.0),"
      ".UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM('')UNIFORM_CURVE());"
      "#2=CARTESIAN_POINT('',(0.,0.,0.));", "UNIFORM_CURVE", 1, true },
    // A typed value of a type the schema does not have.
    { "#1=PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.),NULL_STYLE(.NULL.)));", "NULL_STYLE", 2, true },
    // A complex instance that no combined type takes, named by a known one.
    { "#1=(SHAPE_ASPECT_DERIVING_RELATIONSHIP()SHAPE_ASPECT_RELATIONSHIP('',$,#2,#2));"
      "#2=SHAPE_ASPECT('',$,$,.F.);#3=SHAPE_REPRESENTATION('',(#1),$);",
      "(SHAPE_ASPECT_DERIVING_RELATIONSHIP SHAPE_ASPECT_RELATIONSHIP)", 1, true },
    // The same records that nothing known refers to lose nothing.
    { "#1=UNIFORM_CURVE('',1,(#2,#2),.UNSPECIFIED.,.F.,.F.);#2=CARTESIAN_POINT('',(0.,0.,0.));", "UNIFORM_CURVE", 1, false },
    { "#1=(SHAPE_ASPECT_DERIVING_RELATIONSHIP()SHAPE_ASPECT_RELATIONSHIP('',$,#2,#2));"
      "#2=SHAPE_ASPECT('',$,$,.F.);", "(SHAPE_ASPECT_DERIVING_RELATIONSHIP SHAPE_ASPECT_RELATIONSHIP)", 1, false },
    // Approval data of a design file: it names the product, nothing names it.
    { "#1=CC_DESIGN_APPROVAL(#2,(#5));#2=APPROVAL(#3,'approved');#3=APPROVAL_STATUS('approved');"
      "#4=PRODUCT('p','p','',());#5=PRODUCT_DEFINITION_FORMATION('1','',#4);", "CC_DESIGN_APPROVAL", 1, false },
};

class UnknownCounter : public vi::STEPBase_VoidEntityVisitor<true>
{
public:
    using vi::STEPBase_VoidEntityVisitor<true>::VisitEnter;
    using vi::STEPBase_VoidEntityVisitor<true>::VisitLeave;
    bool VisitEnter (const vi::P21Schema_UnknownEntity&) override { ++myEntered; return true; }
    void VisitLeave (const vi::P21Schema_UnknownEntity&) override { ++myLeft; }
    int myEntered = 0;
    int myLeft = 0;
};

TEST (STEPBase_UnknownTypes, KeptAsTheyStand)
{
    for (const Case& aCase : THE_CASES) {
        VeltoTest::LogCapture aLog (velto::Base_Logger::INFO);
        STEPTest::Model aModel;
        const std::string aRecords = aCase.Records;
        ASSERT_TRUE (aModel.Read (aRecords)) << aRecords;
        const std::string aType = std::string (aCase.Unknown) + " (" + std::to_string (aCase.Count) + " times)";
        const std::string aWarning = "Unknown entity type " + aType + " kept as it stands";
        const std::string aQuiet = "Unknown entity types that no entity of a known type refers to, kept as they stand: ";
        EXPECT_EQ (aLog.Count (aWarning), aCase.IsWarned ? 1u : 0u) << aRecords << "\n" << aLog.All();
        EXPECT_EQ (aLog.Count ("Unknown entity type "), aCase.IsWarned ? 1u : 0u) << aLog.All();
        EXPECT_EQ (aLog.Count (aQuiet), aCase.IsWarned ? 0u : 1u) << aRecords << "\n" << aLog.All();
        for (const std::string& aLine : aLog.Lines()) {
            if (aLine.find (aQuiet) != std::string::npos) {
                EXPECT_NE (aLine.find (aType), std::string::npos) << aLine;
            }
        }
        ASSERT_TRUE (aModel.Entity (1)) << aRecords;
        const std::string aFirst = aRecords.substr (3, aRecords.find (";") - 3);
        EXPECT_EQ (aModel.Write (1), aFirst);

        UnknownCounter aCounter;
        aModel.Entity (1)->Accept (aCounter, true);
        EXPECT_EQ (aCounter.myEntered, static_cast<int> (aCase.Count)) << aRecords;
        EXPECT_EQ (aCounter.myLeft, static_cast<int> (aCase.Count)) << aRecords;
    }
}

// Of one file's unknown types, only those a known record needed are
// warnings; the rest share one INFO line.
TEST (STEPBase_UnknownTypes, NeededTypesWarnTheOthersShareOneLine)
{
    VeltoTest::LogCapture aLog (velto::Base_Logger::INFO);
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=PRODUCT('p','p','',(#2));#2=PRODUCT_CONCEPT_CONTEXT('',#3,'mechanical');"
                              "#3=APPLICATION_CONTEXT('a');#4=PERSON('1','Doe','Jane',$,$,$);"
                              "#5=ORGANIZATION('o','Org','');#6=PERSON_AND_ORGANIZATION(#4,#5);"
                              "#7=DATE_AND_TIME(#8,#9);#8=CALENDAR_DATE(2024,1,1);#9=LOCAL_TIME(0,0,0.,#10);"
                              "#10=COORDINATED_UNIVERSAL_TIME_OFFSET(0,0,.AHEAD.);#11=PERSON('2','Roe','Rick',$,$,$);"));
    EXPECT_EQ (aLog.Count ("Unknown entity type PRODUCT_CONCEPT_CONTEXT (1 times) kept as it stands"), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("Unknown entity type "), 1u) << aLog.All();
    EXPECT_EQ (aLog.Count ("Unknown entity types that no entity of a known type refers to, kept as they stand: "
                           "CALENDAR_DATE (1 times), COORDINATED_UNIVERSAL_TIME_OFFSET (1 times), DATE_AND_TIME (1 times), "
                           "LOCAL_TIME (1 times), ORGANIZATION (1 times), PERSON (2 times), PERSON_AND_ORGANIZATION (1 times)"),
               1u) << aLog.All();
}

// A typed attribute that names an unknown record holds nothing; the record
// that names it is written as the file gave it.
TEST (STEPBase_UnknownTypes, ReferencesToThemSurviveWriting)
{
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=PRODUCT('p','p','',(#2,#3));#2=PRODUCT_CONCEPT_CONTEXT('',#4,'mechanical');"
                              "#3=PRODUCT_CONTEXT('',#4,'mechanical');#4=APPLICATION_CONTEXT('a');"));
    const auto aProduct = aModel.Get<vi::STEPSchema_Product> (1);
    ASSERT_TRUE (aProduct);
    ASSERT_EQ (aProduct->frame_of_reference.size(), 2u);
    EXPECT_FALSE (aProduct->frame_of_reference[0]);
    EXPECT_EQ (aProduct->frame_of_reference[1], aModel.Get<vi::STEPSchema_ProductContext> (3));
    EXPECT_TRUE (dynamic_cast<vi::P21Schema_UnknownEntity*> (aModel.Entity (2).get()));

    std::ostringstream aStream;
    velto::STEP_WriterParameters aParameters;
    aParameters.Impl()->myDeterministicWrite = true;
    ASSERT_TRUE (vi::STEPWM_Formatter (aParameters).Format (aModel.Data(), aStream));
    EXPECT_NE (aStream.str().find ("#1=PRODUCT('p','p','',(#2,#3));\n#2=PRODUCT_CONCEPT_CONTEXT('',#4,'mechanical');\n"),
               std::string::npos) << aStream.str();
}

} // namespace STEPBase_UnknownTypesTestLocal
