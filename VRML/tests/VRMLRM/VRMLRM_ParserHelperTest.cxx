// The lexical layer of the VRML readers: what each reading step takes from
// the text, what it leaves, and what it stores.

#include <ModelData_BaseVector.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <VRMLRM_ParserHelper.hxx>
#include <VRMLV1RM_SFBitMask.hxx>
#include <VRMLV1RM_SFImage.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFFloat.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DBase_SFRotation.hxx>

#include <gtest/gtest.h>

#include <cmath>
#include <string>

using namespace velto;
using namespace velto::internal;

namespace {

// Each reading step takes its View by reference and moves it past what it consumed, so a test
// needs one View per text and can look at it afterwards.
typedef VRMLRM_ParserHelper::ViewType   View;
typedef VRMLRM_ParserHelper::StringType Text;

// Gives what a step left unread as a string. Nearly every test here compares it, because a value
// can be right while the view stopped one character early or late.
std::string Rest (const View& theView)
{
    // The length goes along with the pointer, so exactly the unread characters are copied and no
    // terminating zero is needed at the end of the view.
    return std::string (theView.data(), theView.size());
}

std::string Str (const Text& theText)
{
    return std::string (theText.data(), theText.size());
}

} // namespace

// Runs tables of number texts through the double, float and int readers. Each row checks three
// things apart: the result, the stored value and the unread text.
TEST (VRMLRM_ParserHelperTest, Numbers)
{
    struct Case { const char* myText; bool myRead; double myValue; const char* myRest; };
    // White space and commas after a number belong to the step: ".5 x" leaves "x" and "-2e3,"
    // leaves nothing. In "1e x" the number ends before the e, which stays in the text together
    // with what follows it.
    const Case THE_DOUBLES[] = {
        { "1.", true, 1., "" },
        { ".5 x", true, 0.5, "x" },
        { "-2e3,", true, -2000., "" },
        { "+4E-2", true, 0.04, "" },
        { "1e5", true, 1e5, "" },
        { "1e x", true, 1., "e x" },      // an exponent without digits is not taken
        { "  # c\n 7 ", true, 7., "" },
        { "x 7", false, 0., "x 7" },
        { " . ", false, 0., ". " },       // the gap before stays consumed
        { "1e999", true, HUGE_VAL, "" },
    };
    for (const Case& aCase : THE_DOUBLES) {
        View   aView (aCase.myText);
        double aValue = 0.;
        EXPECT_EQ (VRMLRM_ParserHelper::Parse (aView, aValue), aCase.myRead) << aCase.myText;
        // The comparison is exact, so "+4E-2" has to give the same double as the literal 0.04. The
        // overflowing "1e999" is a successful read of infinity, and infinity compares equal to
        // HUGE_VAL.
        EXPECT_EQ (aValue, aCase.myValue) << aCase.myText;
        EXPECT_EQ (Rest (aView), aCase.myRest) << aCase.myText;
    }
    // The words are read whatever their case. A NaN is not equal even to itself, so the value is
    // classified here instead of compared; the sign of an infinity is covered by the "-infinity"
    // list in MultipleValueFields.
    for (const char* aText : { "INF", "-Infinity", "nan", "NaN" }) {
        View  aView (aText);
        float aValue = 0.f;
        EXPECT_TRUE (VRMLRM_ParserHelper::Parse (aView, aValue)) << aText;
        EXPECT_TRUE (std::isinf (aValue) || std::isnan (aValue)) << aText;
        EXPECT_TRUE (aView.empty()) << aText;
    }

    // The lowest int is written as -2147483647 - 1 because the literal 2147483648 does not fit an
    // int. In "0x1F" the reader stops after the 0, so the row succeeds with 0 and leaves "x1F".
    const struct { const char* myText; bool myRead; int myValue; const char* myRest; } THE_INTS[] = {
        { "0x1F", true, 0, "x1F" },       // no hexadecimal integers
        { "-2147483648 ", true, -2147483647 - 1, "" },
        { "2147483648", false, 7, "2147483648" }, // out of range is no integer
        { "+12;", true, 12, "" },
        { "- 3", false, 7, "- 3" },
    };
    for (const auto& aCase : THE_INTS) {
        View aView (aCase.myText);
        // The start value 7 appears in no text, so the failing rows prove that a refused integer
        // leaves the variable alone: "2147483648" must still show 7 and an unmoved view.
        int  aValue = 7;
        EXPECT_EQ (VRMLRM_ParserHelper::Parse (aView, aValue), aCase.myRead) << aCase.myText;
        EXPECT_EQ (aValue, aCase.myValue) << aCase.myText;
        EXPECT_EQ (Rest (aView), aCase.myRest) << aCase.myText;
    }
}

