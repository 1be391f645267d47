#ifndef _JTCodec_ArithmeticCodec_HeaderFile
#define _JTCodec_ArithmeticCodec_HeaderFile

#include <JTCodec_Codec.hxx>

#include <unordered_map>

namespace velto {
namespace internal {

//! The packets' 16-bit arithmetic coder. Variant 1 switches tables by each
//! entry's next context (an escape outside table 0 yields no value);
//! variant 2 codes every symbol with table 0. Both encode alike, building
//! one table from the values; values without an entry of their own are
//! coded as the escape and returned, in order, as out-of-band values.
template <int Variant, typename T>
class VELTO_EXPORT JTCodec_ArithmeticCodec : public JTCodec_Codec<T>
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

    //! One table from the values, sorted by value, counts scaled down above
    //! 16383 values; false when the total exceeds 16384. theIndex maps each
    //! value to its entry. With more than 16384 distinct values the rare ones
    //! have no entry of their own: they share the escape entry, the table's
    //! last, and are missing from theIndex.
    static bool BuildProbabilityTable (const Values& theValues, jtspec::ProbContext2<T>& theTable, std::unordered_map<T, int64_t>& theIndex);
};

} // namespace internal
} // namespace velto

#endif
