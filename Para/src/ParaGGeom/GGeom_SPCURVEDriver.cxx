/*
 * Produces a 2D curve bound to its surface by converting two nodes in turn, the surface and then
 * the curve in its parameters. Each step that cannot deliver records a failure and returns with
 * theResult untouched and the base Paste not run. The resulting wrapper keeps the curve in XT
 * parameters; the form mapped to kernel parameters serves only for the distance test.
 */
#include <GGeom_SPCURVEDriver.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaBase_Entity.hxx>
#include <ParaSchema_SP_CURVE.hxx>

#include <AlgoGeom_RollingBallSurface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_FarPCurve.hxx>
#include <BaseGGeom_PCurve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>

#include <string>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_SPCURVEDriver::GetSourceType()
{
    return STANDARD_TYPE (SP_CURVE);
}

void GGeom_SPCURVEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const SP_CURVE&                         aCurve = static_cast<const SP_CURVE&> (*theSource);
    opencascade::handle<Standard_Transient> aSurfaceResult;
    GTopo_TopoEntityDriver::PasteNode (aCurve.surface.get(), aSurfaceResult, theGenerator, false);
    const BaseGGeom_Surface* aWrapper = dynamic_cast<const BaseGGeom_Surface*> (aSurfaceResult.get());
    if (!aWrapper || aWrapper->Surface().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to convert associated surface");
        return;
    }
    // The flag is set by the surface drivers, for instance by GGeom_PLANEDriver for a default
    // frame or by GGeom_SWEPTSURFDriver for a reparametrised section. The 2D coordinates would
    // then land on the wrong points of the surface.
    if (aWrapper->IsPCurvesUnusable()) {
        theGenerator->AddFail (theSource, "Associated surface has different parametrization. Parametric space curves are ignored");
        return;
    }
    opencascade::handle<Geom_Surface> aSurface = aWrapper->Surface();
    // A rolling ball surface is replaced by its approximation here, so the distance test and the
    // stored surface both use the same geometry.
    if (const AlgoGeom_RollingBallSurface* aBlend = dynamic_cast<const AlgoGeom_RollingBallSurface*> (aSurface.get())) {
        aSurface = aBlend->Approximation();
    }
    opencascade::handle<Standard_Transient> aCurveResult;
    GTopo_TopoEntityDriver::PasteNode (aCurve.b_curve.get(), aCurveResult, theGenerator, false);
    // Only a 2D curve is a curve of the surface's parameters.
    const BaseGGeom_PCurve* a2d = dynamic_cast<const BaseGGeom_PCurve*> (aCurveResult.get());
    if (!a2d || a2d->Curve().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to convert p-curve");
        return;
    }
    // Measured on the kernel surface's parameters, on a copy: the 2D curve
    // of the node may be shared.
    opencascade::handle<Geom2d_Curve> aMapped = a2d->Curve();
    aWrapper->TransformPCurve (aMapped);
    const std::string aFarOff =
        BaseGGeom_FarPCurve::Tell (ParaBase_Entity::MessageName (aCurve.Tag(), "SP_CURVE"), aMapped, *aSurface);
    // An empty text means the curve passed; otherwise the text itself becomes the failure message.
    if (!aFarOff.empty()) {
        theGenerator->AddFail (theSource, aFarOff.c_str());
        return;
    }
    opencascade::handle<BaseGGeom_PCurve> aResult = new BaseGGeom_PCurve (a2d->Curve());
    // GGeom_TRIMMEDCURVEDriver later reads this surface to match its 3D end points with the 2D
    // curve; without it the curve is handed on untrimmed.
    aResult->SetSurface (aSurface);
    theResult = aResult;
    GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
