#ifndef _FBXBase_Error_HeaderFile
#define _FBXBase_Error_HeaderFile

#include <Base_Macro.hxx>

#include <stdexcept>
#include <string>

namespace velto {
namespace internal {

//! A file that cannot be read or written, with what and where: thrown
//! inside the FBX readers and writers, caught where they report false.
class VELTO_EXPORT FBXBase_Error : public std::runtime_error
{
public:
    explicit FBXBase_Error (const std::string& theMessage) : std::runtime_error (theMessage) {}
};

} // namespace internal
} // namespace velto

#endif
