#ifndef _X3DShape_LinePropertiesHash_HeaderFile
#define _X3DShape_LinePropertiesHash_HeaderFile

#include <X3DShape_LineProperties.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Hash of the applied flag, line type and width scale factor (exact values:
//! nodes equal within the tolerance may hash differently).
struct VELTO_EXPORT X3DShape_LinePropertiesHash
{
    size_t operator() (const X3DShape_LineProperties& theNode) const;
};

} // namespace internal
} // namespace velto

#endif
