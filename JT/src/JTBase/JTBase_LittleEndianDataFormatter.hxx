/*
 * Declares the formatter that writes values without swapping their bytes, GUIDs excepted. The
 * using declaration keeps the base class's other FormatArray overloads visible, which the
 * overrides here would otherwise hide.
 */
#ifndef _JTBase_LittleEndianDataFormatter_HeaderFile
#define _JTBase_LittleEndianDataFormatter_HeaderFile

#include <JTBase_EndianDataFormatter.hxx>

namespace velto {
namespace internal {

//! The host's order: arrays in one block; a GUID with its three first
//! fields reversed.
class VELTO_EXPORT JTBase_LittleEndianDataFormatter : public JTBase_EndianDataFormatter
{
public:
    using JTBase_EndianDataFormatter::FormatArray;

    // Writes exactly 16 bytes.
    bool Format (const JTBase_GUID& theGuid, std::ostream& theStream) const override;
    // As in the overloads below, theValues must hold theCount elements, and no count is written
    // before them.
    bool FormatArray (const short* theValues, size_t theCount, std::ostream& theStream) const override;
    bool FormatArray (const unsigned int* theValues, size_t theCount, std::ostream& theStream) const override;
    bool FormatArray (const unsigned long* theValues, size_t theCount, std::ostream& theStream) const override;
    bool FormatArray (const float* theValues, size_t theCount, std::ostream& theStream) const override;
    bool FormatArray (const double* theValues, size_t theCount, std::ostream& theStream) const override;
};

} // namespace internal
} // namespace velto

#endif
