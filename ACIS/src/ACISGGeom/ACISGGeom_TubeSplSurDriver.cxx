/*
 * Builds a pipe surface of constant radius around a translated spine curve. The public driver
 * hands a stateless typed driver to the shared spline-surface helper, and the typed driver does
 * the geometric work: spine first, then radius, range, sweep and wrapper. Each failure adds a Fail
 * on the source and returns before theResult is written.
 */
#include <ACISGGeom_TubeSplSurDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_TubeSplSur.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

namespace velto {
namespace internal {

class ACISGGeom_TubeSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_TubeSplSur&            aTube  = static_cast<const ACISGeom_TubeSplSur&> (*theSource);
        const double                          k      = theGenerator->UnitCoef();
        const opencascade::handle<Geom_Curve> aSpine = ACISGGeom_SplSurDriverHelper::PasteCurve (aTube.spine, theGenerator);
        if (aSpine.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate a path curve");
            return;
        }
        // Only finiteness is tested here; the value goes on to MakePipeSurface with its sign kept.
        if (!ACISGGeom_DataCheck::IsFinite (aTube.radius)) {
            theGenerator->AddFail (theSource, "Invalid surface data");
            return;
        }
        // The spine's limits are in the source's parameters, while the sweep runs on the
        // translated curve, so both go through ConvertedParameter with the same k that scales the
        // radius.
        const double aFirst = aTube.spine->ConvertedParameter (aTube.spine->DefUMin(), k);
        const double aLast  = aTube.spine->ConvertedParameter (aTube.spine->DefUMax(), k);
        const opencascade::handle<Geom_Surface> aSurface = MakePipeSurface (aSpine, aTube.radius * k, aFirst, aLast);
        if (aSurface.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to approximate a surface");
            return;
        }
        const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
        // The surface comes from an approximation of the sweep, so the source's pcurves are not to
        // be used on it.
        aWrapper->SetPCurvesUnusable (true);
        // V follows the spine, so the change of the spine's parameter under k is recorded as the V
        // scale.
        aWrapper->myVScale = aTube.spine->ParamScale (k);
        theResult          = aWrapper;
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_TubeSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_TubeSplSur);
}

void ACISGGeom_TubeSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                        opencascade::handle<Standard_Transient>&       theResult,
                                        Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_TubeSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
