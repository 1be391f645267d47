/*
 * Converts a helix in two steps: the definition is turned into plain helix data in target units,
 * then PasteHelix checks the data and approximates it by a B-spline. The second step is static, so
 * the driver of helix interpolated curves uses it too.
 */
#include <ACISGGeom_HelixDefDriver.hxx>

#include <ACISAlgo_Helix.hxx>
#include <ACISGGeom_DataCheck.hxx>
#include <ACISGeom_HelixData.hxx>
#include <ACISGeom_HelixDef.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_HelixDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_HelixDef);
}

void ACISGGeom_HelixDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_HelixDef& aDef = static_cast<const ACISGeom_HelixDef&> (*theSource);
    // The length coefficient is applied here, so PasteHelix must receive data that is already
    // scaled.
    PasteHelix (aDef.ToHelixData (theGenerator->UnitCoef()), theSource, theResult, theGenerator);
}

void ACISGGeom_HelixDefDriver::PasteHelix (const ACISGeom_HelixData&                      theData,
                                           const opencascade::handle<Standard_Transient>& theSource,
                                           opencascade::handle<Standard_Transient>&       theResult,
                                           Base_GeneratorV2*                              theGenerator)
{
    // The check comes before the approximation because an empty or unbounded parameter range gives
    // it nothing to follow.
    if (!ACISGGeom_DataCheck::IsHelix (theData)) {
        theGenerator->AddFail (theSource, "Invalid helix data");
        return;
    }
    opencascade::handle<Geom_BSplineCurve> aCurve;
    std::string                            aReason;
    // The curve goes into a local handle first, so a failed approximation leaves the result
    // untouched and its reason ends up in the message.
    if (!ACISAlgo_Helix::MakeHelix (theData, aCurve, &aReason)) {
        theGenerator->AddFail (theSource, ("Failed to approximate with B-Spline curve: " + aReason).c_str());
        return;
    }
    theResult = aCurve;
}

} // namespace internal
} // namespace velto
