/*
 * Turns a planar boundary into a trimmed curve on a plane, or into a plain trimmed 3D curve when
 * no usable normal is stored. Paste converts the curve and its two ends, builds the plane through
 * the curve's start, and expresses the curve in that plane's coordinates. A curve that fails to
 * convert adds a message and leaves theResult as it came.
 */
#include <ACISGGeom_BdyGeomPlaneDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_BdyGeomPlane.hxx>
#include <ACISGeom_CurveDef.hxx>

#include <Base_GeneratorV2.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <GeomAPI.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Curve.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Plane.hxx>
#include <gp_Pln.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_BdyGeomPlaneDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_BdyGeomPlane);
}

void ACISGGeom_BdyGeomPlaneDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_BdyGeomPlane&          aBoundary = static_cast<const ACISGeom_BdyGeomPlane&> (*theSource);
    const double                          k         = theGenerator->UnitCoef();
    const opencascade::handle<Geom_Curve> aCurve    = ACISGGeom_SplSurDriverHelper::PasteCurve (aBoundary.curve, theGenerator);
    if (aCurve.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate curve");
        return;
    }
    const double aT1 = aBoundary.curve->ConvertedParameter (aBoundary.rangeStart, k);
    const double aT2 = aBoundary.curve->ConvertedParameter (aBoundary.rangeEnd, k);
    const gp_XYZ& aNormal = aBoundary.normal;
    // The limit is on the squared length, so the normal must be about 1e-7 long: (0, 0, 1e-6)
    // gives 1e-12 and passes, (0, 0, 1e-8) gives 1e-16 and falls through to the 3D curve. The
    // normal needs no unit scaling, as gp_Dir normalises it.
    if (ACISGGeom_DataCheck::IsFinite (aNormal) && aNormal.SquareModulus() >= 9.999999999999998e-15) {
        const gp_Pln                            aPlane (aCurve->Value (aT1), gp_Dir (aNormal));
        const opencascade::handle<Geom2d_Curve> aCurve2d = GeomAPI::To2d (aCurve, aPlane);
        // The 2D curve keeps the parametrization of the 3D one, so the same ends trim both.
        theResult = new Adaptor3d_CurveOnSurface (new Geom2dAdaptor_Curve (aCurve2d, aT1, aT2),
                                                  new GeomAdaptor_Surface (new Geom_Plane (aPlane)));
        return;
    }
    theResult = new GeomAdaptor_Curve (aCurve, aT1, aT2);
}

} // namespace internal
} // namespace velto
