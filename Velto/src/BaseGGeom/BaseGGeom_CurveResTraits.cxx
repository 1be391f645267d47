/*
 * Builds kernel 3D curve adaptors from curve wrappers, one way for 3D curves and another for 2D
 * curves on a surface. The adaptors refer to the wrapped geometry instead of duplicating it, so
 * later edits of that geometry concern them too.
 */
#include <BaseGGeom_CurveResTraits.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>

namespace velto {
namespace internal {

opencascade::handle<Adaptor3d_Curve>
BaseGGeom_CurveResTraits<BaseGGeom_Curve>::CreateAdaptor (const opencascade::handle<BaseGGeom_Curve>& theCurve)
{
    if (theCurve.IsNull()) {
        return opencascade::handle<Adaptor3d_Curve>();
    }
    const opencascade::handle<Geom_Curve> aCurve = theCurve->Curve();
    if (aCurve.IsNull()) {
        return opencascade::handle<Adaptor3d_Curve>();
    }
    return new GeomAdaptor_Curve (aCurve, aCurve->FirstParameter(), aCurve->LastParameter());
}

opencascade::handle<Adaptor3d_Curve>
BaseGGeom_CurveResTraits<BaseGGeom_PCurve>::CreateAdaptor (const opencascade::handle<BaseGGeom_PCurve>& thePCurve)
{
    // The wrapper is tested first, since the other two tests dereference it.
    if (thePCurve.IsNull() || thePCurve->Surface().IsNull() || thePCurve->Curve().IsNull()) {
        return opencascade::handle<Adaptor3d_Curve>();
    }
    const opencascade::handle<Geom_Surface>& aSurface = thePCurve->Surface();
    double aU1 = 0., aU2 = 0., aV1 = 0., aV2 = 0.;
    // An unbounded surface such as a plane reports the kernel's huge infinite values here.
    aSurface->Bounds (aU1, aU2, aV1, aV2);
    opencascade::handle<GeomAdaptor_Surface> aSurfAdaptor = new GeomAdaptor_Surface (aSurface, aU1, aU2, aV1, aV2, 0., 0.);
    opencascade::handle<Geom2dAdaptor_Curve> aCurveAdaptor = new Geom2dAdaptor_Curve (thePCurve->Curve());
    // Evaluation goes through the 2D curve to (u, v), then through the surface to a 3D point.
    return new Adaptor3d_CurveOnSurface (aCurveAdaptor, aSurfAdaptor);
}

}
}
