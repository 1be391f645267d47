/*
 * Reads and writes X, Y and Z one after another; both methods must keep this order. Format stops
 * at the first part that fails, leaving earlier output in the stream.
 */
#include <JTCodec_PointQuantizerData.hxx>

namespace velto {
namespace internal {

void JTCodec_PointQuantizerData::Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
{
    X.Parse (theBuffer, theParser);
    Y.Parse (theBuffer, theParser);
    Z.Parse (theBuffer, theParser);
}

bool JTCodec_PointQuantizerData::Format (const JTBase_Formatter& theFormatter, std::ostream& theStream) const
{
    return X.Format (theFormatter, theStream) && Y.Format (theFormatter, theStream) && Z.Format (theFormatter, theStream);
}

} // namespace internal
} // namespace velto
