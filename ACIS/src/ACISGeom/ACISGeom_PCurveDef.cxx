/*
 * Tells whether a parameter curve is periodic by asking its possible sources in a fixed order: the
 * explicit curve, the linked int-curve entity, then the implicit curve's own definition. The first
 * one present decides, and with none the answer is false.
 */
#include <ACISGeom_PCurveDef.hxx>

#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_ExpParCur.hxx>
#include <ACISGeom_ImpParCur.hxx>
#include <ACISGeom_IntCur.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_IntCurveDef.hxx>

namespace velto {
namespace internal {

namespace {

bool ACISGeom_PCurveDefPeriodic (const opencascade::handle<ACISGeom_CurveDef>& theDefinition)
{
    // The cast gives null for a null handle and for other curve types, which therefore count as
    // not periodic.
    const ACISGeom_IntCurveDef* aDefinition = dynamic_cast<const ACISGeom_IntCurveDef*> (theDefinition.get());
    return aDefinition && !aDefinition->intCur.IsNull() && aDefinition->intCur->IsPeriodic();
}

} // namespace

bool ACISGeom_PCurveDef::IsPeriodic() const
{
    if (const ACISGeom_ExpParCur* anExp = dynamic_cast<const ACISGeom_ExpParCur*> (parCur.get())) {
        return !anExp->curve.IsNull() && anExp->curve->closure == ACISGeom::Closure_Periodic;
    }
    if (!intCurve.IsNull()) {
        return ACISGeom_PCurveDefPeriodic (intCurve->definition);
    }
    if (const ACISGeom_ImpParCur* anImp = dynamic_cast<const ACISGeom_ImpParCur*> (parCur.get())) {
        return ACISGeom_PCurveDefPeriodic (anImp->intCurveDef);
    }
    return false;
}

} // namespace internal
} // namespace velto
