#ifndef _JTBase_Hash_HeaderFile
#define _JTBase_Hash_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Bob Jenkins' lookup2 hash (1996) over bytes: the fingerprint JT writes
//! next to compressed arrays.
VELTO_EXPORT unsigned int hash (const unsigned char* theBytes, size_t theLength, unsigned int theInitValue);

//! lookup2's word variant over 32-bit words; theLength counts words.
VELTO_EXPORT unsigned int hash2 (const unsigned int* theWords, size_t theLength, unsigned int theInitValue);

//! hash2 applied to each word alone, every result seeding the next: the
//! value-by-value fingerprint of 9.x lossless arrays, in one tight loop
//! because such arrays can hold tens of millions of values.
VELTO_EXPORT unsigned int hash2Chain (const unsigned int* theWords, size_t theLength, unsigned int theInitValue);

//! The same scheme over 16-bit values, two to a lane (the first in the low
//! half); theLength counts values.
VELTO_EXPORT unsigned int hash3 (const unsigned short* theValues, size_t theLength, unsigned int theInitValue);

} // namespace internal
} // namespace velto

#endif
