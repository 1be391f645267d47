// Texts, lists and length units of the writer.

#include <STEPWriterTest.hxx>

#include <P21Base_StringCodec.hxx>
#include <STEPWG_Helper.hxx>
#include <STEPSchema_CombinedNamedUnit.hxx>
#include <STEPSchema_DerivedUnit.hxx>
#include <STEPSchema_DerivedUnitElement.hxx>
#include <STEPSchema_NamedUnit.hxx>
#include <STEPSchema_SiUnit.hxx>

#include <gtest/gtest.h>

namespace vi = velto::internal;

namespace {

// Goes through c_str(), so the text ends at the first zero byte. The embedded U+0000 case below
// therefore has to append its characters by hand.
velto::Base_UTF16String FromUTF8 (const std::string& theText)
{
    return velto::Base_UTF16String (theText.c_str());
}

} // namespace

// Checks the encoding of text for a STEP string in both directions: the encoded form is compared
// with the table, then decoded and compared with the input. The surrounding quotes are not part of
// the result.
TEST (STEPWG_HelperTest, TextsBecomeStringsThatFilesCanHold)
{
    struct Case
    {
        const char* myText;
        const char* myString;
    };
    // C++ escaping doubles the backslashes again, so "back\\\\slash" is two backslashes in the
    // result. One directive covers a whole run: the bytes D0 92, D0 B0, D0 BB are U+0412, U+0430
    // and U+043B, written as four hex digits each between one X2 and one X0. U+1F529 does not fit
    // in four digits and takes eight under X4. Plain text resumes after X0, as " nut" shows.
    const Case THE_CASES[] = {
        { "",                      "" },
        { "plate",                 "plate" },
        { "Bob's",                 "Bob''s" },            // an apostrophe would end the string
        { "back\\slash",           "back\\\\slash" },     // a backslash would start a directive
        { "\xD0\x92\xD0\xB0\xD0\xBB",  "\\X2\\04120430043B\\X0\\" }, // Cyrillic
        { "\xE8\xBB\xB8",          "\\X2\\8EF8\\X0\\" },    // CJK
        { "\xF0\x9F\x94\xA9 nut",  "\\X4\\0001F529\\X0\\ nut" }, // beyond the basic plane
    };
    for (const Case& aCase : THE_CASES) {
        const vi::STEPSchema_String aString = vi::STEPWG_Helper::UTF16ToString (FromUTF8 (aCase.myText));
        EXPECT_EQ (std::string (aString.c_str()), aCase.myString) << aCase.myText;
        // And our own decoding gives the text back.
        EXPECT_EQ (std::string (vi::P21Base_StringCodec::DecodeToUTF8 (aString).Data()), aCase.myText);
    }

    // A long name stays whole.
    const std::string aLong (300, 'n');
    // Neither cut nor split, whatever the length of the name.
    EXPECT_EQ (vi::STEPWG_Helper::UTF16ToString (FromUTF8 (aLong)).size(), 300u);

    // The text ends at an embedded U+0000.
    velto::Base_UTF16String aWithNul ("ab");
    // The text now holds four units: a, b, 0 and c. Both the zero and the c after it must be
    // dropped.
    aWithNul.String().push_back (0);
    aWithNul.String().push_back ('c');
    EXPECT_EQ (std::string (vi::STEPWG_Helper::UTF16ToString (aWithNul).c_str()), "ab");
}

// Kernel arrays may start at any index while the lists start at 0. Bounds of 5 to 7, 0 to 1 and an
// empty array check that the lower bound is honoured and not assumed to be 1.
TEST (STEPWG_HelperTest, ArraysBecomeListsInIndexOrder)
{
    NCollection_Array1<double> aReals (5, 7);
    aReals (5) = 1.5;
    aReals (6) = -2.;
    aReals (7) = 3.25;
    EXPECT_EQ (vi::STEPWG_Helper::ArrayToVector (aReals), (vi::STEPSchema_List<double> { 1.5, -2., 3.25 }));

    NCollection_Array1<int> anInts (0, 1);
    anInts (0) = 4;
    anInts (1) = 2;
    EXPECT_EQ (vi::STEPWG_Helper::ArrayToVector (anInts), (vi::STEPSchema_List<int> { 4, 2 }));

    // A default array has no elements, and it must give an empty list without reading any.
    NCollection_Array1<double> anEmpty;
    EXPECT_TRUE (vi::STEPWG_Helper::ArrayToVector (anEmpty).empty());

    // Rows run from 1 to 2 and columns from 0 to 1. Different lower bounds expose a mix-up of the
    // two dimensions, which a square grid would otherwise hide from a size check.
    NCollection_Array2<double> aGrid (1, 2, 0, 1);
    aGrid (1, 0) = 1.;
    aGrid (1, 1) = 2.;
    aGrid (2, 0) = 3.;
    aGrid (2, 1) = 4.;
    const vi::STEPSchema_List<vi::STEPSchema_List<double>> aRows = vi::STEPWG_Helper::ArrayToVector (aGrid);
    // The outer list holds the rows, so element (2, 0) is found at aRows[1][0].
    ASSERT_EQ (aRows.size(), 2u);
    EXPECT_EQ (aRows[0], (vi::STEPSchema_List<double> { 1., 2. }));
    EXPECT_EQ (aRows[1], (vi::STEPSchema_List<double> { 3., 4. }));
}

