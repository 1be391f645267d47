#ifndef _ModelData_HashTool_HeaderFile
#define _ModelData_HashTool_HeaderFile

#include <Base_HashCombine.hxx>

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace velto {
namespace internal {

//! Helpers shared by the hash functors of the appearance values.
//!
//! Values compared with a tolerance are hashed through a grid cell, and the
//! tolerant equalities also require equal cells. A hash cannot agree with a
//! plain "within tolerance" test (chains of close values would force one
//! bucket for everything), so the equality is narrowed instead: values in
//! neighbouring cells are unequal even when they lie within the tolerance.
//! The cell edges sit a quarter cell below the multiples of the cell width,
//! so short decimals (0.5, 0.25, 0.8, 0.125) and their small perturbations
//! stay well inside one cell.
class ModelData_HashTool
{
public:
    //! The kit's 64-bit combine step (boost's hash_combine of 1.74).
    static void Combine (size_t& theSeed, uint64_t theValue)
    {
        uint64_t aSeed = static_cast<uint64_t> (theSeed);
        Base_HashCombine (aSeed, theValue);
        theSeed = static_cast<size_t> (aSeed);
    }

    //! Raw bit pattern of a float, zero-extended; -0 is folded onto +0 so
    //! that values equal by == hash alike.
    static uint64_t Bits (float theValue)
    {
        if (theValue == 0.0f) {
            theValue = 0.0f;
        }
        uint32_t aBits = 0;
        std::memcpy (&aBits, &theValue, sizeof (aBits));
        return aBits;
    }

    //! Index of the grid cell of the given width that holds the value.
    //! NaN and values beyond the representable range get fixed cells.
    static int64_t Cell (double theValue, double theInvWidth)
    {
        const double aX     = theValue * theInvWidth + 0.25;
        const double aLimit = 4.0e18;
        if (!(aX > -aLimit && aX < aLimit)) {
            if (aX != aX) {
                return INT64_MIN;
            }
            return aX > 0.0 ? INT64_MAX : INT64_MIN + 1;
        }
        // floor() without the library call: colour tables hash every vertex.
        int64_t aCell = static_cast<int64_t> (aX);
        if (static_cast<double> (aCell) > aX) {
            --aCell;
        }
        return aCell;
    }

    //! Colour components: cells of 1/1000, ten times the colour tolerance.
    static int64_t ColorCell (float theValue) { return Cell (theValue, 1000.0); }

    //! Shininess: cells of 1/100, ten times the shininess tolerance.
    static int64_t ShininessCell (float theValue) { return Cell (theValue, 100.0); }
};

} // namespace internal
} // namespace velto

#endif
