// The pure and indexed colour tables, colours and names found on, taken
// from and put on entities, and properties from attribute chains.

#include <ACISTest.hxx>

#include <ACISAttr_AttributeHelper.hxx>
#include <ACISAttr_Col.hxx>
#include <ACISAttr_Color.hxx>
#include <ACISAttr_GenInteger.hxx>
#include <ACISAttr_GenName.hxx>
#include <ACISAttr_GenReal.hxx>
#include <ACISAttr_GenString.hxx>
#include <ACISAttr_NamedAttrib.hxx>
#include <ACISAttr_NamedString.hxx>
#include <ACISAttr_RGBColor.hxx>
#include <ACISAttr_TrueColor.hxx>
#include <ACISRender_Render.hxx>
#include <ACISRender_RhMaterial.hxx>
#include <ACISTopo_Body.hxx>
#include <ACISTopo_Face.hxx>
#include <ModelData_PropertyTable.hxx>

#include <algorithm>
#include <cmath>

namespace ACISSchema_ColoursTestTools {

namespace vi = velto::internal;
// All its functions used here are static and work on handles to entities and attributes, so no
// helper object is ever made.
typedef vi::ACISAttr_AttributeHelper Helper;
typedef opencascade::handle<vi::ACISBase_Attrib> AttribHandle;

//! An entity whose chain holds theAttributes in order, links resolved.
opencascade::handle<vi::ACISBase_Entity> Chain (const std::vector<AttribHandle>& theAttributes)
{
    // The body only serves as an entity with an attribute link. Its topology is left empty.
    opencascade::handle<vi::ACISBase_Entity> aBody = new vi::ACISTopo_Body();
    // Each attribute gets its next, its previous and the owner. Of three attributes, the middle
    // one has next 2 and previous 0, and the ends get a null handle on their open side. Attributes
    // may be used again in a later chain: Init then replaces their links, and the earlier chain is
    // no longer whole.
    for (size_t i = 0; i < theAttributes.size(); ++i) {
        theAttributes[i]->Init (i + 1 < theAttributes.size() ? theAttributes[i + 1] : AttribHandle(),
                                i > 0 ? theAttributes[i - 1] : AttribHandle(), aBody);
    }
    // With an empty list the entity's link stays unset, which is how the tests get an entity
    // without attributes.
    if (!theAttributes.empty()) {
        aBody->attribute.SetEntity (theAttributes.front());
    }
    return aBody;
}

// An attribute whose index belongs to the small table of pure colours, in which 2 is green.
AttribHandle Col (int theIndex)
{
    opencascade::handle<vi::ACISAttr_Col> anAttrib = new vi::ACISAttr_Col();
    anAttrib->colourIndex                          = theIndex;
    return anAttrib;
}

// An attribute whose index belongs to the table of 256 colours, in which 2 is yellow. The two
// builders take the same kind of number but must not be exchanged.
AttribHandle IndexedColor (int theIndex)
{
    opencascade::handle<vi::ACISAttr_Color> anAttrib = new vi::ACISAttr_Color();
    anAttrib->colourIndex                            = theIndex;
    return anAttrib;
}

// A render attribute has no colour itself. It links to a material entity, and conversion goes
// through that link. Only red is set, so green and blue come out as 0.
AttribHandle Render (double theRed)
{
    opencascade::handle<vi::ACISRender_RhMaterial> aMaterial = new vi::ACISRender_RhMaterial();
    aMaterial->dataKind                                      = 2;
    aMaterial->red                                           = theRed;
    opencascade::handle<vi::ACISRender_Render> anAttrib      = new vi::ACISRender_Render();
    // Once the function returns, this link is all that still refers to the material.
    anAttrib->material.SetEntity (aMaterial);
    return anAttrib;
}

// Builds any attribute that has a name. A value is stored only for the two string kinds; for
// another type the argument is dropped, and a number has to be set on the attribute afterwards.
template <typename T>
AttribHandle Named (const std::string& theName, const std::string& theValue = std::string())
{
    opencascade::handle<T> anAttrib = new T();
    anAttrib->name                  = theName;
    // The test must be made at compile time, since the value of an integer attribute, for one,
    // cannot be assigned from a string and the line would not compile for that type.
    if constexpr (std::is_same<T, vi::ACISAttr_GenString>::value || std::is_same<T, vi::ACISAttr_NamedString>::value) {
        anAttrib->value = theValue;
    }
    return anAttrib;
}

// Gives the form of the lines in the data file: 51/255 in all three channels becomes "33 33 33".
// Rounding is needed because a float such as 51/255 times 255 may land just below 51, and a plain
// cast would then give 50. Components from 0 to 1 need 8 characters and the closing NUL, which the
// buffer holds.
std::string Rgb255 (const velto::ModelData_Color& theColor)
{
    char aText[16];
    std::snprintf (aText, sizeof (aText), "%02x %02x %02x", static_cast<int> (std::lround (theColor.R() * 255.0f)),
                   static_cast<int> (std::lround (theColor.G() * 255.0f)),
                   static_cast<int> (std::lround (theColor.B() * 255.0f)));
    return aText;
}

//! The colour's components as text, for messages.
std::string Text (const velto::ModelData_Color& theColor)
{
    return std::to_string (theColor.R()) + " " + std::to_string (theColor.G()) + " " + std::to_string (theColor.B()) + " "
         + std::to_string (theColor.A());
}

// The floats are compared exactly. An expected value has to be formed by the same float division
// as the tested one, as in 128.0f / 255.0f, and not typed as a rounded decimal. Alpha counts too
// and is taken as 1 unless given.
bool Same (const velto::ModelData_Color& theColor, float theRed, float theGreen, float theBlue, float theAlpha = 1.0f)
{
    return theColor.R() == theRed && theColor.G() == theGreen && theColor.B() == theBlue && theColor.A() == theAlpha;
}

} // namespace ACISSchema_ColoursTestTools

