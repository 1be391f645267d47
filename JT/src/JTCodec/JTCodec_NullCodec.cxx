/*
 * Copies values to and from 32-bit code-text words with no compression, so tables and out-of-band
 * values stay unused. Decode serves both value types, while Encode accepts only 32-bit ones.
 */
#include <JTCodec_NullCodec.hxx>

#include <JTCodec_CodecDriver.hxx>

namespace velto {
namespace internal {

template <typename T>
bool JTCodec_NullCodec<T>::Decode (const std::vector<uint32_t>& theCodeText,
                                   int32_t,
                                   int32_t,
                                   const Tables&,
                                   const Values&,
                                   int32_t,
                                   Values& theValues,
                                   int) const
{
    // The number of words decides the number of values; the count passed in is ignored.
    theValues.resize (theCodeText.size());
    for (size_t i = 0; i < theCodeText.size(); ++i) {
        // The word 0xFFFFFFFF becomes -1 as int32 but 4294967295 as int64.
        if (sizeof (T) == 4) {
            theValues[i] = static_cast<T> (static_cast<int32_t> (theCodeText[i]));
        } else {
            theValues[i] = static_cast<T> (theCodeText[i]);
        }
    }
    return true;
}

template <typename T>
bool JTCodec_NullCodec<T>::Encode (const Values&          theValues,
                                   int32_t&               theCodeTextLength,
                                   Tables&                theTables,
                                   Values&                theOOBValues,
                                   int32_t&               theValueCount,
                                   std::vector<uint32_t>& theCodeText) const
{
    theTables.clear();
    theOOBValues.clear();
    theCodeText.clear();
    theCodeTextLength = 0;
    theValueCount     = static_cast<int32_t> (theValues.size());
    // A 64-bit value does not fit one word, so that type is refused, as is a list above MaxValues.
    // The outputs are already emptied by then.
    if (sizeof (T) != 4 || theValues.size() > static_cast<size_t> (JTCodec_CodecDriver::MaxValues)) {
        return false;
    }
    theCodeText.reserve (theValues.size());
    for (const T& aValue : theValues) {
        theCodeText.push_back (static_cast<uint32_t> (aValue));
    }
    // The length is in bits: 3 values give 96.
    theCodeTextLength = static_cast<int32_t> (32 * theValues.size());
    return true;
}

// The bodies are visible only here, so any other value type needs its own instantiation to link.
template class JTCodec_NullCodec<int32_t>;
template class JTCodec_NullCodec<int64_t>;

} // namespace internal
} // namespace velto
