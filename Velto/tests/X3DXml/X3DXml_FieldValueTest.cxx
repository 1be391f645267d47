// Field values as X3D XML attribute texts: the list printers, the single
// and list parsers, integer-form attributes of the kernel's XML parser and
// independence from the process locale.

#include "X3DXmlTestTools.hxx"

#include <Base_String.hxx>
#include <ModelData_Color.hxx>
#include <ModelData_Point.hxx>
#include <ModelData_Point2d.hxx>
#include <X3DBase_MFColor.hxx>
#include <X3DBase_MFDouble.hxx>
#include <X3DBase_MFFloat.hxx>
#include <X3DBase_MFInt32.hxx>
#include <X3DBase_MFString.hxx>
#include <X3DBase_MFVec2f.hxx>
#include <X3DBase_MFVec3d.hxx>
#include <X3DBase_MFVec3f.hxx>
#include <X3DXml_RMDriver.hxx>
#include <X3DXml_WMDriver.hxx>

#include <VeltoTest.hxx>

#include <climits>
#include <clocale>
#include <optional>
#include <gtest/gtest.h>

namespace velto {
namespace internal {

namespace {

//! An element whose attribute "v" holds theText as text (never integer form).
LDOM_Element X3DXmlFieldValueTest_Element (LDOM_Document& theDocument, const char* theText)
{
    // The document goes back to the caller through the reference, and calling again with the same
    // variable replaces it. The tests do this repeatedly, each time using only the element
    // returned last.
    theDocument = LDOM_Document::createDocument (LDOMString ("e"));
    LDOM_Element anElement = theDocument.getDocumentElement();
    // A null text leaves the element without "v", while "" sets an empty attribute. The parsers
    // treat the two differently, so callers must pick the one they mean.
    if (theText != nullptr) {
        anElement.setAttribute (LDOMString ("v"), LDOMString (theText));
    }
    return anElement;
}

//! An element parsed from XML, attribute "v" = theText as the kernel's parser keeps it.
LDOM_Element X3DXmlFieldValueTest_Parsed (LDOM_Document& theDocument, const std::string& theText)
{
    // The text is put between single quotes without escaping, so it must not contain an
    // apostrophe, "<" or "&". Unlike setAttribute above, this route lets the XML parser choose how
    // the value is stored.
    theDocument = X3DXmlTest::Parse ("<e v='" + theText + "'/>");
    return theDocument.getDocumentElement();
}

// Copies a list into a std::vector so that gtest can compare and print it. A null list also gives
// an empty vector, so a test that has to tell null from empty must check IsNull() first.
template <typename L>
std::vector<typename L::value_type> X3DXmlFieldValueTest_Values (const opencascade::handle<L>& theList)
{
    typedef std::vector<typename L::value_type> Values;
    return theList.IsNull() ? Values() : Values (theList->Array().begin(), theList->Array().end());
}

} // namespace

// One element serves all the non-null lists: every Paste overwrites "v", so each expectation sees
// only the text of the call just before it.
TEST (X3DXml_FieldValueTest, ListPrinters)
{
    LDOM_Document aDoc;
    LDOM_Element  anElement = X3DXmlFieldValueTest_Element (aDoc, nullptr);
    const LDOMString aName ("v");

    opencascade::handle<X3DBase_MFInt32> anInts = new X3DBase_MFInt32();
    X3DXml_WMDriver::Paste (anInts, anElement, aName);
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), "") << "an empty list still sets the attribute";
    anInts->push_back (0);
    anInts->push_back (7);
    X3DXml_WMDriver::Paste (anInts, anElement, aName);
    // Each number is followed by a space, the last one included, hence the trailing blank in the
    // expected text.
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), "0 7 ");

    opencascade::handle<X3DBase_MFFloat> aFloats = new X3DBase_MFFloat();
    aFloats->push_back (0.5f);
    aFloats->push_back (2.f);
    X3DXml_WMDriver::Paste (aFloats, anElement, aName);
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), "0.5 2 ");

    opencascade::handle<X3DBase_MFDouble> aDoubles = new X3DBase_MFDouble();
    // 0.1 has no exact binary form, so this value shows that the printer gives the short "0.1" and
    // not a long run of digits such as 0.10000000000000001.
    aDoubles->push_back (0.1);
    aDoubles->push_back (3.0);
    X3DXml_WMDriver::Paste (aDoubles, anElement, aName);
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), "0.1 3 ");

    opencascade::handle<X3DBase_MFVec2f> aVec2 = new X3DBase_MFVec2f();
    aVec2->push_back (ModelData_Point2d (0.0, 0.0));
    aVec2->push_back (ModelData_Point2d (1.0, 0.5));
    X3DXml_WMDriver::Paste (aVec2, anElement, aName);
    // Within a tuple the components are separated by one space, and each tuple, the last included,
    // is followed by a comma and a space. The point (1, 0.5) therefore becomes "1 0.5, ".
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), "0 0, 1 0.5, ");

    opencascade::handle<X3DBase_MFVec3f> aVec3f = new X3DBase_MFVec3f();
    aVec3f->push_back (ModelData_BaseVector<float> (0.f, 0.f, 1.f));
    aVec3f->push_back (ModelData_BaseVector<float> (0.f, 1.f, 0.f));
    X3DXml_WMDriver::Paste (aVec3f, anElement, aName);
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), "0 0 1, 0 1 0, ");

    opencascade::handle<X3DBase_MFColor> aColors = new X3DBase_MFColor();
    // The alpha of 0.5 differs from the default, so it would be noticed if a fourth number reached
    // the text.
    aColors->push_back (ModelData_Color (1.f, 0.f, 0.f, 0.5f));
    aColors->push_back (ModelData_Color (0.5f, 0.5f, 0.5f, 1.f));
    X3DXml_WMDriver::Paste (aColors, anElement, aName);
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), "1 0 0, 0.5 0.5 0.5, ") << "alpha is not written";

    // A newly made writing mapper scales lengths by 0.001: the coordinate 1.0 is written as 0.001
    // and 1500 as 1.5. Of the lists in this test only the MFVec3d is given a mapper; the others
    // are written unscaled.
    opencascade::handle<X3DXml_WMapper> aMapper = new X3DXml_WMapper();
    opencascade::handle<X3DBase_MFVec3d> aVec3d = new X3DBase_MFVec3d();
    aVec3d->push_back (ModelData_Point (0.0, 0.0, 0.0));
    aVec3d->push_back (ModelData_Point (1.0, 0.0, 0.0));
    X3DXml_WMDriver::Paste (aVec3d, anElement, aName, aMapper.get());
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), "0 0 0, 0.001 0 0, ");
    (*aVec3d)[1] = ModelData_Point (1500.0, 0.0, 0.0);
    X3DXml_WMDriver::Paste (aVec3d, anElement, aName, aMapper.get());
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), "0 0 0, 1.5 0 0, ");

    // whole triangles only; a trailing partial triple is not written
    opencascade::handle<X3DBase_MFInt32> aTriangles = new X3DBase_MFInt32();
    // The list holds bare indices without any -1; the printer adds one after every third index.
    // Seven values give the faces 0 1 2 and 2 1 3, and the 9 is left over.
    for (int aValue : { 0, 1, 2, 2, 1, 3, 9 }) {
        aTriangles->push_back (aValue);
    }
    X3DXml_WMDriver::PasteWithSeparator (aTriangles, anElement, aName);
    EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), "0 1 2 -1 2 1 3 -1 ");

    // a null list writes no attribute
    LDOM_Document anOtherDoc;
    // A fresh element is needed here, because on the one used above "v" still holds the triangles
    // and a call that writes nothing could not be told from one that does.
    LDOM_Element  anEmpty = X3DXmlFieldValueTest_Element (anOtherDoc, nullptr);
    X3DXml_WMDriver::Paste (opencascade::handle<X3DBase_MFInt32>(), anEmpty, aName);
    X3DXml_WMDriver::PasteWithSeparator (opencascade::handle<X3DBase_MFInt32>(), anEmpty, aName);
    X3DXml_WMDriver::Paste (opencascade::handle<X3DBase_MFString>(), anEmpty, aName);
    // One check covers all three calls, since an attribute written by any of them would remain.
    // Compare the empty list at the start of the test, which gives "" instead.
    EXPECT_EQ (X3DXmlTest::Attribute (anEmpty, "v"), "<absent>");
}

