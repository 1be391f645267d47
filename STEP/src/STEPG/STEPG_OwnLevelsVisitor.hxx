#ifndef _STEPG_OwnLevelsVisitor_HeaderFile
#define _STEPG_OwnLevelsVisitor_HeaderFile

#include <STEPBase_GenericEntityVisitor.hxx>

namespace velto {
namespace internal {

//! Base of visitors that look at one entity as each of its classes, from its
//! own class up through its supertypes, and at nothing it references: a walk
//! started with Accept (visitor, true) on the entity given at construction
//! (or to SetEntity) enters its class levels only. Derived overrides
//! VisitEnter for the classes it looks for and adds
//! "using STEPG_OwnLevelsVisitor<Derived>::VisitEnter;".
template <typename Derived>
class STEPG_OwnLevelsVisitor : public STEPBase_GenericEntityVisitor<Derived>
{
public:
    using STEPBase_GenericEntityVisitor<Derived>::VisitEnter;
    using STEPBase_GenericEntityVisitor<Derived>::VisitLeave;

    explicit STEPG_OwnLevelsVisitor (const STEPSchema_BaseEntity* theEntity = nullptr) : myEntity (theEntity) {}

    void SetEntity (const STEPSchema_BaseEntity* theEntity) { myEntity = theEntity; }

    //! Whether theEntity is the one being looked at (as any of its classes).
    bool IsOwn (const STEPSchema_BaseEntity& theEntity) const { return &theEntity == myEntity; }

    template <typename T>
    bool Enter (const T& theEntity, STEPBase_EntityKind)
    {
        return IsOwn (theEntity);
    }

    template <typename T>
    void Leave (const T&, STEPBase_EntityKind)
    {}

private:
    const STEPSchema_BaseEntity* myEntity;
};

} // namespace internal
} // namespace velto

#endif
