/*
 * Builds a sweep surface by moving a profile curve along a path curve. The driver passes a typed
 * driver to the shared helper, which chooses between this construction and the stored
 * approximation. The typed driver converts the profile, then the path, maps their ranges to kernel
 * parameters and sweeps. The profile runs along u and the path along v.
 */
#include <ACISGGeom_SweepSplSurDriver.hxx>

#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_SweepSplSur.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

namespace velto {
namespace internal {

class ACISGGeom_SweepSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_SweepSplSur&           aSweep   = static_cast<const ACISGeom_SweepSplSur&> (*theSource);
        const double                          k        = theGenerator->UnitCoef();
        const opencascade::handle<Geom_Curve> aProfile = ACISGGeom_SplSurDriverHelper::PasteCurve (aSweep.curve1, theGenerator);
        // Each curve is tested right after its conversion, so the message names the one that
        // failed and the path is not converted when the profile is missing.
        if (aProfile.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate profile curve");
            return;
        }
        const opencascade::handle<Geom_Curve> aPath = ACISGGeom_SplSurDriverHelper::PasteCurve (aSweep.curve2, theGenerator);
        if (aPath.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate path curve");
            return;
        }
        // Safe to dereference curve1 and curve2 only after the tests above. The u range is the
        // surface's own, while the v range is the one stored for the path curve.
        const double aUFirst = aSweep.curve1->ConvertedParameter (aSweep.ownUStart, k);
        const double aULast  = aSweep.curve1->ConvertedParameter (aSweep.ownUEnd, k);
        const double aVFirst = aSweep.curve2->ConvertedParameter (aSweep.curve2Start, k);
        const double aVLast  = aSweep.curve2->ConvertedParameter (aSweep.curve2End, k);
        const opencascade::handle<Geom_Surface> aSurface =
            MakeSurface (aPath, aVFirst, aVLast, aProfile, aUFirst, aULast, GeomFill_IsFrenet);
        if (aSurface.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to approximate a surface");
            return;
        }
        // Assigned last, so every earlier return leaves theResult null for the helper. The scales
        // come from the curve definitions because the swept surface takes over the parameters of
        // the kernel curves, which may run at a different rate from the file's.
        theResult = new BaseGGeom_Surface (aSurface, aSweep.curve1->ParamScale (k), aSweep.curve2->ParamScale (k));
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_SweepSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_SweepSplSur);
}

void ACISGGeom_SweepSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                         opencascade::handle<Standard_Transient>&       theResult,
                                         Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_SweepSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
