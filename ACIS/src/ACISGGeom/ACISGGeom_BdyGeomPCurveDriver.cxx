/*
 * Turns a boundary given as a 2D curve on a surface into a curve-on-surface adaptor. Paste
 * converts the pcurve first, then the surface, maps the pcurve into the parameters of the
 * converted surface and joins the two. If either conversion fails, a message is added and
 * theResult is left as it came.
 */
#include <ACISGGeom_BdyGeomPCurveDriver.hxx>

#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_BdyGeomPCurve.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_SurfaceDef.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_BSplineCurve.hxx>
#include <GeomAdaptor_Surface.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_BdyGeomPCurveDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_BdyGeomPCurve);
}

void ACISGGeom_BdyGeomPCurveDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_BdyGeomPCurve&           aBoundary = static_cast<const ACISGeom_BdyGeomPCurve&> (*theSource);
    opencascade::handle<Standard_Transient> aResult;
    if (!aBoundary.pcurve.IsNull()) {
        theGenerator->Paste (aBoundary.pcurve, aResult, true);
    }
    // A missing pcurve leaves aResult null, and the cast of a null handle is null, so it ends in
    // the same message as a failed conversion. The handle is of the base type because
    // TransformPCurve may put another curve in it.
    opencascade::handle<Geom2d_Curve> aCurve2d = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aResult);
    if (aCurve2d.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate pcurve");
        return;
    }
    const opencascade::handle<BaseGGeom_Surface> aWrapper = ACISGGeom_SplSurDriverHelper::PasteSurface (aBoundary.surface, theGenerator);
    if (aWrapper.IsNull() || aWrapper->Surface().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate surface");
        return;
    }
    // The wrapper's surface may be shared: reverse a copy.
    const opencascade::handle<Geom_Surface> aSurface =
        aWrapper->IsNormalReversed() ? aWrapper->Surface()->UReversed() : aWrapper->Surface();
    aWrapper->TransformPCurve (aCurve2d);
    // No ends are passed, so the boundary covers the whole range of the pcurve.
    theResult = new Adaptor3d_CurveOnSurface (new Geom2dAdaptor_Curve (aCurve2d), new GeomAdaptor_Surface (aSurface));
}

} // namespace internal
} // namespace velto
