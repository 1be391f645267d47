#ifndef _X3DShape_AppearanceHash_HeaderFile
#define _X3DShape_AppearanceHash_HeaderFile

#include <X3DShape_Appearance.hxx>

#include <cstddef>

namespace velto {
namespace internal {

//! Hash of an appearance's line properties and material (0 for each that
//! is missing), the members that its equality compares.
struct VELTO_EXPORT X3DShape_AppearanceHash
{
    size_t operator() (const X3DShape_Appearance& theNode) const;
};

} // namespace internal
} // namespace velto

#endif