// Colors, vectors and rotations are read number by number into the object itself. A failure part
// of the way therefore leaves the components read so far in place.
TEST (VRMLRM_ParserHelperTest, CompositesStopAtTheFirstMissingComponent)
{
    // Commas, colons and semicolons separate numbers just as blanks do, so all three texts give 1,
    // 2, 3 and leave nothing.
    for (const char* aText : { "1, 2, 3", "1 2 3", "1:2;3" }) {
        View            aView (aText);
        ModelData_Color aColor (0.f, 0.f, 0.f);
        EXPECT_TRUE (VRMLRM_ParserHelper::Parse (aView, aColor)) << aText;
        EXPECT_EQ (aColor.R(), 1.f);
        EXPECT_EQ (aColor.G(), 2.f);
        EXPECT_EQ (aColor.B(), 3.f);
        EXPECT_TRUE (aView.empty());
    }
    View                        aView ("1 2 color");
    // The nines mark what was not written. "1 2 color" stores 1 and 2, fails at the word and
    // leaves Z at 9, so a caller that gets false must not take the vector as unchanged.
    ModelData_BaseVector<float> aVector (9.f, 9.f, 9.f);
    EXPECT_FALSE (VRMLRM_ParserHelper::Parse (aView, aVector));
    EXPECT_EQ (aVector.X(), 1.f);
    EXPECT_EQ (aVector.Y(), 2.f);
    EXPECT_EQ (aVector.Z(), 9.f);
    // The numbers 1 and 2 and the blank after them stay consumed although the read failed. The
    // view stands at the word, ready for a field name to be read.
    EXPECT_EQ (Rest (aView), "color");

    View               aRotationView ("0 1 0 1.57 scale");
    X3DBase_SFRotation aRotation;
    EXPECT_TRUE (VRMLRM_ParserHelper::Parse (aRotationView, aRotation));
    EXPECT_EQ (aRotation.Y(), 1.);
    // Four numbers make a rotation, the axis and then the angle. The exact comparison with 1.57
    // holds only if the angle is kept as a double, since 1.57 rounded to float is another number.
    EXPECT_EQ (aRotation.Angle(), 1.57);
    EXPECT_EQ (Rest (aRotationView), "scale");
}

TEST (VRMLRM_ParserHelperTest, BooleansAndStrings)
{
    // In the first three rows the flag starts at the opposite of the expected value, so an
    // unwritten flag shows. In the last row a reader that ignored case would turn false into true.
    const struct { const char* myText; bool myBefore; bool myValue; const char* myRest; } THE_BOOLS[] = {
        { " TRUE next", false, true, "next" },
        { "FALSE", true, false, "" },
        { "TRUEX", false, true, "X" },          // a keyword, not a word
        { " True", false, false, "True" },      // case-sensitive: unchanged, the gap taken
    };
    for (const auto& aCase : THE_BOOLS) {
        View           aView (aCase.myText);
        X3DBase_SFBool aFlag = aCase.myBefore;
        VRMLRM_ParserHelper::Parse (aView, aFlag);
        EXPECT_EQ (aFlag, aCase.myValue) << aCase.myText;
        EXPECT_EQ (Rest (aView), aCase.myRest) << aCase.myText;
    }

    // The C++ literals add a level of escaping. The third row is the VRML text "a\\" b: the two
    // backslashes give one, and the quote after them then closes the string, leaving b.
    const struct { const char* myText; const char* myValue; const char* myRest; } THE_STRINGS[] = {
        { " 'single' x", "single", "x" },
        { "\"a\\\" b\" x", "a\" b", "x" },   // escaped quote
        { "\"a\\\\\" b", "a\\", "b" },         // escaped backslash, then the closing quote
        { "\"C:\\dir\" x", "C:\\dir", "x" },   // before other characters, a backslash stays
        { "'a\\' b", "a\\", "b" },               // single quotes know no escapes
        { "\"two\nlines\"", "two\nlines", "" },
        { "\"open", "", "\"open" },           // no closing quote: no string
    };
    for (const auto& aCase : THE_STRINGS) {
        View aView (aCase.myText);
        // The target starts empty, so for the unclosed string the empty result and the full rest
        // together say that neither the text nor the view was touched.
        Text aText;
        VRMLRM_ParserHelper::Parse (aView, aText);
        EXPECT_EQ (Str (aText), aCase.myValue) << aCase.myText;
        EXPECT_EQ (Rest (aView), aCase.myRest) << aCase.myText;
    }

    View                            aListView ("[ \"a\", 'b' \"c\" ] next");
    // The list starts with one entry and ends with four, because reading appends. A caller that
    // wants only the new strings has to pass an empty list.
    VRMLRM_ParserHelper::StringList aList (1, Text ("kept"));
    VRMLRM_ParserHelper::Parse (aListView, aList);
    ASSERT_EQ (aList.size(), 4u);
    EXPECT_EQ (Str (aList[3]), "c");
    // Unlike the number lists in MultipleValueFields, which leave " next", the string list also
    // takes the gap after its closing bracket.
    EXPECT_EQ (Rest (aListView), "next");
}

