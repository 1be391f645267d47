/*
 * Packs the two radii of a rotated elliptical section into one linear law, the first in x and the
 * second in y, both unscaled.
 */
#include <ACISGGeom_VarRadRotEllipseDriver.hxx>

#include <ACISGeom_VarRadRotEllipse.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom2d_BSplineCurve.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_VarRadRotEllipseDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_VarRadRotEllipse);
}

void ACISGGeom_VarRadRotEllipseDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_VarRadRotEllipse& aRadius = static_cast<const ACISGeom_VarRadRotEllipse&> (*theSource);
    // Start radii 2 and -3 with end radii 4 and 5 give a law from (2, 3) to (4, 5), which passes
    // (3, 4) at parameter 0.5. Swapping the coordinates would exchange the ellipse's radii.
    theResult = LinearLaw (gp_Pnt2d (std::fabs (aRadius.firstRadiusStart), std::fabs (aRadius.secondRadiusStart)), gp_Pnt2d (std::fabs (aRadius.firstRadiusEnd), std::fabs (aRadius.secondRadiusEnd)), theSource, theGenerator);
}

} // namespace internal
} // namespace velto
