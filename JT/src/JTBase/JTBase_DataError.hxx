#ifndef _JTBase_DataError_HeaderFile
#define _JTBase_DataError_HeaderFile

#include <Base_Macro.hxx>

#include <stdexcept>
#include <string>

namespace velto {
namespace internal {

//! Raised when the bytes of a file cannot hold what is read from them: a
//! read past the end of an element or segment, a count larger than the bytes
//! left, a negative size. Caught where a whole element or segment can be
//! given up (the element parser, the segment readers, the file parser), so
//! a damaged file never takes the process down.
class VELTO_EXPORT JTBase_DataError : public std::runtime_error
{
public:
    explicit JTBase_DataError (const std::string& theMessage) : std::runtime_error (theMessage) {}
};

//! Raised by a writer that cannot write what an element holds in the
//! version or byte order asked for (a body kept as read from another
//! version, an element read without a writer). The formatter turns it into
//! an ERROR and a failed write rather than a file that cannot be read.
class VELTO_EXPORT JTBase_WriteError : public std::runtime_error
{
public:
    explicit JTBase_WriteError (const std::string& theMessage) : std::runtime_error (theMessage) {}
};

} // namespace internal
} // namespace velto

#endif