using namespace ACISSchema_ColoursTestTools;

// The table is checked in two ways: each entry against a data file, and the large middle part
// against the rule its colours follow. The rule needs no data, so it also speaks up when the table
// and the file are changed together.
TEST (ACISSchema_Colours, IndexedTable)
{
    // Every entry as the table kept as data says, in steps of 1/255.
    std::istringstream aFile (ACISTest::ReadFile (ACISTest::TestsDir() + "/data/aci_colours.txt"));
    // The index is not in the file. It is the count of lines that are neither blank nor comments,
    // so an inserted or lost line moves all later entries. The check for 256 after the loop also
    // catches a file that yields no lines.
    int                anIndex = 0;
    for (std::string aLine; std::getline (aFile, aLine);) {
        if (aLine.empty() || aLine[0] == '#') {
            continue;
        }
        const velto::ModelData_Color aColor = vi::ACISAttr_Color::GetRGB (anIndex);
        EXPECT_EQ (Rgb255 (aColor), aLine) << anIndex;
        EXPECT_EQ (aColor.A(), 1.0f);
        ++anIndex;
    }
    EXPECT_EQ (anIndex, 256);

    // The rule behind it: 24 hue groups of ten from 10, the hue stepping 15
    // degrees; the even entries full colours at five brightness levels, the
    // odd ones their pale forms; a grey ramp from 250.
    const int THE_LEVELS[] = { 255, 189, 129, 104, 79 };
    // Back from a float component to its byte, rounded for the same reason as in Rgb255.
    auto      aByte        = [] (float theValue) { return static_cast<int> (std::lround (theValue * 255.0f)); };
    for (int i = 10; i < 250; ++i) {
        const velto::ModelData_Color aColor = vi::ACISAttr_Color::GetRGB (i);
        const int aChannels[3] = { aByte (aColor.R()), aByte (aColor.G()), aByte (aColor.B()) };
        // For i = 57 the place in its group is 47 % 10 = 7, and 7 / 2 = 3 picks the level 104. An
        // even entry and the odd one after it share a level.
        const int aLevel       = THE_LEVELS[((i - 10) % 10) / 2];
        EXPECT_EQ (*std::max_element (aChannels, aChannels + 3), aLevel) << i;
        if ((i - 10) % 2 == 0) {
            // A channel at 0 means that no white is mixed in. The hue is tested only for these
            // entries.
            EXPECT_EQ (*std::min_element (aChannels, aChannels + 3), 0) << i;
            // The hue of a full colour.
            const double aHue = std::fmod (360.0 + std::atan2 (std::sqrt (3.0) * (aChannels[1] - aChannels[2]),
                                                               2.0 * aChannels[0] - aChannels[1] - aChannels[2])
                                                       * 180.0 / M_PI,
                                           360.0);
            // The division is between integers and gives the group first: for i = 50 it is 40 / 10
            // = 4, so 60 degrees, which is yellow. The difference is then brought into -180 to 180
            // before it is compared: a hue of 359 against 0 gives 899, then 179, then -1, so it
            // counts as near and not as 359 away.
            const double anExpected = ((i - 10) / 10) * 15.0;
            // The hexagonal hue of the palette's rounded bytes is near the step.
            EXPECT_NEAR (std::fmod (aHue - anExpected + 540.0, 360.0) - 180.0, 0.0, 8.0) << i;
        } else {
            // Pale: each channel two thirds of the way to the level.
            const velto::ModelData_Color aFull = vi::ACISAttr_Color::GetRGB (i - 1);
            // The full colour just before a pale one has the same hue and level, so it is the base
            // the pale one is computed from.
            const int aBase[3] = { aByte (aFull.R()), aByte (aFull.G()), aByte (aFull.B()) };
            for (int c = 0; c < 3; ++c) {
                // With level 255 a channel of 0 rises to 170, while a channel already at 255 stays
                // there. The margin of 1 allows for the rounding to bytes.
                EXPECT_NEAR (aChannels[c], aBase[c] + (aLevel - aBase[c]) * 2.0 / 3.0, 1.0) << i << " channel " << c;
            }
        }
    }
    // Starts below 0 so that the first grey passes whatever its byte is. After that each grey has
    // to be strictly brighter than the one before.
    int aLastGrey = -1;
    for (int i = 250; i < 256; ++i) {
        const velto::ModelData_Color aColor = vi::ACISAttr_Color::GetRGB (i);
        EXPECT_TRUE (aColor.R() == aColor.G() && aColor.G() == aColor.B()) << i;
        EXPECT_GT (aByte (aColor.R()), aLastGrey) << i;
        aLastGrey = aByte (aColor.R());
    }

    // Outside the table: black.
    for (const int anOutside : { 256, -1, 1 << 30 }) {
        // The smallest index past the end, one below the start and a very large one. Black comes
        // back with alpha 1, as the default in Same requires.
        EXPECT_TRUE (Same (vi::ACISAttr_Color::GetRGB (anOutside), 0, 0, 0)) << anOutside;
    }
    // The comparison with the data file rounds to bytes. Here the float itself must equal the
    // quotient, without any tolerance.
    EXPECT_EQ (vi::ACISAttr_Color::GetRGB (250).R(), 51.0f / 255.0f);
    EXPECT_EQ (vi::ACISAttr_Color::GetRGB (8).R(), 65.0f / 255.0f);
}

