#ifndef _JTCodec_ColorQuantizerData_HeaderFile
#define _JTCodec_ColorQuantizerData_HeaderFile

#include <JTCodec_UniformQuantizerData.hxx>

namespace velto {
namespace internal {

//! Colour quantizers: four uniform ones (red, green, blue, alpha), or with
//! the HSV flag four bit counts over fixed ranges (hue 0 to 6, the rest 0
//! to 1).
class VELTO_EXPORT JTCodec_ColorQuantizerData
{
public:
    JTCodec_ColorQuantizerData() { Clear(); }

    //! U8 HSV flag, then four U8 bit counts or four uniform quantizers.
    void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser);
    bool Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const;
    void Clear();

    //! Component 0 to 3.
    void Dequantize (const std::vector<uint32_t>& theCodes, int theComponent, std::vector<float>& theValues) const;

public:
    unsigned char                HSVFlag;
    JTCodec_UniformQuantizerData Components[4];
    unsigned char                HSVBits[4];
};

} // namespace internal
} // namespace velto

#endif
