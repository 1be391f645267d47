#ifndef _Base_MixedHash_HeaderFile
#define _Base_MixedHash_HeaderFile

#include <Base_HashCombine.hxx>

#include <cstddef>
#include <cstdint>

namespace velto {
namespace internal {

//! Hash passes through Hash with its bits mixed. The kernel's hash of a shape
//! and the hashes of objects by address keep the constant low bits of aligned
//! addresses, and the concurrent maps take their buckets from the low bits:
//! unmixed, most buckets stay empty and the others hold long chains.
template <typename Hash>
struct Base_MixedHash
{
    template <typename K>
    size_t operator() (const K& theKey) const
    {
        uint64_t aSeed = 0;
        Base_HashCombine (aSeed, static_cast<uint64_t> (myHash (theKey)));
        return static_cast<size_t> (aSeed);
    }

    Hash myHash;
};

} // namespace internal
} // namespace velto

#endif
