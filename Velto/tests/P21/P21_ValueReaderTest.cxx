/*
 * Feeds short pieces of parameter text to the reader functions and drivers and checks two things
 * each time: the value that comes out and the text that is left. The readers take a string_view by
 * reference and move its start forward, so the remaining text shows whether exactly one parameter
 * and its closing separator were consumed. Unreadable input mostly leaves the caller's value
 * alone, so many cases start from a recognisable value; references are different and become null.
 * One fixture supplies the model that resolves "#n" and the driver table that resolves keywords,
 * both reached through the parser context. The last test builds very deep nesting to check that
 * recursion is bounded.
 */
#include <P21TestTools.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

namespace P21_ValueReaderTestTools {

//! A model with plain representation items under 5, 7 and 12, and the
//! test schema's keyword table.
struct Fixture
{
    // Members are constructed in the order of declaration. Context is built from the addresses of
    // Schema.Drivers and Model, so it has to stay the last of the three; it is then also the first
    // to be destroyed.
    P21TestSchema::Schema                        Schema;
    velto::internal::P21Base_Model               Model;
    velto::internal::P21RM_ParserContext         Context;

    Fixture() : Context (&Schema.Drivers, &Model)
    {
        // Each item is named after its own number, so a resolved reference can be identified by
        // name alone: "#12" must lead to the item called "12".
        for (uint64_t aNumber : { 5, 7, 12 }) {
            boost::intrusive_ptr<P21TestSchema::RepresentationItem> anItem (new P21TestSchema::RepresentationItem());
            anItem->name = std::to_string (aNumber).c_str();
            Model.Insert (aNumber, anItem);
        }
    }

    // Gives "null" for a null pointer and also for an entity of another type, because the
    // dynamic_cast yields null in both cases.
    std::string NameOf (const velto::internal::P21Schema_EntityPtr& theEntity) const
    {
        const P21TestSchema::RepresentationItem* anItem = dynamic_cast<const P21TestSchema::RepresentationItem*> (theEntity.get());
        return anItem ? std::string (anItem->name.c_str()) : std::string ("null");
    }
};

// Copies by length, since a string_view need not end at a terminating zero.
inline std::string Rest (const boost::string_view& theText)
{
    return std::string (theText.data(), theText.size());
}

} // namespace P21_ValueReaderTestTools

TEST (P21_ValueReaderTest, UnsetAndReferences)
{
    using velto::internal::P21RM_ParserHelper;
    P21_ValueReaderTestTools::Fixture aFixture;
    struct SkipCase { const char* myText; bool myIsSkipped; const char* myRest; };
    // An unset parameter is taken together with its separator, so "$,#4" leaves "#4". At the end
    // of the text no separator is needed. Anything else is left whole for the reader that follows,
    // which is why "#4" comes back unchanged.
    const SkipCase THE_SKIPS[] = {
        { "$,#4", true, "#4" }, { "*,#4", true, "#4" }, { "$", true, "" }, { "#4", false, "#4" }, { "", false, "" },
    };
    for (const SkipCase& c : THE_SKIPS) {
        boost::string_view aText (c.myText);
        EXPECT_EQ (P21RM_ParserHelper::SkipIfEmpty (aText), c.myIsSkipped) << c.myText;
        EXPECT_EQ (P21_ValueReaderTestTools::Rest (aText), c.myRest) << c.myText;
    }

    struct RefCase { const char* myText; const char* myName; const char* myRest; };
    // Either "," or ")" closes a parameter and is consumed with it. Leading zeros do not matter,
    // so "#007" finds item 7. A number without an instance, a missing number and one too large for
    // an integer all give null, and the text still moves on to the next parameter.
    const RefCase THE_REFS[] = {
        { "#12,x", "12", "x" }, { "#12)x", "12", "x" }, { "#0,x", "null", "x" }, { "#99,x", "null", "x" },
        { "#007,x", "7", "x" }, { "#$,x", "null", "x" }, { "#", "null", "" }, { "", "null", "" },
        { "#99999999999999999999999,x", "null", "x" }, { "#5", "5", "" },
    };
    for (const RefCase& c : THE_REFS) {
        boost::string_view aText (c.myText);
        // The pointer starts at item 5, not at null, so the cases that expect "null" prove that
        // ParseEntity clears an old target when the reference cannot be resolved.
        velto::internal::P21Schema_EntityPtr anEntity = aFixture.Model.Find (5);
        P21RM_ParserHelper::ParseEntity (aText, anEntity, aFixture.Context);
        EXPECT_EQ (aFixture.NameOf (anEntity), c.myName) << c.myText;
        EXPECT_EQ (P21_ValueReaderTestTools::Rest (aText), c.myRest) << c.myText;
    }

    // A typed reference to an instance of another type is null.
    boost::string_view aText ("#5,");
    // Number 5 exists in the model, so a null result here comes from the type check and not from a
    // missing instance.
    boost::intrusive_ptr<P21TestSchema::Direction> aDirection;
    P21RM_ParserHelper::ParseEntity (aText, aDirection, aFixture.Context);
    EXPECT_FALSE (aDirection);
}

