/*
 * Turns a kernel circle into an ACIS ellipse whose centre and major axis are scaled to the file's
 * unit, the axis length carrying the radius.
 */
#include <ACISWGGeom_CircleDriver.hxx>

#include <ACISGeom_Ellipse.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_CircleDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                     opencascade::handle<Standard_Transient>&       theResult,
                                     Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_Circle>& aCircle = opencascade::handle<Geom_Circle>::DownCast (theSource);
    const double aFactor = ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);
    opencascade::handle<ACISGeom_EllipseDef> aDef = new ACISGeom_EllipseDef();
    aDef->centre      = aCircle->Position().Location().XYZ() * aFactor;
    // The normal is a unit direction and takes no length factor.
    aDef->normal      = aCircle->Position().Direction().XYZ();
    // The axis gives both the start direction and the size: radius 50.8 with a unit coefficient of
    // 25.4 yields a vector of length 2 along X.
    aDef->majorAxis   = aCircle->Position().XDirection().XYZ() * (aCircle->Radius() * aFactor);
    aDef->radiusRatio = 1.0;
    opencascade::handle<ACISGeom_Ellipse> aCurve = new ACISGeom_Ellipse();
    aCurve->definition = aDef;
    theResult = aCurve;
}

} // namespace internal
} // namespace velto
