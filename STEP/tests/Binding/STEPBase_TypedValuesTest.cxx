// Typed values in selects: each value kind read and written back in place,
// unset values, list elements of another class.

#include <STEPTest.hxx>

#include <STEPSchema_GeometricSet.hxx>

namespace STEPBase_TypedValuesTestLocal {

namespace vi = velto::internal;

// Each case's record is parsed as #1 together with a fixed set of helper records, written out
// again, and the text compared, so a row covers reading and writing at once. A second test reads
// long, nested and mixed lists and looks at the value entities the select elements hold. The
// helper records are numbered #6 to #9, which leaves the low numbers to the records under test.
struct Case
{
    const char* Record;   //!< record #1
    const char* Expected; //!< null: unchanged
};

// Reals come back in the writer's own form, so -2.5E+03 returns as -2500.0. An unset value inside
// a typed value returns as that type's default: 0.0, '' or .DOT. in these rows. List lengths hold:
// in (#8,#7,$) the LINE #8 fits and stays, while #7 and $ each return as *.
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
        // The helper records follow #1, so its references point forward in the text. An unreadable
        // record ends the test here, while a wrong text below lets the remaining cases run.
        ASSERT_TRUE (aModel.Read (std::string ("#1=") + aCase.Record + ";" + THE_CONTEXT)) << aCase.Record;
        EXPECT_EQ (aModel.Write (1), aCase.Expected ? aCase.Expected : aCase.Record) << aCase.Record;
    }
}


// Untyped values where a select stands cost their count, not one entity
// each: equal numbers side by side in a record share one value entity, a
// nested list is one (empty) element, and a character that is no value
// makes none.
TEST (STEPBase_TypedValues, UntypedValuesInListsStaySmall)
{
    std::string aNumbers;
    for (int i = 0; i < 10000; ++i) {
        aNumbers += i == 0 ? "1" : ",1";
    }
    STEPTest::Model aModel;
    // #2 wraps a single 1 in 10,000 parentheses and must still yield just two elements, the nested
    // list and #8.
    ASSERT_TRUE (aModel.Read ("#1=GEOMETRIC_SET('',(" + aNumbers + "));#2=GEOMETRIC_SET('',(" + std::string (10000, '(') + "1"
                              + std::string (10000, ')') + ",#8));#3=GEOMETRIC_SET('',(1,2,2,#8,x));" + THE_CONTEXT));
    const auto aSame = aModel.Get<vi::STEPSchema_GeometricSet> (1);
    ASSERT_TRUE (aSame);
    ASSERT_EQ (aSame->elements.size(), 10000u);
    for (const auto& anElement : aSame->elements) {
        // Compares addresses, not values: 10,000 equal entities made separately would fail.
        ASSERT_EQ (anElement.Entity().get(), aSame->elements.front().Entity().get());
    }
    // Without this check, a list of 10,000 empty elements would pass the loop above.
    ASSERT_TRUE (aSame->elements.front().Entity());

    const auto aNested = aModel.Get<vi::STEPSchema_GeometricSet> (2);
    ASSERT_TRUE (aNested);
    ASSERT_EQ (aNested->elements.size(), 2u);
    EXPECT_FALSE (aNested->elements[0].Entity());
    EXPECT_EQ (aNested->elements[1].Entity(), aModel.Entity (8));

    const auto aMixed = aModel.Get<vi::STEPSchema_GeometricSet> (3);
    ASSERT_TRUE (aMixed);
    ASSERT_EQ (aMixed->elements.size(), 5u);
    EXPECT_NE (aMixed->elements[0].Entity(), aMixed->elements[1].Entity());
    // Of 1,2,2 only the adjacent equal pair shares an entity; the 1 keeps its own.
    EXPECT_EQ (aMixed->elements[1].Entity(), aMixed->elements[2].Entity());
    EXPECT_EQ (aMixed->elements[3].Entity(), aModel.Entity (8));
    // The x still takes up its place in the list, so the size is five although it yields no
    // entity.
    EXPECT_FALSE (aMixed->elements[4].Entity());
}

} // namespace STEPBase_TypedValuesTestLocal
