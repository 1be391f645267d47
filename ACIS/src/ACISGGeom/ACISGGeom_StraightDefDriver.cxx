/*
 * Converts an ACIS straight line into a Geom_Line, scaling the root point to kernel units and
 * keeping only the orientation of the direction.
 */
#include <ACISGGeom_StraightDefDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGeom_StraightDef.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom_Line.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_StraightDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_StraightDef);
}

void ACISGGeom_StraightDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                         opencascade::handle<Standard_Transient>&       theResult,
                                         Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_StraightDef& aDef = static_cast<const ACISGeom_StraightDef&> (*theSource);
    // The direction is checked before use because gp_Dir raises an exception for a zero vector.
    if (!ACISGGeom_DataCheck::IsFinite (aDef.rootPoint) || !ACISGGeom_DataCheck::IsDirection (aDef.direction)) {
        theGenerator->AddFail (theSource, "Invalid straight line data");
        return;
    }
    // gp_Dir normalises. With a unit coefficient of 10, root (1, 2, 0) and direction (0, 0, 2)
    // give a line from (10, 20, 0) along (0, 0, 1).
    theResult = new Geom_Line (gp_Pnt (aDef.rootPoint * theGenerator->UnitCoef()), gp_Dir (aDef.direction));
}

} // namespace internal
} // namespace velto