TEST (VRMLRM_ParserHelperTest, MultipleValueFields)
{
    {
        // Items are formed by counting numbers, three to a vector here, and the comma between them
        // is optional. Six numbers give two vectors.
        View                              aView ("[ 1 2 3, 4 5 6 ] next");
        opencascade::handle<X3DBase_MFVec3f> aVectors = new X3DBase_MFVec3f();
        VRMLRM_ParserHelper::Parse (aView, *aVectors);
        ASSERT_EQ (aVectors->size(), 2u);
        EXPECT_EQ ((*aVectors)[1].Z(), 6.f);
        EXPECT_EQ (Rest (aView), " next"); // the gap after the bracket is the next reader's
    }
    {
        // The incomplete second item consumes the 4; the bracket still closes.
        View                              aView ("[ 1 2 3 4 ] next");
        opencascade::handle<X3DBase_MFVec3f> aVectors = new X3DBase_MFVec3f();
        VRMLRM_ParserHelper::Parse (aView, *aVectors);
        // The lone 4 yields no vector: a started item is dropped, not filled up with zeros. The
        // size therefore counts complete items only.
        EXPECT_EQ (aVectors->size(), 1u);
        EXPECT_EQ (Rest (aView), " next");
    }
    {
        // A Coordinate node's body given to the point reader.
        View                              aView ("Coordinate { point [ 0 0 0, 1 0 0 ] } next");
        opencascade::handle<X3DBase_MFVec3d> aPoints = new X3DBase_MFVec3d();
        // The reader passes over the node name, the brace and the field name to reach the list.
        // Afterwards it takes the closing brace as well as the bracket, which is why only " next"
        // is left.
        VRMLRM_ParserHelper::Parse (aView, *aPoints);
        ASSERT_EQ (aPoints->size(), 2u);
        EXPECT_EQ ((*aPoints)[1].X(), 1.);
        EXPECT_EQ (Rest (aView), " next");
    }
    {
        // A list may begin with the words nan and inf; words that only
        // begin with them are field names still.
        const struct { const char* myText; size_t mySize; double myFirst; } THE_SPECIALS[] = {
            { "[ nan 0 0, 1 0 0 ]", 2, std::nan ("") },
            { "[ Inf 0 0, 1 0 0 ]", 2, HUGE_VAL },
            { "[ -infinity 0 0 ]", 1, -HUGE_VAL },
            { "Coordinate { point [ nan 0 0 ] }", 1, std::nan ("") },
            { "information [ 5 0 0 ]", 1, 5. },
            { "nano [ 5 0 0 ]", 1, 5. },
            { "point_inf [ 5 0 0 ]", 1, 5. },
        };
        for (const auto& aCase : THE_SPECIALS) {
            View                                 aView (aCase.myText);
            opencascade::handle<X3DBase_MFVec3d> aPoints = new X3DBase_MFVec3d();
            VRMLRM_ParserHelper::Parse (aView, *aPoints);
            // The size is asserted before the first item is used, because a row whose special word
            // was taken for a field name could leave the array empty.
            ASSERT_EQ (aPoints->size(), aCase.mySize) << aCase.myText;
            const double aFirst = (*aPoints)[0].X();
            // Equality would fail for the NaN rows even when they are read correctly, so these
            // test with isnan. The others compare exactly, which also checks the sign: "-infinity"
            // must equal -HUGE_VAL.
            EXPECT_TRUE (std::isnan (aCase.myFirst) ? std::isnan (aFirst) : aFirst == aCase.myFirst) << aCase.myText;
            // Y being 0 shows that the special word counted as exactly one component. Were it
            // skipped instead, "nan 0 0, 1 0 0" would have five numbers left and the items would
            // shift.
            EXPECT_EQ ((*aPoints)[0].Y(), 0.) << aCase.myText;
            EXPECT_TRUE (aView.empty()) << aCase.myText;
        }
    }
    {
        View                              aView ("Color { color [ 1 0 0 ] }");
        opencascade::handle<X3DBase_MFColor> aColors = new X3DBase_MFColor();
        VRMLRM_ParserHelper::Parse (aView, *aColors);
        ASSERT_EQ (aColors->size(), 1u);
        EXPECT_EQ ((*aColors)[0].R(), 1.f);
        // The text gives three numbers for a color, and the fourth component comes out as 1
        // without being written.
        EXPECT_EQ ((*aColors)[0].A(), 1.f);
        EXPECT_TRUE (aView.empty());
    }
    // The reader stores -1 like any other index; splitting the list into faces is left to whoever
    // uses it. The row with "!" and "~" shows that these characters also separate numbers.
    const struct { const char* myText; std::vector<int> myValues; const char* myRest; } THE_INDICES[] = {
        { "[ 0 1 2 -1 3 4 5 -1 ] x", { 0, 1, 2, -1, 3, 4, 5, -1 }, " x" },
        { "[1 2] x", { 1, 2 }, " x" },
        { "[ 1 # one\n 2 ]", { 1, 2 }, "" },
        { "[1;2:3!4~5]", { 1, 2, 3, 4, 5 }, "" },
        { "[ ]", {}, "" },
        { "3 x", { 3 }, " x" },             // one value without brackets
    };
    for (const auto& aCase : THE_INDICES) {
        View                                 aView (aCase.myText);
        opencascade::handle<X3DBase_MFInt32> anInts = new X3DBase_MFInt32();
        anInts->push_back (42); // values already there stay
        VRMLRM_ParserHelper::Parse (aView, *anInts);
        // The expected array is the 42 put in before, followed by the values of the row. For "[ ]"
        // it is 42 alone, so an empty list must not clear the array.
        std::vector<int> anExpected (1, 42);
        anExpected.insert (anExpected.end(), aCase.myValues.begin(), aCase.myValues.end());
        EXPECT_EQ (std::vector<int> (anInts->Array().begin(), anInts->Array().end()), anExpected) << aCase.myText;
        EXPECT_EQ (Rest (aView), aCase.myRest) << aCase.myText;
    }
    View                                 aFloatView ("[ 0.5, 1e-1 ]");
    opencascade::handle<X3DBase_MFFloat> aFloats = new X3DBase_MFFloat();
    VRMLRM_ParserHelper::Parse (aFloatView, *aFloats);
    ASSERT_EQ (aFloats->size(), 2u);
    // One tenth has no exact float, so a small rounding difference is allowed here. The 0.5
    // checked in the last block is exact in binary and can be compared directly.
    EXPECT_FLOAT_EQ ((*aFloats)[1], 0.1f);

    View                                 aUvView ("[ 0 0, 1 0.5 ]");
    opencascade::handle<X3DBase_MFVec2f> aUvs = new X3DBase_MFVec2f();
    VRMLRM_ParserHelper::Parse (aUvView, *aUvs);
    // Texture coordinates take two numbers to an item, so the same kind of list with four numbers
    // gives two items.
    ASSERT_EQ (aUvs->size(), 2u);
    EXPECT_EQ ((*aUvs)[1].Y(), 0.5);
}

