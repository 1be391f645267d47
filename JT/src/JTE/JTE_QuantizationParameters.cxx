/*
 * Reads and writes the four quantization values as consecutive fields, in the same order both
 * ways. The file carries no names or tags for them here, so a change of order in one method must
 * be made in the other too.
 */
#include <JTE_QuantizationParameters.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>

namespace velto {
namespace internal {

void JTE_QuantizationParameters::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    theParser.Parse (theBuffer, BitsPerVertex);
    theParser.Parse (theBuffer, NormalBitsFactor);
    theParser.Parse (theBuffer, BitsPerTextureCoord);
    theParser.Parse (theBuffer, BitsPerColor);
}

void JTE_QuantizationParameters::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    const JTBase_DataFormatter& aFormatter = theFormatter.DataFormatter();
    aFormatter.Format (BitsPerVertex, theStream);
    aFormatter.Format (NormalBitsFactor, theStream);
    aFormatter.Format (BitsPerTextureCoord, theStream);
    aFormatter.Format (BitsPerColor, theStream);
}

} // namespace internal
} // namespace velto
