#ifndef _JTCodec_HuffmanCodec_HeaderFile
#define _JTCodec_HuffmanCodec_HeaderFile

#include <JTCodec_Codec.hxx>

namespace velto {
namespace internal {

//! Decodes Huffman code text with the code tree rebuilt from table 0; the
//! codec has no encoder.
template <typename T>
class VELTO_EXPORT JTCodec_HuffmanCodec : public JTCodec_Codec<T>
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

};

} // namespace internal
} // namespace velto

#endif
