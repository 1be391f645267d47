// Laws and their data, pattern records, attribute records by version,
// render attributes and materials, and the writers of name attributes.

#include <ACISTestFixtures.hxx>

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
#include <ACISBase_APATTERN.hxx>
#include <ACISGeom_PlaneDef.hxx>
#include <ACISGeom_Point.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISLaw_CurveLawData.hxx>
#include <ACISLaw_Law.hxx>
#include <ACISLaw_NullLaw.hxx>
#include <ACISLaw_PatternLawData.hxx>
#include <ACISLaw_SurfaceLawData.hxx>
#include <ACISLaw_TransformLawData.hxx>
#include <ACISRender_Render.hxx>
#include <ACISRender_RhMaterial.hxx>
#include <ACISWMAttr_GeneratedDrivers.hxx>

namespace ACISSchema_AttributesTestTools {

namespace vi = velto::internal;
using ACISTest::Record;
using ACISTest::SatString;

const std::string THE_TRANSFORM = "1 0 0 0 1 0 0 0 1 0 0 0 1 no_rotate no_reflect no_shear";

//! A law read by the shared law reader from theText at theVersion; theRest
//! is what the reader leaves.
opencascade::handle<vi::ACISBase_ACISObject> ReadLaw (int theVersion, const std::string& theText, std::string& theRest)
{
    std::unique_ptr<vi::ACISBase_Parser>     aParser = ACISTest::ParserAt (theVersion);
    opencascade::handle<vi::ACISBase_ACISObject> aLaw;
    std::istringstream                       aStream (theText + " #");
    vi::ACISBase_ACISObjectMDriver::PasteLaw (aStream, aLaw, *aParser);
    theRest = ACISTest::Rest (aStream);
    return aLaw;
}

//! The law data of entry theIndex, as T.
template <typename T>
opencascade::handle<T> Datum (const opencascade::handle<vi::ACISBase_ACISObject>& theLaw, int theIndex)
{
    const opencascade::handle<vi::ACISLaw_Law> aLaw = opencascade::handle<vi::ACISLaw_Law>::DownCast (theLaw);
    if (aLaw.IsNull() || aLaw->data.IsNull() || theIndex > aLaw->data->Upper()) {
        return opencascade::handle<T>();
    }
    return opencascade::handle<T>::DownCast (aLaw->data->Value (theIndex));
}

//! The six null laws, no transforms and no last transform of a pattern.
std::string PatternFields (int theVersion)
{
    std::string aText = theVersion > 1099 ? "3 " : "";
    for (int i = 0; i < 6; ++i) {
        aText += SatString (theVersion, "null_law") + " ";
    }
    return aText + "0 F";
}

//! The head of an attribute record: the entity's fields, the next,
//! previous and owner links, and from 1600 the eighteen flags.
std::string AttribHead (const std::string& theType, int theVersion, const std::string& theOwner = "$-1")
{
    std::string aHead = theType + " $-1" + (theVersion >= 700 ? " -1" : "") + " $-1 $-1 " + theOwner;
    if (theVersion >= 1600) {
        aHead += " 3 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0 0 0";
    }
    return aHead;
}

//! The action keywords of a name attribute before 1600.
std::string Actions (int theVersion)
{
    if (theVersion >= 1600) {
        return "";
    }
    return theVersion >= 600 ? "keep keep_kept ignore copy " : "keep keep_kept ignore ";
}

//! A body holding nothing but its attribute link.
std::string BodyWithAttribute (int theVersion, int theAttribute)
{
    std::string aBody = "body $" + std::to_string (theAttribute);
    if (theVersion >= 700) {
        aBody += " -1";
    }
    if (theVersion >= 1100) {
        aBody += " -1";
    }
    if (theVersion >= 700) {
        aBody += " $-1";
    }
    return aBody + " $-1 $-1 $-1" + (theVersion >= 800 ? " F" : "");
}

} // namespace ACISSchema_AttributesTestTools

using namespace ACISSchema_AttributesTestTools;

