/*
 * Maps floats to integer codes spread evenly over a range, and back. Init takes the range from the
 * values, Quantize turns values into codes, and the Dequantize overloads share one helper, so they
 * agree on clamping and on ranges without a finite end. Both directions use the same scale, held
 * in double because a float cannot tell all 32-bit codes apart.
 */
#include <JTCodec_UniformQuantizerData.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>

#include <algorithm>
#include <cmath>
#include <limits>

namespace velto {
namespace internal {

namespace {

//! Codes per unit: 0 when the range has no steps (0 bits).
double JTCodec_QuantizerScale (float theMin, float theMax, int theNumberOfBits)
{
    // Written as a negation so that a NaN end lands here too. The 1.0 spares a range of one value
    // the division by zero; clamping then brings every code back to that value.
    if (!(theMax > theMin)) {
        return 1.0;
    }
    return JTCodec_UniformQuantizerData::MaxCode (theNumberOfBits) / (static_cast<double> (theMax) - static_cast<double> (theMin));
}

float JTCodec_DequantizeOne (double theCode, float theMin, float theMax, double theScale)
{
    // A range with an end that is no finite number holds no value: NaN,
    // which the mesh conversion tells and leaves out, rather than every
    // code at the range's other end (a part flattened without a word).
    if (!std::isfinite (theMin) || !std::isfinite (theMax)) {
        return std::numeric_limits<float>::quiet_NaN();
    }
    // With min 0, max 1 and 8 bits the scale is 255, so code 128 gives 128 / 255, about 0.502.
    float aValue = theScale > 0.0 ? static_cast<float> (theCode / theScale + static_cast<double> (theMin)) : theMin;
    // Codes above the largest one, negative codes and the rounding to float can all leave the
    // range, so both ends are enforced.
    aValue       = std::min (theMax, aValue);
    return std::max (theMin, aValue);
}

} // namespace

double JTCodec_UniformQuantizerData::MaxCode (int theNumberOfBits)
{
    // NumberOfBits can hold up to 255 and a shift by 64 or more is undefined, hence the cap. 8
    // bits give 256 - 1 = 255.
    return theNumberOfBits >= 32 ? 4294967295.0 : static_cast<double> ((uint64_t (1) << theNumberOfBits) - 1u);
}

void JTCodec_UniformQuantizerData::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    theParser.Parse (theBuffer, Min);
    theParser.Parse (theBuffer, Max);
    theParser.Parse (theBuffer, NumberOfBits);
}

bool JTCodec_UniformQuantizerData::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    return aData.Format (Min, theStream) && aData.Format (Max, theStream) && aData.Format (NumberOfBits, theStream);
}

void JTCodec_UniformQuantizerData::Init (const std::vector<float>& theValues)
{
    if (theValues.empty()) {
        Min = Max    = 0.f;
        NumberOfBits = 0;
        return;
    }
    const auto aRange = std::minmax_element (theValues.begin(), theValues.end());
    Min               = *aRange.first;
    Max               = *aRange.second;
    // Equal finite values give min equal to max, and Quantize then codes each of them as 0.
    NumberOfBits      = 24;
}

void JTCodec_UniformQuantizerData::Quantize (const std::vector<float>& theValues, std::vector<uint32_t>& theCodes) const
{
    const double aMaxCode = MaxCode (NumberOfBits);
    const double aScale   = JTCodec_QuantizerScale (Min, Max, NumberOfBits);
    theCodes.resize (theValues.size());
    for (size_t i = 0; i < theValues.size(); ++i) {
        const float  aShifted = theValues[i] - Min;
        // Adding 0.5 before the cut to an integer rounds to the nearest code: at 8 bits over 0 to
        // 1, the value 0.5 becomes 127.5 + 0.5 = 128.
        const double aCode    = static_cast<double> (aShifted) * aScale + 0.5;
        // below min (or NaN) gives code 0 rather than a wrapped number
        theCodes[i] = aCode >= aMaxCode ? static_cast<uint32_t> (aMaxCode) : (aCode > 0.0 ? static_cast<uint32_t> (aCode) : 0u);
    }
}

void JTCodec_UniformQuantizerData::Dequantize (const std::vector<uint32_t>& theCodes, float theMin, float theMax, int theNumberOfBits,
                                               std::vector<float>& theValues)
{
    const double aScale = JTCodec_QuantizerScale (theMin, theMax, theNumberOfBits);
    theValues.resize (theCodes.size());
    for (size_t i = 0; i < theCodes.size(); ++i) {
        theValues[i] = JTCodec_DequantizeOne (static_cast<double> (theCodes[i]), theMin, theMax, aScale);
    }
}

void JTCodec_UniformQuantizerData::Dequantize (const std::vector<uint32_t>& theCodes, std::vector<float>& theValues) const
{
    Dequantize (theCodes, Min, Max, NumberOfBits, theValues);
}

void JTCodec_UniformQuantizerData::Dequantize (const std::vector<int32_t>& theCodes, std::vector<float>& theValues) const
{
    // Signed codes have their own loop: a negative one reaches the helper as it is and clamps to
    // min, whereas a cast to uint32 would make it huge and give max.
    const double aScale = JTCodec_QuantizerScale (Min, Max, NumberOfBits);
    theValues.resize (theCodes.size());
    for (size_t i = 0; i < theCodes.size(); ++i) {
        theValues[i] = JTCodec_DequantizeOne (static_cast<double> (theCodes[i]), Min, Max, aScale);
    }
}

float JTCodec_UniformQuantizerData::Dequantize (int32_t theCode) const
{
    return JTCodec_DequantizeOne (static_cast<double> (theCode), Min, Max, JTCodec_QuantizerScale (Min, Max, NumberOfBits));
}

} // namespace internal
} // namespace velto
