/*
 * Builds a kernel offset surface from an OFFSET_SURF node by converting its basis first and
 * raising a C0 basis to C1. The signs of the distance and of the normal are then settled from the
 * basis's orientation and the node's sense. Depending on the reader's parameters the result is
 * simplified or, failing that, approximated by a B-spline, before the base driver's Paste finishes
 * it.
 */
#include <GGeom_OFFSETSURFDriver.hxx>

#include <GTopo_TopoEntityDriver.hxx>
#include <ParaGTopo_GeneratorContext.hxx>
#include <ParaSchema_OFFSET_SURF.hxx>

#include <AlgoContinuity_ContinuityProvider.hxx>
#include <Algo_Surface.hxx>
#include <Base_GeneratorV2.hxx>
#include <BaseGGeom_Surface.hxx>

#include <Geom_OffsetSurface.hxx>
#include <gp_Trsf2d.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

const opencascade::handle<Standard_Type>& GGeom_OFFSETSURFDriver::GetSourceType()
{
    return STANDARD_TYPE (OFFSET_SURF);
}

void GGeom_OFFSETSURFDriver::Paste (const opencascade::handle<Standard_Transient>& theSource,
                                    opencascade::handle<Standard_Transient>&       theResult,
                                    Base_GeneratorV2*                              theGenerator) const
{
    const OFFSET_SURF&                      anOffset = static_cast<const OFFSET_SURF&> (*theSource);
    // A distance that is refused throws here, before any work is spent on the basis.
    double                                  aDistance = Length (anOffset.offset, theGenerator->UnitCoef());
    opencascade::handle<Standard_Transient> aBasisResult;
    GTopo_TopoEntityDriver::PasteNode (anOffset.surface.get(), aBasisResult, theGenerator, false);
    const BaseGGeom_Surface* aBasis = dynamic_cast<const BaseGGeom_Surface*> (aBasisResult.get());
    if (!aBasis || aBasis->Surface().IsNull()) {
        theGenerator->AddFail (theSource, "Failed to translate basis surface");
        return;
    }
    // Copying the basis's wrapper carries over its normal flag and leaves the basis's own wrapper
    // unchanged by the flips below.
    opencascade::handle<BaseGGeom_Surface> aWrapper = new BaseGGeom_Surface (*aBasis);
    opencascade::handle<Geom_Surface>      aSurface = aBasis->Surface();
    // The kernel's offset surface needs a normal that varies continuously and refuses a C0 basis
    // with a construction error.
    if (AlgoContinuity_ContinuityProvider::Continuity (aSurface) == ModelCheck_Continuity::C0) {
        // The tolerance follows the size of the offset, held between 1e-7 and 1: a distance of
        // 0.003 gives 0.003, one of 0 gives 1e-7 and one of 20 gives 1.
        const double                      aTolerance  = std::min (std::max (std::fabs (aDistance), 1e-7), 1.0);
        bool                              isIncreased = false;
        opencascade::handle<Geom_Surface> anUpgraded;
        // The upgrade works on a copy, as the basis surface may be shared with other geometry.
        const opencascade::handle<Geom_Surface> aCopy = opencascade::handle<Geom_Surface>::DownCast (aSurface->Copy());
        if (!Algo_Surface::UpgradeContinuity (aCopy, GeomAbs_C1, aTolerance, anUpgraded, isIncreased) || anUpgraded.IsNull()) {
            theGenerator->AddFail (theSource, "Basis surface is C0 and could not be converted into C1-continous");
            return;
        }
        if (isIncreased) {
            theGenerator->AddWarning (theSource, "Basis C0-continuous surface has been converted into C1 by increasing tolerance");
        }
        aSurface = anUpgraded;
    }
    if (aBasis->IsNormalReversed()) {
        // The file offsets along the basis's oriented normal, the kernel
        // along its natural one.
        aDistance = -aDistance;
    }
    if (anOffset.sense == '-') {
        // The sense flips the flag inherited from the basis, so a reversed basis with sense '-'
        // ends up not reversed. It does not touch the distance: an offset of 5 on a reversed basis
        // stays -5 whatever the sense.
        aWrapper->SetNormalReversed (!aWrapper->IsNormalReversed());
    }
    opencascade::handle<Geom_Surface> aResult = new Geom_OffsetSurface (aSurface, aDistance);
    const ParaGTopo_GeneratorContext& aContext = ParaGTopo_GeneratorContext::Of (*theGenerator);
    const Para_ReaderParametersImpl&  aParameters = aContext.myParameters.ParaImpl();
    bool                              isDone      = false;
    if (aParameters.myToSimplifyOffsetSurface) {
        opencascade::handle<Geom_Surface> aSimplified;
        bool                              isReversed = false;
        gp_Trsf2d                         aTrsf;
        // A processor may return a surface whose natural normal points the other way; the flag is
        // then flipped so that the oriented normal stays the same.
        if (aContext.mySimplifySurfaceProcessor->Process (aResult, aSimplified, isReversed, aTrsf) && !aSimplified.IsNull()) {
            aResult = aSimplified;
            if (isReversed) {
                aWrapper->SetNormalReversed (!aWrapper->IsNormalReversed());
            }
            isDone = true;
            theGenerator->Impl().AddMessage (Base_GeneratorSource::Of (theSource), Message_Info,
                                             theGenerator->tr ("Original surface has been simplified").Value());
        }
    }
    // Tried only when simplification was off or gave nothing, so a simplified surface is not
    // turned into a spline. If this fails too, the plain offset surface is kept without a message.
    if (!isDone && aParameters.myToConvertOffsetSurfaceToBSpline) {
        opencascade::handle<Geom_Surface> aSpline;
        bool                              isReversed = false;
        gp_Trsf2d                         aTrsf;
        if (aContext.myBSplineSurfaceProcessor->Process (aResult, aSpline, isReversed, aTrsf) && !aSpline.IsNull()) {
            aResult = aSpline;
            if (isReversed) {
                aWrapper->SetNormalReversed (!aWrapper->IsNormalReversed());
            }
            theGenerator->Impl().AddMessage (Base_GeneratorSource::Of (theSource), Message_Info,
                                             theGenerator->tr ("Original surface has been approximated with B-Spline").Value());
        }
    }
    // Until here the wrapper still holds the basis surface it was copied with, so this must come
    // before the result is handed on.
    aWrapper->SetSurface (aResult);
    theResult = aWrapper;
    GGeom_SurfaceDriver::Paste (theSource, theResult, theGenerator);
}

} // namespace internal
} // namespace velto
