#ifndef _ModelProjector_IterativeOutlineSegmentsDetector_HeaderFile
#define _ModelProjector_IterativeOutlineSegmentsDetector_HeaderFile

#include <ModelProjector_MarkerPointSheet.hxx>
#include <ModelProjector_OutlineDetectionHelper.hxx>

#include <unordered_set>

namespace velto {
namespace internal {

typedef std::unordered_set<std::shared_ptr<ModelProjector_MarkerPoint>> ModelProjector_MarkerPointSet;

//! Finds where outlines start on a face: neighbouring samples of opposite
//! sign (a pair), and samples already on the outline (a point pair (p, p)).
class VELTO_EXPORT ModelProjector_IterativeOutlineSegmentsDetector
{
public:
    static ModelProjector_SegmentVector Perform (const opencascade::handle<Geom_Surface>& theSurface, const gp_Vec& theView,
                                                 Bnd_Box2d theBox, double theTolerance);

    //! The sheet's cursor must be on its start point; it is back there after.
    static ModelProjector_SegmentVector AnalyzeMarkerSheet (ModelProjector_MarkerPointSheet& theSheet);

    static void DoAnalyzeMarkerSheet (std::shared_ptr<ModelProjector_MarkerPoint> thePrevious,
                                      std::shared_ptr<ModelProjector_MarkerPoint> theCurrent,
                                      ModelProjector_MarkerPointSheet& theSheet, ModelProjector_SegmentVector& theResult,
                                      ModelProjector_MarkerPointSet& theH, ModelProjector_MarkerPointSet& theV);

    //! One character per marker, for printing a sheet while debugging.
    static void PrintMarker (ModelProjector_MarkerPoint::MarkerType theType);
};

} // namespace internal
} // namespace velto

#endif
