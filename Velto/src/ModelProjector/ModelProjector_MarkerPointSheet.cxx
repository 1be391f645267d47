/*
 * Builds the quad tree by computing markers at the four corners and then halving quads
 * recursively. SubdivideQuad does the main work: it has the quad tree helper supply the edge
 * midpoints and the centre, fills in the markers that are still Undefined, and decides for each
 * quarter whether to go deeper. Undefined doubles as the "not yet computed" state, so a point that
 * already has a definite marker is not evaluated again. Points link to one another weakly, so the
 * tree has to stay alive while the links are walked.
 */
#include <ModelProjector_MarkerPointSheet.hxx>

#include <ModelProjector_OutlineDetectionHelper.hxx>
#include <ModelProjector_QuadTreeHelper.hxx>

namespace velto {
namespace internal {

// The caller's corners come in pairs of equal U, while a quad lists its corners counter-clockwise
// from (Umin, Vmin). That is why the order becomes P0, P2, P3, P1, both for the linking and for
// Root->Corners; SubdivideQuad reads the corners by index and depends on it.
ModelProjector_MarkerPointSheet::ModelProjector_MarkerPointSheet (const opencascade::handle<Geom_Surface>& theSurface,
                                                                  const gp_Vec& theView, std::array<gp_Pnt2d, 4> theCorners,
                                                                  double theTolerance)
{
    std::shared_ptr<ModelProjector_MarkerPoint> aP0 = ComputeMarkerPoint (theSurface, theView, theCorners[0], theTolerance);
    std::shared_ptr<ModelProjector_MarkerPoint> aP1 = ComputeMarkerPoint (theSurface, theView, theCorners[1], theTolerance);
    std::shared_ptr<ModelProjector_MarkerPoint> aP2 = ComputeMarkerPoint (theSurface, theView, theCorners[2], theTolerance);
    std::shared_ptr<ModelProjector_MarkerPoint> aP3 = ComputeMarkerPoint (theSurface, theView, theCorners[3], theTolerance);
    ModelProjector_QuadTreeHelper::ConnectQuadPoints (aP0, aP2, aP3, aP1, true, true, true, true);
    Root           = std::make_shared<ModelProjector_Quad>();
    Root->Level    = 0;
    Root->MaxLevel = 3;
    Root->Corners  = {aP0, aP2, aP3, aP1};
    SubdivideQuad (theSurface, theView, Root, theTolerance);
    Start   = aP0;
    Current = aP0;
}

ModelProjector_MarkerPointSheet::~ModelProjector_MarkerPointSheet()
{
    Root.reset();
    Current.reset();
    Start.reset();
}

std::shared_ptr<ModelProjector_MarkerPoint> ComputeMarkerPoint (const opencascade::handle<Geom_Surface>& theSurface,
                                                                const gp_Vec& theView, gp_Pnt2d theUV, double theTolerance)
{
    std::shared_ptr<ModelProjector_MarkerPoint> aPoint = std::make_shared<ModelProjector_MarkerPoint> (theUV);
    ModelProjector_OutlineDetectionHelper::ComputeMarker (theSurface, theView, theUV, theTolerance, aPoint->Type);
    return aPoint;
}

void DoComputeUndefinedMarker (const opencascade::handle<Geom_Surface>& theSurface, const gp_Vec& theView,
                               ModelProjector_MarkerPoint& thePoint, double theTolerance)
{
    if (thePoint.Type == ModelProjector_MarkerPoint::Undefined) {
        ModelProjector_OutlineDetectionHelper::ComputeMarker (theSurface, theView, thePoint.Point, theTolerance, thePoint.Type);
    }
}

void ComputeUndefinedMarkers (const opencascade::handle<Geom_Surface>& theSurface, const gp_Vec& theView,
                              ModelProjector_MarkerPoint& thePoint, double theTolerance)
{
    DoComputeUndefinedMarker (theSurface, theView, thePoint, theTolerance);
    // A point at the rim of the sheet lacks some neighbours; their links lock to null and are
    // passed over.
    for (const std::weak_ptr<ModelProjector_MarkerPoint>* aLink : {&thePoint.Bottom, &thePoint.Right, &thePoint.Top, &thePoint.Left}) {
        if (std::shared_ptr<ModelProjector_MarkerPoint> aNeighbour = aLink->lock()) {
            DoComputeUndefinedMarker (theSurface, theView, *aNeighbour, theTolerance);
        }
    }
}

bool HasNewInfo (std::shared_ptr<ModelProjector_MarkerPoint> theA, std::shared_ptr<ModelProjector_MarkerPoint> theB,
                 std::shared_ptr<ModelProjector_MarkerPoint> theMiddle)
{
    // Ends that differ give false, because their sign change already shows between the two
    // samples. For example, Positive and Positive with a Negative middle gives true, while
    // Positive and Negative gives false whatever the middle is.
    return theA->Type == theB->Type && theMiddle->Type != theA->Type;
}

void SubdivideQuad (const opencascade::handle<Geom_Surface>& theSurface, const gp_Vec& theView,
                    std::shared_ptr<ModelProjector_Quad> theQuad, double theTolerance)
{
    const std::shared_ptr<ModelProjector_MarkerPoint> aBL = theQuad->Corners[0];
    const std::shared_ptr<ModelProjector_MarkerPoint> aBR = theQuad->Corners[1];
    const std::shared_ptr<ModelProjector_MarkerPoint> aTR = theQuad->Corners[2];
    const std::shared_ptr<ModelProjector_MarkerPoint> aTL = theQuad->Corners[3];
    auto aMid = [] (const gp_Pnt2d& theP, const gp_Pnt2d& theQ) {
        return gp_Pnt2d ((theP.X() + theQ.X()) * 0.5, (theP.Y() + theQ.Y()) * 0.5);
    };
    const gp_Pnt2d aLeft   = aMid (aBL->Point, aTL->Point);
    const gp_Pnt2d aBottom = aMid (aBL->Point, aBR->Point);
    const gp_Pnt2d aRight  = aMid (aBR->Point, aTR->Point);
    const gp_Pnt2d aTop    = aMid (aTL->Point, aTR->Point);
    const gp_Pnt2d aCentre = aMid (aTop, aBottom);

    std::shared_ptr<ModelProjector_MarkerPoint> aC =
      ModelProjector_QuadTreeHelper::AttachNewPoints (theQuad, aLeft, aBottom, aRight, aTop, aCentre);
    // The helper returns just the centre, so the edge midpoints are fetched through its links. All
    // four links must be set, since HasNewInfo dereferences each midpoint without a check.
    const std::shared_ptr<ModelProjector_MarkerPoint> aB = aC->Bottom.lock();
    const std::shared_ptr<ModelProjector_MarkerPoint> aR = aC->Right.lock();
    const std::shared_ptr<ModelProjector_MarkerPoint> aT = aC->Top.lock();
    const std::shared_ptr<ModelProjector_MarkerPoint> aL = aC->Left.lock();
    // This has to precede the tests below: a midpoint left Undefined would differ from any two
    // equal, defined ends and cause refinement where nothing happens.
    ComputeUndefinedMarkers (theSurface, theView, *aC, theTolerance);

    // Row i holds the two edges of the parent that quarter i touches, counter-clockwise from
    // bottom-left, so the rows must keep the same order as SubQuads.
    const bool aTests[4][2] = {{HasNewInfo (aBL, aBR, aB), HasNewInfo (aBL, aTL, aL)},
                               {HasNewInfo (aBL, aBR, aB), HasNewInfo (aBR, aTR, aR)},
                               {HasNewInfo (aBR, aTR, aR), HasNewInfo (aTR, aTL, aT)},
                               {HasNewInfo (aBL, aTL, aL), HasNewInfo (aTL, aTR, aT)}};
    // A marker pattern that keeps recurring (a surface degenerate along a
    // line) would refine without end; cells 2^-16 of the box are enough.
    const uint64_t aDepthCap = 16;
    for (int i = 0; i < 4; ++i) {
        std::shared_ptr<ModelProjector_Quad> aSub = theQuad->SubQuads[i];
        // Checked ahead of both branches, so the cap also wins over a MaxLevel that earlier calls
        // have raised.
        if (aSub->Level >= aDepthCap) {
            continue;
        }
        if (aTests[i][0] || aTests[i][1]) {
            aSub->MaxLevel += 2;
            SubdivideQuad (theSurface, theView, aSub, theTolerance);
        } else if (aSub->Level < aSub->MaxLevel) {
            SubdivideQuad (theSurface, theView, aSub, theTolerance);
        }
    }
}

} // namespace internal
} // namespace velto
