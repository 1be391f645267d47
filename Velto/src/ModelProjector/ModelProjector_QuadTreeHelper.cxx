/*
 * Splits a quad into four while keeping the left, right, top and bottom links between sheet points
 * consistent. AttachNewPoints finds or makes the side midpoints, links them around a new centre,
 * and then has the sub-quads built from those links. The links are weak, so they keep no point
 * alive; the quads do that through their corners.
 */
#include <ModelProjector_QuadTreeHelper.hxx>

#include <ModelProjector_MarkerPointSheet.hxx>

namespace velto {
namespace internal {

void ModelProjector_QuadTreeHelper::ConnectQuadPoints (PointPtr theA, PointPtr theB, PointPtr theC, PointPtr theD,
                                                       bool theBottom, bool theRight, bool theTop, bool theLeft)
{
    // Each flag covers one side, and both directions of its link are written together. A side
    // whose flag is false keeps the links it already has.
    if (theBottom) {
        theA->Right = theB;
        theB->Left  = theA;
    }
    if (theRight) {
        theB->Top    = theC;
        theC->Bottom = theB;
    }
    if (theTop) {
        theC->Left  = theD;
        theD->Right = theC;
    }
    if (theLeft) {
        theD->Bottom = theA;
        theA->Top    = theD;
    }
}

bool ModelProjector_QuadTreeHelper::PointsAreConnected (PointPtr theA, PointPtr theB)
{
    // A link that is unset or expired locks to null and would compare equal to a null theB, so
    // that case has to be answered first.
    if (!theB) {
        return false;
    }
    for (const std::weak_ptr<ModelProjector_MarkerPoint>* aLink : {&theA->Left, &theA->Top, &theA->Right, &theA->Bottom}) {
        if (aLink->lock() == theB) {
            return true;
        }
    }
    return false;
}

// Walks rightwards link by link, passing over finer points laid by deeper splits, and accepts a
// point within 1e-7 of the target. Null means the walk ended without a match.
ModelProjector_QuadTreeHelper::PointPtr ModelProjector_QuadTreeHelper::FindPointRight (PointPtr theStart, gp_Pnt2d theTarget)
{
    ModelProjector_MarkerPointSheet aCursor (theStart);
    while (aCursor.MoreRight()) {
        if (aCursor.Current->Point.Distance (theTarget) <= 1e-7) {
            return aCursor.Current;
        }
        aCursor.NextRight();
    }
    return PointPtr();
}

ModelProjector_QuadTreeHelper::PointPtr ModelProjector_QuadTreeHelper::FindPointTop (PointPtr theStart, gp_Pnt2d theTarget)
{
    ModelProjector_MarkerPointSheet aCursor (theStart);
    while (aCursor.MoreTop()) {
        if (aCursor.Current->Point.Distance (theTarget) <= 1e-7) {
            return aCursor.Current;
        }
        aCursor.NextTop();
    }
    return PointPtr();
}

ModelProjector_QuadTreeHelper::PointPtr ModelProjector_QuadTreeHelper::AttachNewPoints (QuadPtr theQuad, gp_Pnt2d theLeft,
                                                                                        gp_Pnt2d theBottom, gp_Pnt2d theRight,
                                                                                        gp_Pnt2d theTop, gp_Pnt2d theCentre)
{
    const PointPtr aBL = theQuad->Corners[0];
    const PointPtr aBR = theQuad->Corners[1];
    const PointPtr aTR = theQuad->Corners[2];
    const PointPtr aTL = theQuad->Corners[3];

    // A midpoint the neighbour should have laid but did not (a degenerate
    // box whose points coincide) is made anew rather than left empty.
    auto aMidpoint = [] (bool& theIsNew, const gp_Pnt2d& thePos, PointPtr theFound) {
        if (!theIsNew && theFound) {
            return theFound;
        }
        theIsNew = true;
        return std::make_shared<ModelProjector_MarkerPoint> (thePos);
    };
    // Two corners still linked directly mean that nobody has split this side, so its midpoint is
    // new. If the left neighbour was split earlier, bottom-left links up to that neighbour's
    // midpoint instead of to top-left, and the walk up from bottom-left finds the point to share.
    bool           aNewB = PointsAreConnected (aBL, aBR);
    const PointPtr aB    = aMidpoint (aNewB, theBottom, aNewB ? PointPtr() : FindPointRight (aBL, theBottom));
    bool           aNewL = PointsAreConnected (aBL, aTL);
    const PointPtr aL    = aMidpoint (aNewL, theLeft, aNewL ? PointPtr() : FindPointTop (aBL, theLeft));
    bool           aNewR = PointsAreConnected (aBR, aTR);
    const PointPtr aR    = aMidpoint (aNewR, theRight, aNewR ? PointPtr() : FindPointTop (aBR, theRight));
    bool           aNewT = PointsAreConnected (aTL, aTR);
    const PointPtr aT    = aMidpoint (aNewT, theTop, aNewT ? PointPtr() : FindPointRight (aTL, theTop));

    const PointPtr aC = std::make_shared<ModelProjector_MarkerPoint> (theCentre);
    // Inner links are written in every case, outer ones just where the midpoint is new. Rewriting
    // a side that the neighbour has already split could link a corner straight to the midpoint and
    // bypass finer points between them.
    ConnectQuadPoints (aBL, aB, aC, aL, aNewB, true, true, aNewL);
    ConnectQuadPoints (aB, aBR, aR, aC, aNewB, aNewR, true, true);
    ConnectQuadPoints (aC, aR, aTR, aT, true, aNewR, aNewT, true);
    ConnectQuadPoints (aL, aC, aT, aTL, true, true, aNewT, aNewL);
    // This must follow the linking, because the midpoints are read back through the centre's
    // links. Until the sub-quads take them as corners, the local pointers here are what keeps new
    // midpoints alive.
    GenerateSubQuads (theQuad, aC);
    return aC;
}

void ModelProjector_QuadTreeHelper::GenerateSubQuads (QuadPtr theQuad, PointPtr theCentre)
{
    const PointPtr aB = theCentre->Bottom.lock();
    const PointPtr aR = theCentre->Right.lock();
    const PointPtr aT = theCentre->Top.lock();
    const PointPtr aL = theCentre->Left.lock();
    // Sub-quads and their corners both run bottom-left, bottom-right, top-right, top-left, so
    // sub-quad i keeps corner i of the parent at its own position i.
    theQuad->SubQuads[0] = InitSubQuad (theQuad, theQuad->Corners[0], aB, theCentre, aL);
    theQuad->SubQuads[1] = InitSubQuad (theQuad, aB, theQuad->Corners[1], aR, theCentre);
    theQuad->SubQuads[2] = InitSubQuad (theQuad, theCentre, aR, theQuad->Corners[2], aT);
    theQuad->SubQuads[3] = InitSubQuad (theQuad, aL, theCentre, aT, theQuad->Corners[3]);
}

ModelProjector_QuadTreeHelper::QuadPtr ModelProjector_QuadTreeHelper::InitSubQuad (QuadPtr theParent, PointPtr theC0, PointPtr theC1,
                                                                                   PointPtr theC2, PointPtr theC3)
{
    QuadPtr aQuad   = std::make_shared<ModelProjector_Quad>();
    aQuad->Level    = theParent->Level + 1;
    // The parent owns its sub-quads and is held weakly in return, which avoids an ownership cycle.
    // The caller must store the returned quad, since nothing else owns it.
    aQuad->Parent   = theParent;
    aQuad->MaxLevel = theParent->MaxLevel;
    aQuad->Corners  = {theC0, theC1, theC2, theC3};
    return aQuad;
}

} // namespace internal
} // namespace velto
