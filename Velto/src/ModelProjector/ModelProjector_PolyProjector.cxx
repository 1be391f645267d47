#include <ModelProjector_PolyProjector.hxx>

#include <ElSLib.hxx>
#include <gp_Pln.hxx>

namespace velto {
namespace internal {

// The orthogonal projection onto a plane has a closed form; it gives the
// parameters an iterative point-on-surface projection converges to.
gp_Pnt2d ModelProjector_PolyProjector::ProjectPointOnPlane (const opencascade::handle<Geom_Plane>& thePlane, const gp_Pnt& thePoint)
{
    double aU = 0.0, aV = 0.0;
    ElSLib::Parameters (thePlane->Pln(), thePoint, aU, aV);
    return gp_Pnt2d (aU, aV);
}

void ModelProjector_PolyProjector::Perform (const ModelData_Plane& thePlane, ModelProjector_PolyCurveVector& theCurves)
{
    const gp_Pln aPlane = static_cast<const opencascade::handle<Geom_Plane>&> (thePlane)->Pln();
    for (auto& aCurve : theCurves) {
        double aU1 = 0.0, aV1 = 0.0, aU2 = 0.0, aV2 = 0.0;
        ElSLib::Parameters (aPlane, aCurve->FirstPoint(), aU1, aV1);
        ElSLib::Parameters (aPlane, aCurve->SecondPoint(), aU2, aV2);
        aCurve->SetProjected (gp_Pnt2d (aU1, aV1), gp_Pnt2d (aU2, aV2));
    }
}

} // namespace internal
} // namespace velto
