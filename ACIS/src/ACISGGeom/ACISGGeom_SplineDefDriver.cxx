/*
 * Converts a spline definition by having the generator convert the spl_sur it refers to and then
 * applying the definition's own sense. The shared result is copied before it is changed, so two
 * definitions of opposite sense can use one spl_sur.
 */
#include <ACISGGeom_SplineDefDriver.hxx>

#include <ACISGeom_SplSur.hxx>
#include <ACISGeom_SplineDef.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_SplineDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_SplineDef);
}

void ACISGGeom_SplineDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_SplineDef& aDef = static_cast<const ACISGeom_SplineDef&> (*theSource);
    // Tested first so that a missing reference and a failed conversion are reported with different
    // messages.
    if (aDef.splSur.IsNull()) {
        theGenerator->AddFail (theSource, "Null associated definition");
        return;
    }
    opencascade::handle<Standard_Transient> aConverted;
    theGenerator->Paste (aDef.splSur, aConverted, true);
    const opencascade::handle<BaseGGeom_Surface> aShared = opencascade::handle<BaseGGeom_Surface>::DownCast (aConverted);
    if (aShared.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate associated definition");
        return;
    }
    // The spl_sur's own result may serve other definitions: the sense goes
    // on a wrapper of this definition's own.
    const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (*aShared);
    // The flag is toggled, not set, because the copied wrapper may already be reversed: a reversed
    // definition over a reversed wrapper ends up not reversed.
    if (aDef.reversed) {
        aWrapper->SetNormalReversed (!aWrapper->IsNormalReversed());
    }
    theResult = aWrapper;
}

} // namespace internal
} // namespace velto