TEST (P21_ValueReaderTest, StringsAndBooleans)
{
    using velto::internal::P21RM_ParserHelper;
    P21_ValueReaderTestTools::Fixture aFixture;
    struct Case { const char* myText; const char* myInitial; const char* myValue; const char* myRest; };
    // The closing apostrophe is recognised by what follows it. In "'x'')',y" the doubled
    // apostrophe before ")" belongs to the string, and the single one before "," ends it, which
    // leaves "y". Blanks at both ends are trimmed, while escapes and doubled apostrophes are not
    // decoded. A string without an end uses up the whole text and stores nothing.
    const Case THE_STRINGS[] = {
        { "'abc',x", "", "abc", "x" },
        { "'it''s',x", "", "it''s", "x" },              // kept as the file writes it
        { "'\\X2\\00E9\\X0\\',x", "", "\\X2\\00E9\\X0\\", "x" },
        { "'  pad  ',x", "", "pad", "x" },
        { "'',x", "", "", "x" },
        { "'a',b',x", "", "a", "b',x" },                // an apostrophe before "," ends the string
        { "'x'')',y", "", "x'')", "y" },                // ... but not a doubled one
        { "'last'", "", "last", "" },
        { "'b',x", "a", "ab", "x" },                    // appended to what the value holds
        { "abc,x", "old", "old", "x" },                 // not a string: passed over up to its separator
        { "#12,x", "old", "old", "x" },
        { "'unterminated", "old", "old", "" },
    };
    for (const Case& c : THE_STRINGS) {
        boost::string_view aText (c.myText);
        velto::Base_String::StringType aValue (c.myInitial);
        // The type of the second argument picks the ParseImpl overload: a string here, a bool and
        // a select further down.
        P21RM_ParserHelper::ParseImpl (aText, aValue, aFixture.Context);
        EXPECT_EQ (std::string (aValue.c_str()), c.myValue) << c.myText;
        EXPECT_EQ (P21_ValueReaderTestTools::Rest (aText), c.myRest) << c.myText;
    }

    struct BoolCase { const char* myText; bool myInitial; bool myValue; const char* myRest; };
    // Dots around the letter are optional and may repeat, but only a lone capital T or F counts.
    // The ".t." case runs from false and from true, because only the pair shows that the old value
    // is kept; a reader that stored false for unknown text would pass the first one.
    const BoolCase THE_BOOLS[] = {
        { ".T.,x", false, true, "x" }, { ".F.)x", true, false, "x" }, { "T,x", false, true, "x" },
        { "..T..,x", false, true, "x" }, { ".t.,x", false, false, "x" }, { ".t.,x", true, true, "x" },
        { ".TRUE.,x", false, false, "x" }, { "'T',x", false, false, "x" }, { "", true, true, "" },
    };
    for (const BoolCase& c : THE_BOOLS) {
        boost::string_view aText (c.myText);
        bool aValue = c.myInitial;
        P21RM_ParserHelper::ParseImpl (aText, aValue, aFixture.Context);
        EXPECT_EQ (aValue, c.myValue) << c.myText;
        EXPECT_EQ (P21_ValueReaderTestTools::Rest (aText), c.myRest) << c.myText;
    }
}

