/*
 * Expresses a constant radius as a two-pole linear law, so that blends can read it in the same way
 * as a varying one. The value is left unscaled; the blend driver applies the unit coefficient.
 */
#include <ACISGGeom_VarRadConstDriver.hxx>

#include <ACISGeom_VarRadConst.hxx>

#include <Base_GeneratorV2.hxx>

#include <Geom2d_BSplineCurve.hxx>

#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_VarRadConstDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_VarRadConst);
}

void ACISGGeom_VarRadConstDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_VarRadConst& aRadius = static_cast<const ACISGeom_VarRadConst&> (*theSource);
    // The sign is dropped, but NaN and infinity survive fabs and are rejected by LinearLaw.
    const double                r       = std::fabs (aRadius.radius);
    // Equal end poles keep the law constant: a radius of -2.5 gives (2.5, 0) over the whole of [0,
    // 1].
    theResult = LinearLaw (gp_Pnt2d (r, 0.0), gp_Pnt2d (r, 0.0), theSource, theGenerator);
}

} // namespace internal
} // namespace velto
