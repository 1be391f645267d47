/*
 * Reads and writes the bindings word as one value; the parser and formatter passed in do the
 * conversion, and no bits are checked here.
 */
#include <JTE_VertexBindings.hxx>

#include <JTBase_EntityParser.hxx>
#include <JTBase_Formatter.hxx>

namespace velto {
namespace internal {

void JTE_VertexBindings::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    theParser.Parse (theBuffer, Value);
}

void JTE_VertexBindings::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    theFormatter.DataFormatter().Format (Value, theStream);
}

} // namespace internal
} // namespace velto