// Metric units are written as a single SI_UNIT record with a prefix. The others become a
// conversion-based unit that refers to its size in millimetres, which takes four records.
TEST (STEPWG_HelperTest, LengthUnitsOfEveryKind)
{
    struct Case
    {
        velto::Base_LengthUnit myUnit;
        std::vector<std::string> myRecords; //!< the file's records, in number order
    };
    const std::string anSI = "SI_UNIT(.MILLI.,.METRE.)";
    // Builds the expected records of a conversion-based unit. The factor is passed as text because
    // the written form matters too, as in "1609344.0" with its decimal point.
    const auto aConversion = [] (const char* theName, const char* theFactor) {
        // The NAMED_UNIT level comes first in the walk, so its exponents are #1.
        return std::vector<std::string> {
            "#1=DIMENSIONAL_EXPONENTS(1.0,0.0,0.0,0.0,0.0,0.0,0.0);",
            std::string ("#2=(CONVERSION_BASED_UNIT('") + theName + "',#4)LENGTH_UNIT()NAMED_UNIT(#1));",
            "#3=SI_UNIT(*,.MILLI.,.METRE.);",
            std::string ("#4=LENGTH_MEASURE_WITH_UNIT(LENGTH_MEASURE(") + theFactor + "),#3);",
        };
    };
    // The metre has no prefix and is written with $. The factors are millimetres per unit: a foot
    // is 12 * 25.4 = 304.8, a yard 3 * 304.8 = 914.4, a mil 25.4 / 1000 = 0.0254 and a mile 5280 *
    // 304.8 = 1609344.
    const Case THE_CASES[] = {
        { velto::Base_LU_Millimeter, { "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MILLI.,.METRE.));" } },
        { velto::Base_LU_Centimeter, { "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.CENTI.,.METRE.));" } },
        { velto::Base_LU_Meter,      { "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT($,.METRE.));" } },
        { velto::Base_LU_Micrometer, { "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.MICRO.,.METRE.));" } },
        { velto::Base_LU_Decimeter,  { "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.DECI.,.METRE.));" } },
        { velto::Base_LU_Kilometer,  { "#1=(LENGTH_UNIT()NAMED_UNIT(*)SI_UNIT(.KILO.,.METRE.));" } },
        { velto::Base_LU_Inch,       aConversion ("INCH", "25.4") },
        { velto::Base_LU_Foot,       aConversion ("FEET", "304.8") },
        { velto::Base_LU_Yard,       aConversion ("YARD", "914.4") },
        { velto::Base_LU_Mil,        aConversion ("MIL", "0.0254") },
        { velto::Base_LU_Mile,       aConversion ("MILE", "1609344.0") },
    };
    for (const Case& aCase : THE_CASES) {
        const boost::intrusive_ptr<vi::STEPSchema_NamedUnit> aUnit = vi::STEPWG_Helper::CreateLengthUnit (aCase.myUnit);
        // SI and conversion-based units alike come as the combined type, which holds the several
        // unit levels of one record.
        EXPECT_TRUE (dynamic_cast<vi::STEPSchema_CombinedNamedUnit*> (aUnit.get()) != nullptr);
        EXPECT_EQ (STEPWriterTest::Records (aUnit), aCase.myRecords) << aCase.myUnit;
    }
    // A value that names no supported unit has to raise an exception, not give back a null or a
    // default unit.
    EXPECT_ANY_THROW (vi::STEPWG_Helper::CreateLengthUnit (static_cast<velto::Base_LengthUnit> (11)));
}

// Area and volume are derived from the one length entity handed in, as its powers 2 and 3. An inch
// is used, so the pack must take over the given unit and not make a metric one.
TEST (STEPWG_HelperTest, UnitsPackSharesTheLengthUnit)
{
    const boost::intrusive_ptr<vi::STEPSchema_NamedUnit> aLength = vi::STEPWG_Helper::CreateLengthUnit (velto::Base_LU_Inch);
    const vi::STEPWG_Helper::UnitsPack aPack (aLength);
    EXPECT_EQ (aPack.Length, aLength);
    // Must hold before the elements are read, since both pointers are dereferenced below.
    ASSERT_TRUE (aPack.Area && aPack.Volume);
    EXPECT_NE (aPack.Area, aPack.Volume);
    ASSERT_EQ (aPack.Area->elements.size(), 1u);
    ASSERT_EQ (aPack.Volume->elements.size(), 1u);
    // Compared by identity: a copy of the length unit would add duplicate records to the file.
    EXPECT_EQ (aPack.Area->elements[0]->unit, aLength);
    EXPECT_EQ (aPack.Area->elements[0]->exponent, 2.0);
    EXPECT_EQ (aPack.Volume->elements[0]->unit, aLength);
    EXPECT_EQ (aPack.Volume->elements[0]->exponent, 3.0);
    // The time unit does not depend on the length unit and is written as plain seconds, with no
    // prefix.
    EXPECT_EQ (STEPWriterTest::Records (aPack.Time),
               (std::vector<std::string> { "#1=(NAMED_UNIT(*)SI_UNIT($,.SECOND.)TIME_UNIT());" }));
}
