/*
 * Rebuilds a pipe surface from its spine, a second curve and a radius. The public driver hands a
 * typed driver to ACISGGeom_SplSurDriverHelper, and the typed driver does the geometric work. It
 * translates the spine, settles the parameter range, translates the second curve as a guide and
 * passes them to MakePipeSurface. A step that fails is recorded on the generator and ends the
 * conversion before theResult is assigned.
 */
#include <ACISGGeom_PipeSplSurDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_CurveDef.hxx>
#include <ACISGeom_PipeSplSur.hxx>
#include <ACISGeom_StraightDef.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <GeomAdaptor_Curve.hxx>

#include <cmath>

namespace velto {
namespace internal {

// Holds the construction from the defining data, apart from the driver that is registered for the
// source type. Paste casts theSource statically, so the caller must pass an ACISGeom_PipeSplSur.
class ACISGGeom_PipeSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_PipeSplSur&            aPipe = static_cast<const ACISGeom_PipeSplSur&> (*theSource);
        const double                          k     = theGenerator->UnitCoef();
        const opencascade::handle<Geom_Curve> aPath = ACISGGeom_SplSurDriverHelper::PasteCurve (aPipe.spine, theGenerator);
        if (aPath.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate a path curve");
            return;
        }
        // Checked before the numbers reach the surface builder, where a NaN or infinite radius
        // could not give a usable shape.
        if (!ACISGGeom_DataCheck::IsFinite (aPipe.radius) || !ACISGGeom_DataCheck::IsFinite (aPipe.pipeStart)
            || !ACISGGeom_DataCheck::IsFinite (aPipe.pipeEnd)) {
            theGenerator->AddFail (theSource, "Invalid surface data");
            return;
        }
        // A subset range that is unset at one end keeps the curve's own bound there.
        const double aStart    = aPipe.spine->rangeStart;
        const double anEnd     = aPipe.spine->rangeEnd;
        const bool   hasStart  = std::fabs (aStart) < 1e100;
        const bool   hasEnd    = std::fabs (anEnd) < 1e100;
        double       aFirst    = aPath->FirstParameter();
        double       aLast     = aPath->LastParameter();
        const double aNewFirst = hasStart ? aPipe.spine->ConvertedParameter (aStart, k) : aFirst;
        const double aNewLast  = hasEnd ? aPipe.spine->ConvertedParameter (anEnd, k) : aLast;
        // Both bounds are replaced together, which is harmless for an unset end because its new
        // value is the old one. For a path over [0, 10] with an unset start and an end of 5,
        // aFirst stays 0 and aLast becomes the converted 5.
        if ((hasStart && aStart != aFirst) || (hasEnd && anEnd != aLast)) {
            aFirst = aNewFirst;
            aLast  = aNewLast;
        }
        // The adaptor carries the range together with the curve, so the path needs no separate
        // trimmed curve.
        const opencascade::handle<GeomAdaptor_Curve> anAdaptor = new GeomAdaptor_Curve (aPath, aFirst, aLast);
        const opencascade::handle<Geom_Curve>        aGuide = ACISGGeom_SplSurDriverHelper::PasteCurve (aPipe.secondCurve, theGenerator);
        if (aGuide.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate a U0 curve");
            return;
        }
        // The radius is a length and takes the unit factor; pipeStart and pipeEnd are handed over
        // unscaled.
        const opencascade::handle<Geom_Surface> aSurface =
            MakePipeSurface (anAdaptor, aGuide, aPipe.radius * k, aPipe.pipeStart, aPipe.pipeEnd);
        if (aSurface.IsNull()) {
            theGenerator->AddFail (theSource, "Failed to approximate a surface");
            return;
        }
        const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (aSurface, 1.0, 1.0);
        const opencascade::handle<ACISGeom_StraightDef> aStraight = opencascade::handle<ACISGeom_StraightDef>::DownCast (aPipe.spine);
        if (!aStraight.IsNull()) {
            // A straight's direction need not have unit length, and its modulus is the length
            // covered by one unit of the file's parameter. A direction of (0, 0, 2) gives a V
            // scale of 2; other spines keep the 1.0 set above.
            aWrapper->myVScale = aStraight->direction.Modulus();
        }
        theResult = aWrapper;
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_PipeSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_PipeSplSur);
}

void ACISGGeom_PipeSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                        opencascade::handle<Standard_Transient>&       theResult,
                                        Base_GeneratorV2*                              theGenerator) const
{
    // The helper receives the source and result unchanged and runs the typed driver on them.
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_PipeSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
