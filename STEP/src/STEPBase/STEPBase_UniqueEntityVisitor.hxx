#ifndef _STEPBase_UniqueEntityVisitor_HeaderFile
#define _STEPBase_UniqueEntityVisitor_HeaderFile

#include <P21Base_VisitedSet.hxx>

namespace velto {
namespace internal {

class STEPSchema_BaseEntity;

//! Mix-in of visitors that must handle each STEP entity of a walk once,
//! though the walk reaches shared entities many times. One per walk.
typedef P21Base_UniqueEntityVisitor<STEPSchema_BaseEntity> STEPBase_UniqueEntityVisitor;

} // namespace internal
} // namespace velto

#endif
