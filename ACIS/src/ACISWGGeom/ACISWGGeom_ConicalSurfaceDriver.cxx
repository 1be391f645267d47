#include <ACISWGGeom_ConicalSurfaceDriver.hxx>

#include <ACISGeom_Cone.hxx>
#include <ACISGeom_ConeDef.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>
#include <ACISWGGeom_Surface.hxx>

#include <cmath>

namespace velto {
namespace internal {

void ACISWGGeom_ConicalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                             opencascade::handle<Standard_Transient>&       theResult,
                                             Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_ConicalSurface>& aCone = opencascade::handle<Geom_ConicalSurface>::DownCast (theSource);
    const gp_Ax3& aFrame  = aCone->Position();
    const double  aFactor = ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);
    const bool    isRight = ACISWGGeom_GeometryDriverHelper::IsRightHanded (aFrame);
    const double  anAngle = aCone->SemiAngle();
    const double  aSin    = std::sin (anAngle);
    const double  aCos    = std::cos (anAngle);
    gp_XYZ        aCentre = aFrame.Location().XYZ();
    double        aRadius = aCone->RefRadius();
    if (aRadius < 1e-7) {
        // The reference circle is the apex: base the cone one unit further.
        aCentre += aFrame.Direction().XYZ();
        aRadius = aSin > 0.0 ? std::tan (anAngle) : -std::tan (anAngle);
    }
    opencascade::handle<ACISGeom_EllipseDef> anEllipse = new ACISGeom_EllipseDef();
    anEllipse->centre      = aCentre * aFactor;
    anEllipse->normal      = aFrame.Direction().XYZ();
    anEllipse->majorAxis   = aFrame.XDirection().XYZ() * (aRadius * aFactor);
    anEllipse->radiusRatio = 1.0;
    opencascade::handle<ACISGeom_ConeDef> aDef = new ACISGeom_ConeDef();
    aDef->baseEllipse = anEllipse;
    aDef->sineAngle   = isRight ? aSin : -aSin;
    aDef->cosineAngle = isRight ? aCos : -aCos;
    aDef->uScale      = 1.0;
    aDef->reversed    = !isRight;
    opencascade::handle<ACISGeom_Cone> aSurface = new ACISGeom_Cone();
    aSurface->definition = aDef;
    theResult = new ACISWGGeom_Surface (aSurface);
}

} // namespace internal
} // namespace velto
