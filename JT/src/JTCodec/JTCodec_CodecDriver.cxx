/*
 * Routes encode and decode calls to the codec registered for a value type and codec number, and
 * turns values into prediction residuals and back. Each value type has its own table of shared
 * codec objects; a number without a codec makes the call return false. Packing and unpacking both
 * rely on PredictValue, which must give the same result on both sides or the values do not come
 * back. Packing predicts from the original values, unpacking from the ones it has just restored,
 * and the first four values pass through unchanged because a prediction looks back four places.
 */
#include <JTCodec_CodecDriver.hxx>

#include <JTCodec_ArithmeticCodec.hxx>
#include <JTCodec_BitlengthCodec.hxx>
#include <JTCodec_BitlengthCodec2.hxx>
#include <JTCodec_HuffmanCodec.hxx>
#include <JTCodec_NullCodec.hxx>

#include <array>
#include <type_traits>

namespace velto {
namespace internal {

namespace {

//! The dispatch table of one value type, indexed by codec number; built on
//! first use (a function-local static, so the build is thread-safe).
template <typename T>
struct JTCodec_DispatchTable
{
    // A null entry means that this value type has no codec of that number.
    std::array<const JTCodec_Codec<T>*, 8> Codecs;

    static const JTCodec_DispatchTable& Get()
    {
        static const JTCodec_DispatchTable THE_TABLE;
        return THE_TABLE;
    }

private:
    JTCodec_DispatchTable()
    {
        // The array's pointers start out indeterminate, so they are cleared before the supported
        // slots are set; Decode and Encode depend on null for the rest.
        Codecs.fill (nullptr);
        // Chosen at compile time, since a codec of one value type cannot be stored as a pointer to
        // a codec of another. The objects are static so that the stored pointers stay valid after
        // the constructor returns.
        if constexpr (std::is_same<T, int32_t>::value) {
            static const JTCodec_NullCodec<int32_t>             THE_NULL;
            static const JTCodec_BitlengthCodec                 THE_BITLENGTH;
            static const JTCodec_HuffmanCodec<int32_t>          THE_HUFFMAN;
            static const JTCodec_ArithmeticCodec<1, int32_t>    THE_ARITHMETIC;
            static const JTCodec_BitlengthCodec2<int32_t>       THE_BITLENGTH2;
            static const JTCodec_ArithmeticCodec<2, int32_t>    THE_ARITHMETIC2;
            Codecs[JTCodec_CodecDriver::Null]        = &THE_NULL;
            Codecs[JTCodec_CodecDriver::Bitlength]   = &THE_BITLENGTH;
            Codecs[JTCodec_CodecDriver::Huffman]     = &THE_HUFFMAN;
            Codecs[JTCodec_CodecDriver::Arithmetic]  = &THE_ARITHMETIC;
            Codecs[JTCodec_CodecDriver::Bitlength2]  = &THE_BITLENGTH2;
            Codecs[JTCodec_CodecDriver::Arithmetic2] = &THE_ARITHMETIC2;
        } else if constexpr (std::is_same<T, int64_t>::value) {
            static const JTCodec_NullCodec<int64_t>          THE_NULL;
            static const JTCodec_BitlengthCodec2<int64_t>    THE_BITLENGTH2;
            static const JTCodec_ArithmeticCodec<2, int64_t> THE_ARITHMETIC2;
            Codecs[JTCodec_CodecDriver::Null]        = &THE_NULL;
            Codecs[JTCodec_CodecDriver::Bitlength2]  = &THE_BITLENGTH2;
            Codecs[JTCodec_CodecDriver::Arithmetic2] = &THE_ARITHMETIC2;
        } else {
            static const JTCodec_HuffmanCodec<double>       THE_HUFFMAN;
            static const JTCodec_ArithmeticCodec<1, double> THE_ARITHMETIC;
            static const JTCodec_ArithmeticCodec<2, double> THE_ARITHMETIC2;
            Codecs[JTCodec_CodecDriver::Huffman]     = &THE_HUFFMAN;
            Codecs[JTCodec_CodecDriver::Arithmetic]  = &THE_ARITHMETIC;
            Codecs[JTCodec_CodecDriver::Arithmetic2] = &THE_ARITHMETIC2;
        }
    }
};

//! Sums that wrap in the value's width, as the format's integer predictors do.
template <typename T>
T JTCodec_WrapAdd (T theA, T theB)
{
    // Overflow of signed integers is undefined, so the sum is formed unsigned: for int32,
    // 2147483647 + 1 becomes -2147483648. Doubles are added as they are.
    if constexpr (std::is_integral<T>::value) {
        typedef typename std::make_unsigned<T>::type U;
        return static_cast<T> (static_cast<U> (theA) + static_cast<U> (theB));
    } else {
        return theA + theB;
    }
}

// Counterpart of JTCodec_WrapAdd: for integers, subtracting a prediction and adding it again gives
// the original value even if both steps wrapped.
template <typename T>
T JTCodec_WrapSub (T theA, T theB)
{
    if constexpr (std::is_integral<T>::value) {
        typedef typename std::make_unsigned<T>::type U;
        return static_cast<T> (static_cast<U> (theA) - static_cast<U> (theB));
    } else {
        return theA - theB;
    }
}

// Restores values in place and must run upwards, because each prediction reads the four values
// before it in restored form. With PredLag1, {5, 6, 7, 8, 1, 2} becomes {5, 6, 7, 8, 9, 11}: 1 + 8
// is 9, then 2 + 9 is 11.
template <typename T>
void JTCodec_Unpack (std::vector<T>& theValues, int thePredictor)
{
    if (thePredictor == JTCodec_CodecDriver::PredNULL || theValues.size() < 5) {
        return;
    }
    // The XOR predictors undo with XOR for integers only; for doubles the prediction is added.
    const bool isXor = std::is_integral<T>::value
                    && (thePredictor == JTCodec_CodecDriver::PredXor1 || thePredictor == JTCodec_CodecDriver::PredXor2);
    for (size_t i = 4; i < theValues.size(); ++i) {
        const T aPredicted = JTCodec_CodecDriver::PredictValue (theValues.data(), i, thePredictor);
        // Compile-time test, as the ^ operator does not exist for doubles.
        if constexpr (std::is_integral<T>::value) {
            if (isXor) {
                theValues[i] = theValues[i] ^ aPredicted;
                continue;
            }
        }
        theValues[i] = JTCodec_WrapAdd (theValues[i], aPredicted);
    }
}

// Inverse of JTCodec_Unpack. Predictions come from theValues while the results go to theResiduals,
// so the two must be different vectors; otherwise later predictions would read residuals. With
// PredLag1, {5, 6, 7, 8, 9, 11} becomes {5, 6, 7, 8, 1, 2}.
template <typename T>
void JTCodec_Pack (const std::vector<T>& theValues, int thePredictor, std::vector<T>& theResiduals)
{
    // The copy carries over the first four values, and the whole input when it is shorter than
    // five or has no predictor.
    theResiduals = theValues;
    if (thePredictor == JTCodec_CodecDriver::PredNULL) {
        return;
    }
    const bool isXor = thePredictor == JTCodec_CodecDriver::PredXor1 || thePredictor == JTCodec_CodecDriver::PredXor2;
    for (size_t i = 4; i < theValues.size(); ++i) {
        const T aPredicted = JTCodec_CodecDriver::PredictValue (theValues.data(), i, thePredictor);
        // The ^ is compiled for whatever T is used, which limits this template to integer types.
        theResiduals[i]    = isXor ? (theValues[i] ^ aPredicted) : JTCodec_WrapSub (theValues[i], aPredicted);
    }
}

} // namespace

// Builds the three tables ahead of use. Calling it is optional, because Get builds a missing table
// on demand.
void JTCodec_CodecDriver::InitStatic()
{
    JTCodec_DispatchTable<int32_t>::Get();
    JTCodec_DispatchTable<int64_t>::Get();
    JTCodec_DispatchTable<double>::Get();
}

// Returns null both for a number outside the table and for an empty slot, so a caller has to test
// the result.
template <typename T>
const JTCodec_Codec<T>* JTCodec_CodecDriver::Codec (int theCodec)
{
    // These bounds must stay in step with the size of the Codecs array, which is indexed without a
    // check of its own.
    if (theCodec < 0 || theCodec > 7) {
        return nullptr;
    }
    return JTCodec_DispatchTable<T>::Get().Codecs[static_cast<size_t> (theCodec)];
}

template <typename T>
bool JTCodec_CodecDriver::Decode (int                                         theCodec,
                                  const std::vector<uint32_t>&                theCodeText,
                                  int32_t                                     theCodeTextLength,
                                  int32_t                                     theValueCount,
                                  const std::vector<jtspec::ProbContext2<T>>& theTables,
                                  const std::vector<T>&                       theOOBValues,
                                  int32_t                                     theSymbolCount,
                                  std::vector<T>&                             theValues,
                                  int                                         theVersion)
{
    const JTCodec_Codec<T>* aCodec = Codec<T> (theCodec);
    return aCodec != nullptr
        && aCodec->Decode (theCodeText, theCodeTextLength, theValueCount, theTables, theOOBValues, theSymbolCount, theValues, theVersion);
}

// theValueCount is set to the input size before the codec is looked up, so it is filled even when
// there is no codec. The codec receives it by reference and can change it.
template <typename T>
bool JTCodec_CodecDriver::Encode (int                                   theCodec,
                                  const std::vector<T>&                 theValues,
                                  int32_t&                              theCodeTextLength,
                                  std::vector<jtspec::ProbContext2<T>>& theTables,
                                  std::vector<T>&                       theOOBValues,
                                  int32_t&                              theValueCount,
                                  std::vector<uint32_t>&                theCodeText)
{
    const JTCodec_Codec<T>* aCodec = Codec<T> (theCodec);
    theValueCount                  = static_cast<int32_t> (theValues.size());
    return aCodec != nullptr && aCodec->Encode (theValues, theCodeTextLength, theTables, theOOBValues, theValueCount, theCodeText);
}

// Predicts the value at theIndex from those before it. All four predecessors are loaded up front
// whatever the predictor, so theIndex must be at least 4.
template <typename T>
T JTCodec_CodecDriver::PredictValue (const T* theValues, size_t theIndex, int thePredictor)
{
    const T x1 = theValues[theIndex - 1];
    const T x2 = theValues[theIndex - 2];
    const T x3 = theValues[theIndex - 3];
    const T x4 = theValues[theIndex - 4];
    switch (thePredictor) {
        case PredLag1:
        case PredXor1:
            return x1;
        case PredLag2:
        case PredXor2:
            return x2;
        case PredStride1:
            // Continues the last step: 10 followed by 13 predicts 16.
            return JTCodec_WrapAdd (x1, JTCodec_WrapSub (x1, x2));
        // The same over every other value: x4 = 10 and x2 = 14 predict 18.
        case PredStride2:
            return JTCodec_WrapAdd (x2, JTCodec_WrapSub (x2, x4));
        case PredStripIndex: {
            // A step of -7 to 7 between every other value is continued, a larger one is taken as a
            // jump and replaced by 2. x4 = 10 and x2 = 12 predict 14, while x4 = 10 and x2 = 40
            // predict 42.
            const T d = JTCodec_WrapSub (x2, x4);
            return (d > T (-8) && d < T (8)) ? JTCodec_WrapAdd (x2, d) : JTCodec_WrapAdd (x2, T (2));
        }
        // Depends on the position alone, so a value equal to its index leaves a residual of 0.
        case PredRamp:
            return static_cast<T> (theIndex);
        case PredNULL:
            return T (0);
        case PredAverage2:
            // The integer sum wraps before the division, which truncates toward zero: -3 and 0
            // average to -1. For int32, twice 1073741824 averages to -1073741824; packing and
            // unpacking compute the same number, so the value is still restored.
            if constexpr (std::is_integral<T>::value) {
                return JTCodec_WrapAdd (x1, x2) / T (2);
            } else {
                return (x1 + x2) * 0.5;
            }
        case PredAverage3:
            if constexpr (std::is_integral<T>::value) {
                return JTCodec_WrapAdd (JTCodec_WrapAdd (x1, x2), x3) / T (3);
            } else {
                return (x1 + x2 + x3) / 3.0;
            }
        case PredAverage4:
            if constexpr (std::is_integral<T>::value) {
                return JTCodec_WrapAdd (JTCodec_WrapAdd (JTCodec_WrapAdd (x1, x2), x3), x4) / T (4);
            } else {
                return ((x1 + x2) + x3 + x4) * 0.25;
            }
        // An unknown predictor number behaves like PredLag1, in packing and unpacking alike.
        default:
            return x1;
    }
}

void JTCodec_CodecDriver::PackToResiduals (const std::vector<int32_t>& theValues, int thePredictor, std::vector<int32_t>& theResiduals)
{
    JTCodec_Pack (theValues, thePredictor, theResiduals);
}

void JTCodec_CodecDriver::PackToResiduals (const std::vector<int64_t>& theValues, int thePredictor, std::vector<int64_t>& theResiduals)
{
    JTCodec_Pack (theValues, thePredictor, theResiduals);
}

void JTCodec_CodecDriver::UnpackResiduals (std::vector<int32_t>& theValues, int thePredictor)
{
    JTCodec_Unpack (theValues, thePredictor);
}

void JTCodec_CodecDriver::UnpackResiduals (std::vector<int64_t>& theValues, int thePredictor)
{
    JTCodec_Unpack (theValues, thePredictor);
}

// Doubles have an overload for unpacking only; packing takes the two integer types.
void JTCodec_CodecDriver::UnpackResiduals (std::vector<double>& theValues, int thePredictor)
{
    JTCodec_Unpack (theValues, thePredictor);
}

// The template bodies are in this source file, so other files can link only to the value types
// instantiated through this macro. A changed signature has to be repeated here.
#define JTCODEC_DRIVER_INSTANTIATE(T)                                                                                                \
    template VELTO_EXPORT const JTCodec_Codec<T>* JTCodec_CodecDriver::Codec<T> (int);                                           \
    template VELTO_EXPORT bool JTCodec_CodecDriver::Decode<T> (int, const std::vector<uint32_t>&, int32_t, int32_t,               \
                                                               const std::vector<jtspec::ProbContext2<T>>&, const std::vector<T>&, \
                                                               int32_t, std::vector<T>&, int);                                     \
    template VELTO_EXPORT bool JTCodec_CodecDriver::Encode<T> (int, const std::vector<T>&, int32_t&,                              \
                                                               std::vector<jtspec::ProbContext2<T>>&, std::vector<T>&, int32_t&,  \
                                                               std::vector<uint32_t>&);                                            \
    template VELTO_EXPORT T JTCodec_CodecDriver::PredictValue<T> (const T*, size_t, int);

// The same three types for which InitStatic builds tables.
JTCODEC_DRIVER_INSTANTIATE (int32_t)
JTCODEC_DRIVER_INSTANTIATE (int64_t)
JTCODEC_DRIVER_INSTANTIATE (double)

#undef JTCODEC_DRIVER_INSTANTIATE

} // namespace internal
} // namespace velto
