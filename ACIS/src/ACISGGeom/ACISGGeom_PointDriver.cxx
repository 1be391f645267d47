/*
 * Converts a point into a Geom_CartesianPoint by scaling its position with the generator's unit
 * factor.
 */
#include <ACISGGeom_PointDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGeom_Point.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom_CartesianPoint.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_PointDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_Point);
}

void ACISGGeom_PointDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_Point& aPoint = static_cast<const ACISGeom_Point&> (*theSource);
    // Non-finite coordinates are reported on the generator and theResult is left as it was passed
    // in.
    if (!ACISGGeom_DataCheck::IsFinite (aPoint.position)) {
        theGenerator->AddFail (theSource, "Invalid point coordinates");
        return;
    }
    // The factor applies to the position as a vector from the origin: with 25.4, (1, 0, 2) becomes
    // (25.4, 0, 50.8).
    theResult = new Geom_CartesianPoint (gp_Pnt (aPoint.position * theGenerator->UnitCoef()));
}

} // namespace internal
} // namespace velto
