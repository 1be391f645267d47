// The view library's colour numbers come from an older kernel's colour list;
// each must give the colour that list had at that number, whatever the
// installed kernel's numbering.

#include <ModelPrs_NamedColor.hxx>

#include <gtest/gtest.h>

#include <cmath>

using velto::internal::ModelPrs_NamedColor;

namespace {

struct NamedColorCase
{
    int    Number;
    double R, G, B; // sRGB, as the colour names define them
};

} // namespace

TEST (ModelPrs_NamedColorTest, NumbersGiveTheOldListsColours)
{
    const NamedColorCase aCases[] = {
        {   0, 0.,           0.,           0. },
        {  45, 0.4,          205. / 255.,  0. },          // yellow green
        {  46, 0.270588,     139. / 255.,  0. },
        {  62, 0.,           1.,           1. },
        { 123, 1.,           215. / 255.,  0. },
        { 133, 0.752941,     0.752941,     0.752941 },    // 192/255
        { 179, 0.05,         0.05,         0.05 },        // near black, ~13/255
        { 207, 0.75,         0.75,         0.75 },        // ~191/255
        { 213, 0.8,          0.8,          0.8 },
        { 271, 173. / 255.,  216. / 255.,  230. / 255. },
        { 287, 250. / 255.,  250. / 255.,  210. / 255. },
        { 516, 1.,           1.,           1. },
    };
    for (const auto& aCase : aCases) {
        SCOPED_TRACE (aCase.Number);
        ASSERT_TRUE (ModelPrs_NamedColor::IsKnown (aCase.Number));
        Quantity_Color aColor = ModelPrs_NamedColor::Get (aCase.Number);
        Standard_Real aR = 0., aG = 0., aB = 0.;
        aColor.Values (aR, aG, aB, Quantity_TOC_sRGB);
        EXPECT_NEAR (aR, aCase.R, 3e-3);
        EXPECT_NEAR (aG, aCase.G, 3e-3);
        EXPECT_NEAR (aB, aCase.B, 3e-3);
    }
}

TEST (ModelPrs_NamedColorTest, UnknownNumbersGiveBlackAndSaySo)
{
    // 516 is out of range in the installed kernel's list: the table must not
    // hand it on; numbers the library never uses are refused the same way.
    for (int aNumber : { -1, 1, 508, 517, 100000 }) {
        bool isKnown = true;
        EXPECT_EQ (ModelPrs_NamedColor::ToKernel (aNumber, &isKnown), Quantity_NOC_BLACK) << aNumber;
        EXPECT_FALSE (isKnown) << aNumber;
        EXPECT_FALSE (ModelPrs_NamedColor::IsKnown (aNumber)) << aNumber;
    }
    bool isKnown = false;
    EXPECT_EQ (ModelPrs_NamedColor::ToKernel (516, &isKnown), Quantity_NOC_WHITE);
    EXPECT_TRUE (isKnown);
}