TEST (ACISSchema_Attributes, Laws)
{
    std::string aRest;

    // "null_law" is the null law and nothing more; another case of it is an
    // ordinary law, followed by its count.
    EXPECT_FALSE (opencascade::handle<vi::ACISLaw_NullLaw>::DownCast (ReadLaw (700, "@8 null_law 5", aRest)).IsNull());
    EXPECT_EQ (aRest, "5 #");
    auto anOther = ReadLaw (700, "@8 Null_law 0 5", aRest);
    EXPECT_TRUE (opencascade::handle<vi::ACISLaw_NullLaw>::DownCast (anOther).IsNull());
    ASSERT_FALSE (opencascade::handle<vi::ACISLaw_Law>::DownCast (anOther).IsNull());
    EXPECT_TRUE (opencascade::handle<vi::ACISLaw_Law>::DownCast (anOther)->data.IsNull());
    EXPECT_EQ (aRest, "5 #");

    // Two data in file order: a straight line with its range (from 106)
    // and the datum's start and end; a transform's fields without a name.
    auto aLaw = ReadLaw (700, "@3 x+1 2 @4 EDGE straight 0 0 0 1 0 0 I I 0.5 4 @5 TRANS " + THE_TRANSFORM + " 5", aRest);
    auto anEdge = Datum<vi::ACISLaw_CurveLawData> (aLaw, 1);
    ASSERT_FALSE (anEdge.IsNull());
    EXPECT_FALSE (opencascade::handle<vi::ACISGeom_StraightDef>::DownCast (anEdge->curve).IsNull());
    EXPECT_EQ (anEdge->start, 0.5);
    EXPECT_EQ (anEdge->end, 4.0);
    auto aTrans = Datum<vi::ACISLaw_TransformLawData> (aLaw, 2);
    ASSERT_FALSE (aTrans.IsNull());
    EXPECT_FALSE (aTrans->transform.IsNull());
    EXPECT_EQ (aRest, "5 #");

    // At 105 the line has no range.
    aLaw = ReadLaw (105, "3 x+1 1 4 EDGE straight 0 0 0 1 0 0 1 2 5", aRest);
    ASSERT_FALSE (Datum<vi::ACISLaw_CurveLawData> (aLaw, 1).IsNull());
    EXPECT_EQ (Datum<vi::ACISLaw_CurveLawData> (aLaw, 1)->end, 2.0);
    EXPECT_EQ (aRest, "5 #");

    // A surface and two intervals; a surface under "EDGE" is read and
    // dropped, its start and end follow.
    aLaw = ReadLaw (700, "@1 s 2 @4 SURF plane 0 0 0 0 0 1 1 0 0 forward_v I I I I F 0 F 1 F 2 F 3"
                         " @4 EDGE plane 0 0 0 0 0 1 1 0 0 forward_v I I I I 6 7 5", aRest);
    auto aSurf = Datum<vi::ACISLaw_SurfaceLawData> (aLaw, 1);
    ASSERT_FALSE (aSurf.IsNull());
    EXPECT_FALSE (opencascade::handle<vi::ACISGeom_PlaneDef>::DownCast (aSurf->surface).IsNull());
    EXPECT_EQ (aSurf->uRangeEnd, 1.0);
    EXPECT_EQ (aSurf->vRangeStart, 2.0);
    auto aWrong = Datum<vi::ACISLaw_CurveLawData> (aLaw, 2);
    ASSERT_FALSE (aWrong.IsNull());
    EXPECT_TRUE (aWrong->curve.IsNull());
    EXPECT_EQ (aWrong->end, 7.0);
    EXPECT_EQ (aRest, "5 #");

    // A pattern datum: the pattern's fields and one integer, nothing kept.
    aLaw = ReadLaw (700, "@1 p 1 @7 PATTERN " + PatternFields (700) + " 9 5", aRest);
    EXPECT_FALSE (Datum<vi::ACISLaw_PatternLawData> (aLaw, 1).IsNull());
    EXPECT_EQ (aRest, "5 #");

    // A kind without a driver leaves its entry empty and reads none of it.
    aLaw = ReadLaw (700, "@1 u 1 @4 WHAT 5", aRest);
    auto aPlain = opencascade::handle<vi::ACISLaw_Law>::DownCast (aLaw);
    ASSERT_FALSE (aPlain.IsNull());
    ASSERT_FALSE (aPlain->data.IsNull());
    EXPECT_TRUE (aPlain->data->Value (1).IsNull());
    EXPECT_EQ (aRest, "5 #");

    // Counts: negative gives no data and no message; more than the input can
    // hold is refused with one warning, the record skipped to its end.
    {
        VeltoTest::LogCapture aLog;
        aLaw = ReadLaw (700, "@1 n -4 5", aRest);
        EXPECT_TRUE (opencascade::handle<vi::ACISLaw_Law>::DownCast (aLaw)->data.IsNull());
        EXPECT_EQ (aRest, "5 #");
        EXPECT_EQ (aLog.All(), "");
    }
    {
        VeltoTest::LogCapture aLog;
        aLaw = ReadLaw (700, "@1 n 2000000000 @4 EDGE", aRest);
        EXPECT_TRUE (opencascade::handle<vi::ACISLaw_Law>::DownCast (aLaw)->data.IsNull());
        EXPECT_EQ (aLog.Count ("law data"), 1u) << aLog.All();
    }
}