// Strings are joined with single spaces and no quotes, so the borders between them are lost: "a",
// "b c" gives the same text as "a", "b", "c".
TEST (X3DXml_FieldValueTest, StringLists)
{
    struct Case { std::vector<const char*> myStrings; const char* myText; };
    const Case THE_CASES[] = {
        { { "a", "b c" }, "a b c" },
        { { "a", "" },    "a " },  // the separator follows every element but the last
        { { "", "a" },    "a" },
        { { "x", "", "y" }, "x y" },
    };
    // An empty string adds neither text nor a space of its own. In "x", "", "y" the only blank
    // comes from "x", and in "", "a" there is none; "a", "" keeps the blank that follows "a".
    for (const Case& aCase : THE_CASES) {
        LDOM_Document aDoc;
        LDOM_Element  anElement = X3DXmlFieldValueTest_Element (aDoc, nullptr);
        opencascade::handle<X3DBase_MFString> aList = new X3DBase_MFString();
        for (const char* aString : aCase.myStrings) {
            aList->push_back (Base_String (aString));
        }
        X3DXml_WMDriver::Paste (aList, anElement, LDOMString ("v"));
        EXPECT_EQ (X3DXmlTest::Attribute (anElement, "v"), aCase.myText);
    }
    // read back as one string; an empty text leaves the list
    LDOM_Document aDoc;
    opencascade::handle<X3DBase_MFString> aList;
    // Reading does not split at blanks, so a list of several strings does not survive a round
    // trip: "x" and "y" come back as the one string "x y".
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "x y"), LDOMString ("v"), aList);
    ASSERT_FALSE (aList.IsNull());
    ASSERT_EQ (aList->size(), 1u);
    EXPECT_STREQ ((*aList)[0].Data(), "x y");
    // The handle starts null and must stay so: the parser creates no list for an empty text.
    // Number lists behave differently, and there "" gives an empty list.
    opencascade::handle<X3DBase_MFString> aKept;
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, ""), LDOMString ("v"), aKept);
    EXPECT_TRUE (aKept.IsNull());
}

