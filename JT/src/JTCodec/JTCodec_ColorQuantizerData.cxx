/*
 * Handles the quantizers of four colour components in two modes. HSVFlag picks the mode: Parse
 * fills only the member set that belongs to the flag it read, and Format and Dequantize branch on
 * the same flag, so a caller must set flag and members together.
 */
#include <JTCodec_ColorQuantizerData.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>

namespace velto {
namespace internal {

void JTCodec_ColorQuantizerData::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    theParser.Parse (theBuffer, HSVFlag);
    if (HSVFlag != 0) {
        for (unsigned char& aBits : HSVBits) {
            theParser.Parse (theBuffer, aBits);
        }
    } else {
        for (JTCodec_UniformQuantizerData& aComponent : Components) {
            aComponent.Parse (theBuffer, theParser);
        }
    }
}

bool JTCodec_ColorQuantizerData::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    const JTBase_DataFormatter& aData = theFormatter.DataFormatter();
    if (!aData.Format (HSVFlag, theStream)) {
        return false;
    }
    // Stops at the first write that fails, so a false result can leave part of the record in the
    // stream.
    for (int i = 0; i < 4; ++i) {
        if (!(HSVFlag != 0 ? aData.Format (HSVBits[i], theStream) : Components[i].Format (theFormatter, theStream))) {
            return false;
        }
    }
    return true;
}

void JTCodec_ColorQuantizerData::Clear()
{
    HSVFlag = 0;
    for (int i = 0; i < 4; ++i) {
        Components[i] = JTCodec_UniformQuantizerData();
        HSVBits[i]    = 0;
    }
}

void JTCodec_ColorQuantizerData::Dequantize (const std::vector<uint32_t>& theCodes, int theComponent, std::vector<float>& theValues) const
{
    // A component outside 0 to 3 is clamped: -1 uses component 0 and 7 uses component 3.
    const int k = theComponent < 0 ? 0 : (theComponent > 3 ? 3 : theComponent);
    if (HSVFlag == 0) {
        Components[k].Dequantize (theCodes, theValues);
        return;
    }
    // The results stay hue, saturation and value numbers; no conversion to RGB takes place.
    JTCodec_UniformQuantizerData::Dequantize (theCodes, 0.f, k == 0 ? 6.f : 1.f, HSVBits[k], theValues);
}

} // namespace internal
} // namespace velto
