/*
 * Duplicates a 2D curve wrapper by copying its handles, then replacing the curve with a duplicate.
 */
#include <BaseGGeom_PCurveCopy.hxx>

namespace velto {
namespace internal {

opencascade::handle<Standard_Transient> BaseGGeom_PCurveCopy::operator() (const opencascade::handle<Standard_Transient>& theResult) const
{
    const BaseGGeom_PCurve* aPCurve = dynamic_cast<const BaseGGeom_PCurve*> (theResult.get());
    return aPCurve == nullptr ? opencascade::handle<Standard_Transient>() : Copy (*aPCurve);
}

opencascade::handle<BaseGGeom_PCurve> BaseGGeom_PCurveCopy::Copy (const BaseGGeom_PCurve& thePCurve)
{
    opencascade::handle<BaseGGeom_PCurve> aCopy = new BaseGGeom_PCurve (thePCurve);
    // A wrapper without a curve is valid input; its copy keeps the null curve and the shared
    // surface.
    if (!thePCurve.Curve().IsNull()) {
        // The kernel's Copy returns the general geometry type, hence the downcast.
        aCopy->SetCurve (opencascade::handle<Geom2d_Curve>::DownCast (thePCurve.Curve()->Copy()));
    }
    return aCopy;
}

}
}
