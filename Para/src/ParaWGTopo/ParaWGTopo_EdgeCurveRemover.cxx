#include <ParaWGTopo_EdgeCurveRemover.hxx>

#include <ParaBase_WalkGuard.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_GEOMETRIC_OWNER.hxx>
#include <ParaSchema_GeomEntity.hxx>
#include <ParaSchema_HALFEDGE.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>

namespace velto {
namespace internal {

bool ParaWGTopo_EdgeCurveRemover::VisitEnter (const EDGE& theNode)
{
    EDGE& anEdge = const_cast<EDGE&> (theNode);
    if (!anEdge.curve.HasEntity() || !anEdge.halfedge.HasEntity()) {
        return false;
    }
    const HALFEDGE*    aFirst = dynamic_cast<const HALFEDGE*> (anEdge.halfedge.get());
    ParaBase_WalkGuard aGuard;
    for (const HALFEDGE* aHalf = aFirst; aHalf && aGuard.Enter (aHalf);) {
        if (aHalf->loop.HasEntity() && !aHalf->curve.HasEntity()) {
            return false;
        }
        aHalf = dynamic_cast<const HALFEDGE*> (aHalf->other.get());
        if (aHalf == aFirst) {
            break;
        }
    }
    const opencascade::handle<ParaBase_Entity> aCurve = anEdge.curve.Entity();
    if (aCurve->IsKind (STANDARD_TYPE (TRIMMED_CURVE))) {
        UnlinkGeometricOwner (aCurve);
    }
    // A curve other edges still lie on keeps its owner.
    if (GeomEntity* aGeometry = dynamic_cast<GeomEntity*> (aCurve.get())) {
        if (aGeometry->owner.get() == &anEdge) {
            aGeometry->owner.Nullify();
        }
    }
    anEdge.curve.Nullify();
    // An edge on no curve is in no ring of the edges on one. Left in it, it
    // kept the place its thread had joined it at: the rings are put in the
    // body's order afterwards for the edges that keep their curves alone.
    // Its neighbours are rebuilt then or leave as it does; they may be of a
    // body another thread is writing, so only its own links are cleared.
    anEdge.next_on_curve.Nullify();
    anEdge.previous_on_curve.Nullify();
    return false;
}

void ParaWGTopo_EdgeCurveRemover::UnlinkGeometricOwner (const opencascade::handle<ParaBase_Entity>& theCurve)
{
    const TRIMMED_CURVE* aCurve = dynamic_cast<const TRIMMED_CURVE*> (theCurve.get());
    GeomEntity*          aBasis = aCurve ? dynamic_cast<GeomEntity*> (aCurve->basis_curve.get()) : nullptr;
    if (!aBasis) {
        return;
    }
    const opencascade::handle<GEOMETRIC_OWNER> aFirst = opencascade::handle<GEOMETRIC_OWNER>::DownCast (aBasis->geometric_owner.Entity());
    opencascade::handle<GEOMETRIC_OWNER>       aRecord = aFirst;
    ParaBase_WalkGuard                         aGuard;
    while (!aRecord.IsNull() && aRecord->owner.get() != theCurve.get() && aGuard.Enter (aRecord.get())) {
        aRecord = opencascade::handle<GEOMETRIC_OWNER>::DownCast (aRecord->next.Entity());
        if (aRecord == aFirst) {
            aRecord.Nullify();
        }
    }
    if (aRecord.IsNull() || aRecord->owner.get() != theCurve.get()) {
        return;
    }
    const opencascade::handle<GEOMETRIC_OWNER> aNext     = opencascade::handle<GEOMETRIC_OWNER>::DownCast (aRecord->next.Entity());
    const opencascade::handle<GEOMETRIC_OWNER> aPrevious = opencascade::handle<GEOMETRIC_OWNER>::DownCast (aRecord->previous.Entity());
    const bool                                 isAlone   = aNext.IsNull() || aNext == aRecord;
    if (!isAlone) {
        if (!aPrevious.IsNull()) {
            aPrevious->next.SetEntity (aNext);
            aPrevious->next.SetKey (0);
        }
        aNext->previous.SetEntity (aPrevious);
        aNext->previous.SetKey (0);
    }
    if (aBasis->geometric_owner.get() == aRecord.get()) {
        if (isAlone) {
            aBasis->geometric_owner.Nullify();
        } else {
            aBasis->geometric_owner.SetEntity (aNext);
            aBasis->geometric_owner.SetKey (0);
        }
    }
    // The record leaves every ring: its own links would keep it alive.
    aRecord->ClearReferences();
}

} // namespace internal
} // namespace velto
