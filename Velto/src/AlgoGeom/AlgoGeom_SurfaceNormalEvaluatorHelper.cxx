#include <AlgoGeom_SurfaceNormalEvaluatorHelper.hxx>

#include <ElSLib.hxx>
#include <gp_Ax3.hxx>
#include <gp_Cone.hxx>
#include <gp_Cylinder.hxx>
#include <gp_Pln.hxx>
#include <gp_Sphere.hxx>
#include <gp_Torus.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// X x Y along the main direction; the sign does not need the cross product
// normalised (gp_Ax3::Direct does, at the cost of a square root).
bool AlgoGeom_SurfaceNormalEvaluatorHelper_IsDirect (const gp_Ax3& thePosition)
{
    return thePosition.XDirection().XYZ().Crossed (thePosition.YDirection().XYZ()).Dot (thePosition.Direction().XYZ()) > 0.;
}

// The unit vector along theVector, reversed for an indirect frame.
gp_Dir AlgoGeom_SurfaceNormalEvaluatorHelper_Oriented (const gp_Ax3& thePosition, const gp_XYZ& theVector)
{
    return gp_Dir (AlgoGeom_SurfaceNormalEvaluatorHelper_IsDirect (thePosition) ? theVector : theVector.Reversed());
}

} // namespace

bool AlgoGeom_SurfaceNormalEvaluatorHelper::PlaneNormal (const gp_Ax3& thePosition, gp_Dir& theNormal)
{
    theNormal = AlgoGeom_SurfaceNormalEvaluatorHelper_IsDirect (thePosition) ? thePosition.Direction() : thePosition.Direction().Reversed();
    return true;
}

bool AlgoGeom_SurfaceNormalEvaluatorHelper::CylinderNormal (const gp_Ax3& thePosition, double theU, gp_Dir& theNormal)
{
    // The point at (u, 0) of the unit cylinder, seen from the location.
    const gp_XYZ aRadial = thePosition.XDirection().XYZ() * std::cos (theU) + thePosition.YDirection().XYZ() * std::sin (theU);
    theNormal = AlgoGeom_SurfaceNormalEvaluatorHelper_Oriented (thePosition, aRadial);
    return true;
}

bool AlgoGeom_SurfaceNormalEvaluatorHelper::SphereNormal (const gp_Ax3& thePosition, double theU, double theV, gp_Dir& theNormal)
{
    const double aCosV = std::cos (theV);
    const gp_XYZ aRadial = thePosition.XDirection().XYZ() * (aCosV * std::cos (theU))
                         + thePosition.YDirection().XYZ() * (aCosV * std::sin (theU)) + thePosition.Direction().XYZ() * std::sin (theV);
    theNormal = AlgoGeom_SurfaceNormalEvaluatorHelper_Oriented (thePosition, aRadial);
    return true;
}

bool AlgoGeom_SurfaceNormalEvaluatorHelper::ConeNormal (const gp_Ax3& thePosition, double theRefRadius, double theSemiAngle,
                                                        double theU, double theV, gp_Dir& theNormal)
{
    const double aTanR = theRefRadius * std::tan (theSemiAngle);
    if (std::abs (aTanR) < 1e-7) {
        return false;
    }
    const gp_Pnt& anO = thePosition.Location();
    const double anApex = -theRefRadius / std::sin (theSemiAngle);
    if (std::abs (theV - anApex) < 1e-7) {
        theNormal = gp_Dir (gp_Vec (anO, ElSLib::ConeValue (theU, theV, thePosition, theRefRadius, theSemiAngle)));
        return false;
    }
    // The normal line through the generator's point at v = 0,
    // P0 = O + R (cos u X + sin u Y), meets the axis at Q = O + R tan (a) D.
    const gp_XYZ aRadial = thePosition.XDirection().XYZ() * std::cos (theU) + thePosition.YDirection().XYZ() * std::sin (theU);
    gp_Dir aN (aRadial * theRefRadius - thePosition.Direction().XYZ() * aTanR);
    if ((theSemiAngle > 0. && theV < anApex) || (theSemiAngle < 0. && theV > anApex)) {
        aN.Reverse();   // beyond the apex
    }
    theNormal = AlgoGeom_SurfaceNormalEvaluatorHelper_IsDirect (thePosition) ? aN : aN.Reversed();
    return true;
}

bool AlgoGeom_SurfaceNormalEvaluatorHelper::TorusNormal (const gp_Ax3& thePosition, double theMajorRadius, double theMinorRadius,
                                                         double theU, double theV, gp_Dir& theNormal)
{
    // The meridian circle's centre C lies at angle u on the circle of radius
    // R about the axis (in the frame with main direction D, or its reverse
    // for an indirect position, both give cos u X + sin u Y); P - C is then
    // r (cos v (cos u X + sin u Y) + sin v D).
    const gp_XYZ aRadial = thePosition.XDirection().XYZ() * std::cos (theU) + thePosition.YDirection().XYZ() * std::sin (theU);
    theNormal = AlgoGeom_SurfaceNormalEvaluatorHelper_Oriented (thePosition,
                                                                aRadial * std::cos (theV) + thePosition.Direction().XYZ() * std::sin (theV));
    if (theMinorRadius < theMajorRadius) {
        return true;
    }
    // A self-intersecting torus: singular circles at v = pi -+ b, the inner
    // part between them turned inside out.
    const double b = std::acos (theMajorRadius / theMinorRadius);
    const double aTol = 1e-7 / 100.;
    if (std::abs (theV - (M_PI - b)) <= aTol || std::abs (theV - (M_PI + b)) <= aTol) {
        return false;
    }
    if (theV > M_PI - b - aTol && theV < M_PI + b + aTol) {
        theNormal.Reverse();
    }
    return true;
}

bool AlgoGeom_SurfaceNormalEvaluatorHelper::Normal (double, double, const gp_Pln& thePlane, gp_Dir& theNormal)
{
    return PlaneNormal (thePlane.Position(), theNormal);
}

bool AlgoGeom_SurfaceNormalEvaluatorHelper::Normal (double theU, double, const gp_Cylinder& theCylinder, gp_Dir& theNormal)
{
    return CylinderNormal (theCylinder.Position(), theU, theNormal);
}

bool AlgoGeom_SurfaceNormalEvaluatorHelper::Normal (double theU, double theV, const gp_Sphere& theSphere, gp_Dir& theNormal)
{
    return SphereNormal (theSphere.Position(), theU, theV, theNormal);
}

bool AlgoGeom_SurfaceNormalEvaluatorHelper::Normal (double theU, double theV, const gp_Cone& theCone, gp_Dir& theNormal)
{
    return ConeNormal (theCone.Position(), theCone.RefRadius(), theCone.SemiAngle(), theU, theV, theNormal);
}

bool AlgoGeom_SurfaceNormalEvaluatorHelper::Normal (double theU, double theV, const gp_Torus& theTorus, gp_Dir& theNormal)
{
    return TorusNormal (theTorus.Position(), theTorus.MajorRadius(), theTorus.MinorRadius(), theU, theV, theNormal);
}

} // namespace internal
} // namespace velto
