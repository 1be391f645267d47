#ifndef _JTBase_U8Feeder_HeaderFile
#define _JTBase_U8Feeder_HeaderFile

#include <Base_Macro.hxx>

namespace velto {
namespace internal {

//! Delivers the bytes of a bit stream, one to four at a time, packed into
//! a 32-bit value first byte most significant: in the low-order bytes when
//! IsBigEndian(), else from bit 31 downwards.
class VELTO_EXPORT JTBase_U8Feeder
{
public:
    virtual ~JTBase_U8Feeder() {}
    virtual unsigned int Pop (int theCount) = 0;
    virtual bool         IsBigEndian() const = 0;
};

} // namespace internal
} // namespace velto

#endif
