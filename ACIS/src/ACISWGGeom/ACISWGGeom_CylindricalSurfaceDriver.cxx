#include <ACISWGGeom_CylindricalSurfaceDriver.hxx>

#include <ACISGeom_Cone.hxx>
#include <ACISGeom_ConeDef.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>
#include <ACISWGGeom_Surface.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_CylindricalSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                 opencascade::handle<Standard_Transient>&       theResult,
                                                 Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_CylindricalSurface>& aCylinder = opencascade::handle<Geom_CylindricalSurface>::DownCast (theSource);
    const gp_Ax3& aFrame  = aCylinder->Position();
    const double  aFactor = ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);
    const bool    isRight = ACISWGGeom_GeometryDriverHelper::IsRightHanded (aFrame);
    opencascade::handle<ACISGeom_EllipseDef> anEllipse = new ACISGeom_EllipseDef();
    anEllipse->centre      = aFrame.Location().XYZ() * aFactor;
    anEllipse->normal      = aFrame.Direction().XYZ();
    anEllipse->majorAxis   = aFrame.XDirection().XYZ() * (aCylinder->Radius() * aFactor);
    anEllipse->radiusRatio = 1.0;
    opencascade::handle<ACISGeom_ConeDef> aDef = new ACISGeom_ConeDef();
    aDef->baseEllipse = anEllipse;
    aDef->sineAngle   = 0.0;
    aDef->cosineAngle = isRight ? 1.0 : -1.0;
    aDef->uScale      = 1.0;
    aDef->reversed    = !isRight;
    opencascade::handle<ACISGeom_Cone> aSurface = new ACISGeom_Cone();
    aSurface->definition = aDef;
    theResult = new ACISWGGeom_Surface (aSurface);
}

} // namespace internal
} // namespace velto
