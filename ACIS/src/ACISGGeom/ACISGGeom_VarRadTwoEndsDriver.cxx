/*
 * Turns a start and an end radius into a linear law with the radius in x and zero in y, left in
 * the source's units.
 */
#include <ACISGGeom_VarRadTwoEndsDriver.hxx>

#include <ACISGeom_VarRadTwoEnds.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom2d_BSplineCurve.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_VarRadTwoEndsDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_VarRadTwoEnds);
}

void ACISGGeom_VarRadTwoEndsDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_VarRadTwoEnds& aRadius = static_cast<const ACISGeom_VarRadTwoEnds&> (*theSource);
    // Signs are dropped before interpolation, so radii 1 and -3 run from 1 to 3, with 2 at the
    // middle, and do not cross zero.
    theResult = LinearLaw (gp_Pnt2d (std::fabs (aRadius.startRadius), 0.0), gp_Pnt2d (std::fabs (aRadius.endRadius), 0.0), theSource, theGenerator);
}

} // namespace internal
} // namespace velto
