/*
 * Turns a kernel ellipse into an ACIS ellipse given by centre, normal, scaled major axis and the
 * ratio of its radii.
 */
#include <ACISWGGeom_EllipseDriver.hxx>

#include <ACISGeom_Ellipse.hxx>
#include <ACISGeom_EllipseDef.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_EllipseDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                      opencascade::handle<Standard_Transient>&       theResult,
                                      Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_Ellipse>& anEllipse = opencascade::handle<Geom_Ellipse>::DownCast (theSource);
    const double aFactor = ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);
    opencascade::handle<ACISGeom_EllipseDef> aDef = new ACISGeom_EllipseDef();
    aDef->centre      = anEllipse->Position().Location().XYZ() * aFactor;
    aDef->normal      = anEllipse->Position().Direction().XYZ();
    // The length of this vector is the major radius in the file's unit, so no separate radius is
    // stored.
    aDef->majorAxis   = anEllipse->Position().XDirection().XYZ() * (anEllipse->MajorRadius() * aFactor);
    // The unit cancels out of the ratio, so neither radius is scaled: radii 6 and 3 give 0.5 in
    // any unit.
    aDef->radiusRatio = anEllipse->MinorRadius() / anEllipse->MajorRadius();
    opencascade::handle<ACISGeom_Ellipse> aCurve = new ACISGeom_Ellipse();
    aCurve->definition = aDef;
    theResult = aCurve;
}

} // namespace internal
} // namespace velto
