/*
 * Turns the node's position into a kernel point in target units, then lets the base driver finish
 * the result.
 */
#include <GGeom_POINTDriver.hxx>

#include <ParaSchema_POINT.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom_CartesianPoint.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_POINTDriver::GetSourceType()
{
    return STANDARD_TYPE (POINT);
}

void GGeom_POINTDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                               opencascade::handle<Standard_Transient>&       theResult,
                               Base_GeneratorV2*                              theGenerator) const
{
    const POINT& aPoint = static_cast<const POINT&> (*theSource);
    // The check gets the raw file coordinates, before the unit coefficient is applied, and it can
    // report against the node through theGenerator.
    CheckSize (theSource, "POINT", "pvec", aPoint.pvec, theGenerator);
    theResult            = new Geom_CartesianPoint (Point (aPoint.pvec, theGenerator->UnitCoef()));
    GGeom_GeomEntityDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
