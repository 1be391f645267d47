/*
 * Links a pcurve to the int-curve entity it refers to: the pending record index in the definition
 * becomes a handle, and clearing undoes the link.
 */
#include <ACISGeom_PCurve.hxx>

#include <ACISBase_Model.hxx>
#include <ACISGeom_IntCurve.hxx>
#include <ACISGeom_PCurveDef.hxx>

namespace velto {
namespace internal {

bool ACISGeom_PCurve::ResolveReferences (const ACISBase_Model& theModel)
{
    const bool isOk = ACISGeom_GeomEntity::ResolveReferences (theModel);
    if (definition.IsNull() || (definition->pendingIndex == 0 && definition->intCurve.IsNull())) {
        return isOk;
    }
    if (definition->pendingIndex == 0) {
        // Set in memory, or resolved before: kept.
        return isOk;
    }
    ACISBase_Entity* aTarget      = FindTarget (theModel, definition->pendingIndex);
    // Cleared whether or not the target fits, so the lookup runs once.
    definition->pendingIndex      = 0;
    const bool       isIntCurve   = aTarget && aTarget->IsKind (STANDARD_TYPE (ACISGeom_IntCurve));
    definition->intCurve          = isIntCurve ? static_cast<ACISGeom_IntCurve*> (aTarget) : nullptr;
    return isIntCurve && isOk;
}

void ACISGeom_PCurve::ClearReferences()
{
    ACISGeom_GeomEntity::ClearReferences();
    if (!definition.IsNull()) {
        // Cut inside the definition first, as another holder of it would keep the curve alive.
        definition->intCurve.Nullify();
        definition->pendingIndex = 0;
        definition.Nullify();
    }
}

} // namespace internal
} // namespace velto
