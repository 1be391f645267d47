/*
 * Converts the nested 2D curve through the generator and wraps it as a pcurve. The wrapper is
 * created only once the converted object has proved to be a Geom2d_Curve.
 */
#include <ACISGGeom_ExpParCurDriver.hxx>

#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_ExpParCur.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_PCurve.hxx>

#include <Geom2d_Curve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_ExpParCurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_ExpParCur);
}

void ACISGGeom_ExpParCurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_ExpParCur& aParCur = static_cast<const ACISGeom_ExpParCur&> (*theSource);
    opencascade::handle<Standard_Transient> aConverted;
    if (!aParCur.curve.IsNull()) {
        theGenerator->Paste (aParCur.curve, aConverted, true);
    }
    // DownCast gives a null handle for a null input as well as for another type. A missing curve,
    // a conversion without result and a result that is not a 2D curve therefore all end in the
    // same failure.
    const opencascade::handle<Geom2d_Curve> aCurve = opencascade::handle<Geom2d_Curve>::DownCast (aConverted);
    if (aCurve.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate B-Spline representation");
        return;
    }
    theResult = new BaseGGeom_PCurve (aCurve);
}

} // namespace internal
} // namespace velto
