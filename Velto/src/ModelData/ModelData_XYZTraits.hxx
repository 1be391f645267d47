#ifndef _ModelData_XYZTraits_HeaderFile
#define _ModelData_XYZTraits_HeaderFile

#include <limits>

namespace velto {
namespace internal {

//! Per-precision constants of the coordinate values.
template <typename T>
struct ModelData_XYZTraits
{
    //! A length at or below this counts as zero: normalising such a value
    //! would only amplify rounding noise, so it is left as it is.
    static T Zero() { return std::numeric_limits<T>::min(); }
};

//! Squared-distance test shared by the IsEqual operations: each coordinate
//! difference is checked first so that one large difference fails fast.
template <typename T, int N>
inline bool ModelData_IsEqualCoords (const T* theA, const T* theB, T theTolerance)
{
    const T aSqTol = theTolerance * theTolerance;
    T aSum = T (0);
    for (int i = 0; i < N; ++i) {
        const T aD = theA[i] - theB[i];
        const T aSq = aD * aD;
        if (aSq > aSqTol) {
            return false;
        }
        aSum += aSq;
    }
    return aSum <= aSqTol;
}

} // namespace internal
} // namespace velto

#endif
