/*
 * Builds the 3D curve of an intersection-type record from whatever data the record carries. Paste
 * tries the stored B-spline first, then maps a pcurve onto its surface, starting with the side the
 * record's selector names, and adds a fail only when every route gives nothing. TryApprox is the
 * entry for derived drivers: it checks the approximation level and the user setting before it runs
 * the same Paste.
 */
#include <ACISGGeom_IntCurDriver.hxx>

#include <ACISGGeom_PasteBs.hxx>
#include <ACISGeom_BlendIntCur.hxx>
#include <ACISGeom_Bs2CurveDef.hxx>
#include <ACISGeom_IntCur.hxx>
#include <ACISGeom_ParIntCur.hxx>
#include <ACISGeom_SurfIntCur.hxx>
#include <ACISGeom_SurfaceDef.hxx>

#include <Algo_Curve.hxx>
#include <Base_GeneratorV2.hxx>
#include <Base_Settings.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_BSplineCurve.hxx>

#include <algorithm>

namespace velto {
namespace internal {

namespace {

//! The 3D curve of pcurve theSide on surface theSide; null when either is
//! missing or the surface was rebuilt with a parametrisation of its own.
opencascade::handle<Geom_Curve> ACISGGeom_IntCurDriver_FromSide (const ACISGeom_IntCur& theIntCur, int theSide, double theTolerance,
                                                                 Base_GeneratorV2* theGenerator)
{
    const opencascade::handle<ACISGeom_Bs2CurveDef>& aPCurveDef  = theSide == 1 ? theIntCur.pcurve1 : theIntCur.pcurve2;
    const opencascade::handle<ACISGeom_SurfaceDef>&  aSurfaceDef = theSide == 1 ? theIntCur.surface1 : theIntCur.surface2;
    if (aPCurveDef.IsNull() || aSurfaceDef.IsNull()) {
        return nullptr;
    }
    opencascade::handle<Standard_Transient> aPCurveResult, aSurfaceResult;
    // The pcurve is converted before the surface, so a side whose pcurve gives nothing costs no
    // surface conversion.
    theGenerator->Paste (aPCurveDef, aPCurveResult, true);
    opencascade::handle<Geom2d_Curve> aPCurve = opencascade::handle<Geom2d_Curve>::DownCast (aPCurveResult);
    if (aPCurve.IsNull()) {
        return nullptr;
    }
    theGenerator->Paste (aSurfaceDef, aSurfaceResult, true);
    const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aSurfaceResult);
    // A surface with unusable pcurves, such as a plate surface from the net driver, has parameters
    // unrelated to the stored pcurve; mapping the pcurve onto it would give a curve in the wrong
    // place.
    if (aWrapper.IsNull() || aWrapper->Surface().IsNull() || aWrapper->IsPCurvesUnusable()) {
        return nullptr;
    }
    // The mapping makes a new curve: the shared pcurve stays as it is.
    aWrapper->TransformPCurve (aPCurve);
    return MakeCurve (aPCurve, aWrapper->Surface(), theTolerance);
}

} // namespace

const opencascade::handle<Standard_Type>& ACISGGeom_IntCurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_IntCur);
}

void ACISGGeom_IntCurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    const ACISGeom_IntCur& anIntCur = static_cast<const ACISGeom_IntCur&> (*theSource);
    opencascade::handle<Geom_Curve> aCurve;
    // Only a full approximation is read as a curve; any other level goes straight to the pcurves.
    // A "nullbs" record leaves aStored null without a fail and so falls through to them too.
    if (anIntCur.approxLevel == ACISGeom::ApproxLevel_Full && !anIntCur.approxCurve.IsNull()) {
        opencascade::handle<Geom_BSplineCurve> aStored;
        acis::PasteBs (anIntCur.approxCurve, theSource, aStored, theGenerator, 1e-6, theGenerator->UnitCoef());
        aCurve = aStored;
    }
    if (aCurve.IsNull()) {
        // The fit tolerance is clamped to the range 1e-7 to 0.1: a stored 0 becomes 1e-7, 0.001
        // stays, and 5 becomes 0.1.
        const double aTolerance = std::min (0.1, std::max (1e-7, anIntCur.fitTolerance));
        // Zero means no preference. The three kinds tested below carry a selector of their own,
        // where true stands for side 1 and false for side 2.
        int          aPrefered  = 0;
        if (theSource->IsKind (STANDARD_TYPE (ACISGeom_BlendIntCur))) {
            aPrefered = static_cast<const ACISGeom_BlendIntCur&> (*theSource).surfaceSelector ? 1 : 2;
        } else if (theSource->IsKind (STANDARD_TYPE (ACISGeom_ParIntCur))) {
            aPrefered = static_cast<const ACISGeom_ParIntCur&> (*theSource).surfaceSelector ? 1 : 2;
        } else if (theSource->IsKind (STANDARD_TYPE (ACISGeom_SurfIntCur))) {
            aPrefered = static_cast<const ACISGeom_SurfIntCur&> (*theSource).surfaceSelector ? 1 : 2;
        }
        if (aPrefered != 0) {
            aCurve = ACISGGeom_IntCurDriver_FromSide (anIntCur, aPrefered, aTolerance, theGenerator);
        }
        // Tries what is left and stops at the first curve. With a preference of 2, side 2 has
        // already failed and only side 1 runs; with 0, side 1 runs and then side 2.
        for (int aSide = 1; aSide <= 2 && aCurve.IsNull(); ++aSide) {
            if (aSide != aPrefered) {
                aCurve = ACISGGeom_IntCurDriver_FromSide (anIntCur, aSide, aTolerance, theGenerator);
            }
        }
    }
    if (aCurve.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate B-Spline representation");
        return;
    }
    theResult = aCurve;
}

bool ACISGGeom_IntCurDriver::TryApprox (const opencascade::handle<Standard_Transient>& theSource,
                                        opencascade::handle<Standard_Transient>&       theResult,
                                        Base_GeneratorV2*                              theGenerator,
                                        bool                                           theForce)
{
    const ACISGeom_IntCur& anIntCur = static_cast<const ACISGeom_IntCur&> (*theSource);
    if (anIntCur.approxLevel == ACISGeom::ApproxLevel_None) {
        return false;
    }
    if (!theForce && !Base_Settings::Default()->BoolValue (Base_Settings::ACIS_PreferStoredApproximations, true)) {
        return false;
    }
    // A plain ACISGGeom_IntCurDriver is used on purpose of its Paste: a derived driver whose own
    // Paste calls TryApprox would otherwise call itself without end. Paste leaves theResult alone
    // when it fails, so the caller must pass in a null handle for the return value to mean
    // success.
    ACISGGeom_IntCurDriver().Paste (theSource, theResult, theGenerator);
    return !theResult.IsNull();
}

} // namespace internal
} // namespace velto