// The single parsers change a value only as far as the text can be read. Each check therefore
// starts from a value that differs from the expected result, or relies on one left by the parse
// before it.
TEST (X3DXml_FieldValueTest, SingleValues)
{
    const LDOMString aName ("v");
    LDOM_Document    aDoc;

    struct BoolCase { const char* myText; bool myValue; };
    // Of these texts only the lower-case "false" gives false. "FALSE", "0" and even the empty text
    // give true.
    const BoolCase THE_BOOLS[] = { { "TRUE", true }, { "1", true }, { "", true }, { "FALSE", true }, { "0", true },
                                   { "false", false } };
    for (const BoolCase& aCase : THE_BOOLS) {
        // Starting from the opposite value makes a parser that leaves the field alone fail in
        // every row.
        X3DBase_SFBool aValue = !aCase.myValue;
        X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, aCase.myText), aName, aValue);
        EXPECT_EQ (aValue, aCase.myValue) << aCase.myText;
    }

    struct IntCase { const char* myText; int myValue; };
    // An expected 5 means the start value was kept. Leading blanks are skipped and text after the
    // digits is ignored, so "  -7x" reads as -7. The smallest 32-bit value is still accepted.
    const IntCase THE_INTS[] = {
        { "42", 42 }, { "  -7x", -7 }, { "abc", 5 }, { "", 5 },
        { "99999999999", 5 },   // outside 32 bits: refused, not narrowed
        { "-2147483648", INT_MIN },
    };
    for (const IntCase& aCase : THE_INTS) {
        int aValue = 5;
        X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, aCase.myText), aName, aValue);
        EXPECT_EQ (aValue, aCase.myValue) << aCase.myText;
    }

    float aFloat = 1.f;
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "2.5"), aName, aFloat);
    EXPECT_FLOAT_EQ (aFloat, 2.5f);
    // 1e999 is too large even for a double. The 2.5 expected afterwards is left from the previous
    // parse.
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1e999"), aName, aFloat);
    EXPECT_FLOAT_EQ (aFloat, 2.5f) << "an overflowing number keeps the value";

    ModelData_Color aColor (0.f, 0.f, 0.f, 0.25f);
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "0.1 2 0.3"), aName, aColor);
    EXPECT_FLOAT_EQ (aColor.R(), 0.1f);
    EXPECT_FLOAT_EQ (aColor.G(), 2.f) << "no clamping";
    EXPECT_FLOAT_EQ (aColor.B(), 0.3f);
    EXPECT_FLOAT_EQ (aColor.A(), 0.25f) << "alpha untouched";
    // Components are stored one by one, not all or nothing. Red becomes 1, reading stops at x, and
    // green and blue keep 2 and 0.3 from the parse above.
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1 x 3"), aName, aColor);
    EXPECT_FLOAT_EQ (aColor.R(), 1.f);
    EXPECT_FLOAT_EQ (aColor.G(), 2.f) << "the number that does not read and those after it keep their values";
    EXPECT_FLOAT_EQ (aColor.B(), 0.3f);

    X3DBase_SFRotation aRotation;
    // The first three numbers are the axis and the fourth is the angle, which is taken as it
    // stands: 1.5 stays 1.5.
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1 0 0 1.5"), aName, aRotation);
    EXPECT_DOUBLE_EQ (aRotation.X(), 1.0);
    EXPECT_DOUBLE_EQ (aRotation.Z(), 0.0);
    EXPECT_DOUBLE_EQ (aRotation.Angle(), 1.5);

    ModelData_Point aPoint (9.0, 9.0, 9.0);
    // X takes the 1, then the comma stops the reading, so Y still shows the 9 it started with.
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1,2,3"), aName, aPoint);
    EXPECT_DOUBLE_EQ (aPoint.X(), 1.0);
    EXPECT_DOUBLE_EQ (aPoint.Y(), 9.0) << "commas do not separate the numbers of one value";
    // No mapper is passed for a single point, so no unit scaling applies and Z is exactly 3.
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1 2 3"), aName, aPoint);
    EXPECT_DOUBLE_EQ (aPoint.Z(), 3.0);

    ModelData_Point2d aPoint2d (9.0, 9.0);
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "0.25 -4"), aName, aPoint2d);
    EXPECT_DOUBLE_EQ (aPoint2d.X(), 0.25);
    EXPECT_DOUBLE_EQ (aPoint2d.Y(), -4.0);

    Base_String aText ("kept");
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, nullptr), aName, aText);
    EXPECT_STREQ (aText.Data(), "kept") << "an absent attribute leaves the value";
}

