/*
 * Turns a kernel line into a bare ACIS straight curve, with the root point scaled into the file's
 * length unit and the direction passed on as it is.
 */
#include <ACISWGGeom_LineDriver.hxx>

#include <ACISGeom_Straight.hxx>
#include <ACISGeom_StraightDef.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_LineDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    const opencascade::handle<Geom_Line>& aLine = opencascade::handle<Geom_Line>::DownCast (theSource);
    opencascade::handle<ACISGeom_StraightDef> aDef = new ACISGeom_StraightDef();
    // With a length factor of 10, a line through (1, 2, 3) gets the root (10, 20, 30).
    aDef->rootPoint = aLine->Position().Location().XYZ() * ACISWGGeom_GeometryDriverHelper::LengthFactor (theGenerator);
    // A direction has no unit; scaling it too would break its unit length.
    aDef->direction = aLine->Position().Direction().XYZ();
    opencascade::handle<ACISGeom_Straight> aCurve = new ACISGeom_Straight();
    aCurve->definition = aDef;
    theResult = aCurve;
}

} // namespace internal
} // namespace velto