TEST (P21_ValueReaderTest, Numbers)
{
    using velto::internal::P21RM_ParserHelper;
    const double anInf = std::numeric_limits<double>::infinity();
    struct RealCase { const char* myText; double myValue; const char* myRest; };
    // Numbers out of range are still numbers: too large gives a signed infinity, too small gives
    // zero, whether the smallness comes from an exponent or from a long row of zeros. Otherwise
    // the parameter must be numeric to its end, so "1.5x" stores nothing of the 1.5. Passing over
    // a bad parameter respects brackets and strings: "(1.,2.),x" leaves "x", and in "'1,2'),x" the
    // quoted comma is no separator, so the ")" ends it and ",x" remains.
    const RealCase THE_REALS[] = {
        { "2.5,x", 2.5, "x" }, { "-1.E-3)x", -0.001, "x" }, { "+3,x", 3.0, "x" }, { ".5,x", 0.5, "x" },
        { "1.,x", 1.0, "x" }, { "0.E+000,x", 0.0, "x" }, { "12", 12.0, "" },
        { "1e999,x", anInf, "x" }, { "-1E999,x", -anInf, "x" }, { "1e-999,x", 0.0, "x" },
        { "0.000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000000000000000000000000000000000000000000000000000000000000000000000000000000000"
          "00000000000000000000000000000000000000000000000000000000000000001,x", 0.0, "x" },
        // Not a number: the value stays and the parameter is passed over to
        // its separator, whatever it holds.
        { "abc", 7.0, "" }, { "+-1,x", 7.0, "x" }, { "", 7.0, "" }, { "#3,x", 7.0, "x" },
        { "1.5x,y", 7.0, "y" }, { "(1.,2.),x", 7.0, "x" }, { "'1,2'),x", 7.0, ",x" },
        // Words that the C++ library reads as numbers are none in a file.
        { "nan,x", 7.0, "x" }, { "NaN)x", 7.0, "x" }, { "-inf,x", 7.0, "x" }, { "+Infinity,x", 7.0, "x" },
        { "nan(1),x", 7.0, "x" },
    };
    for (const RealCase& c : THE_REALS) {
        boost::string_view aText (c.myText);
        // 7.0 occurs as no parsed result in the table, so finding it afterwards means that nothing
        // was stored.
        double aValue = 7.0;
        P21RM_ParserHelper::ParseReal (aText, aValue);
        // The comparison is exact, without a tolerance: "-1.E-3" has to round to the very same
        // double as the literal -0.001.
        EXPECT_EQ (aValue, c.myValue) << c.myText;
        EXPECT_EQ (P21_ValueReaderTestTools::Rest (aText), c.myRest) << c.myText;
    }

    struct IntCase { const char* myText; int myValue; const char* myRest; };
    // Unlike reals, integers that do not fit are refused: 99999999999 keeps the initial 9. A real
    // such as "12.5" is refused as a whole and not cut down to 12.
    const IntCase THE_INTS[] = {
        { "42,x", 42, "x" }, { "-7)x", -7, "x" }, { "+3,x", 3, "x" }, { "99999999999,x", 9, "x" },
        { "x", 9, "" }, { "12.5,x", 9, "x" }, { "#3)x", 9, "x" },
    };
    for (const IntCase& c : THE_INTS) {
        boost::string_view aText (c.myText);
        int anInt = 9;
        P21RM_ParserHelper::ParseInteger (aText, anInt);
        EXPECT_EQ (anInt, c.myValue) << c.myText;
        EXPECT_EQ (P21_ValueReaderTestTools::Rest (aText), c.myRest) << c.myText;
    }
}

