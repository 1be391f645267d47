/*
 * Reads the two quantization bytes from the buffer, vertex bits first and colour bits second, as
 * the stream stores them.
 */
#include <JTE_PrimitiveSetQuantizationParameters.hxx>

#include <JTBase_EntityParser.hxx>

namespace velto {
namespace internal {

void JTE_PrimitiveSetQuantizationParameters::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    theParser.Parse (theBuffer, BitsPerVertex);
    theParser.Parse (theBuffer, BitsPerColor);
}

} // namespace internal
} // namespace velto
