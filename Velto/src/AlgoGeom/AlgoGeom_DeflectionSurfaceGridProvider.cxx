/*
 * Runs the surface splitter over the surface's natural bounds, choosing the method through the
 * surface applier.
 */
#include <AlgoGeom_DeflectionSurfaceGridProvider.hxx>

#include <AlgoGeom_DeflectionSurfaceSplitter.hxx>
#include <AlgoGeom_SurfaceVisitorApplier.hxx>

namespace velto {
namespace internal {

void AlgoGeom_DeflectionSurfaceGridProvider::BuildGrid (const boost::intrusive_ptr<Geom_Surface>& theSurface,
                                                        AlgoGeom_CurveSplitHelper::ParameterList& theU,
                                                        AlgoGeom_CurveSplitHelper::ParameterList& theV)
{
    double aU1, aU2, aV1, aV2;
    theSurface->Bounds (aU1, aU2, aV1, aV2);
    // The domain is ordered U first, then V. The splitter writes into the caller's lists without
    // clearing them, and the angle is passed on whole, not halved as for curves.
    AlgoGeom_DeflectionSurfaceSplitter aSplitter (theU, theV, { { { aU1, aU2 }, { aV1, aV2 } } }, myAngularDeflection);
    AlgoGeom_SurfaceVisitorApplier::Apply (*theSurface, aSplitter);
}

} // namespace internal
} // namespace velto
