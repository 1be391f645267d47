#ifndef _JTCodec_DeeringNormalCodec_HeaderFile
#define _JTCodec_DeeringNormalCodec_HeaderFile

#include <Base_Macro.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {
namespace jtspec {

//! Decodes Deering normal codes (sextant, octant, theta and psi of n bits)
//! into unit vectors; no encoder, normals are written losslessly.
class VELTO_EXPORT DeeringNormalCodec
{
public:
    explicit DeeringNormalCodec (uint32_t theNumberOfBits) : myNumberOfBits (theNumberOfBits) {}

    uint32_t NumberOfBits() const { return myNumberOfBits; }

    //! The packed code of 10.0 files, 2n + 6 bits: sextant, octant, theta,
    //! psi from the most significant end. False for widths the code cannot
    //! hold.
    bool unpackCode (uint32_t theCode, uint32_t& theSextant, uint32_t& theOctant, uint32_t& theTheta, uint32_t& thePsi) const;

    //! False when the number of bits is above 30 (no angle grid fits).
    bool convertCodeToVec (uint32_t theSextant, uint32_t theOctant, uint32_t theTheta, uint32_t thePsi, float theVec[3]) const;
    bool convertCodeToVec (uint32_t theCode, float theVec[3]) const;

private:
    uint32_t myNumberOfBits;
};

//! Sines and cosines of the 8-bit angle grid.
class VELTO_EXPORT DeeringNormalLookupTable
{
public:
    DeeringNormalLookupTable();

    //! Entries at t << (8 - m) and p << (8 - m); false for m above 8 or
    //! indices past the grid.
    bool lookupThetaPsi (uint32_t theTheta, uint32_t thePsi, uint32_t theBits, float& theCosTheta, float& theSinTheta, float& theCosPsi,
                         float& theSinPsi) const;

    static const uint32_t NumberOfBits = 8;

private:
    std::vector<float> myCosTheta, mySinTheta, myCosPsi, mySinPsi;
};

//! The process-wide table, built on first use.
VELTO_EXPORT const DeeringNormalLookupTable& GlobalLookupTable();

} // namespace jtspec
} // namespace internal
} // namespace velto

#endif