// Number lists are sized from a count of the tokens first and filled afterwards. A token that does
// not read ends the filling, and the places not reached stay zero.
TEST (X3DXml_FieldValueTest, NumberLists)
{
    const LDOMString aName ("v");
    LDOM_Document    aDoc;

    struct IntCase { const char* myText; std::vector<int> myValues; };
    // In "1 2 x 4" the tokens 1, 2 and 4 make three places; 1 and 2 are stored, x stops the
    // reading, and the third place stays 0 although a 4 follows. In "1 99999999999 3" the big
    // number has a place too, so both it and the 3 end up as 0.
    const IntCase THE_INTS[] = {
        { "1 2 3", { 1, 2, 3 } },
        { "1 2 x 4", { 1, 2, 0 } },               // three tokens hold digits; reading stops at x
        { "1,2,,3", { 1, 2, 3 } },
        { "", {} },                                // an empty list, not a null one
        { "1 99999999999 3", { 1, 0, 0 } },        // outside 32 bits: refused like text that does not read
        { "-2147483649 5", { 0, 0 } },
    };
    // The collector must exist before the loop, because the range message it is asked for
    // afterwards comes from the parses inside.
    X3DXmlTest::LogCollector aLog;
    for (const IntCase& aCase : THE_INTS) {
        // Each row starts with a null handle, so the parser has to create the list itself, also
        // for the empty text.
        opencascade::handle<X3DBase_MFInt32> aList;
        X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, aCase.myText), aName, aList);
        ASSERT_FALSE (aList.IsNull()) << aCase.myText;
        EXPECT_EQ (X3DXmlFieldValueTest_Values (aList), aCase.myValues) << aCase.myText;
    }
    EXPECT_TRUE (aLog.Has ("outside the 32-bit range")) << aLog.All();

    // In a list of plain numbers a comma separates like a blank, and blanks around it add no extra
    // value.
    for (const char* aText : { "1,2,3", "1, 2 ,3" }) {
        opencascade::handle<X3DBase_MFFloat> aList;
        X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, aText), aName, aList);
        EXPECT_EQ (X3DXmlFieldValueTest_Values (aList), (std::vector<float> { 1.f, 2.f, 3.f })) << aText;
    }

    opencascade::handle<X3DBase_MFDouble> aDoubles;
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "0.1 3 -2e-3"), aName, aDoubles);
    // The comparison is exact, so every parsed number must be the same double as the literal in
    // the source.
    EXPECT_EQ (X3DXmlFieldValueTest_Values (aDoubles), (std::vector<double> { 0.1, 3.0, -2e-3 }));

    // tuples need whole counts; a wrong count leaves the field as it was
    opencascade::handle<X3DBase_MFVec3f> aVectors = new X3DBase_MFVec3f (1, ModelData_BaseVector<float> (7.f, 7.f, 7.f));
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1 2 3 4 5 6 7"), aName, aVectors);
    ASSERT_EQ (aVectors->size(), 1u);
    EXPECT_FLOAT_EQ ((*aVectors)[0].X(), 7.f);
    // Six numbers make two tuples. They replace the old content and are not appended to it, or the
    // size would be 3.
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1 2 3, 4 5 6"), aName, aVectors);
    ASSERT_EQ (aVectors->size(), 2u);
    EXPECT_FLOAT_EQ ((*aVectors)[1].Z(), 6.f);
    // Both texts hold three numbers, so the count is right for one tuple. Reading then stops at
    // the comma after the 1, and Y is 0 because new entries start at zero, unlike the single
    // point, which kept its 9.
    for (const char* aText : { "1,2,3", "1, 2, 3" }) {
        X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, aText), aName, aVectors);
        ASSERT_EQ (aVectors->size(), 1u) << aText;
        EXPECT_FLOAT_EQ ((*aVectors)[0].X(), 1.f) << aText;
        EXPECT_FLOAT_EQ ((*aVectors)[0].Y(), 0.f) << "commas stand only between tuples: " << aText;
    }

    opencascade::handle<X3DBase_MFVec2f> aPoints2d;
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "0 1 2"), aName, aPoints2d);
    // With a wrong count the parser does not even create a list, so a null field remains null.
    EXPECT_TRUE (aPoints2d.IsNull()) << "odd count";
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "0 1, 2 3"), aName, aPoints2d);
    ASSERT_EQ (aPoints2d->size(), 2u);
    EXPECT_DOUBLE_EQ ((*aPoints2d)[1].Y(), 3.0);

    opencascade::handle<X3DBase_MFColor> aColors;
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1 0 0, 0 0.5 0"), aName, aColors);
    ASSERT_EQ (aColors->size(), 2u);
    // The text carries three numbers per colour, and alpha is filled in as 1.
    EXPECT_FLOAT_EQ ((*aColors)[0].A(), 1.f);
    EXPECT_FLOAT_EQ ((*aColors)[1].G(), 0.5f);

    // the unit coefficient multiplies, unless it is within 1e-9 of one
    opencascade::handle<X3DXml_RMapper> aMapper = new X3DXml_RMapper();
    opencascade::handle<X3DBase_MFVec3d> aCoords;
    // A newly made reading mapper scales lengths by 1000, the inverse of the writing mapper: 1.5
    // becomes 1500.
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1.5 0 0"), aName, aCoords, aMapper.get());
    EXPECT_DOUBLE_EQ ((*aCoords)[0].X(), 1500.0);
    // Multiplying by this coefficient would move 1.5 by 1.5e-10, far more than the four units in
    // the last place EXPECT_DOUBLE_EQ allows. The check therefore passes only if the
    // multiplication is skipped.
    aMapper->UnitCoef = 1.0 + 1e-10;
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1.5 0 0"), aName, aCoords, aMapper.get());
    EXPECT_DOUBLE_EQ ((*aCoords)[0].X(), 1.5);
}

