/*
 * Turns a LINE node into an unbounded kernel line through its scaled point, then hands the wrapped
 * curve to the base driver's Paste.
 */
#include <GGeom_LINEDriver.hxx>

#include <ParaSchema_LINE.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Curve.hxx>

#include <Geom_Line.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_LINEDriver::GetSourceType()
{
    return STANDARD_TYPE (LINE);
}

void GGeom_LINEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                              opencascade::handle<Standard_Transient>&       theResult,
                              Base_GeneratorV2*                              theGenerator) const
{
    const LINE& aLine = static_cast<const LINE&> (*theSource);
    // The answer is not used: a direction such as (0 0 2) is told as damaged, but Direction still
    // makes (0 0 1) of it and the line is built. A line has no reference direction, hence the
    // null.
    CheckAxes (theSource, "LINE", "direction", aLine.direction, nullptr, theGenerator);
    theResult = new BaseGGeom_Curve (new Geom_Line (Point (aLine.pvec, theGenerator->UnitCoef()), Direction (aLine.direction)));
    GGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
