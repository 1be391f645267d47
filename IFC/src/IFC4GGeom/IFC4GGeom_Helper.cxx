/*
 * Converts IFC4 points, directions and placements into kernel geometry and finds how a curve's
 * file parameter scales to the kernel's. The placement conversions rest on the point and direction
 * ones, which read short coordinate lists through one helper that fills in zeros. The curve scale
 * comes from a visitor sent over the curve, which stores its answer and is asked for it
 * afterwards. Nothing is kept between calls.
 */
#include <IFC4GGeom_Helper.hxx>

#include <Base_GeneratorV2.hxx>
#include <IFC4Base_VoidEntityVisitor.hxx>
#include <IFC4Schema_IfcAxis1Placement.hxx>
#include <IFC4Schema_IfcAxis2Placement3D.hxx>
#include <IFC4Schema_IfcBSplineCurve.hxx>
#include <IFC4Schema_IfcCartesianPoint.hxx>
#include <IFC4Schema_IfcConic.hxx>
#include <IFC4Schema_IfcDirection.hxx>
#include <IFC4Schema_IfcLine.hxx>
#include <IFC4Schema_IfcTrimmedCurve.hxx>
#include <IFC4Schema_IfcVector.hxx>

#include <gp.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace IFC4GGeom_HelperLocal {

//! Shorter than this an X direction has no direction (the kernel's angular
//! precision squared).
const double THE_MIN_SQUARE_LENGTH = 1.0e-14;

// An index past the end reads as 0, so a two-coordinate point (3, 4) gets z = 0.
double At (const IFC4Schema_List<double>& theList, size_t theIndex)
{
    return theIndex < theList.size() ? theList[theIndex] : 0.0;
}

//! The scale of a curve, found by a walk over it: each class that tells its
//! scale answers false, so the walk goes no deeper there.
class CurveScaleGetter : public IFC4Base_VoidEntityVisitor<true>
{
public:
    // The scale starts at 1, which is the answer when no visited class sets another.
    CurveScaleGetter (double theLengthCoef, double theAngleCoef)
    : myScale (1.0), myLengthCoef (theLengthCoef), myAngleCoef (theAngleCoef) {}

    using IFC4Base_VoidEntityVisitor<true>::VisitEnter;

    bool VisitEnter (IFC4Schema_IfcBSplineCurve&) override
    {
        myScale = 1.0;
        return false;
    }

    // A conic is parametrised by angle, so its radius and the length unit play no part. With an
    // angle coefficient of 0.0174533 (degrees to radians), parameter 90 becomes about 1.5708.
    bool VisitEnter (IFC4Schema_IfcConic&) override
    {
        myScale = myAngleCoef;
        return false;
    }

    // Sets nothing: the scale keeps the value it has, 1 at the start, when the walk meets no more
    // specific curve class.
    bool VisitEnter (IFC4Schema_IfcCurve&) override { return false; }

    bool VisitEnter (IFC4Schema_IfcLine& theLine) override
    {
        if (theLine.Dir) {
            // A kernel line has a unit direction, while the file's parameter counts lengths of its
            // vector. With a length coefficient of 1000 and a magnitude of 2 the scale is 2000, so
            // parameter 3 lies 6000 from the line's origin.
            myScale = myLengthCoef * theLine.Dir->Magnitude;
        }
        return false;
    }

    bool VisitEnter (IFC4Schema_IfcTrimmedCurve& theCurve) override
    {
        if (theCurve.BasisCurve) {
            // The basis is visited by hand because the false returned below ends the normal walk
            // here. Nested trimmed curves thus pass down to the innermost basis.
            theCurve.BasisCurve->Accept (*this, true);
        }
        return false;
    }

    double Scale() const { return myScale; }

private:
    double myScale;
    double myLengthCoef;
    double myAngleCoef;
};

} // namespace IFC4GGeom_HelperLocal

// =======================================================================
bool IFC4GGeom_Helper::Is3D (const IFC4Schema_IfcDirection& theDirection)
{
    return theDirection.DirectionRatios.size() == 3;
}

bool IFC4GGeom_Helper::Is3D (const IFC4Schema_IfcCartesianPoint& thePoint)
{
    return thePoint.Coordinates.size() == 3;
}

// =======================================================================
gp_Pnt IFC4GGeom_Helper::Convert3DPoint (const IFC4Schema_IfcCartesianPoint& thePoint, double theCoef)
{
    const IFC4Schema_List<double>& aList = thePoint.Coordinates;
    return gp_Pnt (IFC4GGeom_HelperLocal::At (aList, 0) * theCoef, IFC4GGeom_HelperLocal::At (aList, 1) * theCoef,
                   IFC4GGeom_HelperLocal::At (aList, 2) * theCoef);
}

