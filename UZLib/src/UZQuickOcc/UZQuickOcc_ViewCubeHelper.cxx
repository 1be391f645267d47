#include <UZQuickOcc_ViewCubeHelper.hxx>

#include <ModelPrs_OCCViewCubeHelper.hxx>

#include <cmath>

namespace velto {
namespace internal {

bool UZQuickOcc_ViewCubeHelper::IsPointOnTriangle (const gp_XYZ& theP, const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC)
{
    if (ModelPrs_OCCViewCubeHelper::IsPointOnTriangle (theP, theA, theB, theC)) {
        return true;
    }
    // The angle sum is too strict on a triangle's edge (an angle of 180
    // degrees comes back from acos with an error far above its tolerance):
    // a ray along an edge shared by two triangles would miss both and pick
    // the element behind. Points in the plane within a hair of the triangle
    // count as on it.
    const gp_XYZ anAB = theB - theA, anAC = theC - theA, anAP = theP - theA;
    const double aD00 = anAB.Dot (anAB), aD01 = anAB.Dot (anAC), aD11 = anAC.Dot (anAC);
    const double aD20 = anAP.Dot (anAB), aD21 = anAP.Dot (anAC);
    const double aDenom = aD00 * aD11 - aD01 * aD01;
    if (!(std::abs (aDenom) > 0.)) {
        return false;
    }
    const double aV = (aD11 * aD20 - aD01 * aD21) / aDenom;
    const double aW = (aD00 * aD21 - aD01 * aD20) / aDenom;
    const double anEps = 1e-9;
    return aV >= -anEps && aW >= -anEps && aV + aW <= 1. + anEps;
}

bool UZQuickOcc_ViewCubeHelper::Intersect (const gp_XYZ& theP0, const gp_XYZ& theP1, const gp_XYZ& theA, const gp_XYZ& theB, const gp_XYZ& theC,
                                           gp_XYZ& theOut)
{
    gp_XYZ       aNormal = (theB - theA).Crossed (theC - theA);
    const double aLength = aNormal.Modulus();
    if (!(aLength > 0.)) {
        return false;
    }
    aNormal /= aLength;
    const gp_XYZ aDir = theP1 - theP0;
    const double aDen = aNormal.Dot (aDir);
    if (std::abs (aDen) < 1e-7) {
        return false;
    }
    const double aT = aNormal.Dot (theA - theP0) / aDen;
    theOut          = theP0 + aDir * aT;
    return aT >= 0. && aT <= 1. && IsPointOnTriangle (theOut, theA, theB, theC);
}

} // namespace internal
} // namespace velto
