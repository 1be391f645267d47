#ifndef _X3DShape_X3DMaterialNodeHash_HeaderFile
#define _X3DShape_X3DMaterialNodeHash_HeaderFile

#include <X3DShape_X3DMaterialNode.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Hash of the float members and colours of a Material or TwoSidedMaterial
//! (exact values).
struct VELTO_EXPORT X3DShape_X3DMaterialNodeHash
{
    size_t operator() (const X3DShape_X3DMaterialNode& theNode) const;
};

} // namespace internal
} // namespace velto

#endif
