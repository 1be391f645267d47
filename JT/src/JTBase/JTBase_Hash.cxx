/*
 * Computes 32-bit fingerprints over bytes, 32-bit words or 16-bit values. The functions share one
 * scheme: three lanes a, b and c take the input, JTBase_Hash_Mix stirs them after each full block,
 * and c is the result. The block functions then add the total length and the leftover values and
 * mix once more. No state outlives a call, so a result can be passed as the next call's initial
 * value to chain inputs.
 */
#include <JTBase_Hash.hxx>

namespace velto {
namespace internal {

namespace {

// Works in place on all three lanes and relies on unsigned wrap-around. Each line uses the values
// the previous one left, so changing the order or a shift changes every fingerprint.
inline void JTBase_Hash_Mix (unsigned int& a, unsigned int& b, unsigned int& c)
{
    a -= b; a -= c; a ^= (c >> 13);
    b -= c; b -= a; b ^= (a << 8);
    c -= a; c -= b; c ^= (b >> 13);
    a -= b; a -= c; a ^= (c >> 12);
    b -= c; b -= a; b ^= (a << 16);
    c -= a; c -= b; c ^= (b >> 5);
    a -= b; a -= c; a ^= (c >> 3);
    b -= c; b -= a; b ^= (a << 10);
    c -= a; c -= b; c ^= (b >> 15);
}

inline unsigned int JTBase_Hash_Word (const unsigned char* k)
{
    // Built by shifts, so neither the alignment of k nor the host's byte order matters: bytes 01
    // 02 03 04 give 0x04030201.
    return static_cast<unsigned int> (k[0]) | (static_cast<unsigned int> (k[1]) << 8)
         | (static_cast<unsigned int> (k[2]) << 16) | (static_cast<unsigned int> (k[3]) << 24);
}

inline unsigned int JTBase_Hash_Pair (const unsigned short* k)
{
    // The first value takes the low half: 0x1111, 0x2222 give 0x22221111.
    return static_cast<unsigned int> (k[0]) | (static_cast<unsigned int> (k[1]) << 16);
}

} // namespace

unsigned int hash (const unsigned char* k, size_t theLength, unsigned int theInitValue)
{
    unsigned int a = 0x9e3779b9u, b = 0x9e3779b9u, c = theInitValue;
    size_t aLen = theLength;
    while (aLen >= 12) {
        a += JTBase_Hash_Word (k);
        b += JTBase_Hash_Word (k + 4);
        c += JTBase_Hash_Word (k + 8);
        JTBase_Hash_Mix (a, b, c);
        k += 12;
        aLen -= 12;
    }
    // The full length goes in, not the remainder, so inputs that differ only in trailing zero
    // bytes do not feed the lanes alike. For 14 bytes the loop takes 12, c grows by 14 and case 2
    // adds k[12] and k[13] to a.
    c += static_cast<unsigned int> (theLength);
    switch (aLen) {
        case 11: c += static_cast<unsigned int> (k[10]) << 24; [[fallthrough]];
        case 10: c += static_cast<unsigned int> (k[9]) << 16; [[fallthrough]];
        case 9:  c += static_cast<unsigned int> (k[8]) << 8; [[fallthrough]];
        // the low byte of c holds the length
        case 8:  b += static_cast<unsigned int> (k[7]) << 24; [[fallthrough]];
        case 7:  b += static_cast<unsigned int> (k[6]) << 16; [[fallthrough]];
        case 6:  b += static_cast<unsigned int> (k[5]) << 8; [[fallthrough]];
        case 5:  b += k[4]; [[fallthrough]];
        case 4:  a += static_cast<unsigned int> (k[3]) << 24; [[fallthrough]];
        case 3:  a += static_cast<unsigned int> (k[2]) << 16; [[fallthrough]];
        case 2:  a += static_cast<unsigned int> (k[1]) << 8; [[fallthrough]];
        case 1:  a += k[0]; break;
        default: break;
    }
    // Runs even when no bytes are left over, so empty input is mixed once too and k is never read.
    JTBase_Hash_Mix (a, b, c);
    return c;
}

unsigned int hash2 (const unsigned int* k, size_t theLength, unsigned int theInitValue)
{
    unsigned int a = 0x9e3779b9u, b = 0x9e3779b9u, c = theInitValue;
    size_t aLen = theLength;
    while (aLen >= 3) {
        a += k[0];
        b += k[1];
        c += k[2];
        JTBase_Hash_Mix (a, b, c);
        k += 3;
        aLen -= 3;
    }
    // Counts words, so hashing the same memory through hash, which adds its byte count, is a
    // different computation.
    c += static_cast<unsigned int> (theLength);
    switch (aLen) {
        case 2: b += k[1]; [[fallthrough]];
        case 1: a += k[0]; break;
        default: break;
    }
    JTBase_Hash_Mix (a, b, c);
    return c;
}

unsigned int hash2Chain (const unsigned int* k, size_t theLength, unsigned int theInitValue)
{
    unsigned int c = theInitValue;
    for (size_t i = 0; i < theLength; ++i) {
        // Both lanes start afresh for each word and only c carries over. This equals hash2 with a
        // length of 1, whose length step is the 1 added to c below. With no words the initial
        // value comes back unmixed, unlike in hash2.
        unsigned int a = 0x9e3779b9u + k[i], b = 0x9e3779b9u;
        c += 1u;
        JTBase_Hash_Mix (a, b, c);
    }
    return c;
}

unsigned int hash3 (const unsigned short* k, size_t theLength, unsigned int theInitValue)
{
    unsigned int a = 0x9e3779b9u, b = 0x9e3779b9u, c = theInitValue;
    size_t aLen = theLength;
    while (aLen >= 6) {
        a += JTBase_Hash_Pair (k);
        b += JTBase_Hash_Pair (k + 2);
        c += JTBase_Hash_Pair (k + 4);
        JTBase_Hash_Mix (a, b, c);
        k += 6;
        aLen -= 6;
    }
    c += static_cast<unsigned int> (theLength);
    switch (aLen) {
        // The fifth leftover value goes to the upper half of c, because the length was added from
        // the low end. With 11 values the loop takes 6 and the cases add the other 5.
        case 5: c += static_cast<unsigned int> (k[4]) << 16; [[fallthrough]];
        case 4: b += static_cast<unsigned int> (k[3]) << 16; [[fallthrough]];
        case 3: b += k[2]; [[fallthrough]];
        case 2: a += static_cast<unsigned int> (k[1]) << 16; [[fallthrough]];
        case 1: a += k[0]; break;
        default: break;
    }
    JTBase_Hash_Mix (a, b, c);
    return c;
}

} // namespace internal
} // namespace velto
