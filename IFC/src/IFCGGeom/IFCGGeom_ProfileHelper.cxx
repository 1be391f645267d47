/*
 * Builds profile curves in the plane z = 0, either from plain numbers as trimmed lines and circles
 * or by lifting curves already converted in two dimensions. The placement is only computed and
 * returned here, so the curves stay where their coordinates put them until that transformation is
 * applied to them. No state is kept between calls.
 */
#include <IFCGGeom_ProfileHelper.hxx>

#include <IFCGGeom_Helper.hxx>

#include <BaseGGeom_PCurve.hxx>
#include <IFCSchema_IfcAxis2Placement2D.hxx>
#include <IFCSchema_IfcParameterizedProfileDef.hxx>

#include <GeomAPI.hxx>
#include <Geom_Circle.hxx>
#include <Geom_Line.hxx>
#include <Geom_TrimmedCurve.hxx>
#include <TColGeom2d_HArray1OfCurve.hxx>
#include <gp.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

gp_Trsf IFCGGeom_ProfileHelper::GetTrsfToProfilePosition (const IFCSchema_IfcParameterizedProfileDef& theProfile,
                                                          double                                      theUnitCoef)
{
    gp_Trsf aTrsf;
    if (!theProfile.Position) {
        return aTrsf;
    }
    const gp_Ax22d aPlacement = IFCGGeom_Helper::Convert2DPlacement (*theProfile.Position, theUnitCoef);
    const gp_Pnt2d aLocation = aPlacement.Location();
    const gp_Dir2d aX = aPlacement.XDirection();
    // Only the X direction is taken over; Y follows from Z and X, so the frame is right-handed.
    const gp_Ax3 aSystem (gp_Pnt (aLocation.X(), aLocation.Y(), 0.), gp::DZ(), gp_Dir (aX.X(), aX.Y(), 0.));
    // Reads coordinates given in aSystem as global ones: with location (2, 3) and X direction (0,
    // 1), the point (1, 0, 0) goes to (2, 4, 0).
    aTrsf.SetTransformation (aSystem, gp::XOY());
    return aTrsf;
}

opencascade::handle<Geom_Curve> IFCGGeom_ProfileHelper::LineSegment (double theX1, double theY1, double theX2, double theY2)
{
    const double aDX = theX2 - theX1;
    const double aDY = theY2 - theY1;
    const double aLength = std::sqrt (aDX * aDX + aDY * aDY);
    const opencascade::handle<Geom_Line> aLine =
        new Geom_Line (gp_Pnt (theX1, theY1, 0.), gp_Dir (aDX / aLength, aDY / aLength, 0.));
    // The direction has unit length, so parameters are distances: (0, 0) to (3, 4) is trimmed from
    // 0 to 5. The two points must differ.
    return new Geom_TrimmedCurve (aLine, 0., aLength, true, true);
}

opencascade::handle<Geom_Curve> IFCGGeom_ProfileHelper::CircleArc (double theCX, double theCY, double theRadius,
                                                                   double theStart, double theSweep)
{
    const opencascade::handle<Geom_Circle> aCircle = new Geom_Circle (gp_Ax2 (gp_Pnt (theCX, theCY, 0.), gp::DZ()), theRadius);
    const double anEnd = theStart + theSweep;
    // The bounds go in ascending order, as swapped ones would select the rest of the circle; a
    // negative sweep reverses the arc instead. Start pi/2 with sweep -pi/2 trims 0 to pi/2 and
    // runs from pi/2 back to 0.
    return new Geom_TrimmedCurve (aCircle, std::min (theStart, anEnd), std::max (theStart, anEnd), theSweep > 0., true);
}

IFCGGeom_Profile::Contour IFCGGeom_ProfileHelper::WrapConvertedCurveInContour (
    const opencascade::handle<Standard_Transient>& theConverted, double theScale)
{
    IFCGGeom_Profile::Contour aContour;
    const gp_Pln aPlane;
    auto aLift = [&] (const opencascade::handle<Geom2d_Curve>& theCurve) {
        if (theCurve.IsNull()) {
            return;
        }
        const opencascade::handle<Geom_Curve> aCurve = GeomAPI::To3d (theCurve, aPlane);
        // To3d has made a new curve, so the converted one keeps its size.
        aCurve->Scale (gp::Origin(), theScale);
        aContour.push_back (aCurve);
    };
    if (const BaseGGeom_PCurve* aPCurve = dynamic_cast<const BaseGGeom_PCurve*> (theConverted.get())) {
        aLift (aPCurve->Curve());
    } else if (const TColGeom2d_HArray1OfCurve* anArray = dynamic_cast<const TColGeom2d_HArray1OfCurve*> (theConverted.get())) {
        for (Standard_Integer i = anArray->Lower(); i <= anArray->Upper(); ++i) {
            aLift (anArray->Value (i));
        }
    }
    return aContour;
}

} // namespace internal
} // namespace velto
