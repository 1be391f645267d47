#ifndef _JTCodec_BitlengthCodec2_HeaderFile
#define _JTCodec_BitlengthCodec2_HeaderFile

#include <JTCodec_Codec.hxx>

namespace velto {
namespace internal {

//! Second-generation bit-length code: the pre-10.0 layout for int32 values
//! of older files, the nibbler layout of 10.0 and later otherwise. Encodes
//! int32 values in the pre-10.0 fixed-width mode.
template <typename T>
class VELTO_EXPORT JTCodec_BitlengthCodec2 : public JTCodec_Codec<T>
{
public:
    typedef typename JTCodec_Codec<T>::Values Values;
    typedef typename JTCodec_Codec<T>::Tables Tables;

    bool Decode (const std::vector<uint32_t>& theCodeText,
                 int32_t                      theCodeTextLength,
                 int32_t                      theValueCount,
                 const Tables&                theTables,
                 const Values&                theOOBValues,
                 int32_t                      theSymbolCount,
                 Values&                      theValues,
                 int                          theVersion) const override;

    bool Encode (const Values&          theValues,
                 int32_t&               theCodeTextLength,
                 Tables&                theTables,
                 Values&                theOOBValues,
                 int32_t&               theValueCount,
                 std::vector<uint32_t>& theCodeText) const override;

    //! The fixed-width mode of the version-10 layout (nibbler bounds for
    //! int32, plain 64-bit bounds for int64), which readers of files of
    //! version 10.0 and later, and every 64-bit reader, decode.
    static bool EncodeV10 (const Values& theValues, int32_t& theCodeTextLength, std::vector<uint32_t>& theCodeText);
};

} // namespace internal
} // namespace velto

#endif
