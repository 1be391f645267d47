#ifndef _JTCodec_PacketIO_HeaderFile
#define _JTCodec_PacketIO_HeaderFile

#include <JTBase_MemoryBuffer.hxx>

#include <Base_Macro.hxx>

#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

namespace velto {
namespace internal {

class JTBase_DataParser;
class JTBase_EntityParser;

//! What the packet readers and writers share: bounded code-text reads,
//! bit fields written to a stream, and the error a damaged packet raises.
class VELTO_EXPORT JTCodec_PacketIO
{
public:
    //! Nested packets (out-of-band lists, chopped parts) deeper than this
    //! are taken as damage, not data.
    static const int MaxDepth = 16;

    //! theCount words in file order; raises when the count is negative or
    //! the bytes are not there.
    static void ReadWords (binary_memory_ibuffer& theBuffer, const JTBase_DataParser& theParser, int64_t theCount, std::vector<uint32_t>& theWords);

    //! The first theNbBits bits of the words, most significant first, as
    //! whole bytes (the last one zero-padded).
    static void WriteBits (const std::vector<uint32_t>& theWords, uint64_t theNbBits, std::ostream& theStream);

    //! An int32 packet of the B-rep geometry records: from 10.0 second
    //! generation with raw out-of-band values and thePredictor10, before
    //! first generation with thePredictor.
    static void ParseGeometryPacket (binary_memory_ibuffer&     theBuffer,
                                     const JTBase_EntityParser& theParser,
                                     int                        thePredictor10,
                                     int                        thePredictor,
                                     std::vector<int32_t>&      theValues);

    [[noreturn]] static void Fail (const std::string& theWhat);

    //! Fails a packet whose value count its bytes cannot plausibly hold: a
    //! few bits of code text can stand for any number of equal values, and a
    //! hostile file would make every later pass walk tens of millions of
    //! them. Counts up to FreeValues always pass; beyond, each byte of the
    //! packet may stand for ValuesPerByte values.
    static void CheckValueCount (int64_t theCount, size_t thePacketBytes);
    static const int64_t FreeValues    = int64_t (1) << 22;
    static const int64_t ValuesPerByte = 4096;

    //! Counts the nesting of packets inside packets of one packet object.
    class DepthGuard
    {
    public:
        explicit DepthGuard (int& theDepth) : myDepth (&theDepth)
        {
            if (++*myDepth > MaxDepth) {
                --*myDepth;
                Fail ("packets nested too deep");
            }
        }
        ~DepthGuard() { --*myDepth; }

    private:
        DepthGuard (const DepthGuard&) = delete;
        DepthGuard& operator= (const DepthGuard&) = delete;

        int* myDepth;
    };
};

} // namespace internal
} // namespace velto

#endif
