/*
 * Scales the stored point and wraps it in a curve over [0, 1] that has this point as its value
 * throughout, so a boundary shrunk to a point can be used as a curve.
 */
#include <ACISGGeom_BdyGeomDegDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGeom_BdyGeomDeg.hxx>

#include <Algo_Curve.hxx>
#include <Base_GeneratorV2.hxx>

#include <GeomAdaptor_Curve.hxx>
#include <Geom_BSplineCurve.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_BdyGeomDegDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_BdyGeomDeg);
}

void ACISGGeom_BdyGeomDegDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_BdyGeomDeg& aBoundary = static_cast<const ACISGeom_BdyGeomDeg&> (*theSource);
    // A length like every other: the point follows the file's unit.
    const gp_XYZ aPoint = aBoundary.point * theGenerator->UnitCoef();
    // Tested after scaling, so a product that overflows is refused as well as a coordinate that
    // was not finite to begin with; theResult is then left as it came.
    if (!ACISGGeom_DataCheck::IsFinite (aPoint)) {
        theGenerator->AddFail (theSource, "Invalid boundary data");
        return;
    }
    theResult = new GeomAdaptor_Curve (MakeCurve (gp_Pnt (aPoint), 0.0, 1.0));
}

} // namespace internal
} // namespace velto
