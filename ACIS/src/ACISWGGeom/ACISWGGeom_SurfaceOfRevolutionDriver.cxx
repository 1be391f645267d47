/*
 * Writes a kernel surface of revolution as an ACIS rotation surface, whose parameters are the
 * kernel's exchanged. That exchange has to show up consistently in the ranges, the singularities,
 * the sense and the wrapper's mapping; changing one alone would make them disagree. A profile that
 * fails to convert ends the work with theResult untouched.
 */
#include <ACISWGGeom_SurfaceOfRevolutionDriver.hxx>

#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_RotSplSur.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>
#include <ACISWGGeom_Surface.hxx>
#include <Base_GeneratorV2.hxx>

#include <gp_Ax2d.hxx>

namespace velto {
namespace internal {

void ACISWGGeom_SurfaceOfRevolutionDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                                  opencascade::handle<Standard_Transient>&       theResult,
                                                  Base_GeneratorV2*                              theGenerator) const
{
    typedef ACISWGGeom_GeometryDriverHelper Helper;
    const opencascade::handle<Geom_SurfaceOfRevolution> aSource = opencascade::handle<Geom_SurfaceOfRevolution>::DownCast (theSource);
    int                                          aClosure = ACISGeom::Closure_Open;
    const opencascade::handle<ACISGeom_CurveDef> aProfile = Helper::PasteBasisCurve (aSource, theGenerator, aClosure);
    if (aProfile.IsNull()) {
        return;
    }
    const double aUnitCoef = theGenerator ? theGenerator->UnitCoef() : 1.0;
    // The kernel's u is the angle and v the profile's parameter; ACIS has
    // them the other way round.
    double aUMin = 0.0, aUMax = 0.0, aVMin = 0.0, aVMax = 0.0;
    aSource->Bounds (aUMin, aUMax, aVMin, aVMax);
    // Just the v bounds are converted, since they belong to the profile; the u bounds are angles
    // and do not depend on the unit.
    Helper::ToCurveRange (aProfile, aUnitCoef, aVMin, aVMax);

    opencascade::handle<ACISGeom_RotSplSur> aRot = new ACISGeom_RotSplSur();
    aRot->profile       = aProfile;
    aRot->axisPoint     = aSource->Location().XYZ() * Helper::LengthFactor (theGenerator);
    aRot->axisDirection = aSource->Direction().XYZ();
    // The ranges cross over: kernel u in [0, 2π] and v in [0, 5] give ACIS u in [0, 5] and v in
    // [0, 2π], if the profile's range needs no conversion.
    aRot->ownUStart     = aVMin;
    aRot->ownUEnd       = aVMax;
    aRot->ownVStart     = aUMin;
    aRot->ownVEnd       = aUMax;
    aRot->uRangeStart   = aVMin;
    aRot->uRangeEnd     = aVMax;
    aRot->vRangeStart   = aUMin;
    aRot->vRangeEnd     = aUMax;
    aRot->uClosure      = aClosure;
    aRot->vClosure      = ACISGeom::Closure_Periodic;
    // True tells the helper that u and v are swapped.
    Helper::SetSingularities (aSource, true, aRot, theGenerator);

    // The swap of the parameters turns the natural normal; the reversed
    // sense gives the kernel's back, so faces keep their sense.
    const opencascade::handle<ACISWGGeom_Surface> aWrapper = Helper::MakeSpline (aRot, true);
    // Mirroring about the diagonal through the origin exchanges the coordinates: (1.5, 4) becomes
    // (4, 1.5).
    aWrapper->myTrsf.SetMirror (gp_Ax2d (gp_Pnt2d (0.0, 0.0), gp_Dir2d (0.7071067811865475, 0.7071067811865475)));
    // The factor belongs to ACIS u, the profile's parameter; v is an angle and gets no scale.
    aWrapper->myUScale = Helper::ParameterFactor (aProfile, aUnitCoef);
    theResult          = aWrapper;
}

} // namespace internal
} // namespace velto