TEST (VRMLRM_ParserHelperTest, BlocksAndFieldNames)
{
    // The view is const, so both questions must be answered without consuming anything. They look
    // past the blank, the comment and the line end to the brace; a brace does not close a list of
    // children.
    const View aClosing (" # c\n }");
    EXPECT_TRUE (VRMLRM_ParserHelper::IsNodeBlockClosing (aClosing));
    EXPECT_FALSE (VRMLRM_ParserHelper::IsChildrenBlockClosing (aClosing));
    // A copy is used because skipping moves the view. It takes the gap, the comment and the brace,
    // which is the whole text here.
    View aSkipped (aClosing);
    VRMLRM_ParserHelper::SkipClosingBlock (aSkipped);
    EXPECT_TRUE (aSkipped.empty());

    View aFields ("ambient 0.2 0.3 0.4 color 1 0 0");
    // Successive calls walk through the fields. The first returns "ambient" and leaves its
    // numbers; the second passes over 0.2 0.3 0.4 as values nobody read and returns "color".
    EXPECT_EQ (Str (VRMLRM_ParserHelper::ParseStdField (aFields)), "ambient");
    EXPECT_EQ (Str (VRMLRM_ParserHelper::ParseStdField (aFields)), "color");

    // The step skips values, strings, blocks, lists, comments and ROUTE statements until a name
    // starts, and then stops right behind it. In "1e5 rest" the skipped number is only the 1, so
    // the name is "e5", unlike in Parse, which reads 1e5 as one number.
    const struct { const char* myText; const char* myName; const char* myRest; } THE_NAMES[] = {
        { "}", "", "}" },                             // nothing consumed at a closing brace
        { "my-name_2 x", "my-name_2", " x" },
        { "2name", "name", "" },                     // the 2 is a skipped value
        { "a.b", "a", ".b" },
        { "1e5 rest", "e5", " rest" },               // no exponent in a skipped value
        { "\"s\" { a { b } } [ 1 ] ROUTE A.b TO C.d\n field", "field", "" },
        { "ROUTE A.b TO C.d ROUTE C.e TO A.f field", "field", "" }, // a ROUTE ends with its second name
        { "ROUTE A.b\n TO C.d field", "field", "" },  // a ROUTE's words may stand on lines of their own
        { "ROUTE A.b C.d\n field", "field", "" },     // one of another form runs to its line end
        { "# end of text", "", "" },                 // a comment without line end is a comment line
        { "+", "", "+" },                            // nothing takes it: no progress
        { "{ \"}\" } name", "name", "" },            // a quoted brace is text: the block closes after it
        { "{ # }\n } name", "name", "" },             // so is a brace in a comment
        { "{ \"} name", "name", "" },                 // a quote that never closes is no string
    };
    for (const auto& aCase : THE_NAMES) {
        View aView (aCase.myText);
        EXPECT_EQ (Str (VRMLRM_ParserHelper::ParseStdField (aView)), aCase.myName) << aCase.myText;
        // The rest matters most where the name is empty. For "+" and "}" the view has not moved,
        // so a caller that loops over fields must stop or step on by itself, or it would never
        // end.
        EXPECT_EQ (Rest (aView), aCase.myRest) << aCase.myText;
    }

    View anOpen (" , { x");
    // The comma and blanks before the brace, the brace and the gap after it are all taken. Without
    // a brace, as in the next case, only the gap goes and the word stays.
    VRMLRM_ParserHelper::SkipOpeningBlock (anOpen);
    EXPECT_EQ (Rest (anOpen), "x");
    View aNoOpen (" x");
    VRMLRM_ParserHelper::SkipOpeningBlock (aNoOpen);
    EXPECT_EQ (Rest (aNoOpen), "x");
    View anUnclosed ("{ a {");
    // Skipping is all or nothing: both braces of "{ a {" stay open, so the view keeps its full
    // text, not a position somewhere inside the block.
    VRMLRM_ParserHelper::SkipClosingBlock (anUnclosed);
    EXPECT_EQ (Rest (anUnclosed), "{ a {");
}

