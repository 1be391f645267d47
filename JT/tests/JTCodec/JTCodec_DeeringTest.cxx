// Deering normal codes: the grid's corner cases, the sextant permutations
// and octant signs, the packed code of 10.0 files and the 8-bit table.

#include <JTCodec_DeeringNormalCodec.hxx>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>

using namespace velto::internal;

namespace {

// Compares the decoded normals with the trigonometry computed here, and then the packed code and
// the lookup table with the decoder itself. A code consists of a sextant, an octant and two grid
// indices. The indices give a point in one sextant, the sextant permutes its components and the
// octant sets their signs.
const double THE_PSI_MAX = 0.6154797;

} // namespace

TEST (JTCodec_Deering, CodesToVectors)
{
    // The angle is about pi/4, so c and s are nearly equal. These cases mainly tell the zero
    // component and the signs, and the checks at T = 1 tell sine from cosine. Octant 7 leaves the
    // components positive, and 0 negates them.
    const double aTheta = std::asin (std::tan (THE_PSI_MAX));
    const double c = std::cos (aTheta), s = std::sin (aTheta);
    struct Case
    {
        uint32_t Sextant, Octant;
        double   X, Y, Z;
    } THE_CASES[] = {
        {0, 7, c, 0, s}, {0, 0, -c, -0.0, -s}, {6, 7, c, 0, s}, {4, 7, s, c, 0}, {2, 4, 0, -s, -c},
    };
    for (uint32_t aBits : {3u, 6u, 8u, 13u}) {
        const jtspec::DeeringNormalCodec aCodec (aBits);
        for (const Case& aCase : THE_CASES) {
            float aVec[3];
            ASSERT_TRUE (aCodec.convertCodeToVec (aCase.Sextant, aCase.Octant, 0, 0, aVec));
            EXPECT_NEAR (aCase.X, aVec[0], 1e-6) << aCase.Sextant << "/" << aCase.Octant;
            EXPECT_NEAR (aCase.Y, aVec[1], 1e-6) << aCase.Sextant << "/" << aCase.Octant;
            EXPECT_NEAR (aCase.Z, aVec[2], 1e-6) << aCase.Sextant << "/" << aCase.Octant;
        }
        // odd sextants step theta by one: sextant 1 is (z, y, x) of T = 1
        const double N      = double (1u << aBits);
        // For 3 bits N is 8 and the angle drops from about 0.785 to 0.640.
        const double aTheta1 = std::asin (std::tan ((N - 1) * THE_PSI_MAX / N));
        float        aVec[3];
        ASSERT_TRUE (aCodec.convertCodeToVec (1, 7, 0, 0, aVec));
        EXPECT_NEAR (std::sin (aTheta1), aVec[0], 1e-6);
        EXPECT_NEAR (std::cos (aTheta1), aVec[2], 1e-6);
        ASSERT_TRUE (aCodec.convertCodeToVec (7, 7, 0, 0, aVec)); // as sextant 0, with T = 1
        EXPECT_NEAR (std::cos (aTheta1), aVec[0], 1e-6);
        EXPECT_NEAR (std::sin (aTheta1), aVec[2], 1e-6);
        // every code gives a unit vector
        for (uint32_t t = 0; t < (1u << std::min (aBits, 6u)); t += 3) {
            for (uint32_t p = 0; p < (1u << std::min (aBits, 6u)); p += 5) {
                ASSERT_TRUE (aCodec.convertCodeToVec (5, 3, t, p, aVec));
                EXPECT_NEAR (1.0, std::sqrt (aVec[0] * aVec[0] + aVec[1] * aVec[1] + aVec[2] * aVec[2]), 1e-6);
            }
        }
    }
    float aVec[3];
    EXPECT_FALSE (jtspec::DeeringNormalCodec (31).convertCodeToVec (0, 7, 0, 0, aVec));
}

TEST (JTCodec_Deering, PackedCodesAndTable)
{
    const jtspec::DeeringNormalCodec aCodec (8);
    uint32_t                         s = 0, o = 0, t = 0, p = 0;
    // With 8-bit indices the fields start at bits 19, 16, 8 and 0.
    ASSERT_TRUE (aCodec.unpackCode ((5u << 19) | (3u << 16) | (200u << 8) | 17u, s, o, t, p));
    EXPECT_EQ (5u, s);
    EXPECT_EQ (3u, o);
    EXPECT_EQ (200u, t);
    EXPECT_EQ (17u, p);
    float aPacked[3], aSplit[3];
    ASSERT_TRUE (aCodec.convertCodeToVec ((5u << 19) | (3u << 16) | (200u << 8) | 17u, aPacked));
    ASSERT_TRUE (aCodec.convertCodeToVec (5, 3, 200, 17, aSplit));
    // The results must agree bit for bit, not just within a tolerance.
    EXPECT_EQ (0, std::memcmp (aPacked, aSplit, sizeof (aPacked)));
    EXPECT_FALSE (jtspec::DeeringNormalCodec (14).unpackCode (0, s, o, t, p)); // 34 bits

    // the table at m bits is the decoder's grid at t << (8 - m)
    const jtspec::DeeringNormalLookupTable& aTable = jtspec::GlobalLookupTable();
    for (uint32_t m : {8u, 6u}) {
        const jtspec::DeeringNormalCodec aGrid (m);
        for (uint32_t i = 0; i < (1u << m); i += 7) {
            float aCosT, aSinT, aCosP, aSinP;
            ASSERT_TRUE (aTable.lookupThetaPsi (i, i, m, aCosT, aSinT, aCosP, aSinP));
            float aVec[3];
            // Sextant 0 with octant 7 is neither permuted nor negated, so the components can be
            // compared directly. At 6 bits, index 7 reads table position 28.
            ASSERT_TRUE (aGrid.convertCodeToVec (0, 7, i, i, aVec));
            EXPECT_NEAR (aCosT * aCosP, aVec[0], 1e-6);
            EXPECT_NEAR (aSinP, aVec[1], 1e-6);
            EXPECT_NEAR (aSinT * aCosP, aVec[2], 1e-6);
        }
    }
    float a, b, c, d;
    // Nine bits exceed the table's resolution, and index 300 lies past the 255 that eight bits
    // allow.
    EXPECT_FALSE (aTable.lookupThetaPsi (0, 0, 9, a, b, c, d));
    EXPECT_FALSE (aTable.lookupThetaPsi (300, 0, 8, a, b, c, d));
}