// The eight pure colours are taken both ways, from index to colour and back. The way back has to
// fail with -1 for anything that is not pure, since the creation of attributes chooses the kind by
// it.
TEST (ACISSchema_Colours, PureColours)
{
    struct Pure
    {
        int   Index;
        float R, G, B;
    };
    const Pure THE_PURE[] = { { 0, 0, 0, 0 }, { 1, 1, 0, 0 }, { 2, 0, 1, 0 }, { 3, 0, 0, 1 },
                              { 4, 0, 1, 1 }, { 5, 1, 1, 0 }, { 6, 1, 0, 1 }, { 7, 1, 1, 1 } };
    for (const Pure& aPure : THE_PURE) {
        EXPECT_TRUE (Same (Helper::Color (aPure.Index), aPure.R, aPure.G, aPure.B)) << aPure.Index;
        // The exact inverse of the line above, so an attribute made from a pure colour gives the
        // same colour when it is read.
        EXPECT_EQ (Helper::ColorIndex (velto::ModelData_Color (aPure.R, aPure.G, aPure.B, 1.0f)), aPure.Index);
    }
    // Clamped indices; the tolerance of a pure component; alpha not looked at.
    EXPECT_TRUE (Same (Helper::Color (-3), 0, 0, 0));
    // An index that is too high gives the last entry, white, and one below 0 gives the first. The
    // table of 256 answers black for both.
    EXPECT_TRUE (Same (Helper::Color (12), 1, 1, 1));
    // Green is 0.00005 away from 1 here and still counts as full, so this is yellow, 5. In the
    // next line it is 0.0005 away and there is no index. The alpha of 0.5 makes no difference.
    EXPECT_EQ (Helper::ColorIndex (velto::ModelData_Color (1.0f, 0.99995f, 0.0f, 0.5f)), 5);
    EXPECT_EQ (Helper::ColorIndex (velto::ModelData_Color (1.0f, 0.9995f, 0.0f, 1.0f)), -1);
    EXPECT_EQ (Helper::ColorIndex (velto::ModelData_Color (0.5f, 0.0f, 0.0f, 1.0f)), -1);
}