// ParseWithSeparator keeps the terminators in the list, stores each as -1 and adds a missing last
// one. It is no mirror of PasteWithSeparator, which takes indices without terminators.
TEST (X3DXml_FieldValueTest, FaceLists)
{
    struct Case { const char* myText; std::vector<int> myValues; };
    const Case THE_CASES[] = {
        { "0 1 2 -1 2 1 3 -1", { 0, 1, 2, -1, 2, 1, 3, -1 } },
        { "0 1 2 -1 2 1 3", { 0, 1, 2, -1, 2, 1, 3, -1 } },  // the last face may lack its terminator
        { "0 1 -1", { 0, 1, -1 } },
        { "0 1 2 3 -1", { 0, 1, 2, 3, -1 } },                // faces of any size, split by the face set's driver
        { "0 1 2", { 0, 1, 2, -1 } },                         // a single face without terminator
        { "0 1 2 -1\n3 4 5 -1", { 0, 1, 2, -1, 3, 4, 5, -1 } }, // line breaks between faces
        { "0 x 2 -1", { 0, 2, -1 } },                         // a token that does not read is passed over
        { "0 1 2 -2 -1", { 0, 1, 2, -1, -1 } },               // any negative value ends a face
    };
    for (const Case& aCase : THE_CASES) {
        LDOM_Document aDoc;
        opencascade::handle<X3DBase_MFInt32> aList;
        // A bad token costs only itself here: "0 x 2 -1" still yields the 2, where Parse would
        // stop at the x. In "0 1 2 -2 -1" the -2 is stored as -1, and the next -1 is kept as well,
        // so two stand in a row.
        X3DXml_RMDriver::ParseWithSeparator (X3DXmlFieldValueTest_Element (aDoc, aCase.myText), LDOMString ("v"), aList);
        ASSERT_FALSE (aList.IsNull()) << aCase.myText;
        EXPECT_EQ (X3DXmlFieldValueTest_Values (aList), aCase.myValues) << aCase.myText;
    }
}

