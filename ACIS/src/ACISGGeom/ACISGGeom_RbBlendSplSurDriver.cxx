/*
 * Rebuilds a rolling-ball blend from its spine, its radius and its two supports. The spine is
 * translated and trimmed to the blend's range, then each support is resolved to a surface or a
 * curve. With both supports the blend is made by MakeRBSurface; if one is absent or fails, a full
 * tube around the spine takes its place. The wrapper keeps track of that fallback, because
 * parameter curves belonging to the blend don't fit a tube.
 */
#include <ACISGGeom_RbBlendSplSurDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_BlendSupport.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_RbBlendSplSur.hxx>

#include <Algo_Curve.hxx>
#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace velto {
namespace internal {

// Separates the geometric construction from the registered driver below, which reaches it through
// the helper. Bad input data ends in a fail, while contradictions that can be worked around end in
// a warning and a surface.
class ACISGGeom_RbBlendSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_RbBlendSplSur&   aBlend = static_cast<const ACISGeom_RbBlendSplSur&> (*theSource);
        const double                    k      = theGenerator->UnitCoef();
        opencascade::handle<Geom_Curve> aSpine = ACISGGeom_SplSurDriverHelper::PasteCurve (aBlend.defCurve, theGenerator);
        if (aSpine.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate definition curve");
            return;
        }
        if (!ACISGGeom_DataCheck::IsFinite (aBlend.leftOffset) || !ACISGGeom_DataCheck::IsFinite (aBlend.rightOffset)
            || !ACISGGeom_DataCheck::IsFinite (aBlend.range3Start) || !ACISGGeom_DataCheck::IsFinite (aBlend.range3End)) {
            theGenerator->AddFail (theSource, "Invalid surface data");
            return;
        }
        const ACISGeom_CurveDef& aDef   = *aBlend.defCurve;
        double                   aFirst = aBlend.range3Start;
        double                   aLast  = aBlend.range3End;
        // A periodic spine may be followed past its seam, so its range is kept. Otherwise the
        // range is cut to the definition curve: [-1, 12] on a curve over [0, 10] becomes [0, 10].
        if (aBlend.vClosure != ACISGeom::Closure_Periodic) {
            aFirst = std::max (aFirst, aDef.DefUMin());
            aLast  = std::min (aLast, aDef.DefUMax());
        }
        char aText[256];
        // Clamping can only raise aFirst and lower aLast, so either inequality means that
        // something was cut off. A periodic spine leaves both values equal and gives no warning.
        if (aFirst > aBlend.range3Start || aBlend.range3End > aLast) {
            std::snprintf (aText, sizeof (aText),
                           "Surface range [%f, %f] range exceeds definition curve range [%f, %f]. Trimmed with the most inner range",
                           aBlend.range3Start, aBlend.range3End, aFirst, aLast);
            theGenerator->AddWarning (theSource, aText);
        }
        // The range is compared and clamped in the file's parameters, and converted only here,
        // where the translated curve needs kernel parameters.
        aSpine = Algo_Curve::Trim (aSpine.get(), aDef.ConvertedParameter (aFirst, k), aDef.ConvertedParameter (aLast, k), false);
        // Neither one radius nor none changes the geometry; two radii contradict a ball.
        if (aBlend.radiusKind != ACISGeom::BlendRadiusType_OneRadius && aBlend.radiusKind != ACISGeom::BlendRadiusType_NoRadius) {
            std::snprintf (aText, sizeof (aText), "rb_blend_spl_sur uses incorrect radius flag (%d). Must be 0. Ignored", aBlend.radiusKind);
            theGenerator->AddWarning (theSource, aText);
        }
        // The sign of an offset tells a side, not a size, so magnitudes are compared. Offsets of
        // -2 and 2 with a factor of 25.4 both give 50.8 and raise no warning.
        const double aRadius = std::fabs (aBlend.leftOffset * k);
        if (aRadius != std::fabs (aBlend.rightOffset * k)) {
            theGenerator->AddWarning (theSource, "rb_blend_spl_sur uses different offsets. Left offset is used.");
        }
        opencascade::handle<Geom_Geometry> aLeft, aRight;
        bool isLeftSurface = false, isRightSurface = false;
        // The right support is not translated when the left one fails, since a single support
        // isn't enough for the blend.
        const bool hasSupports = Support (aBlend.leftSupport, aLeft, isLeftSurface, theGenerator)
                              && Support (aBlend.rightSupport, aRight, isRightSurface, theGenerator);
        opencascade::handle<Geom_Surface> aSurface;
        bool                              isFellBack = false;
        if (hasSupports) {
            // isFellBack goes in as false and comes back true when the builder had to make a tube
            // in spite of the supports.
            aSurface = MakeRBSurface (aSpine, aLeft, isLeftSurface, aRight, isRightSurface, aRadius, aBlend.range1Start, aBlend.range1End,
                                      aFirst, aLast, isFellBack);
        } else {
            aSurface   = MakePipeSurface (aSpine, aRadius, aFirst, aLast);
            // Set by hand because this branch always makes a tube; the flag then drives the
            // parameter curve setting below.
            isFellBack = true;
            theGenerator->AddWarning (theSource, "Spring curves are ignored. Created a full tube surface");
        }
        if (aSurface.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to approximate a surface");
            return;
        }
        const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
        // A tube is parametrized differently from the blend, so the stored parameter curves would
        // land in the wrong place.
        aWrapper->SetPCurvesUnusable (isFellBack);
        theResult = aWrapper;
        // Testing hasSupports avoids a second warning for the branch that has already given its
        // own. Placed after the null check, the message is issued only when a surface really
        // exists.
        if (hasSupports && isFellBack) {
            theGenerator->AddWarning (theSource, "Failed to use spring curves. Created a full tube surface");
        }
    }

private:
    // Resolves one support to a surface or, failing that, a curve, and tells through theIsSurface
    // which it is. The outputs are meaningful only when it returns true. An absent support returns
    // false without a message, while one that can't be translated adds a fail to the support
    // itself.
    static bool Support (const opencascade::handle<ACISGeom_BlendSupport>& theSupport,
                         opencascade::handle<Geom_Geometry>&               theGeometry,
                         bool&                                             theIsSurface,
                         Base_GeneratorV2*                                 theGenerator)
    {
        opencascade::handle<Standard_Transient> aResult;
        if (!theSupport.IsNull()) {
            theGenerator->Paste (theSupport, aResult, true);
        }
        if (aResult.IsNull()) {
            if (!theSupport.IsNull()) {
                theGenerator->AddFail (theSupport, "Failed to translate blend support");
            }
            return false;
        }
        // Surfaces come back inside a wrapper, so that form is tried first and unwrapped.
        const opencascade::handle<BaseGGeom_Surface> aWrapper = opencascade::handle<BaseGGeom_Surface>::DownCast (aResult);
        if (!aWrapper.IsNull() && !aWrapper->Surface().IsNull()) {
            theGeometry  = aWrapper->Surface();
            theIsSurface = true;
            return true;
        }
        // The cast gives null for a result that isn't a curve, including a wrapper with no surface
        // in it, and the test below reports it.
        theGeometry  = opencascade::handle<Geom_Curve>::DownCast (aResult);
        theIsSurface = false;
        if (theGeometry.IsNull()) {
            theGenerator->AddFail (theSupport, "Failed to restore spring curve from the path and blend support");
            return false;
        }
        return true;
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_RbBlendSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_RbBlendSplSur);
}

void ACISGGeom_RbBlendSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                           opencascade::handle<Standard_Transient>&       theResult,
                                           Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_RbBlendSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
