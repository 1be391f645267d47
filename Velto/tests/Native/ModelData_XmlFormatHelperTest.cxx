/*
 * Checks how values become XML attribute text and how they are read back. Most tests use a fixture
 * with a fresh document and its root element: PasteTo writes an attribute that is compared as
 * text, or raw text is planted for PasteFrom to read. What a failed read leaves in the output
 * differs by type: some overloads keep the old value, some clear it and some keep the part already
 * parsed, so these cases are pinned one by one. The last test writes a document to disk.
 */
#include <ModelData_XmlFormatHelper.hxx>

#include <VeltoTest.hxx>

#include <LDOM_Text.hxx>

#include <clocale>
#include <fstream>
#include <sstream>
#include <string>

namespace ModelData_XmlFormatHelperTestTools {

using velto::internal::ModelData_XmlFormatHelper;
typedef ModelData_XmlFormatHelper H;

class XmlFixture : public ::testing::Test
{
protected:
    XmlFixture()
    : myDocument (LDOM_Document::createDocument (H::DocumentString())),
      myElement (myDocument.getDocumentElement())
    {}

    //! Sets an attribute to raw text, as a parsed file would hold it.
    void SetRaw (const char* theName, const char* theText) { myElement.setAttribute (LDOMString (theName), LDOMString (theText)); }

    // An LDOM string may hold an integer instead of characters. That form is turned into digits
    // here, so a test can compare text without knowing how the value was kept.
    std::string Raw (const LDOMString& theName) const
    {
        const LDOMString aValue = myElement.getAttribute (theName);
        if (aValue.Type() == LDOMBasicString::LDOM_Integer) {
            int anInt = 0;
            aValue.GetInteger (anInt);
            return std::to_string (anInt);
        }
        return aValue.GetString();
    }

