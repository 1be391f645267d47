#ifndef _IFC4Base_UniqueEntityVisitor_HeaderFile
#define _IFC4Base_UniqueEntityVisitor_HeaderFile

#include <P21Base_VisitedSet.hxx>

namespace velto {
namespace internal {

class IFC4Schema_BaseEntity;

//! Mix-in of visitors that must handle each IFC4 entity of a walk once,
//! though the walk reaches shared entities many times (the writer's model
//! builder numbers every entity once); taken as a second base beside the
//! visitor. One per walk: nothing is ever forgotten.
typedef P21Base_UniqueEntityVisitor<IFC4Schema_BaseEntity> IFC4Base_UniqueEntityVisitor;

} // namespace internal
} // namespace velto

#endif
