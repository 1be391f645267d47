#ifndef _SLDUtils_Types_HeaderFile
#define _SLDUtils_Types_HeaderFile

#include <Base_Allocator.hxx>

#include <cstdint>
#include <vector>

namespace velto {
namespace internal {

//! The bytes of one container entry or of one decompressed stream.
typedef std::vector<uint8_t, Base_Allocator<uint8_t> > SLDUtils_Bytes;

} // namespace internal
} // namespace velto

#endif