    // Must stay above myElement: members are initialised in the order of declaration, and the
    // element is taken from this document.
    LDOM_Document myDocument;
    LDOM_Element  myElement;
};

TEST (ModelData_XmlFormatHelperTest, Vocabulary)
{
    EXPECT_STREQ (H::TextureWrapModeVString().GetString(), "srapV");
    EXPECT_STREQ (H::ElementsString().GetString(), "elements");
    EXPECT_STREQ (H::PMIElementsString().GetString(), "elements");
    EXPECT_STREQ (H::FormatterVersionString().GetString(), "formatter version");
    EXPECT_STREQ (H::LineSet2dString().GetString(), "LineSet2d");
    // Equal addresses show that the accessor returns a reference to one lasting string and does
    // not build a new one per call.
    EXPECT_EQ (&H::PartString(), &H::PartString());
    EXPECT_FALSE (H::PartString().equals (LDOMString ("Part")));
    EXPECT_TRUE (H::PartString().equals (LDOMString ("part")));
}

TEST_F (XmlFixture, ScalarsAndBooleans)
{
    const LDOMString aName ("a");
    H::PasteTo (myElement, aName, true);
    EXPECT_EQ (Raw (aName), "T");

    // Only the exact letters T and F are accepted. The value starts as true, so the false after t
    // and True shows that a failed read overwrites it.
    struct BoolCase { const char* myText; bool myResult; bool myValue; };
    for (const BoolCase& aCase : { BoolCase { "T", true, true }, BoolCase { "F", true, false },
                                   BoolCase { "t", false, false }, BoolCase { "True", false, false } }) {
        SetRaw ("a", aCase.myText);
        bool aValue = true;
        EXPECT_EQ (H::PasteFrom (myElement, aName, aValue), aCase.myResult) << aCase.myText;
        EXPECT_EQ (aValue, aCase.myValue) << aCase.myText;
    }

    // Text after a number is ignored, giving 1.5 for 1.5abc. Empty, blank or overflowing text
    // fails, 1e999 being beyond the range of a double, and leaves the 7 in place, unlike the
    // boolean above.
    struct RealCase { const char* myText; bool myResult; double myValue; };
    for (const RealCase& aCase : { RealCase { "1.5abc", true, 1.5 }, RealCase { "", false, 7. },
                                   RealCase { "   ", false, 7. }, RealCase { "1e999", false, 7. } }) {
        SetRaw ("a", aCase.myText);
        double aValue = 7.;
        EXPECT_EQ (H::PasteFrom (myElement, aName, aValue), aCase.myResult) << aCase.myText;
        EXPECT_EQ (aValue, aCase.myValue) << aCase.myText;
    }

    // A double is written with 17 significant digits, enough to read back the identical value. A
    // float gets fewer, so 0.1f appears as 0.1 and not as the longer digits of its double form.
    H::PasteTo (myElement, aName, 0.1);
    EXPECT_EQ (Raw (aName), "0.10000000000000001");
    H::PasteTo (myElement, aName, 0.1f);
    EXPECT_EQ (Raw (aName), "0.1");
    H::PasteTo (myElement, aName, 2147483647ul);
    unsigned long aCount = 0;
    EXPECT_TRUE (H::PasteFrom (myElement, aName, aCount));
    EXPECT_EQ (aCount, 2147483647ul);
    double aMissing = 3.;
    EXPECT_FALSE (H::PasteFrom (myElement, LDOMString ("missing"), aMissing));
    EXPECT_EQ (aMissing, 3.);
}

TEST_F (XmlFixture, NumbersIgnoreTheProcessLocale)
{
    VeltoTest::CommaLocale aLocale;
    VELTO_REQUIRE_COMMA_LOCALE (aLocale);
    const LDOMString aName ("a");
    // Under a comma locale the C library would write 2,5 and would stop at the point when reading,
    // giving 2. Both directions have to avoid that, or files would depend on the machine's
    // settings.
    H::PasteTo (myElement, aName, 2.5);
    double aValue = 0.;
    const bool isRead = H::PasteFrom (myElement, aName, aValue);
    EXPECT_EQ (Raw (aName), "2.5");
    EXPECT_TRUE (isRead);
    EXPECT_EQ (aValue, 2.5);
}

TEST_F (XmlFixture, ColoursCoordinatesAndMatrices)
{
    const LDOMString aName ("c");
    H::PasteTo (myElement, aName, velto::ModelData_Color (1.f, 0.5f, 0.f, 1.f));
    EXPECT_EQ (Raw (aName), "1 0.5 0 1");

    SetRaw ("c", "0.5 0.25 x 1");
    // Components are stored as they are parsed: the read stops at x after setting R and G, and B
    // keeps its 0.9. A false result thus does not mean an unchanged colour.
    velto::ModelData_Color aColor (0.9f, 0.9f, 0.9f, 0.9f);
    EXPECT_FALSE (H::PasteFrom (myElement, aName, aColor));
    EXPECT_EQ (aColor.R(), 0.5f);
    EXPECT_EQ (aColor.G(), 0.25f);
    EXPECT_EQ (aColor.B(), 0.9f);

    H::PasteTo (myElement, aName, gp_XYZ (1, -2.5, 1e-300));
    gp_XYZ aXYZ;
    EXPECT_TRUE (H::PasteFrom (myElement, aName, aXYZ));
    EXPECT_TRUE (aXYZ.IsEqual (gp_XYZ (1, -2.5, 1e-300), 0.));
    SetRaw ("c", "1 2");
    EXPECT_FALSE (H::PasteFrom (myElement, aName, aXYZ));
    EXPECT_EQ (aXYZ.X(), 1.);

    gp_Mat aMat (1, 2, 3, 4, 5, 6, 7, 8, 9.5);
    H::PasteTo (myElement, aName, aMat);
    EXPECT_EQ (Raw (aName), "1 2 3 4 5 6 7 8 9.5");
    gp_Mat aRead;
    EXPECT_TRUE (H::PasteFrom (myElement, aName, aRead));
    EXPECT_EQ (aRead.Value (3, 3), 9.5);
    // Element (1, 2) tells row order from column order: the text runs row by row, so 2 is right
    // and a transposed read would give 4.
    EXPECT_EQ (aRead.Value (1, 2), 2.);
}

TEST_F (XmlFixture, Guids)
{
    boost::uuids::uuid aGuid;
    for (int i = 0; i < 16; ++i) {
        aGuid.data[i] = static_cast<uint8_t> (i);
    }
    const LDOMString aName ("g");
    H::PasteTo (myElement, aName, aGuid);
    EXPECT_EQ (Raw (aName), "00010203-0405-0607-0809-0a0b0c0d0e0f");
    boost::uuids::uuid aRead {};
    SetRaw ("g", "00010203-0405-0607-0809-0A0B0C0D0E0F");
    EXPECT_TRUE (H::PasteFrom (myElement, aName, aRead));
    EXPECT_EQ (aRead, aGuid);
    // The first text is one digit short; the second has the full 36 characters but its first
    // hyphen one place late.
    for (const char* aBad : { "00010203-0405-0607-0809-0a0b0c0d0e0", "000102030-405-0607-0809-0a0b0c0d0e0f" }) {
        SetRaw ("g", aBad);
        // Starting from a valid value, nil afterwards proves that a failed read clears the output.
        aRead = aGuid;
        EXPECT_FALSE (H::PasteFrom (myElement, aName, aRead)) << aBad;
        EXPECT_TRUE (aRead.is_nil()) << aBad;
    }
}

TEST_F (XmlFixture, IntegerLists)
{
    const LDOMString aName ("l");
    H::PasteTo (myElement, aName, H::IntList { 1, 2, 3 }, false);
    EXPECT_EQ (Raw (aName), "1 2 3");
    H::IntVector aVector { 9 };
    EXPECT_TRUE (H::PasteFrom (myElement, aName, aVector));
    EXPECT_EQ (aVector, (H::IntVector { 9, 1, 2, 3 })); // never cleared

    // The last argument decides about empty lists: false writes no attribute, true writes one with
    // empty text.
    H::PasteTo (myElement, LDOMString ("e"), H::IntVector(), false);
    EXPECT_TRUE (myElement.getAttribute (LDOMString ("e")) == NULL);
    H::PasteTo (myElement, LDOMString ("e"), H::IntVector(), true);
    EXPECT_EQ (Raw (LDOMString ("e")), "");

    // Parsing stops at the first item that is not a number and still reports success, so the 6 is
    // not read.
    SetRaw ("l", "4 5 x 6");
    H::IntList aList;
    EXPECT_TRUE (H::PasteFrom (myElement, aName, aList));
    EXPECT_EQ (aList, (H::IntList { 4, 5 }));
}

TEST_F (XmlFixture, PointLists)
{
    const LDOMString aName ("p");
    const H::PointVector aPoints { velto::ModelData_Point (1, 2, 3), velto::ModelData_Point (4, 5, 6) };
    H::PasteTo (myElement, aName, aPoints);
    EXPECT_EQ (Raw (aName), "1 2 3, 4 5 6, ");

    struct Case { const char* myText; bool myResult; size_t mySize; double mySecondX; };
    const Case aCases[] = {
        { "1 2 3, 4 5 6, ", true, 2, 4. },
        { "1 2 3 4 5 6", true, 2, 4. },
        { "1 2", false, 7, 0. },
        { "1 2 3 , 4 5 6", true, 2, 0. }, // the stray comma stops the second point
        { "", true, 0, 0. },
    };
    for (const Case& aCase : aCases) {
        SetRaw ("p", aCase.myText);
        // Seven items at the start separate the outcomes: a good read replaces them, empty text
        // leaves 0, and text too short for one point fails and leaves all 7. Integer lists, in
        // contrast, are appended to.
        H::PointVector aRead (7);
        EXPECT_EQ (H::PasteFrom (myElement, aName, aRead), aCase.myResult) << aCase.myText;
        ASSERT_EQ (aRead.size(), aCase.mySize) << aCase.myText;
        if (aCase.mySize == 2) {
            EXPECT_EQ (aRead[0].Z(), 3.) << aCase.myText;
            EXPECT_EQ (aRead[1].X(), aCase.mySecondX) << aCase.myText;
        }
    }
    H::Point2dVector aMissing (1);
    EXPECT_FALSE (H::PasteFrom (myElement, LDOMString ("missing"), aMissing));
    EXPECT_EQ (aMissing.size(), 1u);

    const H::Point2dVector aPoints2d { velto::ModelData_Point2d (0.5, -1) };
    H::PasteTo (myElement, aName, aPoints2d);
    EXPECT_EQ (Raw (aName), "0.5 -1, ");
}

TEST_F (XmlFixture, TextsAndOrientations)
{
    const LDOMString aName ("n");
    H::PasteTo (myElement, aName, velto::Base_UTF16String (u"caf\u00e9 \U0001F600"));
    EXPECT_EQ (Raw (aName), "caf\xc3\xa9 \xf0\x9f\x98\x80");
    velto::Base_UTF16String aText;
    EXPECT_TRUE (H::PasteFrom (myElement, aName, aText));
    EXPECT_EQ (aText, velto::Base_UTF16String (u"caf\u00e9 \U0001F600"));
    H::PasteTo (myElement, aName, static_cast<const unsigned short*> (nullptr));
    EXPECT_EQ (Raw (aName), "");

    LDOM_Element aChild = myDocument.createElement (LDOMString ("t"));
    myElement.appendChild (aChild);
    H::SetExtendedString (aChild, TCollection_ExtendedString ("abc"));
    EXPECT_STREQ (H::GetStringValue (aChild).GetString(), "abc");
    LDOM_Element aWide = myDocument.createElement (LDOMString ("w"));
    myElement.appendChild (aWide);
    const Standard_ExtCharacter aUnits[] = { 0x41, 0xE9, 0 };
    H::SetExtendedString (aWide, TCollection_ExtendedString (aUnits));
    // Text beyond ASCII is kept as the mark ##feff and four hex digits per UTF-16 unit: 0x41 gives
    // 0041 and 0xE9 gives 00e9.
    EXPECT_STREQ (H::GetStringValue (aWide).GetString(), "##feff004100e9");
    EXPECT_TRUE (H::GetStringValue (myDocument.createElement (LDOMString ("e"))) == NULL);

    // The letters follow the enumeration's order FORWARD, REVERSED, INTERNAL, EXTERNAL, so the
    // index 0 to 3 is also the enumeration value.
    const char aLetters[] = { 'F', 'R', 'I', 'E' };
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ (H::Orientation (static_cast<TopAbs_Orientation> (i)), aLetters[i]);
        EXPECT_EQ (H::Orientation (aLetters[i]), static_cast<TopAbs_Orientation> (i));
    }
    EXPECT_EQ (H::Orientation (static_cast<TopAbs_Orientation> (7)), 'u');
    EXPECT_EQ (H::Orientation ('X'), TopAbs_EXTERNAL);

