/*
 * Moves the curve objects a profile holds in place, copying none, so any other holder of a handle
 * to one of those curves sees it move too.
 */
#include <IFCGGeom_Profile.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (IFCGGeom_Profile, Standard_Transient)

void IFCGGeom_Profile::Transform (const gp_Trsf& theTrsf)
{
    for (const opencascade::handle<Geom_Curve>& aCurve : myOuterContour) {
        aCurve->Transform (theTrsf);
    }
    for (const Contour& aContour : myInnerContours) {
        for (const opencascade::handle<Geom_Curve>& aCurve : aContour) {
            aCurve->Transform (theTrsf);
        }
    }
}

} // namespace internal
} // namespace velto
