#include <ACISGGeom_SubSplSurDriver.hxx>

#include <ACISGeom_SplineDef.hxx>
#include <ACISGeom_SubSplSur.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_SubSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_SubSplSur);
}

void ACISGGeom_SubSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_SubSplSur& aSub = static_cast<const ACISGeom_SubSplSur&> (*theSource);
    // A basis that refers back to this sub-surface is a cycle the generator
    // ends with its own message.
    if (!aSub.parent.IsNull() && !aSub.parent->splSur.IsNull()) {
        theGenerator->Paste (aSub.parent->splSur, theResult, true);
    }
    if (theResult.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate basis surface");
    }
}

} // namespace internal
} // namespace velto
