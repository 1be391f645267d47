#include <ParaSchema_Hooks.hxx>

#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_ASSEMBLY.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_INSTANCE.hxx>
#include <ParaSchema_LOOP.hxx>

namespace velto {
namespace internal {

namespace {

//! Accept of each node of a ring of T linked through a reference member, from
//! theFirst; every node is visited once even when the links run into a loop
//! that misses the first node.
template <typename T>
void ParaSchema_Hooks_WalkRing (const ParaBase_EntityRef& theFirst, ParaBase_EntityRef T::*theLink,
                                ParaBase_EntityVisitor& theVisitor)
{
    // Plain pointers and the kernel's type check, as in VisitSiblings: the
    // ring holds its nodes.
    const auto anAs = [] (const ParaBase_Entity* theNode) {
        return theNode && theNode->IsKind (STANDARD_TYPE (T)) ? static_cast<const T*> (theNode) : nullptr;
    };
    const T*           aCurrent = anAs (theFirst.get());
    ParaBase_WalkGuard aGuard;
    while (aCurrent && aGuard.Enter (aCurrent)) {
        aCurrent->Accept (theVisitor);
        aCurrent = anAs ((aCurrent->*theLink).get());
    }
}

} // namespace

void ParaSchema_Hooks::InstanceRing (const ASSEMBLY& theAssembly, ParaBase_EntityVisitor& theVisitor)
{
    ParaSchema_Hooks_WalkRing<INSTANCE> (theAssembly.sub_instance, &INSTANCE::next_in_part, theVisitor);
}

void ParaSchema_Hooks::HalfedgeRing (const LOOP& theLoop, ParaBase_EntityVisitor& theVisitor)
{
    ParaSchema_Hooks_WalkRing<HALFEDGE> (theLoop.halfedge, &HALFEDGE::forward, theVisitor);
}

} // namespace internal
} // namespace velto
