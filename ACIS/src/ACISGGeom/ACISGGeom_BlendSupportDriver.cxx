/*
 * Converts what a blend rests on, choosing by the class of the support: a surface, a curve, a
 * curve on a surface, or a point. Depending on that class, theResult receives a converted surface
 * or a curve; a point becomes a curve that stays in place. Nested objects go back through the
 * generator, so their own drivers do the scaling. This driver adds no message of its own: when
 * something is absent or does not convert, theResult may stay as it came, so the caller has to
 * test it.
 */
#include <ACISGGeom_BlendSupportDriver.hxx>

#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_BlendSupCos.hxx>
#include <ACISGeom_BlendSupCur.hxx>
#include <ACISGeom_BlendSupPnt.hxx>
#include <ACISGeom_BlendSupSur.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_NullCurveDef.hxx>
#include <ACISGeom_Point.hxx>
#include <ACISGeom_SurfaceDef.hxx>

#include <Algo_Curve.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>
#include <Geom_CartesianPoint.hxx>
#include <Geom_Curve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_BlendSupportDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_BlendSupport);
}

void ACISGGeom_BlendSupportDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                          opencascade::handle<Standard_Transient>&       theResult,
                                          Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_BlendSupport& aSupport = static_cast<const ACISGeom_BlendSupport&> (*theSource);
    if (theSource->IsKind (STANDARD_TYPE (ACISGeom_BlendSupSur))) {
        if (!aSupport.supportSurface.IsNull()) {
            theGenerator->Paste (aSupport.supportSurface, theResult, true);
        }
    } else if (theSource->IsKind (STANDARD_TYPE (ACISGeom_BlendSupCur))) {
        if (!aSupport.supportCurve.IsNull()) {
            theGenerator->Paste (aSupport.supportCurve, theResult, true);
        }
    } else if (theSource->IsKind (STANDARD_TYPE (ACISGeom_BlendSupCos))) {
        // The handle can be set and still hold an ACISGeom_NullCurveDef, so both tests are needed
        // before the 3D curve is preferred. Once it is chosen there is no fallback: if its
        // conversion gives nothing, the pcurve is not tried.
        if (!aSupport.supportCurve.IsNull() && !aSupport.supportCurve->IsKind (STANDARD_TYPE (ACISGeom_NullCurveDef))) {
            theGenerator->Paste (aSupport.supportCurve, theResult, true);
            return;
        }
        // Local handles keep the two intermediate results out of theResult, which must not end up
        // holding a surface or a 2D curve for this kind of support.
        opencascade::handle<Standard_Transient> aSurface, aPCurve;
        if (!aSupport.supportSurface.IsNull()) {
            theGenerator->Paste (aSupport.supportSurface, aSurface, true);
        }
        if (!aSupport.supportPcurve.IsNull()) {
            theGenerator->Paste (aSupport.supportPcurve, aPCurve, true);
        }
        const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aSurface);
        const opencascade::handle<Geom2d_Curve>      aCurve2d = opencascade::handle<Geom2d_Curve>::DownCast (aPCurve);
        if (aWrapper.IsNull() || aWrapper->Surface().IsNull() || aCurve2d.IsNull()) {
            return;
        }
        // The file's pcurve runs in the file's parameters; the mapping makes a new curve.
        opencascade::handle<Geom2d_Curve> aMapped = aCurve2d;
        aWrapper->TransformPCurve (aMapped);
        // Builds the 3D curve from the mapped pcurve and the converted surface, so the mapping has
        // to come first; otherwise the curve would be evaluated at the wrong surface parameters.
        const opencascade::handle<Geom_Curve> aCurve = MakeCurve (aMapped, aWrapper->Surface(), 1e-7);
        if (!aCurve.IsNull()) {
            theResult = aCurve;
        }
    } else if (theSource->IsKind (STANDARD_TYPE (ACISGeom_BlendSupPnt))) {
        // The point driver applies the length coefficient.
        const opencascade::handle<ACISGeom_Point> aPoint = new ACISGeom_Point();
        // The raw position is handed over unscaled. Multiplying it here as well would apply the
        // coefficient twice: with a coefficient of 10, an x of 2 would become 200 instead of 20.
        aPoint->position                                 = aSupport.supportPoint;
        opencascade::handle<Standard_Transient> aResult;
        theGenerator->Paste (aPoint, aResult, true);
        const opencascade::handle<Geom_CartesianPoint> aKernelPoint = opencascade::handle<Geom_CartesianPoint>::DownCast (aResult);
        if (!aKernelPoint.IsNull()) {
            // The range [0, 1] is nominal, since the curve has the same value throughout.
            theResult = MakeCurve (aKernelPoint->Pnt(), 0.0, 1.0);
        }
    }
}

} // namespace internal
} // namespace velto
