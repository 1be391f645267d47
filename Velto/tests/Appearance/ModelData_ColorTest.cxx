#include <ModelData_Color.hxx>
#include <ModelData_LineProperties.hxx>
#include <ModelData_Material.hxx>

#include <cmath>
#include <limits>
#include <unordered_set>

#include <gtest/gtest.h>

namespace {

void ColorTest_ExpectColor (const velto::ModelData_Color& theC, float theR, float theG, float theB, float theA)
{
    EXPECT_FLOAT_EQ (theC.R(), theR);
    EXPECT_FLOAT_EQ (theC.G(), theG);
    EXPECT_FLOAT_EQ (theC.B(), theB);
    EXPECT_FLOAT_EQ (theC.A(), theA);
}

} // namespace

TEST (ModelData_ColorTest, ConstructorsClampAndScale)
{
    using velto::ModelData_Color;
    ColorTest_ExpectColor (ModelData_Color(), 0.f, 0.f, 0.f, 1.f);
    ColorTest_ExpectColor (ModelData_Color (1.5f, -0.2f, 0.5f), 1.f, 0.f, 0.5f, 1.f);
    ColorTest_ExpectColor (ModelData_Color (255, 128, 0), 1.f, 128.f / 255.f, 0.f, 1.f);
    ColorTest_ExpectColor (ModelData_Color (0, 0, 0, 51), 0.f, 0.f, 0.f, 0.2f);
    ColorTest_ExpectColor (ModelData_Color (0.25, 0.5, 0.75), 0.25f, 0.5f, 0.75f, 1.f);
    // Packed ARGB: the top byte is alpha, so a zero top byte is transparent.
    ColorTest_ExpectColor (ModelData_Color (0x80FF0000u), 1.f, 0.f, 0.f, 128.f / 255.f);
    ColorTest_ExpectColor (ModelData_Color (0x0000FF00u), 0.f, 1.f, 0.f, 0.f);
}

TEST (ModelData_ColorTest, SetValueClampsEveryComponent)
{
    velto::ModelData_Color aColor (0.1f, 0.2f, 0.3f);
    aColor.SetValue (0.3f);
    ColorTest_ExpectColor (aColor, 0.3f, 0.3f, 0.3f, 0.3f);
    aColor.SetValue (2, 7.0f);
    aColor.SetValue (1, -1.0f);
    ColorTest_ExpectColor (aColor, 0.3f, 0.f, 1.f, 0.3f);
    EXPECT_TRUE (aColor.IsValid());

    // Only a direct reference write leaves the range; NaN passes the clamp.
    aColor.Value (0) = 1.5f;
    EXPECT_FALSE (aColor.IsValid());
    aColor.Value (0) = std::numeric_limits<float>::quiet_NaN();
    EXPECT_TRUE (aColor.IsValid());
    aColor.SetValue (1, std::numeric_limits<float>::quiet_NaN());
    EXPECT_TRUE (std::isnan (aColor.G()));
}

// Equality is tolerant, and equal colours must hash alike so that hash
// tables keyed by colour find them.
TEST (ModelData_ColorTest, TolerantEqualityAgreesWithHash)
{
    using velto::ModelData_Color;
    const velto::ModelData_ColorHash aHash;
    struct Case { float myDelta; bool myEqual; };
    const Case THE_CASES[] = {
        { 0.0f,      true  },
        { 0.00009f,  true  },  // below the tolerance
        { -0.00009f, true  },
        { 0.00002f,  true  },
        { 0.0002f,   false },  // above it
        { -0.0002f,  false },
        { 0.01f,     false },
    };
    const float THE_BASES[] = { 0.0f, 0.1f, 0.2f, 0.25f, 0.5f, 0.8f, 128.f / 255.f, 1.0f };
    for (float aBase : THE_BASES) {
        for (const Case& aCase : THE_CASES) {
            for (int aComp = 0; aComp < 4; ++aComp) {
                ModelData_Color aC1 (0.5f, 0.5f, 0.5f, 1.0f);
                aC1.Value (aComp) = aBase;
                ModelData_Color aC2 = aC1;
                aC2.Value (aComp) = aBase + aCase.myDelta;
                if (aC2.Value (aComp) < 0.0f || aC2.Value (aComp) > 1.0f) {
                    continue;
                }
                SCOPED_TRACE (testing::Message() << "base " << aBase << " delta " << aCase.myDelta
                                                 << " component " << aComp);
                EXPECT_EQ (aC1 == aC2, aCase.myEqual);
                if (aC1 == aC2) {
                    EXPECT_EQ (aHash (aC1), aHash (aC2));
                }
            }
        }
    }
}

// Sweep: whatever pairs the equality accepts, the hash must accept too.
TEST (ModelData_ColorTest, EqualColoursNeverHashApart)
{
    using velto::ModelData_Color;
    const velto::ModelData_ColorHash aHash;
    int anEqualPairs = 0;
    for (int i = 0; i <= 20000; ++i) {
        const float aV = i / 20000.0f;
        for (float aD : { 3e-5f, 6e-5f, 9.5e-5f }) {
            const ModelData_Color aC1 (aV, 0.3f, 0.6f, 1.0f);
            const ModelData_Color aC2 (aV + aD, 0.3f, 0.6f, 1.0f);
            if (aC1 == aC2) {
                ++anEqualPairs;
                ASSERT_EQ (aHash (aC1), aHash (aC2)) << aV << " + " << aD;
            }
        }
    }
    // The narrowing to one cell must leave most close pairs equal.
    EXPECT_GT (anEqualPairs, 20000 * 3 * 8 / 10);
}