    EXPECT_EQ (H::MergeToString ("", "b", '/'), "b");
    // The separator depends on the first part alone: it is added when that is not empty, even with
    // nothing after it.
    EXPECT_EQ (H::MergeToString ("a", "", '/'), "a/");
    EXPECT_EQ (H::MergeToString ("a", "b", '/'), "a/b");
}

TEST_F (XmlFixture, FileOutput)
{
    H::PasteTo (myElement, H::FormatString(), H::FormatValueString());
    const std::string aPath = VeltoTest::TempDir() + "/xml_format_helper.xml";
    {
        // The enclosing block ends the wrapper's life before the file is read back, so the check
        // does not depend on output it still holds.
        H::FileWrapper aWrapper;
        ASSERT_TRUE (aWrapper.OpenFile (velto::Base_UTF16String (aPath.c_str())));
        aWrapper.WriteToFile (myDocument);
    }
    std::ifstream aFile (aPath, std::ios::binary);
    std::stringstream aBytes;
    aBytes << aFile.rdbuf();
    EXPECT_EQ (aBytes.str().substr (0, 5), "<?xml");
    EXPECT_NE (aBytes.str().find ("<velto format=\"CAD Tornavell Model\""), std::string::npos);

    H::FileWrapper aMissing;
    EXPECT_FALSE (aMissing.OpenFile (velto::Base_UTF16String ("/no/such/dir/x.xml")));
    // Writing after a failed open has to do no harm; getting past this line is the check.
    aMissing.WriteToFile (myDocument);
}

} // namespace ModelData_XmlFormatHelperTestTools
