#ifndef _IFCBase_UniqueEntityVisitor_HeaderFile
#define _IFCBase_UniqueEntityVisitor_HeaderFile

#include <P21Base_VisitedSet.hxx>

namespace velto {
namespace internal {

class IFCSchema_BaseEntity;

//! Mix-in of visitors that must handle each IFC entity of a walk once,
//! though the walk reaches shared entities many times; taken as a second
//! base beside the visitor. One per walk: nothing is ever forgotten.
typedef P21Base_UniqueEntityVisitor<IFCSchema_BaseEntity> IFCBase_UniqueEntityVisitor;

} // namespace internal
} // namespace velto

#endif
