/*
 * Builds an ACIS offset surface over the converted basis of a kernel offset surface. The basis is
 * stripped of trims and converted through the generator; its definition becomes the progenitor and
 * supplies ranges and closures. The wrapper made for that basis is then used again, first to tell
 * whether u and v are swapped and last as the source of the new wrapper's Assign.
 */
#include <ACISWGGeom_OffsetSurfaceDriver.hxx>

#include <ACISGeom_OffSplSur.hxx>
#include <ACISGeom_SplineDef.hxx>
#include <ACISGeom_Surface.hxx>
#include <ACISGeom_SurfaceDef.hxx>
#include <ACISWGGeom_GeometryDriverHelper.hxx>
#include <ACISWGGeom_Surface.hxx>
#include <ACISWGTopo_ShapeDriverHelper.hxx>
#include <Base_GeneratorV2.hxx>

#include <Geom_RectangularTrimmedSurface.hxx>

#include <cmath>

namespace velto {
namespace internal {

void ACISWGGeom_OffsetSurfaceDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                            opencascade::handle<Standard_Transient>&       theResult,
                                            Base_GeneratorV2*                              theGenerator) const
{
    typedef ACISWGGeom_GeometryDriverHelper Helper;
    const opencascade::handle<Geom_OffsetSurface> aSource = opencascade::handle<Geom_OffsetSurface>::DownCast (theSource);
    // A trimmed basis has its own basis's parameters, which ACIS bounds by
    // the ranges alone.
    opencascade::handle<Geom_Surface> aBasisSurface = aSource->BasisSurface();
    // Trims can be nested, so the loop runs until the cast fails: a trim of a trim of a plane ends
    // at the plane.
    while (const auto aTrimmed = opencascade::handle<Geom_RectangularTrimmedSurface>::DownCast (aBasisSurface)) {
        aBasisSurface = aTrimmed->BasisSurface();
    }
    opencascade::handle<Standard_Transient> aResult;
    boost::intrusive_ptr<Base_Binder>       aBinder;
    ACISWGTopo_ShapeDriverHelper::PasteChild (theGenerator, opencascade::handle<Standard_Transient> (aBasisSurface), aResult, aBinder);
    const opencascade::handle<ACISWGGeom_Surface> aBasis = opencascade::handle<ACISWGGeom_Surface>::DownCast (aResult);
    // The order matters, as each test guards the dereference in the next. On failure theResult is
    // left as the caller passed it.
    if (aBasis.IsNull() || aBasis->Surface().IsNull() || aBasis->Surface()->definition.IsNull()) {
        ACISWGTopo_ShapeDriverHelper::Report (theGenerator, theSource, Message_Fail, "Failed to translate basis surface");
        return;
    }
    const opencascade::handle<ACISGeom_SurfaceDef>& aProgenitor = aBasis->Surface()->definition;

    opencascade::handle<ACISGeom_OffSplSur> anOffset = new ACISGeom_OffSplSur();
    anOffset->progenitor     = aProgenitor;
    // The distance is a length and keeps its sign: -2 with a factor of 10 becomes -20.
    anOffset->offsetDistance = aSource->Offset() * Helper::LengthFactor (theGenerator);
    const opencascade::handle<ACISGeom_SplineDef> aSplineBasis = opencascade::handle<ACISGeom_SplineDef>::DownCast (aProgenitor);
    // A spline basis is read through its splSur; any other definition, or a spline without one,
    // gives its own ranges.
    if (!aSplineBasis.IsNull() && !aSplineBasis->splSur.IsNull()) {
        const ACISGeom_SplSur& aSplSur = *aSplineBasis->splSur;
        anOffset->ownUStart = aSplSur.uRangeStart;
        anOffset->ownUEnd   = aSplSur.uRangeEnd;
        anOffset->ownVStart = aSplSur.vRangeStart;
        anOffset->ownVEnd   = aSplSur.vRangeEnd;
        // A closed basis need not give a closed offset; a periodic one does.
        anOffset->uClosure = aSplSur.uClosure == ACISGeom::Closure_Closed ? ACISGeom::Closure_Open : aSplSur.uClosure;
        // Each direction is judged on its own: a basis closed in u and periodic in v gives an
        // offset open in u and periodic in v.
        anOffset->vClosure = aSplSur.vClosure == ACISGeom::Closure_Closed ? ACISGeom::Closure_Open : aSplSur.vClosure;
    } else {
        anOffset->ownUStart = aProgenitor->uRangeStart;
        anOffset->ownUEnd   = aProgenitor->uRangeEnd;
        anOffset->ownVStart = aProgenitor->vRangeStart;
        anOffset->ownVEnd   = aProgenitor->vRangeEnd;
    }
    anOffset->uRangeStart = anOffset->ownUStart;
    anOffset->uRangeEnd   = anOffset->ownUEnd;
    anOffset->vRangeStart = anOffset->ownVStart;
    anOffset->vRangeEnd   = anOffset->ownVEnd;

    // The kernel's singularities are in the kernel's parameters: a basis
    // that swaps u and v swaps them too, whichever form its mirror has.
    gp_XY anAxisU (1.0, 0.0), anOrigin (0.0, 0.0);
    aBasis->myTrsf.Transforms (anAxisU);
    aBasis->myTrsf.Transforms (anOrigin);
    // Subtracting the mapped origin removes any translation and leaves the image of the u axis. A
    // mirror about the diagonal sends (1, 0) to (0, 1), so 0 < 1 means swapped; the identity gives
    // 1 < 0, not swapped.
    const bool isSwapped = std::abs (anAxisU.X() - anOrigin.X()) < std::abs (anAxisU.Y() - anOrigin.Y());
    Helper::SetSingularities (aSource, isSwapped, anOffset, theGenerator);

    const opencascade::handle<ACISWGGeom_Surface> aWrapper = Helper::MakeSpline (anOffset, false);
    // The offset shares its basis's parameters, so its wrapper must map them as the basis's
    // wrapper does.
    aWrapper->Assign (aBasis);
    theResult = aWrapper;
}

} // namespace internal
} // namespace velto
