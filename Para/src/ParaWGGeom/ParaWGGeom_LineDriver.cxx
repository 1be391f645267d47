/*
 * Turns a kernel line into a LINE node: the origin is checked for finite numbers and divided by
 * the length coefficient, while the unit direction is copied unscaled. A rejected line is reported
 * and leaves theResult as it was.
 */
#include <ParaWGGeom_LineDriver.hxx>

#include <Base_GeneratorV2.hxx>
#include <ParaSchema_LINE.hxx>
#include <ParaWGGeom_GeometryDriverHelper.hxx>

#include <Geom_Line.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ParaWGGeom_LineDriver::GetSourceType()
{
    return STANDARD_TYPE (Geom_Line);
}

void ParaWGGeom_LineDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                   opencascade::handle<Standard_Transient>&       theResult,
                                   Base_GeneratorV2*                              theGenerator) const
{
    typedef ParaWGGeom_GeometryDriverHelper Helper;
    const opencascade::handle<Geom_Line> aLine = opencascade::handle<Geom_Line>::DownCast (theSource);
    const gp_Ax1&                        anAxis = aLine->Position();
    if (!Helper::IsFinite (anAxis.Location().XYZ())) {
        Helper::ReportNotFinite (theGenerator, theSource);
        return;
    }
    const opencascade::handle<LINE> aNode = new LINE();
    // With a length coefficient of 1000, an origin of (2000, 0, 500) is written as (2, 0, 0.5).
    aNode->pvec      = Helper::ToLength (anAxis.Location().XYZ(), theGenerator->UnitCoef());
    aNode->direction = Helper::ToVector (anAxis.Direction().XYZ());
    aNode->tolerance = ParaBase::THE_NULL_REAL;
    theResult        = aNode;
    // theResult is set first, so that the base Paste receives the finished node.
    ParaWGGeom_CurveDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