// Selects hold references, typed values or untyped values; a typed value of
// an unknown type is stepped over.
TEST (P21_ValueReaderTest, Selects)
{
    using velto::internal::P21RM_ParserHelper;
    P21_ValueReaderTestTools::Fixture aFixture;
    // All ten parameters stand in one text and are read by ten successive calls. Each call must
    // stop right behind its own separator, or every select after it would receive the wrong
    // parameter; the checks on #7 and #12 sit behind skipped values for that reason.
    boost::string_view aText ("#5,LENGTH_MEASURE(2.5),'x',1.5,LABEL('it''s'),UNKNOWN_T(2.5),#7,"
                              "UNKNOWN_T('a),b'),#12,UNKNOWN_T(2)");
    // The size must equal the number of parameters in the text, since the loop makes one call for
    // each select and the text is expected to be empty afterwards.
    std::vector<P21TestSchema::ValueSelect> aSelects (10);
    for (P21TestSchema::ValueSelect& aSelect : aSelects) {
        P21RM_ParserHelper::ParseImpl (aText, aSelect, aFixture.Context);
    }
    EXPECT_TRUE (aText.empty());
    EXPECT_EQ (aFixture.NameOf (aSelects[0].myEntity), "5");
    const P21TestSchema::LengthMeasureEntity* aLength = dynamic_cast<const P21TestSchema::LengthMeasureEntity*> (aSelects[1].myEntity.get());
    ASSERT_NE (aLength, nullptr);
    EXPECT_EQ (aLength->myValue, 2.5);
    // A value without a keyword has no schema type to go into, so text and numbers are held in the
    // general unnamed entities, whereas LENGTH_MEASURE and LABEL produce entities of the test
    // schema.
    const velto::internal::P21Schema_UnnamedTextEntity* aText1 = dynamic_cast<const velto::internal::P21Schema_UnnamedTextEntity*> (aSelects[2].myEntity.get());
    ASSERT_NE (aText1, nullptr);
    EXPECT_EQ (std::string (aText1->myValue.c_str()), "x");
    const velto::internal::P21Schema_UnnamedNumericEntity* aReal = dynamic_cast<const velto::internal::P21Schema_UnnamedNumericEntity*> (aSelects[3].myEntity.get());
    ASSERT_NE (aReal, nullptr);
    EXPECT_EQ (aReal->myValue, 1.5);
    const P21TestSchema::LabelEntity* aLabel = dynamic_cast<const P21TestSchema::LabelEntity*> (aSelects[4].myEntity.get());
    ASSERT_NE (aLabel, nullptr);
    EXPECT_EQ (std::string (aLabel->myValue.c_str()), "it''s");
    EXPECT_TRUE (aSelects[5].IsNull()); // UNKNOWN_T(2.5) is skipped up to its ","
    EXPECT_EQ (aFixture.NameOf (aSelects[6].myEntity), "7");
    EXPECT_TRUE (aSelects[7].IsNull()); // the "),b" inside the string is no end
    EXPECT_EQ (aFixture.NameOf (aSelects[8].myEntity), "12");
    // The last parameter is an unknown type with no separator behind it, so skipping has to end
    // cleanly at the end of the text.
    EXPECT_TRUE (aSelects[9].IsNull());
}

TEST (P21_ValueReaderTest, EnumerationsAndNames)
{
    using velto::internal::P21RM_ParserHelper;
    struct Case { const char* myText; P21TestSchema::Kind myValue; const char* myRest; };
    // The literal must match the parameter up to its separator, with or without the dots. Unknown
    // literals and empty text keep the initial Gamma, and the unknown ones are still consumed:
    // ".BETA.X,x" leaves "x".
    const Case THE_CASES[] = {
        { ".BETA.,x", P21TestSchema::Kind_Beta, "x" }, { ".GAMMA.)", P21TestSchema::Kind_Gamma, "" },
        { ".DELTA.,x", P21TestSchema::Kind_Gamma, "x" }, { "", P21TestSchema::Kind_Gamma, "" },
        // A table literal that only begins the text is no match either.
        { ".BETAX.,x", P21TestSchema::Kind_Gamma, "x" }, { ".BETA.X,x", P21TestSchema::Kind_Gamma, "x" },
        { "BETA)x", P21TestSchema::Kind_Beta, "x" },
    };
    for (const Case& c : THE_CASES) {
        boost::string_view aText (c.myText);
        P21TestSchema::Kind aKind = P21TestSchema::Kind_Gamma;
        velto::internal::P21RM_EnumDriver<P21TestSchema::Kind>::Paste (aText, aKind);
        EXPECT_EQ (aKind, c.myValue) << c.myText;
        EXPECT_EQ (P21_ValueReaderTestTools::Rest (aText), c.myRest) << c.myText;
    }
    // Of several literals that match, the longest wins.
    boost::string_view aText (".STERADIAN.");
    // Starts at Metre, so a lookup that matched nothing would not pass for Steradian.
    P21TestSchema::UnitName aName = P21TestSchema::UnitName_Metre;
    velto::internal::P21RM_EnumDriver<P21TestSchema::UnitName>::Paste (aText, aName);
    EXPECT_EQ (aName, P21TestSchema::UnitName_Steradian);

    boost::string_view aTyped ("LENGTH_MEASURE(2.5)");
    velto::Base_String::StringType aKeyword;
    // ParseName takes the opening bracket along with the keyword but leaves the closing one. The
    // value reader that comes next uses that ")" as its separator, just as it would use a comma.
    P21RM_ParserHelper::ParseName (aTyped, aKeyword);
    EXPECT_EQ (std::string (aKeyword.c_str()), "LENGTH_MEASURE");
    EXPECT_EQ (P21_ValueReaderTestTools::Rest (aTyped), "2.5)");
}

