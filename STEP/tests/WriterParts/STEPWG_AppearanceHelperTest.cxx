// Colours and presentation styles.

#include <STEPWriterTest.hxx>

#include <ModelData_Appearance.hxx>
#include <ModelData_Color.hxx>
#include <STEPWG_AppearanceHelper.hxx>
#include <STEPSchema_ColourRgb.hxx>
#include <STEPSchema_DraughtingPreDefinedColour.hxx>
#include <STEPSchema_PresentationStyleAssignment.hxx>

#include <gtest/gtest.h>

namespace vi = velto::internal;

// A colour whose components all lie close enough to 0 or 1 becomes a pre-defined entity, shared
// between calls. Any other colour gives a new COLOUR_RGB each time. Two conversions per case tell
// the two behaviours apart.
TEST (STEPWG_AppearanceHelperTest, PureColoursAreSharedPreDefinedOnes)
{
    vi::STEPBase_Helper::InitStatic();
    struct Case
    {
        float       myR, myG, myB;
        const char* myName; //!< null for a COLOUR_RGB
    };
    // The first eight rows are all the combinations of 0 and 1. The last rows probe the tolerance:
    // FLT_EPSILON is about 1.19e-7, so 1e-8 still snaps to 0 while 1.2e-7 does not.
    const Case THE_CASES[] = {
        { 0.f, 0.f, 0.f, "black" },   { 1.f, 1.f, 1.f, "white" },  { 1.f, 0.f, 0.f, "red" },
        { 0.f, 1.f, 0.f, "green" },   { 0.f, 0.f, 1.f, "blue" },   { 1.f, 1.f, 0.f, "yellow" },
        { 0.f, 1.f, 1.f, "cyan" },    { 1.f, 0.f, 1.f, "magenta" },
        { 1e-8f, 1.f, 1e-8f, "green" },                    // within FLT_EPSILON
        { 0.5f, 0.f, 0.f, nullptr },
        { 1.2e-7f, 0.f, 0.f, nullptr },                    // FLT_EPSILON away from 0
    };
    for (const Case& aCase : THE_CASES) {
        const velto::ModelData_Color aColor (aCase.myR, aCase.myG, aCase.myB, 1.f);
        const auto aFirst  = vi::STEPWG_AppearanceHelper::ConvertColor (aColor);
        const auto aSecond = vi::STEPWG_AppearanceHelper::ConvertColor (aColor);
        const auto* aNamed = dynamic_cast<const vi::STEPSchema_DraughtingPreDefinedColour*> (aFirst.get());
        if (aCase.myName != nullptr) {
            ASSERT_TRUE (aNamed != nullptr) << aCase.myName;
            EXPECT_EQ (std::string (aNamed->name.c_str()), aCase.myName);
            // Pointer equality: both calls must return the very same entity, not merely an equal
            // one.
            EXPECT_EQ (aFirst, aSecond);
        } else {
            const auto* anRGB = dynamic_cast<const vi::STEPSchema_ColourRgb*> (aFirst.get());
            ASSERT_TRUE (anRGB != nullptr);
            // The expected value is widened from the float, because 1.2e-7f is not exactly the
            // double 1.2e-7. Widening itself loses nothing, so an exact comparison works.
            EXPECT_EQ (anRGB->red, static_cast<double> (aCase.myR));
            // Colours outside the pre-defined set are not shared, even for equal components.
            EXPECT_NE (aFirst, aSecond);
        }
    }
}

