/*
 * Builds an offset surface over the converted progenitor. Geom_OffsetSurface needs a basis that is
 * at least C1, so most of the work goes into a C0 basis: it is first cut to the range the record
 * uses, then, if still C0, upgraded within a tolerance. The public driver passes the typed driver
 * to ACISGGeom_SplSurDriverHelper::Paste, as the net surface driver does.
 */
#include <ACISGGeom_OffSplSurDriver.hxx>

#include <ACISGGeom_DataCheck.hxx>
#include <ACISGGeom_SplSurDriverHelper.hxx>
#include <ACISGeom_SurfaceDef.hxx>
#include <ACISGeom_OffSplSur.hxx>

#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_BSplineSurface.hxx>
#include <Geom_OffsetSurface.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

// Changes only copies of the basis and its wrapper, and sets the result only once the offset
// surface exists.
class ACISGGeom_OffSplSurTypedDriver : public ACISGGeom_SplSurTypedDriver
{
public:
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override
    {
        const ACISGeom_OffSplSur& anOff    = static_cast<const ACISGeom_OffSplSur&> (*theSource);
        // The distance is a length, so it is scaled by the unit coefficient. The check comes after
        // scaling, so a product that overflows is refused as well.
        double                    anOffset = anOff.offsetDistance * theGenerator->UnitCoef();
        if (!ACISGGeom_DataCheck::IsFinite (anOffset)) {
            theGenerator->AddFail (theSource, "Invalid surface data");
            return;
        }
        const opencascade::handle<BaseGGeom_Surface> aBasis = ACISGGeom_SplSurDriverHelper::PasteSurface (anOff.progenitor, theGenerator);
        if (aBasis.IsNull() || aBasis->Surface().IsNull()) {
            theGenerator->AddFail (theSource, "Failed to translate basis surface");
            return;
        }
        // The basis wrapper may be shared: the offset gets its own copy of the
        // re-parametrisation and flags, and the basis surface is never edited.
        const opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (*aBasis);
        opencascade::handle<Geom_Surface>            aSurface = aBasis->Surface();
        if (aSurface->Continuity() == GeomAbs_C0) {
            double aU1, aU2, aV1, aV2;
            aSurface->Bounds (aU1, aU2, aV1, aV2);
            // Intersects the basis bounds with the record's own range: a basis U range of 0 to 10
            // and an own range of 2 to 15 give 2 to 10. An empty intersection skips the cut.
            aU1 = std::max (anOff.ownUStart, aU1);
            aU2 = std::min (anOff.ownUEnd, aU2);
            aV1 = std::max (anOff.ownVStart, aV1);
            aV2 = std::min (anOff.ownVEnd, aV2);
            const opencascade::handle<Geom_BSplineSurface> aBSpline = opencascade::handle<Geom_BSplineSurface>::DownCast (aSurface);
            if (!aBSpline.IsNull() && aU1 < aU2 && aV1 < aV2) {
                const opencascade::handle<Geom_BSplineSurface> aSegment =
                    opencascade::handle<Geom_BSplineSurface>::DownCast (aBSpline->Copy());
                // Cutting works in place, hence the copy. A crease outside the used range goes
                // away with the cut, and the surface may then need no upgrade.
                aSegment->CheckAndSegment (aU1, aU2, aV1, aV2);
                aSurface = aSegment;
            }
            if (aSurface->Continuity() == GeomAbs_C0) {
                // The permitted deviation follows the size of the offset, clamped to the range
                // 1e-7 to 1: an offset of -0.25 allows 0.25, one of 3 allows 1.
                const double aTolerance = std::min (1.0, std::max (1e-7, std::fabs (anOffset)));
                bool         isIncreased = false;
                opencascade::handle<Geom_Surface> anUpgraded;
                // The upgrade may raise the degree of what it is given in place.
                aSurface = opencascade::handle<Geom_Surface>::DownCast (aSurface->Copy());
                if (Algo_Surface::UpgradeContinuity (aSurface, GeomAbs_C1, aTolerance, anUpgraded, isIncreased)
                    && !anUpgraded.IsNull()) {
                    aSurface = anUpgraded;
                    theGenerator->AddWarning (theSource, "Basis C0-continuous surface has been converted into C1 by increasing tolerance");
                    // The upgraded surface may differ from the one the pcurves were made for, so
                    // they are no longer used on it.
                    aWrapper->SetPCurvesUnusable (true);
                }
            }
        }
        // Also reached with a C0 basis when the upgrade failed; stopping here avoids the exception
        // Geom_OffsetSurface raises for such a basis.
        if (aSurface->Continuity() == GeomAbs_C0) {
            theGenerator->AddFail (theSource, "Basis surface is C0 and could not be converted into C1-continous");
            return;
        }
        // The sign is turned only now; the tolerance above uses the absolute value and does not
        // depend on it. An offset of 2 becomes -2, on the other side of the basis.
        if (anOff.reversed) {
            anOffset = -anOffset;
        }
        aWrapper->SetSurface (new Geom_OffsetSurface (aSurface, anOffset, false));
        theResult = aWrapper;
    }
};

const opencascade::handle<Standard_Type>& ACISGGeom_OffSplSurDriver::GetSourceType()
{
    return STANDARD_TYPE (ACISGeom_OffSplSur);
}

void ACISGGeom_OffSplSurDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                       opencascade::handle<Standard_Transient>&       theResult,
                                       Base_GeneratorV2*                              theGenerator) const
{
    ACISGGeom_SplSurDriverHelper::Paste (ACISGGeom_OffSplSurTypedDriver(), theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
