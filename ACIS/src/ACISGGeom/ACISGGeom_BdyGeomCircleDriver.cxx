/*
 * Turns a circular boundary into a trimmed curve, laid on a surface where the boundary names a
 * cylinder or torus. Paste converts the 3D curve, insists on a circle, converts the two stored
 * ends, then builds a surface that holds the circle as an isoline and runs a straight 2D line
 * along it. Another surface kind gives the bare 3D circle. On failure a message is added and
 * theResult is left as it came.
 */
#include <ACISGGeom_BdyGeomCircleDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_BdyGeomCircle.hxx>
#include <ACISGeom_CurveDef.hxx>

#include <Base_GeneratorV2.hxx>

#include <Adaptor3d_CurveOnSurface.hxx>
#include <Geom2dAdaptor_Curve.hxx>
#include <Geom2d_Line.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Circle.hxx>
#include <Geom_CylindricalSurface.hxx>
#include <Geom_ToroidalSurface.hxx>
#include <gp.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_BdyGeomCircleDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_BdyGeomCircle);
}

void ACISGGeom_BdyGeomCircleDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                 opencascade::handle<Standard_Transient>&       theResult,
                                 Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_BdyGeomCircle&         aBoundary = static_cast<const ACISGeom_BdyGeomCircle&> (*theSource);
    const double                          k         = theGenerator->UnitCoef();
    const opencascade::handle<Geom_Curve> aCurve    = ACISGGeom_SplSurDriverHelper::PasteCurve (aBoundary.curve, theGenerator);
    if (aCurve.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a circle");
        return;
    }
    const opencascade::handle<Geom_Circle> aCircle = opencascade::handle<Geom_Circle>::DownCast (aCurve);
    // A curve that converts into something else, such as an ellipse, is refused, because the
    // surfaces below take their frame and radius from a circle.
    if (aCircle.IsNull()) {
        theGenerator->AddFail (theSource, "Curve not translated into a circle. Skipped");
        return;
    }
    const double aT1 = aBoundary.curve->ConvertedParameter (aBoundary.startParameter, k);
    const double aT2 = aBoundary.curve->ConvertedParameter (aBoundary.endParameter, k);
    opencascade::handle<Geom_Surface> aSurface;
    opencascade::handle<Geom2d_Line>  aLine;
    if (aBoundary.surfaceKind == ACISGeom::SurfaceType_Cylinder) {
        // The circle itself, as v = 0 of the cylinder on its own frame.
        aSurface = new Geom_CylindricalSurface (gp_Ax3 (aCircle->Position()), aCircle->Radius());
        // The direction has unit length, so the line's parameter is the angle u itself and aT1 and
        // aT2 serve unchanged as its ends.
        aLine    = new Geom2d_Line (gp_Pnt2d (0.0, 0.0), gp_Dir2d (1.0, 0.0));
    } else if (aBoundary.surfaceKind == ACISGeom::SurfaceType_Torus) {
        // The torus that has the circle as its meridian u = 0; the stored
        // centre is a length like every other.
        const gp_XYZ aCentre = aBoundary.centre * k;
        const gp_XYZ aToCircle = aCircle->Location().XYZ() - aCentre;
        const gp_XYZ anAxis = aCircle->Axis().Direction().XYZ();
        const gp_XYZ aTurn  = anAxis.Crossed (aToCircle);
        // A circle centred on aCentre, or one whose axis points at it, makes one of these vectors
        // zero, and gp_Dir throws on a zero vector.
        if (!ACISGGeom_DataCheck::IsFinite (aCentre) || !ACISGGeom_DataCheck::IsDirection (aToCircle)
            || !ACISGGeom_DataCheck::IsDirection (aTurn)) {
            theGenerator->AddFail (theSource, "Invalid boundary data");
            return;
        }
        const gp_Dir aMain (aTurn);
        // The part of aToCircle that is perpendicular to aMain. With aCentre at the origin, the
        // circle at (5, 0, 0) and its axis (0, 1, 0), aTurn is (0, 0, -5), aMain (0, 0, -1) and aX
        // (1, 0, 0); the major radius is 5, and v turns about the circle's axis in the circle's
        // own sense.
        const gp_Dir aX (aMain.XYZ().Crossed (aToCircle.Normalized().Crossed (aMain.XYZ())));
        aSurface = new Geom_ToroidalSurface (gp_Ax3 (gp_Pnt (aCentre), aMain, aX), aToCircle.Modulus(), aCircle->Radius());
        aLine    = new Geom2d_Line (gp_Pnt2d (0.0, 0.0), gp_Dir2d (0.0, 1.0));
    } else {
        theResult = new GeomAdaptor_Curve (aCircle, aT1, aT2);
        return;
    }
    const opencascade::handle<Geom2dAdaptor_Curve> aCurve2d = new Geom2dAdaptor_Curve (aLine, aT1, aT2);
    theResult = new Adaptor3d_CurveOnSurface (aCurve2d, new GeomAdaptor_Surface (aSurface));
}

} // namespace internal
} // namespace velto
