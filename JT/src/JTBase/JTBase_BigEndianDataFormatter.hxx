/*
 * Declares the formatter that writes multi-byte values in reversed byte order, one override for
 * each value type.
 */
#ifndef _JTBase_BigEndianDataFormatter_HeaderFile
#define _JTBase_BigEndianDataFormatter_HeaderFile

#include <JTBase_EndianDataFormatter.hxx>

namespace velto {
namespace internal {

//! Each value with its bytes reversed; a GUID's bytes as held.
class VELTO_EXPORT JTBase_BigEndianDataFormatter : public JTBase_EndianDataFormatter
{
public:
    using JTBase_EndianDataFormatter::FormatArray;

    bool Format (const JTBase_GUID& theGuid, std::ostream& theStream) const override;
    // For this and the overloads below, theCount is a number of values, not bytes. A count of zero
    // writes nothing and returns true; a failed write returns false.
    bool FormatArray (const short* theValues, size_t theCount, std::ostream& theStream) const override;
    bool FormatArray (const unsigned int* theValues, size_t theCount, std::ostream& theStream) const override;
    bool FormatArray (const unsigned long* theValues, size_t theCount, std::ostream& theStream) const override;
    bool FormatArray (const float* theValues, size_t theCount, std::ostream& theStream) const override;
    bool FormatArray (const double* theValues, size_t theCount, std::ostream& theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
