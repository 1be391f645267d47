#ifndef _JTCodec_IndexStreams_HeaderFile
#define _JTCodec_IndexStreams_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <ostream>
#include <vector>

namespace velto {
namespace internal {

class JTBase_EntityParser;
class JTBase_Formatter;

//! The integer streams of the 9.x and 10.x topological LODs (mesh symbols,
//! index lists): one second-generation packet each, out-of-band values
//! coded as a packet, hashed whole in field order.
class VELTO_EXPORT JTCodec_IndexStreams
{
public:
    static void Parse (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser, int thePredictor, std::vector<int32_t>& theValues);

    //! Throws JTBase_WriteError with theWhat when the packet cannot be written.
    static void Format (const JTBase_Formatter&     theFormatter,
                        std::ostream&               theStream,
                        int                         thePredictor,
                        const std::vector<int32_t>& theValues,
                        const char*                 theWhat);

    //! hash2 over the stream's words, each masked by theMask first.
    static uint32_t Hash (const std::vector<int32_t>& theValues, uint32_t theStart, uint32_t theMask = 0xFFFFFFFFu);
};

} // namespace internal
} // namespace velto

#endif
