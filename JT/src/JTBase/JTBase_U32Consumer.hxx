#ifndef _JTBase_U32Consumer_HeaderFile
#define _JTBase_U32Consumer_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Receives the 32-bit words a bit formatter fills, most significant bit
//! first, and at the end the pending bits.
class VELTO_EXPORT JTBase_U32Consumer
{
public:
    virtual ~JTBase_U32Consumer() {}
    virtual void Push (unsigned int theWord) = 0;
    //! theCount (1..31) bits in the low-order bits of theBits.
    virtual void Flush (unsigned int theBits, int theCount) = 0;
};

} // namespace internal
} // namespace velto

#endif
