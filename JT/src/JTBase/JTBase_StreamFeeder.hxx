/*
 * Adapts a memory buffer to the byte feeder interface, taking the byte order from an entity parser
 * rather than from the buffer.
 */
#ifndef _JTBase_StreamFeeder_HeaderFile
#define _JTBase_StreamFeeder_HeaderFile

#include <JTBase_MemoryBuffer.hxx>
#include <JTBase_U8Feeder.hxx>

namespace velto {
namespace internal {

class JTBase_EntityParser;

//! The next bytes of the memory buffer in their stored order.
class VELTO_EXPORT JTBase_StreamFeeder : public JTBase_U8Feeder
{
public:
    JTBase_StreamFeeder (binary_memory_ibuffer& theBuffer, const JTBase_EntityParser& theParser)
        : myBuffer (&theBuffer), myParser (&theParser)
    {}

    unsigned int Pop (int theCount) override;
    bool         IsBigEndian() const override;

private:
    JTBase_StreamFeeder (const JTBase_StreamFeeder&) = delete;
    JTBase_StreamFeeder& operator= (const JTBase_StreamFeeder&) = delete;

    // Both pointers are borrowed: the buffer and the parser must outlive the feeder, and each Pop
    // reads through this buffer.
    binary_memory_ibuffer*     myBuffer;
    const JTBase_EntityParser* myParser;
};

} // namespace internal
} // namespace velto

#endif