TEST (ACISSchema_Attributes, PatternsNestedWithoutEnd)
{
    // A pattern record whose first law holds a pattern datum whose first
    // law holds another, thousands deep: the record is dropped at the
    // nesting bound and the file's next record is read.
    std::string aNested;
    for (int i = 0; i < 5000; ++i) {
        aNested += "@1 p 1 @7 PATTERN ";
    }
    const std::string aText = ACISTest::SatText (
        700, -1, { "APATTERN $-1 -1 " + aNested, "point $-1 -1 $-1 1 2 3" });
    bool                     isOk   = false;
    const ACISTest::ModelPtr aModel = ACISTest::Parse (aText, &isOk);
    EXPECT_FALSE (Record<vi::ACISGeom_Point> (aModel, 1).IsNull());
}

TEST (ACISSchema_Attributes, RecordsByVersion)
{
    std::vector<ACISTest::Fixture> aFixtures;
    // Pattern records: from 1100 an integer before the six laws; one
    // transform with its logical, then the last transform.
    for (const int aVersion : { 700, 1100 }) {
        std::string aLaws = aVersion > 1099 ? "3 " : "";
        for (int i = 0; i < 6; ++i) {
            aLaws += SatString (aVersion, "null_law") + " ";
        }
        aFixtures.push_back ({ "apattern_" + std::to_string (aVersion), aVersion, -1,
                               { "APATTERN $-1 -1 " + aLaws + "1 T " + THE_TRANSFORM + " F T " + THE_TRANSFORM },
                               [] (const ACISTest::ModelPtr& theModel) {
                                   EXPECT_FALSE (Record<vi::ACISBase_APATTERN> (theModel, 0).IsNull());
                               } });
    }

    // Name attributes: three action keywords at 500, four at 700, none and
    // the flags from 1600; the value attributes read one value after the
    // name; named strings a name and a value.
    for (const int aVersion : { 500, 700, 1600 }) {
        const std::string aSuffix = "_" + std::to_string (aVersion);
        aFixtures.push_back (
            { "names" + aSuffix, aVersion, -1,
              { BodyWithAttribute (aVersion, 1),
                AttribHead ("name_attrib-gen-attrib", aVersion, "$0") + " " + Actions (aVersion) + SatString (aVersion, "Part A"),
                AttribHead ("string_attrib-name_attrib-gen-attrib", aVersion) + " " + Actions (aVersion)
                    + SatString (aVersion, "material") + " " + SatString (aVersion, "steel"),
                AttribHead ("integer_attrib-name_attrib-gen-attrib", aVersion) + " " + Actions (aVersion)
                    + SatString (aVersion, "count") + " -7",
                AttribHead ("real_attrib-name_attrib-gen-attrib", aVersion) + " " + Actions (aVersion)
                    + SatString (aVersion, "mass") + " 2.5",
                AttribHead ("named_string_attribute-named_attribute-st-attrib", aVersion) + " " + SatString (aVersion, "name")
                    + " " + SatString (aVersion, "Bolt"),
                AttribHead ("named_attribute-st-attrib", aVersion) + " " + SatString (aVersion, "plain") },
              [aVersion] (const ACISTest::ModelPtr& theModel) {
                  auto aName = Record<vi::ACISAttr_GenName> (theModel, 1);
                  ASSERT_FALSE (aName.IsNull());
                  EXPECT_EQ (aName->name, "Part A");
                  EXPECT_EQ (aName->owner.get(), theModel->Find (0).get());
                  // Flags: the record's from 1600, the class's before.
                  EXPECT_EQ (aName->flags[0], aVersion >= 1600 ? 3 : 2);
                  EXPECT_EQ (aName->flags[1], 1);
                  auto aString = Record<vi::ACISAttr_GenString> (theModel, 2);
                  ASSERT_FALSE (aString.IsNull());
                  EXPECT_EQ (aString->name, "material");
                  EXPECT_EQ (aString->value, "steel");
                  auto anInteger = Record<vi::ACISAttr_GenInteger> (theModel, 3);
                  ASSERT_FALSE (anInteger.IsNull());
                  EXPECT_EQ (anInteger->value, -7);
                  auto aReal = Record<vi::ACISAttr_GenReal> (theModel, 4);
                  ASSERT_FALSE (aReal.IsNull());
                  EXPECT_EQ (aReal->name, "mass");
                  EXPECT_EQ (aReal->value, 2.5);
                  auto aNamed = Record<vi::ACISAttr_NamedString> (theModel, 5);
                  ASSERT_FALSE (aNamed.IsNull());
                  EXPECT_EQ (aNamed->name, "name");
                  EXPECT_EQ (aNamed->value, "Bolt");
                  auto aPlain = Record<vi::ACISAttr_NamedAttrib> (theModel, 6);
                  ASSERT_FALSE (aPlain.IsNull());
                  EXPECT_EQ (aPlain->name, "plain");
              } });
    }

    // Colours of the four kinds, stored as read.
    aFixtures.push_back (
        { "colours", 700, -1,
          { AttribHead ("colour-tsl-attrib", 700) + " 2", AttribHead ("color-adesk-attrib", 700) + " 300",
            AttribHead ("truecolor-adesk-attrib", 700) + " 16744448", AttribHead ("rgb_color-st-attrib", 700) + " 1.7 0.2 -0.5" },
          [] (const ACISTest::ModelPtr& theModel) {
              EXPECT_EQ (Record<vi::ACISAttr_Col> (theModel, 0)->colourIndex, 2);
              EXPECT_EQ (Record<vi::ACISAttr_Color> (theModel, 1)->colourIndex, 300);
              EXPECT_EQ (Record<vi::ACISAttr_TrueColor> (theModel, 2)->packedColour, 0xFF8000);
              auto anRGB = Record<vi::ACISAttr_RGBColor> (theModel, 3);
              EXPECT_EQ (anRGB->red, 1.7);
              EXPECT_EQ (anRGB->blue, -0.5);
          } });

    // Render attributes and materials of every data kind: 700 kind 2 three
    // reals; 800 an integer first; kind 4 "plain" a string, a real, then
    // the colour; kind 1 one integer.
    for (const int aVersion : { 700, 800 }) {
        const std::string anInteger = aVersion >= 800 ? " 7" : "";
        aFixtures.push_back (
            { "render_" + std::to_string (aVersion), aVersion, -1,
              { AttribHead ("render-rbase-attrib", aVersion) + " $1",
                "rh_material-rh_entity $-1 -1 2" + anInteger + " 0.25 0.5 0.75",
                "rh_material-rh_entity $-1 -1 4" + anInteger + " " + SatString (aVersion, "plain") + " " + SatString (aVersion, "x")
                    + " 0.5 0.1 0.2 0.3",
                "rh_material-rh_entity $-1 -1 1 9", "rh_entity $-1 -1 0" },
              [] (const ACISTest::ModelPtr& theModel) {
                  auto aRender = Record<vi::ACISRender_Render> (theModel, 0);
                  ASSERT_FALSE (aRender.IsNull());
                  ASSERT_TRUE (aRender->material.HasEntity());
                  EXPECT_EQ (aRender->material->blue, 0.75);
                  auto aPlain = Record<vi::ACISRender_RhMaterial> (theModel, 2);
                  EXPECT_TRUE (aPlain->IsAdvancedData());
                  EXPECT_EQ (aPlain->green, 0.2);
                  auto anExternal = Record<vi::ACISRender_RhMaterial> (theModel, 3);
                  EXPECT_TRUE (anExternal->IsExternalData());
                  EXPECT_EQ (anExternal->externalValue, 9);
                  EXPECT_EQ (anExternal->red, 0.0);
                  EXPECT_TRUE (Record<vi::ACISRender_RhEntity> (theModel, 4)->IsNoData());
              } });
    }
    ACISTest::RunFixtures ("attributes", aFixtures);

    // Read by the parser alone (ezdxf keeps the names and links as they
    // stand): the second name of the render attribute; a render attribute
    // pointing at a colour attribute keeps no material; an advanced kind
    // other than "plain" and "chrome" reads no colour, the rest skipped.
    const ACISTest::ModelPtr aModel = ACISTest::Parse (ACISTest::SatText (
        700, -1,
        { AttribHead ("render-lwd-attrib", 700) + " $3", AttribHead ("render-rbase-attrib", 700) + " $2",
          AttribHead ("colour-tsl-attrib", 700) + " 1",
          "rh_material-rh_entity $-1 -1 4 " + SatString (700, "Plain") + " " + SatString (700, "x") + " 0.5 0.1 0.2 0.3",
          "point $-1 -1 $-1 1 2 3" }));
    auto aLwd = Record<vi::ACISRender_Render> (aModel, 0);
    ASSERT_FALSE (aLwd.IsNull());
    EXPECT_TRUE (aLwd->material.HasEntity());
    auto aWrong = Record<vi::ACISRender_Render> (aModel, 1);
    ASSERT_FALSE (aWrong.IsNull());
    EXPECT_TRUE (aWrong->material.IsEmpty());
    auto aMaterial = Record<vi::ACISRender_RhMaterial> (aModel, 3);
    ASSERT_FALSE (aMaterial.IsNull());
    EXPECT_EQ (aMaterial->green, 0.0);
    EXPECT_FALSE (Record<vi::ACISGeom_Point> (aModel, 4).IsNull());
}

