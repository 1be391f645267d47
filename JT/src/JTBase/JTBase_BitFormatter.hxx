#ifndef _JTBase_BitFormatter_HeaderFile
#define _JTBase_BitFormatter_HeaderFile

#include <JTBase_U32Consumer.hxx>

namespace velto {
namespace internal {

//! Packs values of 0 to 32 bits into 32-bit words, the first bit put being
//! the most significant bit of the first word.
class VELTO_EXPORT JTBase_BitFormatter
{
public:
    explicit JTBase_BitFormatter (JTBase_U32Consumer& theConsumer)
        : myConsumer (&theConsumer), myNbBits (0), myAccumulator (0), myPending (0)
    {}

    //! The low theCount (0..32) bits of theValue.
    void Put (int theValue, int theCount);

    //! Hands the pending bits to the consumer; call once, at the end.
    void Flush()
    {
        if (myPending > 0) {
            myConsumer->Flush (myAccumulator, myPending);
        }
    }

    unsigned long long NbBits() const { return myNbBits; }

private:
    JTBase_BitFormatter (const JTBase_BitFormatter&) = delete;
    JTBase_BitFormatter& operator= (const JTBase_BitFormatter&) = delete;

    JTBase_U32Consumer* myConsumer;
    unsigned long long  myNbBits;
    unsigned int        myAccumulator;
    int                 myPending;
};

} // namespace internal
} // namespace velto

#endif