TEST (ModelData_ColorTest, NanAndOutOfRangeHashWithoutFault)
{
    velto::ModelData_Color aColor;
    aColor.Value (0) = std::numeric_limits<float>::quiet_NaN();
    aColor.Value (1) = std::numeric_limits<float>::infinity();
    aColor.Value (2) = -1e30f;
    const velto::ModelData_ColorHash aHash;
    EXPECT_EQ (aHash (aColor), aHash (aColor));
    EXPECT_FALSE (aColor == aColor); // a NaN component never compares equal
}

TEST (ModelData_ColorTest, HashSetSharesEqualColours)
{
    std::unordered_set<velto::ModelData_Color, velto::ModelData_ColorHash> aSet;
    aSet.insert (velto::ModelData_Color (0.5f, 0.5f, 0.5f));
    aSet.insert (velto::ModelData_Color (0.50009f, 0.5f, 0.49995f));
    aSet.insert (velto::ModelData_Color (0.5f, 0.5f, 0.5f, 0.5f));
    EXPECT_EQ (aSet.size(), 2u);
}

TEST (ModelData_MaterialTest, DefaultsAndColourConstructor)
{
    const velto::ModelData_Material aDefault;
    ColorTest_ExpectColor (aDefault.AmbientColor(), 0.2f, 0.2f, 0.2f, 1.f);
    ColorTest_ExpectColor (aDefault.DiffuseColor(), 0.8f, 0.8f, 0.8f, 1.f);
    ColorTest_ExpectColor (aDefault.SpecularColor(), 0.f, 0.f, 0.f, 1.f);
    ColorTest_ExpectColor (aDefault.EmissionColor(), 0.f, 0.f, 0.f, 1.f);
    EXPECT_EQ (aDefault.Shininess(), 0.f);

    // The diffuse colour is copied as it is, even when out of range.
    velto::ModelData_Color aRed (1.f, 0.f, 0.f);
    aRed.Value (3) = 2.0f;
    const velto::ModelData_Material aFromColor (aRed);
    EXPECT_EQ (aFromColor.DiffuseColor().A(), 2.0f);
    ColorTest_ExpectColor (aFromColor.AmbientColor(), 0.2f, 0.2f, 0.2f, 1.f);

    const velto::ModelData_Material aFull (aRed, aRed, aRed, aRed, 50.0f);
    EXPECT_EQ (aFull.Shininess(), 50.0f);
}

TEST (ModelData_MaterialTest, TolerantEqualityAgreesWithHash)
{
    const velto::ModelData_MaterialHash aHash;
    struct Case { float myShininess; bool myEqual; };
    const Case THE_CASES[] = {
        { 0.2f,    true  },
        { 0.2009f, true  },
        { 0.1995f, true  },
        { 0.2015f, false },
        { 0.3f,    false },
    };
    velto::ModelData_Material aBase;
    aBase.Shininess() = 0.2f;
    for (const Case& aCase : THE_CASES) {
        velto::ModelData_Material aOther;
        aOther.Shininess() = aCase.myShininess;
        aOther.DiffuseColor().Value (1) += 0.00005f;
        SCOPED_TRACE (aCase.myShininess);
        EXPECT_EQ (aBase == aOther, aCase.myEqual);
        if (aCase.myEqual) {
            EXPECT_EQ (aHash (aBase), aHash (aOther));
        }
    }
    velto::ModelData_Material aOtherColor;
    aOtherColor.Shininess() = 0.2f;
    aOtherColor.EmissionColor() = velto::ModelData_Color (0.1f, 0.f, 0.f);
    EXPECT_FALSE (aBase == aOtherColor);
}

TEST (ModelData_LinePropertiesTest, ExactEqualityAndHash)
{
    using velto::ModelData_LineProperties;
    const velto::ModelData_LinePropertiesHash aHash;
    ModelData_LineProperties aDefault;
    EXPECT_EQ (aDefault.Type(), ModelData_LineProperties::Solid);
    EXPECT_EQ (aDefault.WidthScaleFactor(), 0.f);
    EXPECT_EQ (static_cast<int> (ModelData_LineProperties::UserSpecifiedDashPattern), 16);

    ModelData_LineProperties aA, aB, aC;
    aA.WidthScaleFactor() = 1.0f;
    aB.WidthScaleFactor() = 1.0f;
    aC.WidthScaleFactor() = 1.0f;
    aC.Type() = ModelData_LineProperties::Dashed;
    EXPECT_TRUE (aA == aB);
    EXPECT_EQ (aHash (aA), aHash (aB));
    EXPECT_FALSE (aA == aC);

    // -0 equals +0 and must hash like it; NaN never equals.
    ModelData_LineProperties aZero, aNegZero, aNan;
    aNegZero.WidthScaleFactor() = -0.0f;
    EXPECT_TRUE (aZero == aNegZero);
    EXPECT_EQ (aHash (aZero), aHash (aNegZero));
    aNan.WidthScaleFactor() = std::numeric_limits<float>::quiet_NaN();
    EXPECT_FALSE (aNan == aNan);
}
