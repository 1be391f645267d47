/*
 * Declares the codec that stores values as plain words behind the common codec interface, so
 * callers can use it like the compressing ones.
 */
#ifndef _JTCodec_NullCodec_HeaderFile
#define _JTCodec_NullCodec_HeaderFile

#include <JTCodec_Codec.hxx>

namespace velto {
namespace internal {

//! Every value is one 32-bit word of the code text (int64 values are the
//! words zero-extended).
template <typename T>
class VELTO_EXPORT JTCodec_NullCodec : public JTCodec_Codec<T>
{
public:
    // The base depends on T, so its type names are not found without these typedefs.
    typedef typename JTCodec_Codec<T>::Values Values;
    typedef typename JTCodec_Codec<T>::Tables Tables;

    // Reads only theCodeText and always returns true; the other inputs are there for the
    // interface.
    bool Decode (const std::vector<uint32_t>& theCodeText,
                 int32_t                      theCodeTextLength,
                 int32_t                      theValueCount,
                 const Tables&                theTables,
                 const Values&                theOOBValues,
                 int32_t                      theSymbolCount,
                 Values&                      theValues,
                 int                          theVersion) const override;

    // Returns false for int64 values and for lists that are too long.
    bool Encode (const Values&          theValues,
                 int32_t&               theCodeTextLength,
                 Tables&                theTables,
                 Values&                theOOBValues,
                 int32_t&               theValueCount,
                 std::vector<uint32_t>& theCodeText) const override;
};

} // namespace internal
} // namespace velto

#endif
