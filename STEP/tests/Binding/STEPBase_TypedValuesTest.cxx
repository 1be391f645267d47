// Typed values in selects: each value kind read and written back in place,
// unset values, list elements of another class.

#include <STEPTest.hxx>

namespace STEPBase_TypedValuesTestLocal {

struct Case
{
    const char* Record;   //!< record #1
    const char* Expected; //!< null: unchanged
};

const Case THE_CASES[] = {
    { "MEASURE_WITH_UNIT(LENGTH_MEASURE(1.E-07),#9)", "MEASURE_WITH_UNIT(LENGTH_MEASURE(1.0E-07),#9)" },
    { "MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE($),#9)", "MEASURE_WITH_UNIT(PLANE_ANGLE_MEASURE(0.0),#9)" },
    { "MEASURE_WITH_UNIT(COUNT_MEASURE(*),#9)", "MEASURE_WITH_UNIT(COUNT_MEASURE(0.0),#9)" },
    { "MEASURE_WITH_UNIT(DESCRIPTIVE_MEASURE('long'),#9)", nullptr },
    { "MEASURE_WITH_UNIT(DESCRIPTIVE_MEASURE($),#9)", "MEASURE_WITH_UNIT(DESCRIPTIVE_MEASURE(''),#9)" },
    { "MEASURE_WITH_UNIT(-2.5E+03,#9)", "MEASURE_WITH_UNIT(-2500.0,#9)" },
    { "EXTERNAL_SOURCE(IDENTIFIER('ABC'))", nullptr },
    { "POINT_STYLE('',MARKER_TYPE($),$,$)", "POINT_STYLE('',MARKER_TYPE(.DOT.),*,*)" },
    { "GENERAL_DATUM_REFERENCE('',$,$,.F.,$,(SIMPLE_DATUM_REFERENCE_MODIFIER(.TRANSLATION.)))", "GENERAL_DATUM_REFERENCE('',$,*,.F.,*,(SIMPLE_DATUM_REFERENCE_MODIFIER(.TRANSLATION.)))" },
    { "GENERAL_DATUM_REFERENCE('',$,$,.F.,COMMON_DATUM_LIST(()),$)", "GENERAL_DATUM_REFERENCE('',$,*,.F.,COMMON_DATUM_LIST(()),$)" },
    { "GENERAL_DATUM_REFERENCE('',$,$,.F.,COMMON_DATUM_LIST($),$)", "GENERAL_DATUM_REFERENCE('',$,*,.F.,COMMON_DATUM_LIST(()),$)" },
    { "GENERAL_DATUM_REFERENCE('',$,$,.F.,COMMON_DATUM_LIST(($,#8)),$)", "GENERAL_DATUM_REFERENCE('',$,*,.F.,COMMON_DATUM_LIST((*,*)),$)" },
    { "COMPOUND_REPRESENTATION_ITEM('',SET_REPRESENTATION_ITEM((#8,#7,$)))", "COMPOUND_REPRESENTATION_ITEM('',SET_REPRESENTATION_ITEM((#8,*,*)))" },
    { "PROPERTY_DEFINITION('',$,CHARACTERIZED_PRODUCT_DEFINITION(#6))", nullptr },
    { "VALUE_REPRESENTATION_ITEM('n','text')", nullptr },
};

const char* const THE_CONTEXT =
    "#6=PRODUCT_DEFINITION('pd',$,$,$);#7=APPLICATION_CONTEXT('a');#8=LINE('',$,$);"
    "#9=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));";

TEST (STEPBase_TypedValues, ReadAndWrittenInPlace)
{
    for (const Case& aCase : THE_CASES) {
        STEPTest::Model aModel;
        ASSERT_TRUE (aModel.Read (std::string ("#1=") + aCase.Record + ";" + THE_CONTEXT)) << aCase.Record;
        EXPECT_EQ (aModel.Write (1), aCase.Expected ? aCase.Expected : aCase.Record) << aCase.Record;
    }
}

} // namespace STEPBase_TypedValuesTestLocal
