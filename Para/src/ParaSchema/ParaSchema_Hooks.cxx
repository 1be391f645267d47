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
    opencascade::handle<T> aCurrent = opencascade::handle<T>::DownCast (theFirst.Entity());
    ParaBase_WalkGuard     aGuard;
    while (!aCurrent.IsNull() && aGuard.Enter (aCurrent.get())) {
        aCurrent->Accept (theVisitor);
        aCurrent = opencascade::handle<T>::DownCast (((*aCurrent).*theLink).Entity());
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
