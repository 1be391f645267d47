#ifndef _AlgoGeom_SpatialIndex_HeaderFile
#define _AlgoGeom_SpatialIndex_HeaderFile

#include <Base_HashCombine.hxx>

#include <array>
#include <cstddef>
#include <cstdint>

namespace velto {
namespace internal {

//! The index of a cell of a regular grid in N dimensions: one signed 64-bit
//! integer per axis. Equal when every component is equal.
template <int N>
class AlgoGeom_SpatialIndex
{
public:
    AlgoGeom_SpatialIndex() { myIndex.fill (0); }

    explicit AlgoGeom_SpatialIndex (const std::array<int64_t, N>& theIndex) : myIndex (theIndex) {}

    int64_t operator[] (int theAxis) const { return myIndex[theAxis]; }
    int64_t& operator[] (int theAxis) { return myIndex[theAxis]; }

    bool operator== (const AlgoGeom_SpatialIndex& theOther) const { return myIndex == theOther.myIndex; }
    bool operator!= (const AlgoGeom_SpatialIndex& theOther) const { return !(*this == theOther); }

    //! The kit's combine step over the components in order, from seed 0.
    struct Hash
    {
        size_t operator() (const AlgoGeom_SpatialIndex& theIndex) const
        {
            uint64_t aSeed = 0;
            for (int i = 0; i < N; ++i) {
                Base_HashCombine (aSeed, static_cast<uint64_t> (theIndex.myIndex[i]));
            }
            return static_cast<size_t> (aSeed);
        }
    };

private:
    std::array<int64_t, N> myIndex;
};

} // namespace internal
} // namespace velto

#endif
