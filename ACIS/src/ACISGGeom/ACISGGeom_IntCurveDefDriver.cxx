/*
 * Converts an intcurve definition by converting the intCur it refers to and applying the
 * definition's own direction. Unless reversed, the result is the very curve the generator
 * returned, not a copy.
 */
#include <ACISGGeom_IntCurveDefDriver.hxx>

#include <ACISGGeom_PasteBs.hxx>
#include <ACISGeom_IntCur.hxx>
#include <ACISGeom_IntCurveDef.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_IntCurveDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_IntCurveDef);
}

void ACISGGeom_IntCurveDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                         opencascade::handle<Standard_Transient>&       theResult,
                                         Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_IntCurveDef& aDef = static_cast<const ACISGeom_IntCurveDef&> (*theSource);
    if (aDef.intCur.IsNull()) {
        theGenerator->AddFail (theSource, "Null associated definition");
        return;
    }
    opencascade::handle<Standard_Transient> aConverted;
    theGenerator->Paste (aDef.intCur, aConverted, true);
    const opencascade::handle<Geom_Curve> aCurve = opencascade::handle<Geom_Curve>::DownCast (aConverted);
    if (aCurve.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate associated definition");
        return;
    }
    if (!aDef.reversed) {
        theResult = aCurve;
        return;
    }
    // Reversed() makes a new curve, so the converted one keeps its direction. For a B-spline with
    // knots 0, 2, 5 it gives 0, 3, 5, and InverseParametrization turns these into -5, -2, 0:
    // parameter -2 now denotes the point that was at 2. Other curve types keep the parameters
    // Reversed() gave them.
    const opencascade::handle<Geom_Curve> aReversed = aCurve->Reversed();
    InverseParametrization (opencascade::handle<Geom_BSplineCurve>::DownCast (aReversed));
    theResult = aReversed;
}

} // namespace internal
} // namespace velto
