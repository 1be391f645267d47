/*
 * Writes arrays of numbers to a stream with the bytes of each value reversed, and GUIDs without
 * reversal. The FormatArray overloads all hand their arguments to one template, which differs
 * between them only in the value's type and so its width.
 */
#include <JTBase_BigEndianDataFormatter.hxx>

#include <algorithm>
#include <cstring>

namespace velto {
namespace internal {

namespace {
// The reversal does not look at the host's byte order: where the low byte is held first, the short
// 0x0102 lies in memory as 02 01 and goes out as 01 02.
template <typename T>
bool JTBase_BigEndianDataFormatter_Swapped (const T* theValues, size_t theCount, std::ostream& theStream)
{
    for (size_t i = 0; i < theCount; ++i) {
        char aBytes[sizeof (T)];
        // Copied to a local buffer, so the caller's const values stay unchanged.
        std::memcpy (aBytes, &theValues[i], sizeof (T));
        std::reverse (aBytes, aBytes + sizeof (T));
        // Stops at the first failed write; values before it have already gone to the stream.
        if (!theStream.write (aBytes, sizeof (T))) {
            return false;
        }
    }
    return true;
}

} // namespace

bool JTBase_BigEndianDataFormatter::Format (const JTBase_GUID& theGuid, std::ostream& theStream) const
{
    theStream.write (reinterpret_cast<const char*> (theGuid.Bytes()), 16);
    return true;
}

bool JTBase_BigEndianDataFormatter::FormatArray (const short* v, size_t n, std::ostream& s) const { return JTBase_BigEndianDataFormatter_Swapped (v, n, s); }
bool JTBase_BigEndianDataFormatter::FormatArray (const unsigned int* v, size_t n, std::ostream& s) const { return JTBase_BigEndianDataFormatter_Swapped (v, n, s); }
bool JTBase_BigEndianDataFormatter::FormatArray (const unsigned long* v, size_t n, std::ostream& s) const { return JTBase_BigEndianDataFormatter_Swapped (v, n, s); }
bool JTBase_BigEndianDataFormatter::FormatArray (const float* v, size_t n, std::ostream& s) const { return JTBase_BigEndianDataFormatter_Swapped (v, n, s); }
bool JTBase_BigEndianDataFormatter::FormatArray (const double* v, size_t n, std::ostream& s) const { return JTBase_BigEndianDataFormatter_Swapped (v, n, s); }

} // namespace internal
} // namespace velto
