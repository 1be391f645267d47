/*
 * Converts a projected curve, preferring the approximation that TryApprox can supply. When there
 * is none, it translates the original curve and the selected surface and projects the curve over
 * the converted interval. A curve or surface that can't be translated is reported and ends the
 * conversion.
 */
#include <ACISGGeom_ProjIntCurDriver.hxx>

#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_ProjIntCur.hxx>
#include <ACISGeom_SurfaceDef.hxx>

#include <Algo_Curve.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& ACISGGeom_ProjIntCurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_ProjIntCur);
}

void ACISGGeom_ProjIntCurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                        opencascade::handle<Standard_Transient>&       theResult,
                                        Base_GeneratorV2*                              theGenerator) const
{
    // Success here means theResult is settled, so the projection below must not run.
    if (TryApprox (theSource, theResult, theGenerator, false)) {
        return;
    }
    const ACISGeom_ProjIntCur&            aProj  = static_cast<const ACISGeom_ProjIntCur&> (*theSource);
    const opencascade::handle<Geom_Curve> aCurve = ACISGGeom_SplSurDriverHelper::PasteCurve (aProj.projectedCurve, theGenerator);
    if (aCurve.IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a curve for projection. Skipped");
        return;
    }
    const opencascade::handle<BaseGGeom_Surface> aWrapper =
        ACISGGeom_SplSurDriverHelper::PasteSurface (aProj.surfaceSelector ? aProj.surface1 : aProj.surface2, theGenerator);
    // A wrapper can exist without a surface inside, so both levels are tested before Surface() is
    // used for the projection.
    if (aWrapper.IsNull() || aWrapper->Surface().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate a surface for projection. Skipped");
        return;
    }
    const double k      = theGenerator->UnitCoef();
    // The interval is stored in the file's parameters; the curve's own definition converts it to
    // those of the translated curve.
    const double aFirst = aProj.projectedCurve->ConvertedParameter (aProj.projStart, k);
    const double aLast  = aProj.projectedCurve->ConvertedParameter (aProj.projEnd, k);
    const opencascade::handle<Geom_Curve> aProjected = MakeCurve (aCurve, aFirst, aLast, aWrapper->Surface(), 1e-7);
    // theResult is assigned only when the projection gives a curve.
    if (!aProjected.IsNull()) {
        theResult = aProjected;
    }
}

} // namespace internal
} // namespace velto
