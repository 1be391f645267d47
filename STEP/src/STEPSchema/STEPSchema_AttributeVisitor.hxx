#ifndef _STEPSchema_AttributeVisitor_HeaderFile
#define _STEPSchema_AttributeVisitor_HeaderFile

#include <P21Schema_AttributeVisitor.hxx>
#include <STEPSchema_BaseEntity.hxx>
#include <STEPSchema_ReferenceWalker.hxx>

namespace velto {
namespace internal {

//! What the generated Accept and WalkReferences do with an attribute: the
//! bounded descent and the reference walk that every Part 21 schema shares.
typedef P21Schema_AttributeVisitor STEPSchema_AttributeVisitor;

} // namespace internal
} // namespace velto

#endif