// Conversion, search and creation are tested in turn. Conversion looks at one attribute, search at
// the chain of an entity, and creation searches first and adds an attribute only when none is
// found.
TEST (ACISSchema_Colours, ColourAttributes)
{
    // Each kind converted; the two index kinds use different tables.
    opencascade::handle<vi::ACISAttr_TrueColor> aTrue = new vi::ACISAttr_TrueColor();
    // Red lies in bits 16 to 23, green in bits 8 to 15 and blue in the lowest byte. This is red
    // 255 and green 128, expected as 1 and 128/255.
    aTrue->packedColour                               = (255 << 16) | (128 << 8);
    opencascade::handle<vi::ACISAttr_RGBColor> anRGB  = new vi::ACISAttr_RGBColor();
    // Red lies above 1 and blue below 0. The expected colour is 1, 0.2, 0, so conversion has to
    // clamp each component.
    anRGB->red                                        = 1.7;
    anRGB->green                                      = 0.2;
    anRGB->blue                                       = -0.5;
    struct Conversion
    {
        const char*  Name;
        AttribHandle Attribute;
        // What the conversion returns. Where it is false, the row's R, G and B are those of the
        // colour passed in, since that colour must not be touched.
        bool         IsColour;
        float        R, G, B;
    };
    // Index 300 converts with success and gives black, although the search further down passes
    // over the same attribute. Code that converts an attribute it did not get from the search
    // cannot tell this black from a real one.
    const Conversion THE_CONVERSIONS[] = {
        { "colour 2", Col (2), true, 0, 1, 0 },
        { "color 2", IndexedColor (2), true, 1, 1, 0 },
        { "colour 5", Col (5), true, 1, 1, 0 },
        { "color 5", IndexedColor (5), true, 0, 0, 1 },
        { "color 300", IndexedColor (300), true, 0, 0, 0 },
        { "truecolor", aTrue, true, 1, 128.0f / 255.0f, 0 },
        { "rgb", anRGB, true, 1, 0.2f, 0 },
        { "render", Render (0.5), true, 0.5f, 0, 0 },
        { "render without material", new vi::ACISRender_Render(), false, 0.3f, 0.3f, 0.3f },
        { "name", Named<vi::ACISAttr_GenName> ("n"), false, 0.3f, 0.3f, 0.3f },
        { "null", AttribHandle(), false, 0.3f, 0.3f, 0.3f },
    };
    for (const Conversion& aCase : THE_CONVERSIONS) {
        // The grey and the alpha of 0.5 belong to no attribute in the list. On failure all four
        // must still be there, and on success alpha must have become 1.
        velto::ModelData_Color aColor (0.3f, 0.3f, 0.3f, 0.5f);
        EXPECT_EQ (Helper::ConvertColorAttribute (aCase.Attribute, aColor), aCase.IsColour) << aCase.Name;
        EXPECT_TRUE (Same (aColor, aCase.R, aCase.G, aCase.B, aCase.IsColour ? 1.0f : 0.5f))
            << aCase.Name << ": " << Text (aColor);
    }

    // Finding: a colour anywhere wins over render attributes, the last
    // render attribute otherwise; indexed colours outside the table and
    // true colours are passed over.
    const AttribHandle aRender1 = Render (0.1), aRender2 = Render (0.2), aCol = Col (3), aBad = IndexedColor (300);
    struct Find
    {
        const char*               Name;
        std::vector<AttribHandle> Chain;
        AttribHandle              Found;
    };
    // The rows reuse the same attributes, and Chain links them anew each time. In the second row
    // the bad colour has to lose its link to the good one from the first row, or the search would
    // find a colour that is no longer in the list.
    const std::vector<Find> THE_FINDS = {
        { "render, bad color, colour", { aRender1, aBad, aCol }, aCol },
        { "render, bad color", { aRender1, aBad }, aRender1 },
        { "two renders", { aRender1, aBad, aRender2 }, aRender2 },
        { "true colour only", { aTrue }, AttribHandle() },
        { "rgb after render", { aRender1, anRGB }, anRGB },
        { "none", {}, AttribHandle() },
    };
    for (const Find& aFind : THE_FINDS) {
        // Handles are compared, so the very attribute in the chain must be returned and not an
        // equal one.
        EXPECT_EQ (Helper::FindColorAttribute (Chain (aFind.Chain)), aFind.Found) << aFind.Name;
    }
    EXPECT_TRUE (Helper::FindColorAttribute (opencascade::handle<vi::ACISBase_Entity>()).IsNull());

    // Creating: pure colours as indices, others as reals; an entity with a
    // colour keeps it; the new one goes to the head of the chain.
    const AttribHandle                             aName   = Named<vi::ACISAttr_GenName> ("n");
    const opencascade::handle<vi::ACISBase_Entity> aEntity = Chain ({ aName });
    // Blue is pure and becomes a small index attribute with 3. The name attribute is already in
    // the chain, so the links on both sides can be checked.
    const AttribHandle aBlue = Helper::CreateColorAttribute (velto::ModelData_Color (0.0f, 0.0f, 1.0f, 1.0f), aEntity);
    ASSERT_FALSE (opencascade::handle<vi::ACISAttr_Col>::DownCast (aBlue).IsNull());
    EXPECT_EQ (opencascade::handle<vi::ACISAttr_Col>::DownCast (aBlue)->colourIndex, 3);
    // Putting an attribute at the head changes four links: the entity's first attribute, the new
    // one's next and owner, and the previous of the old head. Leaving out one breaks a walk in one
    // direction only, which is easy to miss.
    EXPECT_EQ (aEntity->attribute.get(), aBlue.get());
    EXPECT_EQ (aBlue->next.get(), aName.get());
    EXPECT_EQ (aName->previous.get(), aBlue.get());
    EXPECT_EQ (aBlue->owner.get(), aEntity.get());
    // The other colour asked for is ignored and the blue attribute comes back. To change a colour,
    // the existing attribute has to be edited or removed first.
    EXPECT_EQ (Helper::CreateColorAttribute (velto::ModelData_Color (0.2f, 0.4f, 0.6f, 1.0f), aEntity), aBlue);
    const opencascade::handle<vi::ACISBase_Entity> anOther = Chain ({});
    auto aReal = opencascade::handle<vi::ACISAttr_RGBColor>::DownCast (
        Helper::CreateColorAttribute (velto::ModelData_Color (0.2f, 0.4f, 0.6f, 0.5f), anOther));
    ASSERT_FALSE (aReal.IsNull());
    // The components are floats widened to double. 0.4f as a double is not the double 0.4, so the
    // expected value takes the same path.
    EXPECT_EQ (aReal->green, static_cast<double> (0.4f));
    EXPECT_TRUE (Helper::CreateColorAttribute (velto::ModelData_Color(), opencascade::handle<vi::ACISBase_Entity>()).IsNull());
}

