#ifndef _JTCodec_BitlengthCodec_HeaderFile
#define _JTCodec_BitlengthCodec_HeaderFile

#include <JTCodec_Codec.hxx>

namespace velto {
namespace internal {

//! First-generation bit-length code: a field width changed in steps of two
//! by flag bits before each value. Decoding only.
class VELTO_EXPORT JTCodec_BitlengthCodec : public JTCodec_Codec<int32_t>
{
public:
    bool Decode (const std::vector<uint32_t>& theCodeText,
                 int32_t                      theCodeTextLength,
                 int32_t                      theValueCount,
                 const Tables&                theTables,
                 const Values&                theOOBValues,
                 int32_t                      theSymbolCount,
                 Values&                      theValues,
                 int                          theVersion) const override;

    //! Values are appended until the bits read reach the length; false
    //! when a width leaves 0..32, the text ends inside a value or more than
    //! theMaxCount values come out.
    static bool DoDecode (const std::vector<uint32_t>& theCodeText, int32_t theLength, int32_t theMaxCount, Values& theValues);
};

} // namespace internal
} // namespace velto

#endif
