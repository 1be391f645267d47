#ifndef _STEPG_WalkOnceVisitor_HeaderFile
#define _STEPG_WalkOnceVisitor_HeaderFile

#include <STEPBase_GenericEntityVisitor.hxx>
#include <STEPBase_UniqueEntityVisitor.hxx>

#include <typeinfo>

namespace velto {
namespace internal {

//! Base of visitors that look for entities below another one: every entity
//! is entered once per walk, so shared references (a curve used twice by
//! each of forty nested curves) cost their count, not their paths. A class
//! Derived overrides VisitEnter for the classes it looks for, as with the
//! void visitor, and adds "using STEPG_WalkOnceVisitor<Derived>::VisitEnter;".
//! The set of entered entities is its own: Derived may keep another one
//! (STEPBase_UniqueEntityVisitor) for what it records.
template <typename Derived>
class STEPG_WalkOnceVisitor : public STEPBase_GenericEntityVisitor<Derived>
{
public:
    using STEPBase_GenericEntityVisitor<Derived>::VisitEnter;
    using STEPBase_GenericEntityVisitor<Derived>::VisitLeave;

    //! True the first time an entity's own class is entered; its supertype
    //! levels follow on the same object and are entered along with it.
    template <typename T>
    bool Enter (const T& theEntity, STEPBase_EntityKind)
    {
        return typeid (theEntity) != typeid (T) || myEntered.RecordAsVisited (theEntity);
    }

    template <typename T>
    void Leave (const T&, STEPBase_EntityKind)
    {}

private:
    STEPBase_UniqueEntityVisitor myEntered;
};

} // namespace internal
} // namespace velto

#endif
