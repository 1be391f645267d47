/*
 * Finds pairs of neighbouring points in a surface's parameter range between which the outline
 * marker changes sign. Perform lays a sheet of marked points over the box, and AnalyzeMarkerSheet
 * walks it from the current point by steps right and up, with DoAnalyzeMarkerSheet recursing. A
 * result is either two neighbours of opposite sign or one OnBoundary point given twice. The
 * sheet's current position is shared by the whole walk, so a step forward is undone before the
 * caller goes on.
 */
#include <ModelProjector_IterativeOutlineSegmentsDetector.hxx>

#include <cmath>
#include <iostream>

namespace velto {
namespace internal {

ModelProjector_SegmentVector ModelProjector_IterativeOutlineSegmentsDetector::Perform (const opencascade::handle<Geom_Surface>& theSurface,
                                                                                       const gp_Vec& theView, Bnd_Box2d theBox,
                                                                                       double theTolerance)
{
    double aUMin, aVMin, aUMax, aVMax;
    theBox.Get (aUMin, aVMin, aUMax, aVMax);
    if (std::abs (aUMax - aUMin) < 1e-7 && std::abs (aVMax - aVMin) < 1e-7) {
        return ModelProjector_SegmentVector();
    }
    double aShiftU = 0.0, aShiftV = 0.0;
    ModelProjector_OutlineDetectionHelper::ComputeShiftTolForPeriodic (theSurface, theBox, theTolerance, aShiftU, aShiftV);
    // The upper bounds are drawn back by the shifts while the lower ones stay. The corners go in
    // by position: low u with low and high v, then high u with low and high v.
    std::array<gp_Pnt2d, 4> aCorners = {gp_Pnt2d (aUMin, aVMin), gp_Pnt2d (aUMin, aVMax - aShiftV),
                                        gp_Pnt2d (aUMax - aShiftU, aVMin), gp_Pnt2d (aUMax - aShiftU, aVMax - aShiftV)};
    ModelProjector_MarkerPointSheet aSheet (theSurface, theView, aCorners, theTolerance);
    return AnalyzeMarkerSheet (aSheet);
}

ModelProjector_SegmentVector ModelProjector_IterativeOutlineSegmentsDetector::AnalyzeMarkerSheet (ModelProjector_MarkerPointSheet& theSheet)
{
    ModelProjector_SegmentVector  aResult;
    // aH takes points reached by a step right, aV those reached by a step up. Two sets are needed
    // because a point can be entered from both directions, and each entry checks a different pair
    // of neighbours.
    ModelProjector_MarkerPointSet aH, aV;
    aH.insert (theSheet.Current);
    aV.insert (theSheet.Current);
    if (theSheet.MoreRight()) {
        std::shared_ptr<ModelProjector_MarkerPoint> aPrevious = theSheet.Current;
        theSheet.NextRight();
        aH.insert (theSheet.Current);
        DoAnalyzeMarkerSheet (aPrevious, theSheet.Current, theSheet, aResult, aH, aV);
        theSheet.NextLeft();
    }
    if (theSheet.MoreTop()) {
        std::shared_ptr<ModelProjector_MarkerPoint> aPrevious = theSheet.Current;
        theSheet.NextTop();
        aV.insert (theSheet.Current);
        DoAnalyzeMarkerSheet (aPrevious, theSheet.Current, theSheet, aResult, aH, aV);
        theSheet.NextBottom();
    }
    // One point of another type in aH is enough to keep the result; if they are all OnBoundary,
    // the collected pairs are dropped.
    for (const auto& aPoint : aH) {
        if (aPoint->Type != ModelProjector_MarkerPoint::OnBoundary) {
            return aResult;
        }
    }
    return ModelProjector_SegmentVector();
}

void ModelProjector_IterativeOutlineSegmentsDetector::DoAnalyzeMarkerSheet (std::shared_ptr<ModelProjector_MarkerPoint> thePrevious,
                                                                            std::shared_ptr<ModelProjector_MarkerPoint> theCurrent,
                                                                            ModelProjector_MarkerPointSheet& theSheet,
                                                                            ModelProjector_SegmentVector&    theResult,
                                                                            ModelProjector_MarkerPointSet&   theH,
                                                                            ModelProjector_MarkerPointSet&   theV)
{
    const ModelProjector_MarkerPoint::MarkerType aP = thePrevious->Type, aC = theCurrent->Type;
    if ((aP == ModelProjector_MarkerPoint::Negative && aC == ModelProjector_MarkerPoint::Positive)
        || (aP == ModelProjector_MarkerPoint::Positive && aC == ModelProjector_MarkerPoint::Negative)) {
        theResult.emplace_back (thePrevious->Point, theCurrent->Point);
    }
    if (aC == ModelProjector_MarkerPoint::OnBoundary) {
        theResult.emplace_back (theCurrent->Point, theCurrent->Point);
        // Entering the point in both sets stops a second arrival from the other direction, so it
        // is reported once.
        theH.insert (theCurrent);
        theV.insert (theCurrent);
    }
    if (theSheet.MoreRight()) {
        theSheet.NextRight();
        // insert gives false for a point already entered this way, which ends the branch;
        // otherwise shared parts of the grid would be walked again for each route to them.
        // theCurrent is a copy and still names this point after theSheet.Current moves.
        if (theH.insert (theSheet.Current).second) {
            DoAnalyzeMarkerSheet (theCurrent, theSheet.Current, theSheet, theResult, theH, theV);
        }
        theSheet.NextLeft();
    }
    if (theSheet.MoreTop()) {
        theSheet.NextTop();
        if (theV.insert (theSheet.Current).second) {
            DoAnalyzeMarkerSheet (theCurrent, theSheet.Current, theSheet, theResult, theH, theV);
        }
        theSheet.NextBottom();
    }
}

void ModelProjector_IterativeOutlineSegmentsDetector::PrintMarker (ModelProjector_MarkerPoint::MarkerType theType)
{
    switch (theType) {
        case ModelProjector_MarkerPoint::OnBoundary: std::cout << "0"; break;
        case ModelProjector_MarkerPoint::Negative: std::cout << "-"; break;
        case ModelProjector_MarkerPoint::Positive: std::cout << "+"; break;
        case ModelProjector_MarkerPoint::Undefined: std::cout << "X"; break;
        default: break;
    }
}

} // namespace internal
} // namespace velto
