#include <BaseGGeom_FarPCurve.hxx>

#include <Base_ModelSize.hxx>

#include <BndLib_Add2dCurve.hxx>
#include <Geom2d_BoundedCurve.hxx>
#include <Bnd_Box2d.hxx>
#include <Precision.hxx>
#include <Standard_Failure.hxx>

#include <cmath>
#include <cstdio>

namespace velto {
namespace internal {

std::string BaseGGeom_FarPCurve::Tell (const std::string&                       theWho,
                                       const opencascade::handle<Geom2d_Curve>& theCurve,
                                       const Geom_Surface&                      theSurface,
                                       const std::string&                       theCurveName)
{
    // A curve without ends (a line) reaches as far as the edges on it
    // take it, which the bounds of the lengths keep; its box says nothing.
    if (theCurve.IsNull() || !theCurve->IsKind (STANDARD_TYPE (Geom2d_BoundedCurve))) {
        return std::string();
    }
    Bnd_Box2d aBox;
    try {
        BndLib_Add2dCurve::Add (theCurve, 0., aBox);
    } catch (const Standard_Failure&) {
        return std::string();
    }
    if (aBox.IsVoid()) {
        return std::string();
    }
    double aMin[2], aMax[2], aFirst[2], aLast[2];
    aBox.Get (aMin[0], aMin[1], aMax[0], aMax[1]);
    theSurface.Bounds (aFirst[0], aLast[0], aFirst[1], aLast[1]);
    for (int i = 0; i < 2; ++i) {
        // A value beyond any model's size is damage in any direction, a
        // periodic one too (a spline's pole at 1e308 bounds it there).
        double aValue = 0.;
        if (Base_ModelSize::IsParameterBeyond (aMin[i])) {
            aValue = aMin[i];
        } else if (Base_ModelSize::IsParameterBeyond (aMax[i])) {
            aValue = aMax[i];
        } else {
            // Else only a bounded direction of the surface that does not
            // repeat itself has a range to keep to.
            if (Precision::IsInfinite (aMin[i]) || Precision::IsInfinite (aMax[i]) || Precision::IsInfinite (aFirst[i])
                || Precision::IsInfinite (aLast[i])) {
                continue;
            }
            const double aWidth = aLast[i] - aFirst[i];
            if ((i == 0 ? theSurface.IsUPeriodic() : theSurface.IsVPeriodic()) || !(aWidth > 0.) || !std::isfinite (aWidth)) {
                continue;
            }
            const double aMargin = MaxRanges() * aWidth;
            if (aMin[i] < aFirst[i] - aMargin) {
                aValue = aMin[i];
            } else if (aMax[i] > aLast[i] + aMargin) {
                aValue = aMax[i];
            } else {
                continue;
            }
        }
        char aText[320];
        std::snprintf (aText, sizeof (aText),
                       " reaches %c = %.3g, far outside the range [%.6g, %.6g] of its surface: the edges on it are lost, and their faces misshapen or lost",
                       i == 0 ? 'u' : 'v', aValue, aFirst[i], aLast[i]);
        return theWho + ": its curve" + (theCurveName.empty() ? std::string() : " " + theCurveName) + aText;
    }
    return std::string();
}

} // namespace internal
} // namespace velto
