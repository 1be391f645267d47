#ifndef _JTBase_StreamConsumer_HeaderFile
#define _JTBase_StreamConsumer_HeaderFile

#include <JTBase_U32Consumer.hxx>

#include <ostream>

namespace velto {
namespace internal {

class JTBase_Formatter;

//! Writes the words to a stream most significant byte first, whatever the
//! file's byte order; the pending bits end on a byte boundary.
class VELTO_EXPORT JTBase_StreamConsumer : public JTBase_U32Consumer
{
public:
    JTBase_StreamConsumer (const JTBase_Formatter& theFormatter, std::ostream& theStream)
        : myFormatter (&theFormatter), myStream (&theStream)
    {}

    void Push (unsigned int theWord) override;
    void Flush (unsigned int theBits, int theCount) override;

    const JTBase_Formatter& Formatter() const { return *myFormatter; }

private:
    JTBase_StreamConsumer (const JTBase_StreamConsumer&) = delete;
    JTBase_StreamConsumer& operator= (const JTBase_StreamConsumer&) = delete;

    const JTBase_Formatter* myFormatter;
    std::ostream*           myStream;
};

} // namespace internal
} // namespace velto

#endif
