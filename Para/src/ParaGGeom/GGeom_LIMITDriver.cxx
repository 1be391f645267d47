/*
 * Turns a LIMIT node into a kernel point made from the first of its positions, scaled to the
 * model's unit.
 */
#include <GGeom_LIMITDriver.hxx>

#include <GGeom_GeomEntityDriver.hxx>
#include <ParaSchema_LIMIT.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom_CartesianPoint.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_LIMITDriver::GetSourceType()
{
    return STANDARD_TYPE (LIMIT);
}

void GGeom_LIMITDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                               opencascade::handle<Standard_Transient>&       theResult,
                               Base_GeneratorV2*                              theGenerator) const
{
    const LIMIT& aLimit = static_cast<const LIMIT&> (*theSource);
    // A limit without positions leaves the result as it was, with no error added. Further
    // positions are ignored, and a coordinate beyond the size bound makes Point throw.
    if (!aLimit.hvec.empty()) {
        theResult = new Geom_CartesianPoint (GGeom_GeomEntityDriver::Point (aLimit.hvec.front(), theGenerator->UnitCoef()));
    }
}

} // namespace internal
} // namespace velto
