/*
 * Compares kernel geometry values within fixed tolerances and computes hashes for several of them.
 * Compound types are broken down into parts: a transformation goes to the matrix and coordinate
 * overloads, a direction to its coordinates, and the numbers end in one scalar test. The kernel
 * types live in the global namespace, so argument-dependent lookup does not find these functions;
 * a caller outside this namespace must bring them into scope.
 */
#include <Base_GPEqual.hxx>

#include <Base_HashCombine.hxx>

#include <Precision.hxx>
#include <gp_Ax3.hxx>
#include <gp_Dir.hxx>
#include <gp_Mat.hxx>
#include <gp_Mat2d.hxx>
#include <gp_Trsf.hxx>
#include <gp_Trsf2d.hxx>
#include <gp_XY.hxx>
#include <gp_XYZ.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace Base_GPEqualTools {

// This is 1e-9, an absolute limit for a single number. The point limit below is 1e-14 because it
// is compared with a squared distance, which means 1e-7 in length.
const double THE_VALUE_TOL    = 1e-7 / 100.0;
const double THE_SQ_POINT_TOL = 1e-7 * 1e-7;

// With the strict comparison, 1.0 and 1.0000000005 are equal, while a gap of 2e-9 is not. NaN
// equals nothing, itself included. Equality does not chain: 0 equals 6e-10 and 6e-10 equals
// 1.2e-9, yet 0 and 1.2e-9 differ. Near 1e8 neighbouring doubles are about 1.5e-8 apart, so there
// only identical values pass.
inline bool IsEqual (double theLeft, double theRight)
{
    return std::fabs (theLeft - theRight) < THE_VALUE_TOL;
}

} // namespace Base_GPEqualTools

bool operator== (const gp_XY& theLeft, const gp_XY& theRight)
{
    return Base_GPEqualTools::IsEqual (theLeft.X(), theRight.X())
        && Base_GPEqualTools::IsEqual (theLeft.Y(), theRight.Y());
}

bool operator== (const gp_XYZ& theLeft, const gp_XYZ& theRight)
{
    return Base_GPEqualTools::IsEqual (theLeft.X(), theRight.X())
        && Base_GPEqualTools::IsEqual (theLeft.Y(), theRight.Y())
        && Base_GPEqualTools::IsEqual (theLeft.Z(), theRight.Z());
}

// Directions are unit vectors, so opposite ones such as (1,0,0) and (-1,0,0) differ by 2 in a
// coordinate and are unequal.
bool operator== (const gp_Dir& theLeft, const gp_Dir& theRight)
{
    return theLeft.XYZ() == theRight.XYZ();
}

bool operator== (const gp_Mat& theLeft, const gp_Mat& theRight)
{
    // Kernel matrix indices start at 1.
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            if (!Base_GPEqualTools::IsEqual (theLeft.Value (r, c), theRight.Value (r, c))) {
                return false;
            }
        }
    }
    return true;
}

bool operator== (const gp_Mat2d& theLeft, const gp_Mat2d& theRight)
{
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            if (!Base_GPEqualTools::IsEqual (theLeft.Value (r, c), theRight.Value (r, c))) {
                return false;
            }
        }
    }
    return true;
}

// HVectorialPart() leaves out the scale factor, so the scale needs its own test. Without it, a
// scaling by 2 about the origin would equal the identity: both have a unit matrix and a zero
// translation.
bool operator== (const gp_Trsf& theLeft, const gp_Trsf& theRight)
{
    return theLeft.HVectorialPart() == theRight.HVectorialPart()
        && theLeft.TranslationPart() == theRight.TranslationPart()
        && Base_GPEqualTools::IsEqual (theLeft.ScaleFactor(), theRight.ScaleFactor());
}

bool operator== (const gp_Trsf2d& theLeft, const gp_Trsf2d& theRight)
{
    return theLeft.HVectorialPart() == theRight.HVectorialPart()
        && theLeft.TranslationPart() == theRight.TranslationPart()
        && Base_GPEqualTools::IsEqual (theLeft.ScaleFactor(), theRight.ScaleFactor());
}

bool operator== (const gp_Ax3& theLeft, const gp_Ax3& theRight)
{
    // Origins are held to a looser limit than coordinates elsewhere here: 5e-8 apart gives
    // 2.5e-15, below 1e-14, so they match. Direct() tells right-handed from left-handed systems,
    // which can share both compared axes and differ only in the sense of Y.
    return theLeft.Location().SquareDistance (theRight.Location()) < Base_GPEqualTools::THE_SQ_POINT_TOL
        && theLeft.Direction() == theRight.Direction()
        && theLeft.XDirection() == theRight.XDirection()
        && theLeft.Direct() == theRight.Direct();
}

uint64_t hash_value (const gp_XY& theValue)
{
    uint64_t aSeed = 0;
    Base_HashCombine (aSeed, Base_HashBits (theValue.X()));
    Base_HashCombine (aSeed, Base_HashBits (theValue.Y()));
    return aSeed;
}

uint64_t hash_value (const gp_XYZ& theValue)
{
    uint64_t aSeed = 0;
    Base_HashCombine (aSeed, Base_HashBits (theValue.X()));
    Base_HashCombine (aSeed, Base_HashBits (theValue.Y()));
    Base_HashCombine (aSeed, Base_HashBits (theValue.Z()));
    return aSeed;
}

uint64_t hash_value (const gp_Mat& theValue)
{
    uint64_t aSeed = 0;
    for (int r = 1; r <= 3; ++r) {
        for (int c = 1; c <= 3; ++c) {
            Base_HashCombine (aSeed, Base_HashBits (theValue.Value (r, c)));
        }
    }
    return aSeed;
}

uint64_t hash_value (const gp_Mat2d& theValue)
{
    uint64_t aSeed = 0;
    for (int r = 1; r <= 2; ++r) {
        for (int c = 1; c <= 2; ++c) {
            Base_HashCombine (aSeed, Base_HashBits (theValue.Value (r, c)));
        }
    }
    return aSeed;
}

// Combines the same three parts that operator== compares, reusing the matrix and coordinate
// hashes. A part added to one function belongs in the other as well.
uint64_t hash_value (const gp_Trsf& theValue)
{
    uint64_t aSeed = hash_value (theValue.HVectorialPart());
    Base_HashCombine (aSeed, hash_value (theValue.TranslationPart()));
    Base_HashCombine (aSeed, Base_HashBits (theValue.ScaleFactor()));
    return aSeed;
}

uint64_t hash_value (const gp_Trsf2d& theValue)
{
    uint64_t aSeed = hash_value (theValue.HVectorialPart());
    Base_HashCombine (aSeed, hash_value (theValue.TranslationPart()));
    Base_HashCombine (aSeed, Base_HashBits (theValue.ScaleFactor()));
    return aSeed;
}

} // namespace internal
} // namespace velto
