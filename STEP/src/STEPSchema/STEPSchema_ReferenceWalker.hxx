#ifndef _STEPSchema_ReferenceWalker_HeaderFile
#define _STEPSchema_ReferenceWalker_HeaderFile

#include <P21Schema_ReferenceWalker.hxx>

namespace velto {
namespace internal {

//! What STEPSchema_BaseEntity::WalkReferences shows each referenced entity
//! to: the walker that every Part 21 schema shares.
typedef P21Schema_ReferenceWalker STEPSchema_ReferenceWalker;

} // namespace internal
} // namespace velto

#endif
