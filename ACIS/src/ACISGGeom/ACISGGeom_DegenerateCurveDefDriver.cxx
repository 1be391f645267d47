/*
 * Represents a curve that has shrunk to a point by a curve that stays at that point over the range
 * 0 to 1. A point with a coordinate that is not finite gets a fail message and no result.
 */
#include <ACISGGeom_DegenerateCurveDefDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGeom_DegenerateCurveDef.hxx>

#include <Algo_Curve.hxx>
#include <Base_GeneratorV2.hxx>

#include <Geom_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_DegenerateCurveDefDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_DegenerateCurveDef);
}

void ACISGGeom_DegenerateCurveDefDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                opencascade::handle<Standard_Transient>&       theResult,
                                                Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_DegenerateCurveDef& aDef = static_cast<const ACISGeom_DegenerateCurveDef&> (*theSource);
    if (!ACISGGeom_DataCheck::IsFinite (aDef.point)) {
        theGenerator->AddFail (theSource, "Invalid point coordinates");
        return;
    }
    // Only the position is scaled, not the range: with a coefficient of 10, (1, 2, 3) becomes (10,
    // 20, 30) and the parameters stay 0 and 1.
    theResult = MakeCurve (gp_Pnt (aDef.point * theGenerator->UnitCoef()), 0.0, 1.0);
}

} // namespace internal
} // namespace velto
