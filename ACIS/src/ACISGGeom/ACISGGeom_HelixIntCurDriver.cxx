/*
 * Converts a helix curve by first trying the inherited approximation and, if that reports no
 * success, by computing the B-spline from the helix data.
 */
#include <ACISGGeom_HelixIntCurDriver.hxx>

#include <ACISGGeom_HelixDefDriver.hxx>
#include <ACISGeom_HelixData.hxx>
#include <ACISGeom_HelixIntCur.hxx>

#include <Base_GeneratorV2.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_HelixIntCurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_HelixIntCur);
}

void ACISGGeom_HelixIntCurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    // A true return ends the conversion, so the helix data is neither read nor checked in that
    // case.
    if (TryApprox (theSource, theResult, theGenerator, false)) {
        return;
    }
    const ACISGeom_HelixIntCur& aHelix = static_cast<const ACISGeom_HelixIntCur&> (*theSource);
    // The source is passed along so that a failure message is attached to this object.
    ACISGGeom_HelixDefDriver::PasteHelix (aHelix.ToHelixData (theGenerator->UnitCoef()), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