// ParseEntity reads the words in front of a node or a field value and sorts them into keyword,
// name, type and field. It works on words alone, so "ccw FALSE" gives the field "ccw" with the
// type "FALSE".
TEST (VRMLRM_ParserHelperTest, Headers)
{
    // With a second word before the brace the first becomes the field: "geometry Box {" gives
    // field "geometry" and type "Box". Before USE the single word lands in the type column
    // instead, as in "appearance USE Paint".
    const struct { const char* myText; const char* myKeyword; const char* myName; const char* myType; const char* myField; const char* myRest; }
        THE_CASES[] = {
            { "Transform {", "", "", "Transform", "", "{" },
            { "translation 1 2 3", "", "", "translation", "", "1 2 3" },
            { "geometry Box {", "", "", "Box", "geometry", " {" },
            { "DEF Body Transform {", "DEF", "Body", "Transform", "", " {" },
            { "geometry DEF Box01 Box {", "DEF", "Box01", "Box", "geometry", " {" },
            { "appearance USE Paint\n}", "USE", "Paint", "appearance", "", "\n}" },
            { "USE Paint\n", "USE", "Paint", "", "", "\n" },
            { "PROTO Wheel [", "", "Wheel", "PROTO", "", " [" },
            { "DEF my box Transform {", "DEF", "my box", "Transform", "", " {" },
            { "DEF T Transform{ children", "DEF", "T", "Transform", "", "{ children" }, // a name ends at a brace
            { "DEF A Box{\n", "DEF", "A", "Box", "", "{\n" },
            { "ccw FALSE", "", "", "FALSE", "ccw", "" },
            { "USE A, USE B ]", "USE", "A", "", "", ", USE B ]" },   // a name is one word
            { "USE A USE B ]", "USE", "A", "", "", " USE B ]" },
            { "geometry USE G appearance USE AP", "USE", "G", "geometry", "", " appearance USE AP" },
            { "appearance USE AP}", "USE", "AP", "appearance", "", "}" },
            { "USE A,\n", "USE", "A", "", "", ",\n" },
            { "1 2 3 Group {", "", "", "Group", "", "{" },   // left-over values are passed over
            { "name", "", "", "", "", "name" },             // a name at the end gives nothing
            { "name }", "", "", "", "", "name }" },
            { "DEF{ x }", "", "", "DEF", "", "{ x }" },
        };
    for (const auto& aCase : THE_CASES) {
        View                         aView (aCase.myText);
        // One call takes one header. From "geometry USE G appearance USE AP" it must leave "
        // appearance USE AP" for the next call, or the second reference would be lost.
        const VRMLRM_EntitySignature aSignature = VRMLRM_ParserHelper::ParseEntity (aView);
        EXPECT_EQ (Str (aSignature.Keyword()), aCase.myKeyword) << aCase.myText;
        EXPECT_EQ (Str (aSignature.Name()), aCase.myName) << aCase.myText;
        EXPECT_EQ (Str (aSignature.TypeName()), aCase.myType) << aCase.myText;
        EXPECT_EQ (Str (aSignature.FieldName()), aCase.myField) << aCase.myText;
        EXPECT_EQ (Rest (aView), aCase.myRest) << aCase.myText;
    }
}

