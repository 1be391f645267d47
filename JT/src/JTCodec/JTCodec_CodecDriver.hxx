#ifndef _JTCodec_CodecDriver_HeaderFile
#define _JTCodec_CodecDriver_HeaderFile

#include <JTCodec_Codec.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! The one way from a codec number to a codec, and the predictors that
//! turn values into residuals before encoding and back after decoding.
class VELTO_EXPORT JTCodec_CodecDriver
{
public:
    enum CodecType
    {
        Null        = 0,
        Bitlength   = 1,
        Huffman     = 2,
        Arithmetic  = 3,
        Chopper     = 4,
        MoveToFront = 5,
        Bitlength2  = 6,
        Arithmetic2 = 7
    };

    enum PredictorType
    {
        PredLag1       = 0,
        PredLag2       = 1,
        PredStride1    = 2,
        PredStride2    = 3,
        PredStripIndex = 4,
        PredRamp       = 5,
        PredXor1       = 6,
        PredXor2       = 7,
        PredNULL       = 8,
        PredAverage2   = 9,
        PredAverage3   = 10,
        PredAverage4   = 11
    };

    //! The most values one packet may decode into. Constant arrays code in
    //! a few bits whatever their length, so the code text cannot bound the
    //! count; this keeps a hostile count from allocating without limit.
    static const int32_t MaxValues = 1 << 26;

    //! Builds the dispatch tables once; safe from several threads.
    static void InitStatic();

    //! False when the codec number has no codec for the value type or the
    //! codec rejects the data.
    template <typename T>
    static bool Decode (int                                         theCodec,
                        const std::vector<uint32_t>&                theCodeText,
                        int32_t                                     theCodeTextLength,
                        int32_t                                     theValueCount,
                        const std::vector<jtspec::ProbContext2<T>>& theTables,
                        const std::vector<T>&                       theOOBValues,
                        int32_t                                     theSymbolCount,
                        std::vector<T>&                             theValues,
                        int                                         theVersion);

    //! Sets the value count to the number of values; false when the codec
    //! has no encoder for T.
    template <typename T>
    static bool Encode (int                                   theCodec,
                        const std::vector<T>&                 theValues,
                        int32_t&                              theCodeTextLength,
                        std::vector<jtspec::ProbContext2<T>>& theTables,
                        std::vector<T>&                       theOOBValues,
                        int32_t&                              theValueCount,
                        std::vector<uint32_t>&                theCodeText);

    template <typename T>
    static T PredictValue (const T* theValues, size_t theIndex, int thePredictor);

    //! Residuals of int32 values (the first four are the values).
    static void PackToResiduals (const std::vector<int32_t>& theValues, int thePredictor, std::vector<int32_t>& theResiduals);
    static void PackToResiduals (const std::vector<int64_t>& theValues, int thePredictor, std::vector<int64_t>& theResiduals);

    //! Restores values from residuals in place.
    static void UnpackResiduals (std::vector<int32_t>& theValues, int thePredictor);
    static void UnpackResiduals (std::vector<int64_t>& theValues, int thePredictor);
    static void UnpackResiduals (std::vector<double>& theValues, int thePredictor);

    //! The codec object at a table index, or null.
    template <typename T>
    static const JTCodec_Codec<T>* Codec (int theCodec);
};

} // namespace internal
} // namespace velto

#endif
