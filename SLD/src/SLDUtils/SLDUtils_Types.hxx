#ifndef _SLDUtils_Types_HeaderFile
#define _SLDUtils_Types_HeaderFile

#include <Base_Allocator.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! The bytes of one container entry or of one decompressed stream.
typedef std::vector<uint8_t, Base_Allocator<uint8_t> > SLDUtils_Bytes;

//! Little-endian integers of the containers, at any alignment.
inline uint16_t SLDUtils_ReadU16 (const unsigned char* theBytes)
{
    return static_cast<uint16_t> (theBytes[0] | (theBytes[1] << 8));
}

inline uint32_t SLDUtils_ReadU32 (const unsigned char* theBytes)
{
    return static_cast<uint32_t> (theBytes[0]) | (static_cast<uint32_t> (theBytes[1]) << 8)
         | (static_cast<uint32_t> (theBytes[2]) << 16) | (static_cast<uint32_t> (theBytes[3]) << 24);
}

inline void SLDUtils_WriteU16 (unsigned char* theBytes, uint16_t theValue)
{
    theBytes[0] = static_cast<unsigned char> (theValue);
    theBytes[1] = static_cast<unsigned char> (theValue >> 8);
}

inline void SLDUtils_WriteU32 (unsigned char* theBytes, uint32_t theValue)
{
    for (int i = 0; i < 4; ++i) {
        theBytes[i] = static_cast<unsigned char> (theValue >> (8 * i));
    }
}

} // namespace internal
} // namespace velto

#endif
