#include <GGeom_SPUNSURFDriver.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaBase_Helper.hxx>
#include <ParaSchema_Curve.hxx>
#include <ParaSchema_SPUN_SURF.hxx>

#include <AlgoContinuity_GeomUpgrader.hxx>
#include <AlgoGeom_IntersectionCurve.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_SurfaceOfRevolution.hxx>
#include <gp_Ax2d.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_SPUNSURFDriver::GetSourceType()
{
    return STANDARD_TYPE (SPUN_SURF);
}

void GGeom_SPUNSURFDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                  opencascade::handle<Standard_Transient>&       theResult,
                                  Base_GeneratorV2*                              theGenerator) const
{
    const SPUN_SURF&                        aSpun = static_cast<const SPUN_SURF&> (*theSource);
    CheckAxes (theSource, "SPUN_SURF", "axis", aSpun.axis, nullptr, theGenerator);
    opencascade::handle<Standard_Transient> aProfileResult;
    GTopo_TopoEntityDriver::PasteNode (aSpun.profile.get(), aProfileResult, theGenerator, false);
    opencascade::handle<BaseGGeom_Curve> aProfile = opencascade::handle<BaseGGeom_Curve>::DownCast (aProfileResult);
    const Curve*                         aProfileNode = dynamic_cast<const Curve*> (aSpun.profile.get());
    // Only a 3D curve can be revolved.
    if (aProfile.IsNull() || aProfile->Curve().IsNull() || !aProfileNode) {
        theGenerator->AddFail (theSource, "Failed to translate a profile curve");
        return;
    }
    if (aProfile->Curve()->IsKind (STANDARD_TYPE (AlgoGeom_IntersectionCurve))) {
        aProfile = ParaBase_Helper::MakeIntersectionCurveCopy (aProfile);
    }
    opencascade::handle<Geom_Curve> aCurve = aProfile.IsNull() ? opencascade::handle<Geom_Curve>() : aProfile->Curve();
    if (!aCurve.IsNull() && aCurve->Continuity() < GeomAbs_C1) {
        const opencascade::handle<Geom_BSplineCurve> aSpline = opencascade::handle<Geom_BSplineCurve>::DownCast (aCurve);
        opencascade::handle<Geom_BSplineCurve>       anUpgraded;
        if (aSpline.IsNull()
            || !AlgoContinuity_GeomUpgrader::UpgradeToG1 (opencascade::handle<Geom_BSplineCurve>::DownCast (aSpline->Copy()), 1e-7,
                                                          -1.0, -1.0, anUpgraded)
            || anUpgraded.IsNull()) {
            aCurve.Nullify();
        } else {
            aCurve = anUpgraded;
        }
    }
    if (aCurve.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a profile curve");
        return;
    }
    const gp_Ax1                      anAxis (Point (aSpun.base, theGenerator->UnitCoef()), Direction (aSpun.axis));
    // The sense turns the normal only: reversing the surface's angle instead
    // would move every curve the file gives on it (a loop's closed B-spline
    // came back running round the other way, and its face lost the edge).
    const opencascade::handle<Geom_Surface> aSurface = new Geom_SurfaceOfRevolution (aCurve, anAxis);
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, 1.0, aProfileNode->ParamScale (theGenerator->UnitCoef()));
    // XT runs u along the profile and v around the axis: the kernel the other
    // way round.
    aWrapper->myTrsf.SetMirror (gp_Ax2d (gp_Pnt2d (0., 0.), gp_Dir2d (0.7071067811865475, 0.7071067811865475)));
    // XT's own normal, (along the profile) x (around the axis), is the
    // kernel's reversed; the surface driver turns it back for the sense '-'.
    aWrapper->SetNormalReversed (true);
    aWrapper->SetPCurvesUnusable (aProfile->IsParameterisationChanged());
    theResult = aWrapper;
    GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