// =======================================================================
gp_Dir IFC4GGeom_Helper::Convert3DDirection (const IFC4Schema_IfcDirection& theDirection)
{
    const IFC4Schema_List<double>& aList = theDirection.DirectionRatios;
    return gp_Dir (gp_XYZ (IFC4GGeom_HelperLocal::At (aList, 0), IFC4GGeom_HelperLocal::At (aList, 1),
                           IFC4GGeom_HelperLocal::At (aList, 2)));
}

void IFC4GGeom_Helper::ConvertDirection (const IFC4Schema_IfcDirection& theDirection, gp_Dir& theResult)
{
    theResult = Convert3DDirection (theDirection);
}

// =======================================================================
gp_Ax1 IFC4GGeom_Helper::ConvertAxis1Placement (const IFC4Schema_IfcAxis1Placement& thePlacement, double theCoef)
{
    const gp_Pnt aLocation = thePlacement.Location ? Convert3DPoint (*thePlacement.Location, theCoef) : gp::Origin();
    // Axis is an optional that holds a pointer, so both levels are tested before the double
    // dereference.
    const gp_Dir anAxis = thePlacement.Axis && *thePlacement.Axis ? Convert3DDirection (**thePlacement.Axis) : gp::DZ();
    return gp_Ax1 (aLocation, anAxis);
}

// =======================================================================
gp_Ax2 IFC4GGeom_Helper::ConvertAxis3D (const IFC4Schema_IfcAxis2Placement3D& thePlacement, double theCoef)
{
    if (!thePlacement.Location) {
        // Without a location the axis and reference direction are ignored too, even when they are
        // given.
        return gp_Ax2();
    }
    const gp_Pnt aLocation = Convert3DPoint (*thePlacement.Location, theCoef);
    const gp_Dir aMain = thePlacement.Axis && *thePlacement.Axis ? Convert3DDirection (**thePlacement.Axis) : gp::DZ();
    // The fallback for X: DX, unless the main direction runs along X either way (angle 0 or pi),
    // where the cross products below would vanish and DY is taken.
    auto aDefault = [&aMain]() {
        const double anAngle = aMain.Angle (gp::DX());
        return anAngle <= 1e-12 || std::abs (anAngle - M_PI) <= 1e-12 ? gp::DY() : gp::DX();
    };
    const gp_Dir aRef = thePlacement.RefDirection && *thePlacement.RefDirection
                      ? Convert3DDirection (**thePlacement.RefDirection) : aDefault();
    // For a unit axis A, A x (R x A) is R less its part along A. With A = (0, 0, 1) and R = (0.6,
    // 0, 0.8) it gives (0.6, 0, 0), which becomes (1, 0, 0) when normalised below.
    gp_XYZ aX = aMain.XYZ().Crossed (aRef.XYZ().Crossed (aMain.XYZ()));
    // Both vectors are units, so this is the squared sine of the angle between them: the limit
    // catches references within about 1e-7 radians of the axis, whose X would be mere rounding
    // noise or zero.
    if (aX.SquareModulus() <= IFC4GGeom_HelperLocal::THE_MIN_SQUARE_LENGTH) {
        // A reference along the axis gives no X: as if there were none.
        const gp_Dir aDefaultRef = aDefault();
        aX = aMain.XYZ().Crossed (aDefaultRef.XYZ().Crossed (aMain.XYZ()));
    }
    const gp_Dir aXDir (aX);
    // Main direction cross X, in this order, keeps the frame right-handed.
    const gp_Dir aYDir (aMain.XYZ().Crossed (aXDir.XYZ()));
    gp_Ax2 aFrame (aLocation, aMain, aXDir);
    // The kernel derives X again from this Y and the main direction, so Y must be square to both
    // for X to stay as computed.
    aFrame.SetYDirection (aYDir);
    return aFrame;
}

// =======================================================================
double IFC4GGeom_Helper::CurveParameterScale (const IFC4Schema_IfcCurve& theCurve, const Base_GeneratorV2& theGenerator)
{
    IFC4GGeom_HelperLocal::CurveScaleGetter aGetter (theGenerator.UnitCoef(), theGenerator.AngleCoef());
    // The walk changes nothing; it goes through the entry every entity has.
    theCurve.Accept (static_cast<P21Base_EntityVisitor&> (aGetter), true);
    return aGetter.Scale();
}

} // namespace internal
} // namespace velto