// The kernel's XML parser keeps an attribute whose whole text is one
// integer in integer form; a one-value list must still read as that value.
TEST (X3DXml_FieldValueTest, IntegerFormAttributes)
{
    LDOM_Document aDoc;
    const LDOM_Element anElement = X3DXmlFieldValueTest_Parsed (aDoc, "7");
    ASSERT_FALSE (anElement.isNull());
    LDOM_Attr anAttr;
    ASSERT_TRUE (X3DXml_RMapper::GetAttributeNode (anElement, LDOMString ("v"), anAttr));
    // If the parser stored "7" as text, all the checks below would still run but no longer
    // exercise the integer form, so the storage type is checked first.
    EXPECT_EQ (anAttr.getValue().Type(), LDOMBasicString::LDOM_Integer) << "the premise of this test";

    const LDOMString aName ("v");
    opencascade::handle<X3DBase_MFInt32> anInts;
    X3DXml_RMDriver::Parse (anElement, aName, anInts);
    EXPECT_EQ (X3DXmlFieldValueTest_Values (anInts), std::vector<int> { 7 });
    opencascade::handle<X3DBase_MFFloat> aFloats;
    X3DXml_RMDriver::Parse (anElement, aName, aFloats);
    EXPECT_EQ (X3DXmlFieldValueTest_Values (aFloats), std::vector<float> { 7.f });
    opencascade::handle<X3DBase_MFDouble> aDoubles;
    X3DXml_RMDriver::Parse (anElement, aName, aDoubles);
    EXPECT_EQ (X3DXmlFieldValueTest_Values (aDoubles), std::vector<double> { 7.0 });
    opencascade::handle<X3DBase_MFString> aStrings;
    // The integer is turned back into text, so string fields see "7" just as they would from an
    // ordinary attribute.
    X3DXml_RMDriver::Parse (anElement, aName, aStrings);
    ASSERT_FALSE (aStrings.IsNull());
    EXPECT_STREQ ((*aStrings)[0].Data(), "7");

    int anInt = 0;
    X3DXml_RMDriver::Parse (anElement, aName, anInt);
    EXPECT_EQ (anInt, 7);
    float aFloat = 0.f;
    X3DXml_RMDriver::Parse (anElement, aName, aFloat);
    EXPECT_FLOAT_EQ (aFloat, 7.f);
    Base_String aText;
    X3DXml_RMDriver::Parse (anElement, aName, aText);
    EXPECT_STREQ (aText.Data(), "7");
    // The start value is false, so a parser that took the 7 for true would be noticed.
    X3DBase_SFBool aBool = false;
    X3DXml_RMDriver::Parse (anElement, aName, aBool);
    EXPECT_FALSE (aBool) << "a bool in integer form keeps its value";

}

