/*
 * Checks the unit lookups of Base_Helper in both directions, from coefficient to unit and back,
 * and its answers for values outside the enumerations.
 */
#include <Base_Helper.hxx>

#include <gtest/gtest.h>

TEST (Base_UnitTest, Recognition)
{
    using velto::internal::Base_Helper;
    struct Case { double myCoef; velto::Base_LengthUnit myUnit; };
    // Without a match the answer is millimetre, also for 0.0. 25.400000001 is 1e-9 away from the
    // inch's 25.4, so any matching tolerance has to be tighter than that.
    const Case THE_CASES[] = {
        { 25.4, velto::Base_LU_Inch },
        { 1609344.0, velto::Base_LU_Mile },
        { 0.0254, velto::Base_LU_Mil },
        { 1000.0, velto::Base_LU_Meter },
        { 25.400000001, velto::Base_LU_Millimeter }, // no match
        { 0.0, velto::Base_LU_Millimeter },
    };
    for (const Case& c : THE_CASES) {
        EXPECT_EQ (Base_Helper::UnitType (c.myCoef), c.myUnit) << c.myCoef;
    }
    // The round trip needs a different coefficient for each of the values 0 to 10: of two units
    // sharing one, at least one would come back as the other.
    for (int i = 0; i <= 10; ++i) {
        const velto::Base_LengthUnit aUnit = static_cast<velto::Base_LengthUnit> (i);
        EXPECT_EQ (Base_Helper::UnitType (Base_Helper::UnitCoef (aUnit)), aUnit);
    }
}

TEST (Base_UnitTest, SymbolsAndCoefficients)
{
    using velto::internal::Base_Helper;
    EXPECT_EQ (Base_Helper::UnitSymbol (velto::Base_LU_Micrometer), velto::Base_UTF16String ("micron"));
    EXPECT_EQ (Base_Helper::UnitSymbol (velto::Base_LU_Mile), velto::Base_UTF16String ("mile"));
    EXPECT_TRUE (Base_Helper::UnitSymbol (static_cast<velto::Base_LengthUnit> (11)).IsEmpty());
    EXPECT_TRUE (Base_Helper::UnitSymbol (static_cast<velto::Base_AngleUnit> (2)).IsEmpty());
    EXPECT_EQ (Base_Helper::UnitSymbol (velto::Base_AU_Degree), velto::Base_UTF16String ("deg"));
    // Unknown units get the neutral factor 1.0, which leaves a scaled value unchanged.
    EXPECT_EQ (Base_Helper::UnitCoef (static_cast<velto::Base_AngleUnit> (2)), 1.0);
    EXPECT_EQ (Base_Helper::UnitCoef (velto::Base_AU_Degree), 0.017453292519943295);
    EXPECT_EQ (Base_Helper::UnitCoef (velto::Base_LU_Foot), 304.8);
    EXPECT_EQ (Base_Helper::UnitCoef (static_cast<velto::Base_LengthUnit> (42)), 1.0);
}
