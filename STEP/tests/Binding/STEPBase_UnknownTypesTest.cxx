// Types the keyword table lacks: records, complex instances that no combined
// type takes, parts and typed values are kept as they stand, counted once per
// type, entered and left by visitors, and written back unchanged; typed
// attributes that name them hold nothing, yet their records keep the names.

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
    const char* Unknown;  //!< the warning's type
    size_t      Count;
};

const Case THE_CASES[] = {
    // Types of real files the schema does not have.
    { "#1=UNIFORM_CURVE('',1,(#2,#2),.UNSPECIFIED.,.F.,.F.);#2=CARTESIAN_POINT('',(0.,0.,0.));", "UNIFORM_CURVE", 1 },
    { "#1=DEGENERATE_TOROIDAL_SURFACE('',#2,2.,3.,.T.);#2=CARTESIAN_POINT('',(0.,0.,0.));", "DEGENERATE_TOROIDAL_SURFACE", 1 },
    { "#1=ORIENTED_OPEN_SHELL('',*,#2,.F.);#2=OPEN_SHELL('',());", "ORIENTED_OPEN_SHELL", 1 },
    { "#1=SUBEDGE('',#2,#2,#3);#2=VERTEX('');#3=EDGE('',#2,#2);", "SUBEDGE", 1 },
    { "#1=SUBFACE('',(),#2);#2=FACE('',());", "SUBFACE", 1 },
    { "#1=DESIGN_CONTEXT('',#2,'design');#2=APPLICATION_CONTEXT('a');", "DESIGN_CONTEXT", 1 },
    { "#1=UNIFORM_SURFACE('',1,1,((#2)),.UNSPECIFIED.,.F.,.F.,.F.);#2=CARTESIAN_POINT('',(0.,0.,0.));", "UNIFORM_SURFACE", 1 },
    { "#1=TESSELLATED_SOLID('',(#2),$);#2=TESSELLATED_ITEM('');", "TESSELLATED_SOLID", 1 },
    // An unknown part stays a part of its complex instance.
    { "#1=(BOUNDED_CURVE()B_SPLINE_CURVE(1,(#2,#2),.UNSPECIFIED.,.F.,.F.)B_SPLINE_CURVE_WITH_KNOTS((2,2),(0.0,1.0),"
      ".UNSPECIFIED.)CURVE()GEOMETRIC_REPRESENTATION_ITEM()REPRESENTATION_ITEM('')UNIFORM_CURVE());"
      "#2=CARTESIAN_POINT('',(0.,0.,0.));", "UNIFORM_CURVE", 1 },
    // A complex instance that no combined type takes.
    { "#1=(SHAPE_ASPECT_DERIVING_RELATIONSHIP()SHAPE_ASPECT_RELATIONSHIP('',$,#2,#2));"
      "#2=SHAPE_ASPECT('',$,$,.F.);", "(SHAPE_ASPECT_DERIVING_RELATIONSHIP SHAPE_ASPECT_RELATIONSHIP)", 1 },
    // A typed value of a type the schema does not have.
    { "#1=PRESENTATION_STYLE_ASSIGNMENT((NULL_STYLE(.NULL.),NULL_STYLE(.NULL.)));", "NULL_STYLE", 2 },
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
        VeltoTest::LogCapture aLog;
        STEPTest::Model aModel;
        const std::string aRecords = aCase.Records;
        ASSERT_TRUE (aModel.Read (aRecords)) << aRecords;
        const std::string aWarning = "Unknown entity type " + std::string (aCase.Unknown) + " ("
                                   + std::to_string (aCase.Count) + " times)";
        EXPECT_EQ (aLog.Count (aWarning), 1u) << aRecords << "\n" << aLog.All();
        EXPECT_EQ (aLog.Count ("Unknown entity type"), 1u) << aLog.All();
        ASSERT_TRUE (aModel.Entity (1)) << aRecords;
        const std::string aFirst = aRecords.substr (3, aRecords.find (";") - 3);
        EXPECT_EQ (aModel.Write (1), aFirst);

        UnknownCounter aCounter;
        aModel.Entity (1)->Accept (aCounter, true);
        EXPECT_EQ (aCounter.myEntered, static_cast<int> (aCase.Count)) << aRecords;
        EXPECT_EQ (aCounter.myLeft, static_cast<int> (aCase.Count)) << aRecords;
    }
}

// A typed attribute that names an unknown record holds nothing; the record
// that names it is written as the file gave it.
TEST (STEPBase_UnknownTypes, ReferencesToThemSurviveWriting)
{
    STEPTest::Model aModel;
    ASSERT_TRUE (aModel.Read ("#1=PRODUCT('p','p','',(#2,#3));#2=MECHANICAL_CONTEXT('',#4,'mechanical');"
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
    EXPECT_NE (aStream.str().find ("#1=PRODUCT('p','p','',(#2,#3));\n#2=MECHANICAL_CONTEXT('',#4,'mechanical');\n"),
               std::string::npos) << aStream.str();
}

} // namespace STEPBase_UnknownTypesTestLocal
