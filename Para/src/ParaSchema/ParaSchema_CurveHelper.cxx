/*
 * Climbs from a curve to the edge that uses it, going through a trimmed curve whenever the curve's
 * own owner is not an EDGE.
 */
#include <ParaSchema_CurveHelper.hxx>

#include <ParaSchema_Curve.hxx>
#include <ParaSchema_EDGE.hxx>
#include <ParaSchema_GEOMETRIC_OWNER.hxx>
#include <ParaSchema_TRIMMED_CURVE.hxx>

namespace velto {
namespace internal {

bool ParaSchema_CurveHelper::IsEdgeOwner (const Curve& theCurve, ParaBase_EntityRef& theEdge)
{
    const Curve* aCurrent = &theCurve;
    // The bound is inclusive: the given curve and up to 64 trimmed curves are looked at, 65 in
    // total. theEdge is written just before returning true and keeps its value otherwise.
    for (int aStep = 0; aStep <= THE_MAX_STEPS; ++aStep) {
        const ParaBase_Entity* anOwner = aCurrent->owner.get();
        if (!anOwner) {
            return false;
        }
        if (anOwner->IsKind (STANDARD_TYPE (EDGE))) {
            theEdge = aCurrent->owner;
            return true;
        }
        // Only the first geometric owner of the ring is asked.
        const GEOMETRIC_OWNER* aShared = dynamic_cast<const GEOMETRIC_OWNER*> (aCurrent->geometric_owner.get());
        const TRIMMED_CURVE*   aTrimmed = aShared ? dynamic_cast<const TRIMMED_CURVE*> (aShared->owner.get()) : nullptr;
        if (!aTrimmed) {
            return false;
        }
        aCurrent = aTrimmed;
    }
    return false;
}

bool ParaSchema_CurveHelper::IsEdgeOwner (const Curve& theCurve)
{
    ParaBase_EntityRef anEdge;
    return IsEdgeOwner (theCurve, anEdge);
}

} // namespace internal
} // namespace velto
