#ifndef _Base_HashCombine_HeaderFile
#define _Base_HashCombine_HeaderFile

#include <cstddef>
#include <cstdint>
#include <cstring>

namespace velto {
namespace internal {

//! The 64-bit combine step behind every hash of the kit. Stored hashes and
//! container layouts depend on it, so it is written here rather than taken
//! from Boost (whose step changed in 1.81).
inline void Base_HashCombine (uint64_t& theSeed, uint64_t theValue)
{
    const uint64_t M = 0xC6A4A7935BD1E995ULL;
    uint64_t k = theValue * M;
    k ^= k >> 47;
    k *= M;
    theSeed ^= k;
    theSeed *= M;
    theSeed += 0xE6546B64ULL;
}

//! Raw bit pattern of a double, for hashing (+0.0 and -0.0 differ).
inline uint64_t Base_HashBits (double theValue)
{
    uint64_t aBits;
    std::memcpy (&aBits, &theValue, sizeof (aBits));
    return aBits;
}

} // namespace internal
} // namespace velto

#endif
