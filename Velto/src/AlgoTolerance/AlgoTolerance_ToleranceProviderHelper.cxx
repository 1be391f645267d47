/*
 * Measures how far one curve strays from another, and tells whether an edge lies on a plane
 * without a parameter-space curve of its own there. The deviation is sampled, in squared distances
 * with one root at the end, and runs from the reference to the other curve, so swapping the two
 * can change it. The plane test reads the edge's stored curve representations directly and
 * computes no projection.
 */
#include <AlgoTolerance_ToleranceProviderHelper.hxx>

#include <BRep_CurveRepresentation.hxx>
#include <BRep_ListIteratorOfListOfCurveRepresentation.hxx>
#include <BRep_TEdge.hxx>
#include <BRep_Tool.hxx>
#include <Extrema_ExtPC.hxx>
#include <Extrema_LocateExtPC.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

double AlgoTolerance_ToleranceProviderHelper::ComputeDeviation (const Adaptor3d_Curve& theReference,
                                                                const Adaptor3d_Curve& theOther,
                                                                bool                   theSameParameter,
                                                                int                    theNbControl)
{
    const double aFirst = theReference.FirstParameter(), aLast = theReference.LastParameter();
    const double anOtherFirst = theOther.FirstParameter(), anOtherLast = theOther.LastParameter();
    // At least 1, as the parameters below are divided by it; with 1, the path by nearest points
    // compares the two pairs of ends alone.
    const int aCount = std::max (theNbControl, 1);
    double aSquare = 0.;
    // Equal parameters are compared only if the ranges also match exactly. A count of 4 over 0 to
    // 2 samples 0, 0.5, 1, 1.5 and 2.
    if (theSameParameter && aFirst == anOtherFirst && aLast == anOtherLast) {
        for (int i = 0; i <= aCount; ++i) {
            const double t = ((aCount - i) * aFirst + i * aLast) / aCount;
            aSquare = std::max (aSquare, theReference.Value (t).SquareDistance (theOther.Value (t)));
        }
        return std::sqrt (aSquare);
    }
    // Ends are paired with ends, not with nearest points, so a curve that stops short or runs on
    // shows up in the result.
    aSquare = std::max (theReference.Value (aFirst).SquareDistance (theOther.Value (anOtherFirst)),
                        theReference.Value (aLast).SquareDistance (theOther.Value (anOtherLast)));
    Extrema_LocateExtPC aLocal;
    aLocal.Initialize (theOther, anOtherFirst, anOtherLast, Precision::PConfusion());
    for (int i = 1; i < aCount; ++i) {
        const gp_Pnt aPoint = theReference.Value (((aCount - i) * aFirst + i * aLast) / aCount);
        const double aStart = ((aCount - i) * anOtherFirst + i * anOtherLast) / aCount;
        // The curve is never farther than its point at the start. A curve on
        // a face that leaves its edge there (a p-curve across the face) leads
        // the local search to an extremum farther off, even to the farthest
        // point: the nearest point over the whole curve then.
        const double aToStart = aPoint.SquareDistance (theOther.Value (aStart));
        aLocal.Perform (aPoint, aStart);
        if (aLocal.IsDone() && aLocal.SquareDistance() <= aToStart) {
            aSquare = std::max (aSquare, aLocal.SquareDistance());
            continue;
        }
        // The global search yields extrema inside the range, which may leave out its ends, so
        // these and the start point are candidates too.
        double aNearest = std::min ({ aToStart, aPoint.SquareDistance (theOther.Value (anOtherFirst)),
                                      aPoint.SquareDistance (theOther.Value (anOtherLast)) });
        Extrema_ExtPC aGlobal (aPoint, theOther, anOtherFirst, anOtherLast);
        for (int k = 1; aGlobal.IsDone() && k <= aGlobal.NbExt(); ++k) {
            aNearest = std::min (aNearest, aGlobal.SquareDistance (k));
        }
        aSquare = std::max (aSquare, aNearest);
    }
    return std::sqrt (aSquare);
}

bool AlgoTolerance_ToleranceProviderHelper::IsLineOnBarePlane (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace,
                                                                gp_Pln& thePlane)
{
    TopLoc_Location                          aLocation;
    const opencascade::handle<Geom_Surface>& aSurface = BRep_Tool::Surface (theFace, aLocation);
    const Geom_Plane*                        aPlane   = dynamic_cast<const Geom_Plane*> (aSurface.get());
    const BRep_TEdge*                        aTEdge   = dynamic_cast<const BRep_TEdge*> (theEdge.TShape().get());
    if (!aPlane || !aTEdge) {
        return false;
    }
    // An edge keeps its representations relative to its own location, so the surface's is taken
    // relative to that: an edge and face sharing one placement give the identity.
    const TopLoc_Location anOnEdge = aLocation.Predivided (theEdge.Location());
    for (BRep_ListIteratorOfListOfCurveRepresentation anIt (aTEdge->Curves()); anIt.More(); anIt.Next()) {
        if (anIt.Value()->IsCurveOnSurface (aSurface, anOnEdge)) {
            return false;
        }
    }
    // Placed by the face's location, to be comparable with points of the located edge; on false
    // the argument stays untouched.
    thePlane = aPlane->Pln().Transformed (aLocation.Transformation());
    return true;
}

} // namespace internal
} // namespace velto