// Covers how names are found, stored and read back, and how other named attributes turn into
// properties. Names travel as UTF-16 in memory and as UTF-8 bytes in the attribute, so letters
// beyond ASCII have to survive both ways.
TEST (ACISSchema_Colours, NamesAndProperties)
{
    // Finding a name: string attributes only under the two names, plain
    // name and named attributes whatever their name, named strings under
    // "name".
    struct Find
    {
        const char*  Name;
        AttribHandle Attribute;
        bool         IsName;
        const char*  Text;
    };
    const Find THE_FINDS[] = {
        { "string ATTRIB_XACIS_NAME", Named<vi::ACISAttr_GenString> ("ATTRIB_XACIS_NAME", "Bolt"), true, "Bolt" },
        { "string name", Named<vi::ACISAttr_GenString> ("name", "Nut"), true, "Nut" },
        { "string Name", Named<vi::ACISAttr_GenString> ("Name", "Nut"), false, "" },
        { "gen name", Named<vi::ACISAttr_GenName> ("whatever"), true, "whatever" },
        { "named string name", Named<vi::ACISAttr_NamedString> ("name", "Washer"), true, "Washer" },
        { "named string other", Named<vi::ACISAttr_NamedString> ("label", "Washer"), false, "" },
        { "named attribute", Named<vi::ACISAttr_NamedAttrib> ("Pin"), true, "Pin" },
        { "integer", Named<vi::ACISAttr_GenInteger> ("name"), false, "" },
    };
    for (const Find& aFind : THE_FINDS) {
        // A colour stands at the head of every chain, so the search must walk past an attribute
        // that is no name before it meets the one in question.
        const opencascade::handle<vi::ACISBase_Entity> anEntity = Chain ({ Col (1), aFind.Attribute });
        const AttribHandle                             aFound   = Helper::FindNameAttribute (anEntity);
        // For a kind that is no name, this asks that the search does not return it. The spelling
        // matters: "Name" with a capital letter is not accepted.
        EXPECT_EQ (aFound == aFind.Attribute, aFind.IsName) << aFind.Name;
        if (aFind.IsName) {
            // The text is filled beforehand to show that conversion replaces it and does not
            // append.
            velto::Base_UTF16String aText ("stale");
            EXPECT_TRUE (Helper::ConvertNameAttribute (aFound, aText)) << aFind.Name;
            EXPECT_EQ (aText, velto::Base_UTF16String (aFind.Text)) << aFind.Name;
        }
    }

    // Creating: nothing for an empty name; ASCII as it is; other letters as
    // UTF-8, counted in bytes, and read back as the same name.
    const opencascade::handle<vi::ACISBase_Entity> anEntity = Chain ({});
    // An empty name gives a null handle and leaves the chain as it was, so callers must not use
    // the result without a test.
    EXPECT_TRUE (Helper::CreateNameAttribute (TCollection_ExtendedString(), anEntity).IsNull());
    EXPECT_TRUE (anEntity->attribute.IsEmpty());
    // The second argument makes the constructor decode UTF-8. The literal is split before the e
    // because e is a hexadecimal digit and would otherwise become part of the escape \x9F.
    const TCollection_ExtendedString aName ("Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5", Standard_True);
    auto aString = opencascade::handle<vi::ACISAttr_GenString>::DownCast (Helper::CreateNameAttribute (aName, anEntity));
    ASSERT_FALSE (aString.IsNull());
    EXPECT_EQ (aString->name, "ATTRIB_XACIS_NAME");
    EXPECT_EQ (aString->value, "Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5");
    EXPECT_EQ (aString->flags[0], 2);
    velto::Base_UTF16String aRead;
    EXPECT_TRUE (Helper::ConvertNameAttribute (aString, aRead));
    EXPECT_EQ (aRead.ToExtendedString(), aName);
    // An entity has one name attribute at most through this function: a second call returns the
    // first attribute, with its old text.
    EXPECT_EQ (Helper::CreateNameAttribute (TCollection_ExtendedString ("Other"), anEntity), aString);
    // A NUL inside a name does not cut it: the text after it is kept, the
    // NUL shown as U+FFFD, with a WARNING; NULs at its end are padding.
    {
        VeltoTest::LogCapture aLog;
        // The length of 8 is required: four letters, a NUL, two characters and a NUL. Built from
        // the literal alone, the string would end at the first NUL and nothing would be tested.
        aString->value = std::string ("Bolt\0M8\0", 8);
        EXPECT_TRUE (Helper::ConvertNameAttribute (aString, aRead));
        EXPECT_EQ (aRead, velto::Base_UTF16String (u"Bolt\uFFFDM8"));
        EXPECT_EQ (aLog.Count ("An ACIS name holds a NUL character; the text after it is kept"), 1u) << aLog.All();
        aString->value = std::string ("Nut\0", 4);
        EXPECT_TRUE (Helper::ConvertNameAttribute (aString, aRead));
        EXPECT_EQ (aRead, velto::Base_UTF16String ("Nut"));
        // The log still has the one line from the name before, so NULs that only pad the end are
        // dropped without a message.
        EXPECT_EQ (aLog.Lines().size(), 1u) << aLog.All();
        aString->value = "Gr\xC3\xBC\xC3\x9F" "e \xE6\x97\xA5";
    }
    auto anASCII = opencascade::handle<vi::ACISAttr_GenString>::DownCast (
        Helper::CreateNameAttribute (TCollection_ExtendedString ("Bolt M8"), Chain ({})));
    EXPECT_EQ (anASCII->value, "Bolt M8");
    // Written and read back, the name keeps its letters.
    {
        const ACISTest::ModelPtr aModel = std::make_shared<ACISTest::Model> (new vi::ACISBase_FileHeader());
        const opencascade::handle<vi::ACISBase_Entity> aBody = new vi::ACISTopo_Body();
        Helper::CreateNameAttribute (aName, aBody);
        aModel->Bind (0, aBody);
        // The attribute needs a place of its own in the model, because the body refers to it and
        // each bound entity is written as a record. Reading back then finds it through the body at
        // 0.
        aModel->Bind (1, aBody->attribute.Entity());
        const std::string  aText  = ACISTest::FormatAt (aModel, 700);
        const ACISTest::ModelPtr aBack = ACISTest::Parse (aText);
        velto::Base_UTF16String aBackName;
        EXPECT_TRUE (Helper::ConvertNameAttribute (Helper::FindNameAttribute (aBack->Find (0)), aBackName)) << aText;
        EXPECT_EQ (aBackName.ToExtendedString(), aName) << aText;
    }

    // Properties: integers, reals and strings in chain order, a name met
    // twice takes the later value; the skip lists pass over what they hold.
    const AttribHandle anInteger = Named<vi::ACISAttr_GenInteger> ("count");
    // Named stores no value for the number kinds, so it is set here through the cast handle, which
    // points to the same attribute as the base handle in the chain.
    opencascade::handle<vi::ACISAttr_GenInteger>::DownCast (anInteger)->value = 4;
    const AttribHandle aReal = Named<vi::ACISAttr_GenReal> ("mass");
    opencascade::handle<vi::ACISAttr_GenReal>::DownCast (aReal)->value = 2.5;
    const AttribHandle aString1 = Named<vi::ACISAttr_GenString> ("ATTRIB_XACIS_NAME", "Bolt");
    const AttribHandle aString2 = Named<vi::ACISAttr_GenString> ("material", "steel");
    const AttribHandle aColour  = Col (2);
    // The colour between the others has no name or value to offer. Properties behind it must still
    // be found.
    const opencascade::handle<vi::ACISBase_Entity> aParts = Chain ({ aString1, anInteger, aColour, aReal, aString2 });
    struct Skip
    {
        const char*  Name;
        // Attributes to leave out, given as handles to the attributes themselves. Either may be
        // null, and the rows show that both places work alike.
        AttribHandle First, Second;
        bool         HasName, HasMaterial;
    };
    for (const Skip& aSkip : { Skip { "none", AttribHandle(), AttribHandle(), true, true },
                               Skip { "the name", aString1, AttribHandle(), false, true },
                               Skip { "the material second", AttribHandle(), aString2, true, false },
                               Skip { "both", aString1, aString2, false, false } }) {
        velto::ModelData_PropertyTable aTable;
        EXPECT_TRUE (Helper::ConvertProperties (aTable, aParts, aSkip.First, aSkip.Second)) << aSkip.Name;
        EXPECT_EQ (aTable.HasProperty (velto::Base_UTF16String ("ATTRIB_XACIS_NAME")), aSkip.HasName) << aSkip.Name;
        EXPECT_EQ (aTable.HasProperty (velto::Base_UTF16String ("material")), aSkip.HasMaterial) << aSkip.Name;
        int    aCount = 0;
        double aMass  = 0.0;
        // The number properties are in the table in all four cases, and each has to be found with
        // the type it was stored as, int or double.
        EXPECT_TRUE (aTable.FindProperty (velto::Base_UTF16String ("count"), aCount));
        EXPECT_EQ (aCount, 4);
        EXPECT_TRUE (aTable.FindProperty (velto::Base_UTF16String ("mass"), aMass));
        EXPECT_EQ (aMass, 2.5);
    }
    velto::ModelData_PropertyTable anEmpty;
    // The chain has an attribute but none that becomes a property. The result says whether
    // anything was added, not whether attributes were met.
    EXPECT_FALSE (Helper::ConvertProperties (anEmpty, Chain ({ aColour }), AttribHandle(), AttribHandle()));
}

