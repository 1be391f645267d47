/*
 * Converts a cone node into a kernel cone. The node gives its half angle as a sine and a cosine;
 * Paste reports a pair that does not fit together, then derives the angle from their quotient and
 * the scale of V from the cosine. An angle or scale that is not finite throws instead of giving a
 * surface.
 */
#include <GGeom_CONEDriver.hxx>

#include <ParaSchema_CONE.hxx>

#include <ParaBase_Entity.hxx>

#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_ConicalSurface.hxx>
#include <Standard_ConstructionError.hxx>

#include <cmath>
#include <cstdio>

namespace velto {
namespace internal {

void GGeom_CONEDriver::CheckHalfAngle (const opencascade::handle<Standard_Transient>& theSource, double theSine, double theCosine,
                                       Base_GeneratorV2* theGenerator)
{
    // Written as the sine and the cosine of one angle, to the last digits: a
    // damaged one still makes an angle, another cone than the file's.
    const double aSquare = theSine * theSine + theCosine * theCosine;
    // A sine of 0.6 and a cosine of 0.8 give 1 and pass; 0.6 and 0.81 give 1.0161 and are
    // reported. A sum that is not finite is not reported here.
    if (!std::isfinite (aSquare) || std::fabs (aSquare - 1.) <= 1e-6) {
        return;
    }
    const ParaBase_Entity* anEntity = dynamic_cast<const ParaBase_Entity*> (theSource.get());
    char                   aText[240];
    std::snprintf (aText, sizeof (aText),
                   "%s: its half angle's sine %.6g and cosine %.6g are not of one angle: the edges and faces on it are misshapen",
                   ParaBase_Entity::MessageName (anEntity ? anEntity->Tag() : 0, "CONE").c_str(), theSine, theCosine);
    theGenerator->AddFail (theSource, aText);
}

const opencascade::handle<Standard_Type>& GGeom_CONEDriver::GetSourceType()
{
    return STANDARD_TYPE (CONE);
}

void GGeom_CONEDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                              opencascade::handle<Standard_Transient>&       theResult,
                              Base_GeneratorV2*                              theGenerator) const
{
    const CONE&  aCone     = static_cast<const CONE&> (*theSource);
    const double aCoef     = theGenerator->UnitCoef();
    CheckAxes (theSource, "CONE", "axis", aCone.axis, &aCone.x_axis, theGenerator);
    CheckHalfAngle (theSource, aCone.sin_half_angle, aCone.cos_half_angle, theGenerator);
    bool         isDefault = false;
    const gp_Ax3 aFrame    = SurfaceFrame (aCone.pvec, aCone.axis, aCone.x_axis, aCoef, isDefault);
    const double anAngle   = std::atan (aCone.sin_half_angle / aCone.cos_half_angle);
    // The file measures V along the axis, the kernel along the generating line. With a cosine of
    // 0.8 and a coefficient of 1, a V of 4 becomes 4 / 0.8 = 5.
    const double aVScale   = aCoef / aCone.cos_half_angle;
    // Both tests are needed: a cosine of zero with a sine of 1 still gives a finite angle of a
    // quarter turn, but an infinite scale.
    if (!std::isfinite (anAngle) || !std::isfinite (aVScale)) {
        throw Standard_ConstructionError ("XT geometry: a cone's half angle is not finite");
    }
    // The kernel refuses a negative radius, hence the absolute value. U is an angle and keeps the
    // scale 1.
    const opencascade::handle<BaseGGeom_Surface> aWrapper =
        new BaseGGeom_Surface (new Geom_ConicalSurface (aFrame, anAngle, std::fabs (Length (aCone.radius, aCoef))), 1.0, aVScale);
    aWrapper->SetPCurvesUnusable (isDefault);
    theResult = aWrapper;
    GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