// The parts of a complex instance: bases fill the object, other known parts
// become parts in file order, unknown ones are skipped.
TEST (P21_ValueReaderTest, ComplexInstance)
{
    P21_ValueReaderTestTools::Fixture aFixture;
    // The same driver first creates the empty object and then fills it. The result of find is used
    // directly, so the keyword has to be in the test schema's table.
    velto::internal::P21Schema_EntityPtr anEntity = aFixture.Schema.Drivers.find ("COMBINED_NAMED_UNIT")->second->NewEmpty();
    // NAMED_UNIT supplies dimensions, SI_UNIT supplies prefix and unit_name, and the two
    // LENGTH_UNIT entries become two separate parts, so duplicates are not merged. The quoted
    // ")A(" inside UNKNOWN_UNIT checks that brackets in a string do not end the skipped part
    // early.
    boost::string_view aText ("LENGTH_UNIT()NAMED_UNIT(#5)UNKNOWN_UNIT(1,')A(')SI_UNIT(.MILLI.,.METRE.)LENGTH_UNIT()");
    aFixture.Schema.Drivers.find ("COMBINED_NAMED_UNIT")->second->Paste (aText, *anEntity, aFixture.Context, true);
    const P21TestSchema::CombinedNamedUnit& aUnit = dynamic_cast<const P21TestSchema::CombinedNamedUnit&> (*anEntity);
    EXPECT_EQ (aFixture.NameOf (aUnit.dimensions), "5");
    EXPECT_TRUE (aUnit.prefix.IsSet);
    EXPECT_EQ (aUnit.prefix.Value, P21TestSchema::Prefix_Milli);
    EXPECT_EQ (aUnit.unit_name, P21TestSchema::UnitName_Metre);
    // An assertion, because the next lines index into the list.
    ASSERT_EQ (aUnit.myParts.size(), 2u);
    EXPECT_NE (dynamic_cast<const P21TestSchema::LengthUnit*> (aUnit.myParts[0].get()), nullptr);
    EXPECT_NE (dynamic_cast<const P21TestSchema::LengthUnit*> (aUnit.myParts[1].get()), nullptr);
}