// Chains can come from damaged files, so no walk may rely on a null at the end. The integer
// attributes used here are neither colours nor names, which forces both searches to go through the
// whole chain and into the loop.
TEST (ACISSchema_Colours, ChainsThatLoopEndAtAnAttributeMet)
{
    // Next links that come back, short and long: every walk ends, with what
    // it met before the loop.
    for (const int aLength : { 1, 3, 40 }) {
        std::vector<AttribHandle> aChain;
        for (int i = 0; i < aLength; ++i) {
            aChain.push_back (Named<vi::ACISAttr_GenInteger> ("i" + std::to_string (i)));
        }
        const opencascade::handle<vi::ACISBase_Entity> anEntity = Chain (aChain);
        // The last link goes back to the middle: for length 1 to the attribute itself, for 3 to
        // index 1 and for 40 to index 20. The loop therefore need not include the head, and a test
        // for the first attribute alone would not stop the walk.
        aChain.back()->next.SetEntity (aChain[aLength / 2]);
        EXPECT_TRUE (Helper::FindColorAttribute (anEntity).IsNull()) << aLength;
        EXPECT_TRUE (Helper::FindNameAttribute (anEntity).IsNull()) << aLength;
        velto::ModelData_PropertyTable aTable;
        EXPECT_TRUE (Helper::ConvertProperties (aTable, anEntity, AttribHandle(), AttribHandle())) << aLength;
        // The last attribute is the one just before the loop closes. A walk that stops too early
        // would miss it.
        EXPECT_TRUE (aTable.HasProperty (velto::Base_UTF16String (("i" + std::to_string (aLength - 1)).c_str())));
        // The ring is opened before the handles go out of scope, since reference-counted objects
        // that hold each other in a ring never reach a count of zero.
        aChain.back()->next.Nullify();
    }

    // The same from a file whose next links form a loop.
    const std::string aText = "700 3 0 0 \n@1 a @1 b @1 c \n1 1e-07 1e-12 \n"
                              "body $1 -1 $-1 $-1 $-1 $-1 #\n"
                              "integer_attrib-name_attrib-gen-attrib $-1 -1 $2 $-1 $0 keep keep_kept ignore copy @1 a 1 #\n"
                              "integer_attrib-name_attrib-gen-attrib $-1 -1 $1 $1 $0 keep keep_kept ignore copy @1 b 2 #\n"
                              "End-of-ACIS-data ";
    // Record 0 is the body and points to record 1. The next link of record 1 is $2 and that of
    // record 2 is $1, so the chain goes 1, 2, 1 without end. Parsing itself must also finish and
    // keep both links as they are written.
    const ACISTest::ModelPtr aModel = ACISTest::Parse (aText);
    const opencascade::handle<vi::ACISBase_Entity> aBody = aModel->Find (0);
    ASSERT_FALSE (aBody.IsNull());
    velto::ModelData_PropertyTable aTable;
    EXPECT_TRUE (Helper::ConvertProperties (aTable, aBody, AttribHandle(), AttribHandle()));
    // b is the value named by the second record, so the walk has reached both attributes before it
    // stopped.
    EXPECT_TRUE (aTable.HasProperty (velto::Base_UTF16String ("b")));
    EXPECT_TRUE (Helper::FindColorAttribute (aBody).IsNull());
}
