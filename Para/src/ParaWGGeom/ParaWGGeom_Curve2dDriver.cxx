/*
 * Turns a pcurve and the surface it lies on into an SP_CURVE node. Both children are converted
 * first through the generator, and the new node then refers to their results. It is also recorded
 * as an owner of the surface node. If either child fails, the failure is reported against the
 * pcurve and theResult is not set.
 */
#include <ParaWGGeom_Curve2dDriver.hxx>

#include <BaseGGeom_PCurve.hxx>
#include <Base_GeneratorV2.hxx>
#include <ParaSchema_SP_CURVE.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>
#include <ParaWGGeom_Surface.hxx>

#include <Geom2d_BSplineCurve.hxx>
#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_Curve2dDriver::GetSourceType()
{
    return STANDARD_TYPE (BaseGGeom_PCurve);
}

void ParaWGGeom_Curve2dDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    typedef ParaWGGeom_GeometryDriverHelper      Helper;
    const opencascade::handle<BaseGGeom_PCurve>  aSource = opencascade::handle<BaseGGeom_PCurve>::DownCast (theSource);
    const opencascade::handle<Geom2d_BSplineCurve> aCurve = opencascade::handle<Geom2d_BSplineCurve>::DownCast (aSource->Curve());
    // The downcast gives null both for a missing curve and for one of another type, so any other
    // 2D curve has to be made a B-spline before it gets here.
    if (aCurve.IsNull()) {
        theGenerator->AddFail (theSource, "Source p-curve must be non-null B-Spline. Skipped");
        return;
    }
    opencascade::handle<Standard_Transient> aCurveResult;
    boost::intrusive_ptr<Base_Binder>       aCurveBinder;
    // The result may be a transient of any type, so it is cast to Curve; a failed paste and a
    // wrong type both end as null.
    const opencascade::handle<Curve>        aBCurve =
        Helper::PasteChild (theGenerator, aCurve, aCurveResult, aCurveBinder) ? opencascade::handle<Curve>::DownCast (aCurveResult) : nullptr;
    if (aBCurve.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to convert B-Spline curve");
        return;
    }
    opencascade::handle<Standard_Transient>       aSurfaceResult;
    boost::intrusive_ptr<Base_Binder>             aSurfaceBinder;
    // The null test comes first, so PasteChild is never called without a surface.
    const opencascade::handle<ParaWGGeom_Surface> aWrapper =
        !aSource->Surface().IsNull() && Helper::PasteChild (theGenerator, aSource->Surface(), aSurfaceResult, aSurfaceBinder)
            ? opencascade::handle<ParaWGGeom_Surface>::DownCast (aSurfaceResult)
            : nullptr;
    // Two things can be missing, the wrapper or the node in it, and the lines below need both.
    if (aWrapper.IsNull() || aWrapper->Surface().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to convert a surface");
        return;
    }
    const opencascade::handle<SP_CURVE> aNode = new SP_CURVE();
    aNode->b_curve.SetEntity (aBCurve);
    aNode->surface.SetEntity (aWrapper->Surface());
    // Other pcurves may lie on the same surface and add their records too; the surface's own
    // binder supplies the mutex that guards its owner list.
    Helper::CreateGeometricOwner (aNode, aWrapper->Surface(), aSurfaceBinder, theGenerator);
    theResult = aNode;
    ParaWGGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