// Numbers are printed and parsed with "." whatever LC_NUMERIC says.
TEST (X3DXml_FieldValueTest, LocaleIndependence)
{
    // The optional lets the test end the locale by hand, before the scope closes. Everything that
    // prints or parses must happen between this line and the reset.
    std::optional<VeltoTest::CommaLocale> aLocale (std::in_place);
    VELTO_REQUIRE_COMMA_LOCALE (*aLocale);
    char aProbe[16];
    // snprintf follows LC_NUMERIC, so "0,5" proves that the comma locale is really active. Without
    // this probe the test could pass under a locale that uses a point anyway.
    std::snprintf (aProbe, sizeof (aProbe), "%.1f", 0.5);
    const bool isComma = std::string (aProbe) == "0,5";

    LDOM_Document aDoc;
    LDOM_Element  anElement = X3DXmlFieldValueTest_Element (aDoc, nullptr);
    opencascade::handle<X3DBase_MFDouble> aList = new X3DBase_MFDouble (1, 0.5);
    X3DXml_WMDriver::Paste (aList, anElement, LDOMString ("v"));
    const std::string aPrinted = X3DXmlTest::Attribute (anElement, "v");
    // A scalar is written without the trailing blank that a list carries: "0.25" here, "0.5 " for
    // the list above.
    X3DXml_WMDriver::PasteScalar (anElement, LDOMString ("s"), 0.25);
    const std::string aScalar = X3DXmlTest::Attribute (anElement, "s");
    opencascade::handle<X3DBase_MFDouble> aRead;
    // A parser that followed the locale would stop at the point and read 2 instead of 2.5.
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "2.5 0.125"), LDOMString ("v"), aRead);
    float aFloat = 0.f;
    X3DXml_RMDriver::Parse (X3DXmlFieldValueTest_Element (aDoc, "1.75"), LDOMString ("v"), aFloat);

    // Results were only stored so far. The expectations come after the reset, so that any numbers
    // in failure messages are printed under the usual locale.
    aLocale.reset();

    EXPECT_TRUE (isComma) << "the locale under test prints a decimal comma";
    EXPECT_EQ (aPrinted, "0.5 ");
    EXPECT_EQ (aScalar, "0.25");
    EXPECT_EQ (X3DXmlFieldValueTest_Values (aRead), (std::vector<double> { 2.5, 0.125 }));
    EXPECT_FLOAT_EQ (aFloat, 1.75f);
}

} // namespace internal
} // namespace velto
