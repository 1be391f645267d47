/*
 * Turns Deering normal codes into unit vectors, either by computing the angles directly or through
 * a table of sines and cosines on a 256-step grid. A packed code is first split into sextant,
 * octant, theta and psi. The two angles then give a point in one base sextant, which the sextant
 * moves by swapping axes and the octant by choosing signs. The shared table is constant once built
 * and leaves those last two steps to its caller.
 */
#include <JTCodec_DeeringNormalCodec.hxx>

#include <cmath>
#include <cstring>

namespace velto {
namespace internal {
namespace jtspec {

namespace {

//! atan(1/sqrt(2)) as the format's F32 constant.
float JTCodec_PsiMax()
{
    // Copying the bits yields exactly this float, about 0.6155 radians, with no decimal rounding
    // and no aliasing through a pointer cast.
    const uint32_t aBits = 0x3F1D9014u;
    float          aValue;
    std::memcpy (&aValue, &aBits, sizeof (aValue));
    return aValue;
}

// For arguments from 0 to the largest psi the tangent stays within 1/sqrt(2), so the arcsine is
// defined and the angle runs from 0 to 45 degrees.
float JTCodec_Theta (float theArgument)
{
    return static_cast<float> (std::asin (std::tan (static_cast<double> (theArgument))));
}

} // namespace

bool DeeringNormalCodec::unpackCode (uint32_t theCode, uint32_t& theSextant, uint32_t& theOctant, uint32_t& theTheta, uint32_t& thePsi) const
{
    const uint32_t n = myNumberOfBits;
    // The largest width accepted is n = 13, which fills all 32 bits. As an example of the split,
    // with n = 4 the code 0x1234 gives sextant 2, octant 2, theta 3 and psi 4.
    if (2 * n + 6 > 32) {
        return false;
    }
    const uint32_t aMask = n == 0 ? 0u : ((1u << n) - 1u);
    theSextant           = (theCode >> (2 * n + 3)) & 7u;
    theOctant            = (theCode >> (2 * n)) & 7u;
    theTheta             = (theCode >> n) & aMask;
    thePsi               = theCode & aMask;
    return true;
}

bool DeeringNormalCodec::convertCodeToVec (uint32_t theCode, float theVec[3]) const
{
    uint32_t s = 0, o = 0, t = 0, p = 0;
    // Cleared first, so a code that cannot be unpacked leaves a zero vector.
    theVec[0] = theVec[1] = theVec[2] = 0.f;
    return unpackCode (theCode, s, o, t, p) && convertCodeToVec (s, o, t, p, theVec);
}

bool DeeringNormalCodec::convertCodeToVec (uint32_t theSextant, uint32_t theOctant, uint32_t theTheta, uint32_t thePsi, float theVec[3]) const
{
    theVec[0] = theVec[1] = theVec[2] = 0.f;
    if (myNumberOfBits > 30) {
        return false;
    }
    const float    aPsiMax = JTCodec_PsiMax();
    const float    N       = static_cast<float> (1u << myNumberOfBits);
    // Odd sextants count theta one step further on. With n = 4, theta 0 means 45 degrees in
    // sextant 0 (T = 0), but in sextant 1 it gives T = 1, a slightly smaller angle; T = 16 would
    // be angle 0.
    const uint32_t T       = theTheta + (theSextant & 1u);
    const float    aTheta  = JTCodec_Theta ((N - static_cast<float> (T)) * aPsiMax / N);
    const float    aPsi    = static_cast<float> (thePsi) / N * aPsiMax;
    const float    aCosT   = static_cast<float> (std::cos (static_cast<double> (aTheta)));
    const float    aSinT   = static_cast<float> (std::sin (static_cast<double> (aTheta)));
    const float    aCosP   = static_cast<float> (std::cos (static_cast<double> (aPsi)));
    const float    aSinP   = static_cast<float> (std::sin (static_cast<double> (aPsi)));
    // The squares of x, y and z add up to 1, and the axis swaps and sign changes below keep that
    // length.
    const float    x = aCosT * aCosP, y = aSinP, z = aSinT * aCosP;
    float          r[3];
    switch (theSextant) {
        case 1: r[0] = z; r[1] = y; r[2] = x; break;
        case 2: r[0] = y; r[1] = z; r[2] = x; break;
        case 3: r[0] = y; r[1] = x; r[2] = z; break;
        case 4: r[0] = z; r[1] = x; r[2] = y; break;
        case 5: r[0] = x; r[1] = z; r[2] = y; break;
        // Takes sextant 0, and also 6 and 7, which three bits can hold.
        default: r[0] = x; r[1] = y; r[2] = z; break;
    }
    // A set bit keeps the component and a clear one negates it: octant 7 leaves the vector as it
    // is, octant 0 flips all three axes.
    theVec[0] = (theOctant & 4u) ? r[0] : -r[0];
    theVec[1] = (theOctant & 2u) ? r[1] : -r[1];
    theVec[2] = (theOctant & 1u) ? r[2] : -r[2];
    return true;
}

DeeringNormalLookupTable::DeeringNormalLookupTable()
{
    const float    aPsiMax = JTCodec_PsiMax();
    // One more entry than grid steps, since a theta of 255 plus the odd-sextant step reaches index
    // 256.
    const uint32_t aSize   = (1u << NumberOfBits) + 1u;
    myCosTheta.resize (aSize);
    mySinTheta.resize (aSize);
    myCosPsi.resize (aSize);
    mySinPsi.resize (aSize);
    for (uint32_t i = 0; i < aSize; ++i) {
        // Theta runs backwards, from 45 degrees at index 0 to 0 at index 256, as in
        // convertCodeToVec. The lookup is given no sextant, so to match that method the
        // odd-sextant step must already be in the theta passed in.
        const float aTheta = JTCodec_Theta (static_cast<float> (256u - i) * aPsiMax * (1.f / 256.f));
        const float aPsi   = static_cast<float> (i) * (1.f / 256.f) * aPsiMax;
        myCosTheta[i]      = static_cast<float> (std::cos (static_cast<double> (aTheta)));
        mySinTheta[i]      = static_cast<float> (std::sin (static_cast<double> (aTheta)));
        myCosPsi[i]        = static_cast<float> (std::cos (static_cast<double> (aPsi)));
        mySinPsi[i]        = static_cast<float> (std::sin (static_cast<double> (aPsi)));
    }
}

bool DeeringNormalLookupTable::lookupThetaPsi (uint32_t theTheta, uint32_t thePsi, uint32_t theBits, float& theCosTheta, float& theSinTheta,
                                               float& theCosPsi, float& theSinPsi) const
{
    if (theBits > NumberOfBits) {
        return false;
    }
    // Scales a coarser grid onto the 8-bit one: with 6 bits, theta 5 becomes index 20, as 5/64
    // equals 20/256. The shift is done in 64 bits so that a large index cannot lose its top bits
    // and pass the bounds check.
    const uint32_t s = NumberOfBits - theBits;
    const uint64_t t = static_cast<uint64_t> (theTheta) << s;
    const uint64_t p = static_cast<uint64_t> (thePsi) << s;
    if (t >= myCosTheta.size() || p >= myCosPsi.size()) {
        return false;
    }
    theCosTheta = myCosTheta[t];
    theSinTheta = mySinTheta[t];
    theCosPsi   = myCosPsi[p];
    theSinPsi   = mySinPsi[p];
    return true;
}

const DeeringNormalLookupTable& GlobalLookupTable()
{
    static const DeeringNormalLookupTable THE_TABLE;
    return THE_TABLE;
}

} // namespace jtspec
} // namespace internal
} // namespace velto
