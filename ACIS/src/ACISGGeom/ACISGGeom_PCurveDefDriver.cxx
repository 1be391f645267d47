/*
 * Converts a pcurve definition by converting its parCur and then applying the definition's
 * reversal and its shift in the parameter plane. The result is the shared wrapper itself when
 * neither applies, otherwise a new wrapper around a new curve.
 */
#include <ACISGGeom_PCurveDefDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_PasteBs.hxx>
#include <ACISGeom_PCurveDef.hxx>
#include <ACISGeom_ParCur.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_PCurve.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <gp_Vec2d.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_PCurveDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_PCurveDef);
}

void ACISGGeom_PCurveDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_PCurveDef&               aDef = static_cast<const ACISGeom_PCurveDef&> (*theSource);
    opencascade::handle<Standard_Transient> aConverted;
    if (!aDef.parCur.IsNull()) {
        theGenerator->Paste (aDef.parCur, aConverted, true);
    }
    const opencascade::handle<BaseGGeom_PCurve> aShared = opencascade::handle<BaseGGeom_PCurve>::DownCast (aConverted);
    // A null parCur and a driver that yields nothing, such as the plain ACISGGeom_ParCurDriver,
    // both end here.
    if (aShared.IsNull() || aShared->Curve().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate associated definition");
        return;
    }
    // The shared wrapper serves every definition of its par_cur: reversal
    // and offset work on curves of this definition's own.
    opencascade::handle<Geom2d_Curve> aNew;
    if (aDef.reversed) {
        aNew = aShared->Curve()->Reversed();
        InverseParametrization (opencascade::handle<Geom2d_BSplineCurve>::DownCast (aNew));
    }
    const double du = aDef.real1, dv = aDef.real2;
    // A shift no longer than 1e-9 is treated as none: (1e-10, 0) squares to 1e-20, below 1e-18.
    // Values that are not finite are ignored too.
    if (ACISGGeom_DataCheck::IsFinite (du) && ACISGGeom_DataCheck::IsFinite (dv) && du * du + dv * dv > 1e-18) {
        if (aNew.IsNull()) {
            // Translate() edits in place, so a curve not already renewed by the reversal must be
            // copied first.
            aNew = opencascade::handle<Geom2d_Curve>::DownCast (aShared->Curve()->Copy());
        }
        aNew->Translate (gp_Vec2d (du, dv));
    }
    theResult = aNew.IsNull() ? aShared : opencascade::handle<BaseGGeom_PCurve> (new BaseGGeom_PCurve (aNew));
}

} // namespace internal
} // namespace velto
