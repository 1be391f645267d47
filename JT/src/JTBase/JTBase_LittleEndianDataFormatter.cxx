/*
 * Writes GUIDs and number arrays to a stream in little-endian file order. Arrays go out exactly as
 * they lie in memory, through one shared template, which matches that order only on a
 * little-endian host. A GUID is held in text order instead, so its leading fields are turned round
 * first.
 */
#include <JTBase_LittleEndianDataFormatter.hxx>

#include <algorithm>
#include <cstring>

namespace velto {
namespace internal {

namespace {


template <typename T>
bool JTBase_LittleEndianDataFormatter_Block (const T* theValues, size_t theCount, std::ostream& theStream)
{
    // With a count of 0 the pointer is never used and may be null.
    if (theCount > 0) {
        theStream.write (reinterpret_cast<const char*> (theValues), static_cast<std::streamsize> (theCount * sizeof (T)));
    }
    return true;
}

} // namespace

bool JTBase_LittleEndianDataFormatter::Format (const JTBase_GUID& theGuid, std::ostream& theStream) const
{
    unsigned char aBytes[16];
    std::memcpy (aBytes, theGuid.Bytes(), 16);
    // Reverses a copy, so theGuid stays as it is. Text starting 00112233-4455-6677 is written as
    // 33 22 11 00 55 44 77 66; the last eight bytes keep their order.
    std::reverse (aBytes, aBytes + 4);
    std::reverse (aBytes + 4, aBytes + 6);
    std::reverse (aBytes + 6, aBytes + 8);
    theStream.write (reinterpret_cast<const char*> (aBytes), 16);
    return true;
}

bool JTBase_LittleEndianDataFormatter::FormatArray (const short* v, size_t n, std::ostream& s) const { return JTBase_LittleEndianDataFormatter_Block (v, n, s); }
bool JTBase_LittleEndianDataFormatter::FormatArray (const unsigned int* v, size_t n, std::ostream& s) const { return JTBase_LittleEndianDataFormatter_Block (v, n, s); }
bool JTBase_LittleEndianDataFormatter::FormatArray (const unsigned long* v, size_t n, std::ostream& s) const { return JTBase_LittleEndianDataFormatter_Block (v, n, s); }
bool JTBase_LittleEndianDataFormatter::FormatArray (const float* v, size_t n, std::ostream& s) const { return JTBase_LittleEndianDataFormatter_Block (v, n, s); }
bool JTBase_LittleEndianDataFormatter::FormatArray (const double* v, size_t n, std::ostream& s) const { return JTBase_LittleEndianDataFormatter_Block (v, n, s); }

} // namespace internal
} // namespace velto