namespace P21_ValueReaderTestTools {

//! A typed value that holds a select, as schemas have them: such values
//! can stand inside each other.
class NestDriver : public velto::internal::P21RM_Driver<P21TestSchema::TaggedItem>
{
public:
    // Reads the inner value as a select. If that is again a NEST value, its keyword leads back to
    // this method, so each level of nesting in the text costs further stack frames.
    void Paste (boost::string_view&                         theText,
                velto::internal::P21Schema_BaseEntity&      theEntity,
                const velto::internal::P21RM_ParserContext& theContext,
                bool) const override
    {
        // The cast is unchecked, so the entity passed in has to be a TaggedItem.
        P21TestSchema::TaggedItem& anItem = static_cast<P21TestSchema::TaggedItem&> (theEntity);
        velto::internal::P21RM_ParserHelper::ParseImpl (theText, anItem.value, theContext);
    }
};

// Follows the chain of tagged items and counts them, then reports the length at its end.
// NEST(NEST(NEST(LENGTH_MEASURE(2.5)))) gives 3 and 2.5. A chain that ends in null or in another
// type reports -1.0, a value the test texts do not contain.
inline size_t Depth (const velto::internal::P21Schema_EntityPtr& theEntity, double& theInner)
{
    size_t aDepth = 0;
    velto::internal::P21Schema_EntityPtr anEntity = theEntity;
    while (const P21TestSchema::TaggedItem* anItem = dynamic_cast<const P21TestSchema::TaggedItem*> (anEntity.get())) {
        ++aDepth;
        anEntity = anItem->value.myEntity;
    }
    const P21TestSchema::LengthMeasureEntity* aLength = dynamic_cast<const P21TestSchema::LengthMeasureEntity*> (anEntity.get());
    theInner = aLength ? aLength->myValue : -1.0;
    return aDepth;
}

} // namespace P21_ValueReaderTestTools

// Typed values nested a few levels read whole; nested without end (a
// hostile file), they are cut with a warning instead of running out of stack.
TEST (P21_ValueReaderTest, NestedTypedValues)
{
    P21_ValueReaderTestTools::Fixture aFixture;
    // The context was given the address of the driver table, so a driver added after the fixture
    // was built is found as well.
    aFixture.Schema.Add ("NEST", new P21_ValueReaderTestTools::NestDriver());
    for (size_t aLevels : { 3, 1000000 }) {
        std::string aText;
        for (size_t i = 0; i < aLevels; ++i) {
            aText += "NEST(";
        }
        aText += "LENGTH_MEASURE(2.5)";
        aText += std::string (aLevels, ')');
        aText += ",#5";
        // Must exist before the parse to catch its messages. A new one in each round keeps the two
        // counts apart.
        P21TestTools::LogCapture aLog;
        // The view refers to the characters of aText, which therefore must not change or go away
        // while it is in use.
        boost::string_view aView (aText);
        P21TestSchema::ValueSelect aSelect;
        velto::internal::P21RM_ParserHelper::ParseImpl (aView, aSelect, aFixture.Context);
        double anInner = 0.0;
        const size_t aDepth = P21_ValueReaderTestTools::Depth (aSelect.myEntity, anInner);
        if (aLevels == 3) {
            EXPECT_EQ (aDepth, 3u);
            EXPECT_EQ (anInner, 2.5);
            // The three closing brackets and the comma are gone, so the next parameter can be read
            // as usual.
            EXPECT_EQ (P21_ValueReaderTestTools::Rest (aView), "#5");
            EXPECT_EQ (aLog.All(), "");
        } else {
            // Only an upper bound is checked, so the actual limit may change without touching this
            // test. The cut chain never reaches LENGTH_MEASURE, hence -1.0, and a single warning
            // is expected for the whole parameter, not one for each level.
            EXPECT_LT (aDepth, 1000u);
            EXPECT_EQ (anInner, -1.0);
            EXPECT_EQ (aLog.Count ("nested deeper than"), 1u) << aLog.All().substr (0, 1000);
        }
    }

    // Complex instances inside complex instances, the same.
    std::string aText;
    // Here the brackets are never closed, so the reader also has to cope with text that ends in
    // the middle of the nesting.
    for (size_t i = 0; i < 1000000; ++i) {
        aText += "COMBINED_NAMED_UNIT(";
    }
    P21TestTools::LogCapture aLog;
    velto::internal::P21Schema_EntityPtr anEntity = aFixture.Schema.Drivers.find ("COMBINED_NAMED_UNIT")->second->NewEmpty();
    boost::string_view aView (aText);
    aFixture.Schema.Drivers.find ("COMBINED_NAMED_UNIT")->second->Paste (aView, *anEntity, aFixture.Context, true);
    // The number of warnings is left open here, unlike in the select case above.
    EXPECT_GE (aLog.Count ("nested deeper than"), 1u);
}