TEST (ACISSchema_Attributes, NameAttributesWrittenByVersion)
{
    const opencascade::handle<vi::ACISAttr_GenString> aString = new vi::ACISAttr_GenString();
    aString->name                                             = "ATTRIB_XACIS_NAME";
    aString->value                                            = "Bolt";
    struct Case
    {
        int         Version;
        const char* Actions;
    };
    for (const Case& aCase : { Case { 500, "keep keep_kept ignore " }, Case { 599, "keep keep_kept ignore " },
                               Case { 600, "keep keep_kept ignore copy " }, Case { 700, "keep keep_kept ignore copy " },
                               Case { 1600, "" }, Case { 2800, "" } }) {
        const std::string aText = ACISTest::WriteAt<vi::ACISWMAttr_GenStringDriver> (aCase.Version, aString);
        const std::string aTail = std::string (aCase.Actions) + SatString (aCase.Version, "ATTRIB_XACIS_NAME") + " "
                                + SatString (aCase.Version, "Bolt");
        EXPECT_NE (aText.find (aTail), std::string::npos) << aCase.Version << ": " << aText;
        EXPECT_EQ (aText.find ("keep") != std::string::npos, aCase.Version < 1600) << aText;
    }
    // A new string attribute's first four flags.
    EXPECT_EQ (aString->flags[0], 2);
    EXPECT_EQ (aString->flags[1], 1);
    EXPECT_EQ (aString->flags[3], 1);
    const opencascade::handle<vi::ACISAttr_RGBColor> anRGB = new vi::ACISAttr_RGBColor();
    EXPECT_EQ (anRGB->flags[0], 2);
    EXPECT_EQ (anRGB->flags[2], 2);
}