// Follows each style from its assignment down to the colour by comparing the written records. The
// alpha of the colour decides the surface form: an opaque colour gives a fill area, a lower alpha
// gives a rendering with a transparency.
TEST (STEPWG_AppearanceHelperTest, StyleGraphs)
{
    vi::STEPBase_Helper::InitStatic();
    // Alpha 1 selects the fill-area chain. The components 0.5 and 0.25 match no pre-defined
    // colour, so the chain ends in a COLOUR_RGB.
    const std::vector<std::string> anOpaque = STEPWriterTest::Records (
        vi::STEPWG_AppearanceHelper::CreateSurfaceStyle (velto::ModelData_Color (0.5f, 0.25f, 1.f, 1.f)));
    EXPECT_EQ (anOpaque, (std::vector<std::string> {
                             "#1=PRESENTATION_STYLE_ASSIGNMENT((#2));",
                             "#2=SURFACE_STYLE_USAGE(.BOTH.,#3);",
                             "#3=SURFACE_SIDE_STYLE('',(#4));",
                             "#4=SURFACE_STYLE_FILL_AREA(#5);",
                             "#5=FILL_AREA_STYLE('',(#7));",
                             "#6=COLOUR_RGB('',0.5,0.25,1.0);", // a COLOUR_SPECIFICATION is numbered at its root
                             "#7=FILL_AREA_STYLE_COLOUR('',#6);" }));

    // At alpha 0.5 the side style refers to a rendering entity in place of the fill area. Being
    // pure red, the colour is written as a pre-defined one.
    const std::vector<std::string> aHalf = STEPWriterTest::Records (
        vi::STEPWG_AppearanceHelper::CreateSurfaceStyle (velto::ModelData_Color (1.f, 0.f, 0.f, 0.5f)));
    // The list counts from 0 and the records from #1, so index 3 holds #4.
    EXPECT_EQ (aHalf[3], "#4=DRAUGHTING_PRE_DEFINED_COLOUR('red');");
    EXPECT_EQ (aHalf[4], "#5=SURFACE_STYLE_RENDERING_WITH_PROPERTIES(.CONSTANT_SHADING.,#4,(#6));");
    EXPECT_EQ (aHalf[5], "#6=SURFACE_STYLE_TRANSPARENT(0.5);");
    // Transparency is 1 - alpha, so a fully clear colour gives 1.0. The earlier value of 0.5
    // cannot tell alpha from its complement, but this one can.
    const std::vector<std::string> aClear = STEPWriterTest::Records (
        vi::STEPWG_AppearanceHelper::CreateSurfaceStyle (velto::ModelData_Color (1.f, 0.f, 0.f, 0.f)));
    EXPECT_EQ (aClear[5], "#6=SURFACE_STYLE_TRANSPARENT(1.0);");

    // Points get an X marker of size 1 and refer to the colour directly, with no fill area or
    // rendering between.
    EXPECT_EQ (STEPWriterTest::Records (vi::STEPWG_AppearanceHelper::CreatePointStyle (velto::ModelData_Color (0.f, 0.f, 1.f))),
               (std::vector<std::string> {
                   "#1=PRESENTATION_STYLE_ASSIGNMENT((#2));",
                   "#2=POINT_STYLE('',MARKER_TYPE(.X.),POSITIVE_LENGTH_MEASURE(1.0),#3);",
                   "#3=DRAUGHTING_PRE_DEFINED_COLOUR('blue');" }));
    // A curve style also needs a font, here the continuous one. It is referred to before the width
    // and the colour, so it takes #3 and the colour #4.
    EXPECT_EQ (STEPWriterTest::Records (vi::STEPWG_AppearanceHelper::CreateCurveStyle (velto::ModelData_Color (0.f, 0.f, 1.f))),
               (std::vector<std::string> {
                   "#1=PRESENTATION_STYLE_ASSIGNMENT((#2));",
                   "#2=CURVE_STYLE('',#3,POSITIVE_LENGTH_MEASURE(1.0),#4);",
                   "#3=DRAUGHTING_PRE_DEFINED_CURVE_FONT('continuous');",
                   "#4=DRAUGHTING_PRE_DEFINED_COLOUR('blue');" }));
}

// An appearance with no colour gives a null style for surfaces, curves and points alike, so
// callers have to check the result before using it.
TEST (STEPWG_AppearanceHelperTest, AppearancesWithoutColourGiveNoStyle)
{
    vi::STEPBase_Helper::InitStatic();
    // Default construction sets no colour, which is different from holding black.
    const velto::ModelData_Appearance aNull;
    EXPECT_FALSE (vi::STEPWG_AppearanceHelper::CreateSurfaceStyle (aNull));
    EXPECT_FALSE (vi::STEPWG_AppearanceHelper::CreateCurveStyle (aNull));
    EXPECT_FALSE (vi::STEPWG_AppearanceHelper::CreatePointStyle (aNull));

    const velto::ModelData_Appearance aColoured (velto::ModelData_Color (0.f, 1.f, 0.f));
    const auto aStyle = vi::STEPWG_AppearanceHelper::CreateSurfaceStyle (aColoured);
    ASSERT_TRUE (aStyle);
    // Index 5 is #6, the place of the colour in the opaque fill-area chain. A transparent style
    // would have its transparency record there, so a colour given without alpha counts as opaque.
    EXPECT_EQ (STEPWriterTest::Records (aStyle)[5], "#6=DRAUGHTING_PRE_DEFINED_COLOUR('green');");
    EXPECT_TRUE (vi::STEPWG_AppearanceHelper::CreatePointStyle (aColoured));
    EXPECT_TRUE (vi::STEPWG_AppearanceHelper::CreateCurveStyle (aColoured));
}