TEST (VRMLRM_ParserHelperTest, BitMasksAndImages)
{
    // The parentheses are optional, but once one is opened it has to close. Without them the mask
    // ends with its line, so "A |\n B" gives A only.
    const struct { const char* myText; std::vector<std::string> myNames; } THE_MASKS[] = {
        { "( SIDES | BOTTOM )", { "SIDES", "BOTTOM" } },
        { "(SIDES|BOTTOM)", { "SIDES", "BOTTOM" } },
        { "ALL", { "ALL" } },
        { " A | B", { "A", "B" } },
        { "( A | B", {} },                        // unclosed: nothing
        { "A |\n B", { "A" } },                   // one line only
    };
    for (const auto& aCase : THE_MASKS) {
        View               aView (aCase.myText);
        VRMLV1RM_SFBitMask aMask;
        // The expected lists never contain "old", so a mask replaces its names where a string list
        // appends. This holds for the unclosed text too, which leaves no names at all.
        aMask.Names().push_back (Text ("old"));
        VRMLRM_ParserHelper::Parse (aView, aMask);
        std::vector<std::string> aNames;
        for (const Text& aName : aMask.Names()) {
            aNames.push_back (Str (aName));
        }
        EXPECT_EQ (aNames, aCase.myNames) << aCase.myText;
    }
    // An image is written as width, height and number of components, then the pixels. Two by one
    // with one component makes two values, here given in brackets.
    View             anImageView ("2 1 1 [ 255 0 ]");
    VRMLV1RM_SFImage anImage;
    VRMLRM_ParserHelper::Parse (anImageView, anImage);
    EXPECT_EQ (anImage.Width, 2);
    EXPECT_EQ (anImage.Components, 1);
    EXPECT_EQ (anImage.Pixels, (std::vector<int> { 255, 0 }));
}

