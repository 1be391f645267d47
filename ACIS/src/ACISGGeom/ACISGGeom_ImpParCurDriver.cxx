/*
 * Converts a parameter-space curve that is held only as a reference to an intcurve's pcurves.
 * Paste follows intCurveDef to its intCur, has the generator convert one of the two pcurves,
 * applies the definition's reversal and wraps the curve in a BaseGGeom_PCurve. That wrapper is the
 * type ACISGGeom_PCurveDefDriver looks for when it converts its parCur.
 */
#include <ACISGGeom_ImpParCurDriver.hxx>

#include <ACISGGeom_PasteBs.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_ImpParCur.hxx>
#include <ACISGeom_IntCur.hxx>
#include <ACISGeom_IntCurveDef.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_PCurve.hxx>

#include <Geom2d_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_ImpParCurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_ImpParCur);
}

void ACISGGeom_ImpParCurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_ImpParCur&               aParCur = static_cast<const ACISGeom_ImpParCur&> (*theSource);
    opencascade::handle<Standard_Transient> aResult;
    if (!aParCur.intCurveDef.IsNull() && !aParCur.intCurveDef->intCur.IsNull()) {
        const ACISGeom_IntCur& anIntCur = *aParCur.intCurveDef->intCur;
        // A true selector picks pcurve1, a false one pcurve2; the other is tried only when the
        // chosen one is null or converts to nothing.
        const opencascade::handle<ACISGeom_Bs2CurveDef>& aChosen = aParCur.surfaceSelector ? anIntCur.pcurve1 : anIntCur.pcurve2;
        const opencascade::handle<ACISGeom_Bs2CurveDef>& anOther = aParCur.surfaceSelector ? anIntCur.pcurve2 : anIntCur.pcurve1;
        if (!aChosen.IsNull()) {
            theGenerator->Paste (aChosen, aResult, true);
        }
        if (aResult.IsNull() && !anOther.IsNull()) {
            theGenerator->Paste (anOther, aResult, true);
        }
    }
    opencascade::handle<Geom2d_Curve> aCurve = opencascade::handle<Geom2d_Curve>::DownCast (aResult);
    if (aCurve.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate associated intcurve");
        return;
    }
    // A non-null curve can only have come through intCurveDef, so no second null test is needed
    // here. Reversed() returns a new curve, so the knot change below does not reach the converted
    // pcurve.
    if (aParCur.intCurveDef->reversed) {
        aCurve = aCurve->Reversed();
        InverseParametrization (opencascade::handle<Geom2d_BSplineCurve>::DownCast (aCurve));
    }
    theResult = new BaseGGeom_PCurve (aCurve);
}

} // namespace internal
} // namespace velto