TEST (VRMLRM_ParserHelperTest, ProtoDeclarationsAndInstances)
{
    // The declaration starts after the name of the PROTO. One call reads the interface in brackets
    // and the body in braces into two lists.
    View aDeclaration ("[ field SFVec3f pos 0 0 0\n"
                       "  exposedField MFNode kids [ Shape {} ]\n"
                       "  eventIn SFTime touched\n"
                       "  field SFColor color 1 0 0 ]\n"
                       "{ Transform { translation IS pos children IS kids } }\nnext");
    VRMLRM_ParserHelper::StringList anInterface, aBody;
    VRMLRM_ParserHelper::ParseProtoDriver (aDeclaration, anInterface, aBody);
    std::vector<std::string> aFields;
    for (const Text& aText : anInterface) {
        aFields.push_back (Str (aText));
    }
    // Names and default values alternate, so three fields give six entries. An eventIn has no
    // default and is left out, as a lone entry would shift all the pairs after it. The last value
    // keeps the blank before the bracket.
    EXPECT_EQ (aFields, (std::vector<std::string> { "pos", "0 0 0", "kids", "[ Shape {} ]", "color", "1 0 0 " }));
    std::vector<std::string> aPieces;
    for (const Text& aText : aBody) {
        aPieces.push_back (Str (aText));
    }
    // Plain text and field names alternate here as well: entries 0, 2 and 4 are text, 1 and 3 are
    // fields. The word IS itself is gone, so putting a value in place of each name gives the text
    // of an instance.
    EXPECT_EQ (aPieces, (std::vector<std::string> { "Transform { translation ", "pos", " children ", "kids", " } " }));
    // The line end after the closing brace is consumed too, whereas ParseProtoEntity below leaves
    // the gap behind its brace.
    EXPECT_EQ (Rest (aDeclaration), "next");

    // Only the keyword IS cuts the body. The letters inside a name were cut
    // too (DEF LIST_1 lost "IST_1"), and so were an IS in a string or a
    // comment and the IS of a PROTO declared inside the body, which name
    // that PROTO's fields: its instances took the outer instance's values.
    const struct
    {
        // The text begins with the interface, since ParseProtoDriver expects it first; "[]" stands
        // for a PROTO without fields.
        const char*              myBody;
        std::vector<std::string> myPieces;
    } THE_BODIES[] = {
        { "[] { DEF LIST_1 Group { } }", { "DEF LIST_1 Group { } " } },
        { "[] { WorldInfo { info \"IS a\" } # IS b\n }", { "WorldInfo { info \"IS a\" } # IS b\n " } },
        { "[] { Box { size IS\n s } }", { "Box { size ", "s", " } " } },
        { "[] { PROTO In [ field SFColor c 1 1 0 ] { Material { diffuseColor IS c } } In { c IS c } }",
          { "PROTO In [ field SFColor c 1 1 0 ] { Material { diffuseColor IS c } } In { c ", "c", " } " } },
    };
    // One list serves for all rows because each interface is empty and adds nothing to it. The
    // pieces go to a new list for each row.
    VRMLRM_ParserHelper::StringList aNone;
    for (const auto& aCase : THE_BODIES) {
        View                            aView (aCase.myBody);
        VRMLRM_ParserHelper::StringList aCut;
        VRMLRM_ParserHelper::ParseProtoDriver (aView, aNone, aCut);
        std::vector<std::string> aTexts;
        for (const Text& aText : aCut) {
            aTexts.push_back (Str (aText));
        }
        EXPECT_EQ (aTexts, aCase.myPieces) << aCase.myBody;
    }
    // A body that opens with a nested block does not read.
    View                            aNested ("[] {{ x }} rest");
    VRMLRM_ParserHelper::StringList aNestedBody;
    VRMLRM_ParserHelper::ParseProtoDriver (aNested, aNone, aNestedBody);
    EXPECT_TRUE (aNestedBody.empty());

    // These are the declared fields. An instance can be split into values only with them, because
    // a value has no end mark of its own.
    const VRMLRM_ParserHelper::StringList aNames = { Text ("radius"), Text ("color") };
    {
        View                          anInstance ("{ radius 2\n color 1 0 0 } next");
        VRMLRM_ParserHelper::ValueMap aValues;
        VRMLRM_ParserHelper::ParseProtoEntity (aNames, anInstance, aValues);
        // A value is the raw text from behind its name up to the next field name, with the line
        // end and blanks between. It is stored unread, for the node that it is put into.
        EXPECT_EQ (Str (aValues[Text ("radius")]), "2\n ");
        EXPECT_EQ (Str (aValues[Text ("color")]), "1 0 0 ");
        EXPECT_EQ (Rest (anInstance), " next");
    }
    {
        // On one line a value ends where a field name starts (the first
        // value ran over the second field), but not at a node named so.
        View                          anInstance ("{ radius 2 color 1 0 0 }");
        VRMLRM_ParserHelper::ValueMap aValues;
        VRMLRM_ParserHelper::ParseProtoEntity (aNames, anInstance, aValues);
        EXPECT_EQ (Str (aValues[Text ("radius")]), "2 ");
        EXPECT_EQ (Str (aValues[Text ("color")]), "1 0 0 ");
        View                          aNodes ("{ radius USE color color DEF radius Shape { } }");
        VRMLRM_ParserHelper::ValueMap aNodeValues;
        VRMLRM_ParserHelper::ParseProtoEntity (aNames, aNodes, aNodeValues);
        // The word after USE or DEF is a node's name and not a field. So the first "color" belongs
        // to the value of radius, the second starts the next field, and "radius" after DEF does
        // not open another one.
        EXPECT_EQ (Str (aNodeValues[Text ("radius")]), "USE color ");
        EXPECT_EQ (Str (aNodeValues[Text ("color")]), "DEF radius Shape { } ");
    }
    {
        // Unclosed: the view stays, the pairs read so far count, the first value wins.
        View                          anInstance ("{ radius [ 1 ]\n radius 3\n color");
        VRMLRM_ParserHelper::ValueMap aValues;
        VRMLRM_ParserHelper::ParseProtoEntity (aNames, anInstance, aValues);
        // The second radius does end the first value, but its 3 is dropped. The value stays "[ 1
        // ]" with the line end and the blank after it.
        EXPECT_EQ (Str (aValues[Text ("radius")]), "[ 1 ]\n ");
        EXPECT_EQ (Rest (anInstance), "{ radius [ 1 ]\n radius 3\n color");
    }
}

TEST (VRMLRM_ParserHelperTest, HostileTextEndsWithoutRecursion)
{
    // Deep nesting is walked with a count, not recursion: no stack is spent.
    std::string aDeep (200000, '[');
    aDeep += std::string (200000, ']');
    aDeep += " name";
    View aView (aDeep);
    EXPECT_EQ (Str (VRMLRM_ParserHelper::ParseStdField (aView)), "name");

    std::string anOpen (200000, '{');
    View        anOpenView (anOpen);
    VRMLRM_ParserHelper::SkipClosingBlock (anOpenView);
    // No brace closes, so the search runs to the end of the text and must then give back the view
    // at its full length.
    EXPECT_EQ (anOpenView.size(), anOpen.size());

    // Bytes above 127 are never white space: UTF-8 names stay whole.
    View aUtf8 ("DEF T\xC3\xA0l Group {");
    EXPECT_EQ (Str (VRMLRM_ParserHelper::ParseEntity (aUtf8).Name()), "T\xC3\xA0l");
}
