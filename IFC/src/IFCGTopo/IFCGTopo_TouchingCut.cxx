#include <IFCGTopo_TouchingCut.hxx>

#include <IFCGTopo_ClipGeometry.hxx>
#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_ToolCorners.hxx>

#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <gp_Ax3.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace IFCGTopo_TouchingCutLocal {

using Ring = IFCGTopo_ClipBody::Ring;
using Face = IFCGTopo_ClipBody::Face;
using Piece = IFCGTopo_ClipBody::Piece;
using Points = IFCGTopo_ClipBody::Points;
using Box = IFCGTopo_BodyCut::Box;

//! The index of thePoint in thePoints: a point already there within
//! theMerge of it (a corner of the body, of the tool, or a crossing met
//! from another face), else a new one.
int SharedPoint (Points& thePoints, const gp_Pnt& thePoint, double theMerge)
{
    const double aSquare = theMerge * theMerge;
    for (size_t i = 0; i < thePoints.Positions.size(); ++i) {
        if (thePoints.Positions[i].SquareDistance (thePoint) <= aSquare) {
            return static_cast<int> (i);
        }
    }
    thePoints.Positions.push_back (thePoint);
    thePoints.Distances.push_back (0.);
    thePoints.Vertices.emplace_back();
    return static_cast<int> (thePoints.Positions.size()) - 1;
}

//! A face of the body in its plane: 2D positions of points seen from
//! outside, the material of each ring on its left.
struct FaceFrame
{
    gp_XYZ Origin, X, Y;

    FaceFrame (const Face& theFace, const Points& thePoints)
    {
        const gp_Ax3 aFrame (thePoints.Positions[theFace.Rings.front().front()], theFace.Outward);
        Origin = aFrame.Location().XYZ();
        X = aFrame.XDirection().XYZ();
        Y = aFrame.YDirection().XYZ();
    }
    gp_XY Seen (const gp_Pnt& thePoint) const { return gp_XY ((thePoint.XYZ() - Origin).Dot (X), (thePoint.XYZ() - Origin).Dot (Y)); }
};

//! Whether thePoint lies inside theFace (as IsInFace) and farther than
//! theGap from its boundary, in the face's plane.
bool IsInsideFace (const Face& theFace, const Points& thePoints, const FaceFrame& theFrame, const gp_XY& thePoint, double theGap)
{
    bool isIn = false;
    for (const Ring& aRing : theFace.Rings) {
        std::vector<gp_XY> aPolygon;
        for (const int c : aRing) {
            aPolygon.push_back (theFrame.Seen (thePoints.Positions[c]));
        }
        for (size_t k = 0; k < aPolygon.size(); ++k) {
            if (IFCGTopo_Helper::PointToSegment (thePoint, aPolygon[k], aPolygon[(k + 1) % aPolygon.size()]) <= theGap) {
                return false;
            }
        }
        if (IFCGTopo_ClipGeometry::IsInside (aPolygon, thePoint)) {
            isIn = !isIn;
        }
    }
    return isIn;
}

//! Whether the segment a b, in the plane of theFace, passes through the
//! face's inside (farther than theGap from its boundary): the segment cut
//! at every point where it meets the boundary, each piece tried at its
//! middle.
bool IsThroughFace (const Face& theFace, const Points& thePoints, const FaceFrame& theFrame, const gp_XY& a, const gp_XY& b, double theGap)
{
    std::vector<double> aStops { 0., 1. };
    const gp_XY         d = b - a;
    const double        aLength = d.SquareModulus();
    if (aLength <= 0.) {
        return IsInsideFace (theFace, thePoints, theFrame, a, theGap);
    }
    for (const Ring& aRing : theFace.Rings) {
        for (size_t k = 0; k < aRing.size(); ++k) {
            const gp_XY p = theFrame.Seen (thePoints.Positions[aRing[k]]);
            const gp_XY q = theFrame.Seen (thePoints.Positions[aRing[(k + 1) % aRing.size()]]);
            aStops.push_back ((p - a).Dot (d) / aLength);
            aStops.push_back ((q - a).Dot (d) / aLength);
            const double aDenominator = d.Crossed (q - p);
            if (std::abs (aDenominator) > 0.) {
                aStops.push_back ((p - a).Crossed (q - p) / aDenominator);
            }
        }
    }
    std::sort (aStops.begin(), aStops.end());
    for (size_t s = 0; s + 1 < aStops.size(); ++s) {
        const double t0 = std::max (0., aStops[s]), t1 = std::min (1., aStops[s + 1]);
        if (t1 > t0 && IsInsideFace (theFace, thePoints, theFrame, a + d * (0.5 * (t0 + t1)), theGap)) {
            return true;
        }
    }
    return false;
}

//! theFace less theCut, a convex polygon of points on its plane turning
//! counterclockwise seen from outside (theLabels: by corner, the side of
//! the tool its edge to the next lies on). theNext receives the steps of
//! the face's new boundary, theSideNext those of each side's face along
//! it (the other way), theIsChanged whether the cut takes anything. With
//! theCommon, the cut is a side of the tool lying on the face from outside:
//! it takes nothing, the face parted along its boundary as the boolean
//! parts it, theCommon receiving the steps of the part within it. Each
//! edge of either is split at every point where the other's corners or
//! edges meet it, its pieces kept by where their middles lie: the face's
//! outside the cut, the cut's inside the face (turned). A piece along the
//! other's boundary stays the face's where the material of the face and
//! the cut lie on either side of it, and goes otherwise; theAlong receives
//! such a piece the other way by the side its edge of the cut lies on: the
//! edge the face shares with that side's face, where the side lies on
//! another face of the body (the face an earlier opening left). False where
//! corners or edges of the two come nearer than the fuzzy value without
//! meeting, or the new boundary would pinch.
bool CutFace (const Face& theFace, Points& thePoints, const std::vector<int>& theCut, const std::vector<int>& theLabels, double theMerge,
              std::map<int, int>& theNext, std::vector<std::map<int, int>>& theSideNext,
              std::vector<std::vector<std::pair<int, int>>>& theAlong,
              bool& theIsChanged, std::map<int, int>* theCommon = nullptr)
{
    const double    anOn = IFCGTopo_PlanarClip::OnGap(), aGap = IFCGTopo_PlanarClip::NearGap();
    const FaceFrame aFrame (theFace, thePoints);
    auto            aSeen = [&] (int i) { return aFrame.Seen (thePoints.Positions[i]); };
    struct Edge
    {
        int                                 From, To;
        std::vector<std::pair<double, int>> Stops;
    };
    std::vector<Edge> aFaceEdges, aCutEdges;
    for (const Ring& aRing : theFace.Rings) {
        for (size_t k = 0; k < aRing.size(); ++k) {
            aFaceEdges.push_back (Edge { aRing[k], aRing[(k + 1) % aRing.size()], {} });
        }
    }
    const size_t m = theCut.size();
    for (size_t i = 0; i < m; ++i) {
        aCutEdges.push_back (Edge { theCut[i], theCut[(i + 1) % m], {} });
    }
    auto anAlong = [] (const gp_XY& a, const gp_XY& b, const gp_XY& p) { return (p - a).Dot (b - a) / (b - a).SquareModulus(); };
    // A corner of one on an edge of the other, to a rounding: a stop of
    // that edge; near it or near the edge's ends but not on them, the
    // boolean would join them.
    auto anOnEdge = [&] (Edge& theEdge, int thePoint, bool& theIsMeeting) {
        if (thePoint == theEdge.From || thePoint == theEdge.To) {
            theIsMeeting = true;
            return true;
        }
        const gp_XY a = aSeen (theEdge.From), b = aSeen (theEdge.To), p = aSeen (thePoint);
        const double d = IFCGTopo_Helper::PointToSegment (p, a, b);
        if (d > aGap) {
            return true;
        }
        if (d > anOn || (p - a).Modulus() <= aGap || (p - b).Modulus() <= aGap) {
            return false;
        }
        theEdge.Stops.emplace_back (anAlong (a, b, p), thePoint);
        theIsMeeting = true;
        return true;
    };
    for (Edge& e : aFaceEdges) {
        for (Edge& g : aCutEdges) {
            const gp_XY a = aSeen (e.From), b = aSeen (e.To), p = aSeen (g.From), q = aSeen (g.To);
            if (IFCGTopo_Helper::SegmentDistance (a, b, p, q) > aGap) {
                continue;
            }
            bool isMeeting = false;
            if (!anOnEdge (e, g.From, isMeeting) || !anOnEdge (e, g.To, isMeeting) || !anOnEdge (g, e.From, isMeeting)
                || !anOnEdge (g, e.To, isMeeting)) {
                return false;
            }
            const gp_XY  u = (b - a) / (b - a).Modulus(), v = (q - p) / (q - p).Modulus();
            const double ha = v.Crossed (a - p), hb = v.Crossed (b - p), hp = u.Crossed (p - a), hq = u.Crossed (q - a);
            if (((ha > anOn && hb < -anOn) || (ha < -anOn && hb > anOn)) && ((hp > anOn && hq < -anOn) || (hp < -anOn && hq > anOn))) {
                const double t = ha / (ha - hb);
                const gp_Pnt X (thePoints.Positions[e.From].XYZ() + (thePoints.Positions[e.To].XYZ() - thePoints.Positions[e.From].XYZ()) * t);
                const int    aPoint = SharedPoint (thePoints, X, theMerge);
                e.Stops.emplace_back (t, aPoint);
                g.Stops.emplace_back (hp / (hp - hq), aPoint);
                isMeeting = true;
            }
            if (!isMeeting) {
                return false;
            }
        }
    }
    // The cut's lines: the points x with normal . x <= offset are behind.
    std::vector<std::pair<gp_XY, double>> aLines;
    for (const Edge& g : aCutEdges) {
        const gp_XY p = aSeen (g.From), d = aSeen (g.To) - p;
        const gp_XY aNormal = gp_XY (d.Y(), -d.X()) / d.Modulus();
        aLines.emplace_back (aNormal, aNormal.Dot (p));
    }
    auto aLink = [] (std::map<int, int>& theMap, std::map<int, int>& theInto, int a, int b) {
        return a != b && theMap.emplace (a, b).second && theInto.emplace (b, a).second;
    };
    std::map<int, int> anInto, aCommonInto;
    theIsChanged = false;
    bool isSplit = false;
    for (Edge& e : aFaceEdges) {
        e.Stops.emplace_back (0., e.From);
        e.Stops.emplace_back (1., e.To);
        std::sort (e.Stops.begin(), e.Stops.end());
        isSplit = isSplit || e.Stops.size() > 2;
        const gp_XY a = aSeen (e.From), b = aSeen (e.To);
        const gp_XY anOutward = gp_XY ((b - a).Y(), -(b - a).X()) / (b - a).Modulus();
        for (size_t s = 0; s + 1 < e.Stops.size(); ++s) {
            const int p = e.Stops[s].second, q = e.Stops[s + 1].second;
            if (p == q) {
                continue;
            }
            const gp_XY aMiddle = (aSeen (p) + aSeen (q)) * 0.5;
            double      h = -Precision::Infinite();
            size_t      aNearest = 0;
            for (size_t i = 0; i < aLines.size(); ++i) {
                const double hi = aLines[i].first.Dot (aMiddle) - aLines[i].second;
                if (hi > h) {
                    h = hi;
                    aNearest = i;
                }
            }
            bool isKept = h > 0.;
            if (std::abs (h) <= anOn) {
                isKept = aLines[aNearest].first.Dot (anOutward) <= 0.;
                if (isKept && !theCommon && theLabels[aNearest] >= 0) {
                    theAlong[theLabels[aNearest]].emplace_back (q, p);
                }
            } else if (std::abs (h) <= aGap) {
                return false;
            }
            if (isKept ? !aLink (theNext, anInto, p, q) : theCommon && !aLink (*theCommon, aCommonInto, p, q)) {
                return false;
            }
            theIsChanged = theIsChanged || (!isKept && !theCommon);
        }
    }
    for (size_t i = 0; i < m; ++i) {
        Edge& g = aCutEdges[i];
        g.Stops.emplace_back (0., g.From);
        g.Stops.emplace_back (1., g.To);
        std::sort (g.Stops.begin(), g.Stops.end());
        for (size_t s = 0; s + 1 < g.Stops.size(); ++s) {
            const int p = g.Stops[s].second, q = g.Stops[s + 1].second;
            if (p == q) {
                continue;
            }
            const gp_XY aMiddle = (aSeen (p) + aSeen (q)) * 0.5;
            double      aDistance = Precision::Infinite();
            for (const Edge& e : aFaceEdges) {
                aDistance = std::min (aDistance, IFCGTopo_Helper::PointToSegment (aMiddle, aSeen (e.From), aSeen (e.To)));
            }
            // Along the face's boundary the face's piece tells.
            if (aDistance <= anOn) {
                continue;
            }
            if (aDistance <= aGap) {
                return false;
            }
            if (!IsInsideFace (theFace, thePoints, aFrame, aMiddle, 0.)) {
                continue;
            }
            if (!aLink (theNext, anInto, q, p)
                || (theCommon ? !aLink (*theCommon, aCommonInto, p, q) : !theSideNext[theLabels[i]].emplace (p, q).second)) {
                return false;
            }
            theIsChanged = !theCommon;
        }
    }
    // Nothing cut, parted nor split: the face as it is.
    if (!theIsChanged && !isSplit && (!theCommon || theCommon->empty())) {
        theNext.clear();
    }
    return true;
}

//! theTool's section by the plane of theFace where the tool crosses it:
//! its corners (points of thePoints) turning counterclockwise seen from
//! outside, and by corner the side of the tool the edge to the next lies
//! on, the one that runs from there into the body. theToolPoint maps the
//! tool's corners to points, theHeights holds their heights over the
//! face's plane (none within a rounding of it). 0 where the tool lies on
//! one side of the plane (theTouch then receives the corners on it), 1 with
//! the section, -1 where no side tells an edge of it.
int ToolSection (const Face& theFace, Points& thePoints, const IFCGTopo_PlanarClip::Convex& theTool, const std::vector<int>& theToolPoint,
                 const std::vector<double>& theHeights, double theMerge, std::vector<int>& theSection, std::vector<int>& theLabels,
                 std::vector<int>& theTouch)
{
    const double anOn = IFCGTopo_PlanarClip::OnGap();
    bool         hasBelow = false, hasAbove = false;
    for (size_t c = 0; c < theHeights.size(); ++c) {
        hasBelow = hasBelow || theHeights[c] < 0.;
        hasAbove = hasAbove || theHeights[c] > 0.;
        if (theHeights[c] == 0.) {
            theTouch.push_back (static_cast<int> (c));
        }
    }
    if (!hasBelow || !hasAbove) {
        return 0;
    }
    std::vector<int> aPoints;
    for (const int c : theTouch) {
        aPoints.push_back (theToolPoint[c]);
    }
    for (const IFCGTopo_PlanarClip::Convex::Side& aSide : theTool.Sides) {
        for (size_t k = 0; k < aSide.Ring.size(); ++k) {
            const int    u = aSide.Ring[k], v = aSide.Ring[(k + 1) % aSide.Ring.size()];
            const double hu = theHeights[u], hv = theHeights[v];
            if (u < v && ((hu < 0. && hv > 0.) || (hu > 0. && hv < 0.))) {
                const gp_XYZ pu = theTool.Corners[u].XYZ(), pv = theTool.Corners[v].XYZ();
                aPoints.push_back (SharedPoint (thePoints, gp_Pnt (pu + (pv - pu) * (hu / (hu - hv))), theMerge));
            }
        }
    }
    std::sort (aPoints.begin(), aPoints.end());
    aPoints.erase (std::unique (aPoints.begin(), aPoints.end()), aPoints.end());
    if (aPoints.size() < 3) {
        return -1;
    }
    // Convex: its corners in turn about their middle.
    const FaceFrame aFrame (theFace, thePoints);
    gp_XY           aMiddle (0., 0.);
    for (const int p : aPoints) {
        aMiddle += aFrame.Seen (thePoints.Positions[p]);
    }
    aMiddle /= static_cast<double> (aPoints.size());
    std::vector<std::pair<double, int>> anAngles;
    for (const int p : aPoints) {
        const gp_XY d = aFrame.Seen (thePoints.Positions[p]) - aMiddle;
        anAngles.emplace_back (std::atan2 (d.Y(), d.X()), p);
    }
    std::sort (anAngles.begin(), anAngles.end());
    for (const auto& anAngle : anAngles) {
        theSection.push_back (anAngle.second);
    }
    const size_t n = theSection.size();
    for (size_t i = 0; i < n; ++i) {
        const gp_Pnt& a = thePoints.Positions[theSection[i]];
        const gp_Pnt& b = thePoints.Positions[theSection[(i + 1) % n]];
        int           aLabel = -1;
        for (size_t j = 0; j < theTool.Sides.size(); ++j) {
            const IFCGTopo_PlanarClip::Convex::Side& aSide = theTool.Sides[j];
            if (std::abs (IFCGTopo_ToolCorners::Height (aSide.Plane, a)) > anOn || std::abs (IFCGTopo_ToolCorners::Height (aSide.Plane, b)) > anOn
                || std::none_of (aSide.Ring.begin(), aSide.Ring.end(), [&] (int c) { return theHeights[c] < 0.; })) {
                continue;
            }
            if (aLabel >= 0) {
                return -1;
            }
            aLabel = static_cast<int> (j);
        }
        if (aLabel < 0) {
            return -1;
        }
        theLabels.push_back (aLabel);
    }
    return 1;
}

} // namespace IFCGTopo_TouchingCutLocal

IFCGTopo_BodyCut::Outcome IFCGTopo_TouchingCut::Steps (const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                                                       const IFCGTopo_PlanarClip::Convex&          theTool,
                                                       IFCGTopo_ClipBody::Points&                  thePoints,
                                                       std::vector<IFCGTopo_ClipBody::Piece>&      thePieces)
{
    namespace L = IFCGTopo_TouchingCutLocal;
    using Outcome = IFCGTopo_BodyCut::Outcome;
    const std::vector<L::Face>& aFaces = theFaces;
    const double anOn = IFCGTopo_PlanarClip::OnGap(), aGap = IFCGTopo_PlanarClip::NearGap();
    // Points met from several faces are one within this.
    const double aMerge = 10. * IFCGTopo_PlanarClip::OnGap();
    const int    aNbCorners = thePoints.Corners;
    const size_t aNbSides = theTool.Sides.size(), aNbFaces = aFaces.size();
    // The tool's box and each face's, widened by twice the fuzzy value:
    // what lies outside the tool's is farther than that from the tool, and
    // a face there the cut leaves as it is. A wall of many openings has
    // most of its faces and edges there.
    L::Box aToolBox;
    for (const gp_Pnt& aCorner : theTool.Corners) {
        aToolBox.Add (aCorner.XYZ());
    }
    aToolBox.Widen (2. * aGap);
    std::vector<L::Box> aFaceBoxes (aNbFaces);
    for (size_t f = 0; f < aNbFaces; ++f) {
        for (const L::Ring& aRing : aFaces[f].Rings) {
            for (const int c : aRing) {
                aFaceBoxes[f].Add (thePoints.Positions[c].XYZ());
            }
        }
        aFaceBoxes[f].Widen (2. * aGap);
    }
    // A corner of either near the other's boundary, or edges of the two
    // near each other, without meeting: the boolean would join them.
    for (int i = 0; i < aNbCorners; ++i) {
        double aDistance = Precision::Infinite(), aBeyond = -Precision::Infinite();
        for (size_t j = 0; j < aNbSides; ++j) {
            aBeyond = std::max (aBeyond, IFCGTopo_ToolCorners::Height (theTool.Sides[j].Plane, thePoints.Positions[i]));
        }
        if (aBeyond > aGap) {
            continue;
        }
        for (size_t j = 0; j < aNbSides; ++j) {
            aDistance = std::min (aDistance, IFCGTopo_ToolCorners::PolygonDistance (theTool.Sides[j].Plane, theTool.Sides[j].Ring, theTool.Corners, thePoints.Positions[i]));
        }
        if (aDistance > anOn && aDistance <= aGap) {
            return Outcome::Declined;
        }
    }
    for (const gp_Pnt& aCorner : theTool.Corners) {
        double aDistance = Precision::Infinite();
        for (size_t f = 0; f < aNbFaces; ++f) {
            if (aFaceBoxes[f].Holds (aCorner.XYZ())) {
                aDistance = std::min (aDistance, IFCGTopo_ClipGeometry::FaceDistance (aFaces[f], thePoints, aCorner));
            }
        }
        if (aDistance > anOn && aDistance <= aGap) {
            return Outcome::Declined;
        }
    }
    std::set<std::pair<int, int>> aBodyEdges, aToolEdges;
    for (size_t f = 0; f < aNbFaces; ++f) {
        if (!aFaceBoxes[f].Meets (aToolBox)) {
            continue;
        }
        for (const L::Ring& aRing : aFaces[f].Rings) {
            for (size_t k = 0; k < aRing.size(); ++k) {
                const int a = aRing[k], b = aRing[(k + 1) % aRing.size()];
                L::Box    anEdgeBox;
                anEdgeBox.Add (thePoints.Positions[a].XYZ());
                anEdgeBox.Add (thePoints.Positions[b].XYZ());
                if (anEdgeBox.Meets (aToolBox)) {
                    aBodyEdges.emplace (std::min (a, b), std::max (a, b));
                }
            }
        }
    }
    for (const IFCGTopo_PlanarClip::Convex::Side& aSide : theTool.Sides) {
        for (size_t k = 0; k < aSide.Ring.size(); ++k) {
            const int a = aSide.Ring[k], b = aSide.Ring[(k + 1) % aSide.Ring.size()];
            aToolEdges.emplace (std::min (a, b), std::max (a, b));
        }
    }
    for (const auto& aBodyEdge : aBodyEdges) {
        const gp_XYZ a0 = thePoints.Positions[aBodyEdge.first].XYZ(), a1 = thePoints.Positions[aBodyEdge.second].XYZ();
        for (const auto& aToolEdge : aToolEdges) {
            const double d = IFCGTopo_ClipGeometry::SegmentDistance (a0, a1, theTool.Corners[aToolEdge.first].XYZ(), theTool.Corners[aToolEdge.second].XYZ());
            if (d > anOn && d <= aGap) {
                return Outcome::Declined;
            }
        }
    }
    // The tool's corners as points: one on a corner of the body is that
    // corner.
    std::vector<int> aToolPoint;
    for (const gp_Pnt& aCorner : theTool.Corners) {
        aToolPoint.push_back (L::SharedPoint (thePoints, aCorner, aMerge));
    }
    // Each face less the tool's section by its plane, and the steps of the
    // tool's sides along it.
    std::vector<std::map<int, int>>               aSideNext (aNbSides);
    std::vector<std::vector<std::pair<int, int>>> anAlong (aNbSides);
    std::vector<bool>                             isOnFace (aNbSides, false);
    bool                                          hasCut = false, hasParted = false;
    for (size_t f = 0; f < aNbFaces; ++f) {
        const L::Face& aFace = aFaces[f];
        if (!aFaceBoxes[f].Meets (aToolBox)) {
            thePieces.push_back (L::Piece { aFace.Plane, aFace.Outward, aFace.Rings });
            continue;
        }
        const gp_Pln        aPlane (thePoints.Positions[aFace.Rings.front().front()], aFace.Outward);
        std::vector<double> aHeights;
        for (const gp_Pnt& aCorner : theTool.Corners) {
            const double h = IFCGTopo_ToolCorners::Height (aPlane, aCorner);
            aHeights.push_back (std::abs (h) <= anOn ? 0. : h);
        }
        // A side of the tool on the face's plane: facing the same way, the
        // face less that side; the other way, the tool lies on the face
        // from outside.
        std::vector<int> aSection, aLabels, aTouch;
        int              aKind = -2;
        bool             isLying = false;
        for (size_t j = 0; j < aNbSides && aKind == -2; ++j) {
            const IFCGTopo_PlanarClip::Convex::Side& aSide = theTool.Sides[j];
            if (!std::all_of (aSide.Ring.begin(), aSide.Ring.end(), [&] (int c) { return aHeights[c] == 0.; })) {
                continue;
            }
            if (aSide.Plane.Axis().Direction().Dot (aFace.Outward) < 0.) {
                // Facing the other way: the tool lies on the face from
                // outside, and the face is parted along the side's boundary.
                aKind = 0;
                isLying = true;
                for (auto c = aSide.Ring.rbegin(); c != aSide.Ring.rend(); ++c) {
                    aSection.push_back (aToolPoint[*c]);
                    aLabels.push_back (-1);
                }
                continue;
            }
            isOnFace[j] = true;
            aKind = 1;
            const size_t n = aSide.Ring.size();
            for (size_t k = 0; k < n; ++k) {
                const int u = aSide.Ring[k], v = aSide.Ring[(k + 1) % n];
                aSection.push_back (aToolPoint[u]);
                int aNeighbour = -1;
                for (size_t i = 0; i < aNbSides; ++i) {
                    const std::vector<int>& r = theTool.Sides[i].Ring;
                    if (i != j && std::find (r.begin(), r.end(), u) != r.end() && std::find (r.begin(), r.end(), v) != r.end()) {
                        aNeighbour = static_cast<int> (i);
                    }
                }
                if (aNeighbour < 0) {
                    return Outcome::Declined;
                }
                aLabels.push_back (aNeighbour);
            }
        }
        if (aKind == -2) {
            aKind = L::ToolSection (aFace, thePoints, theTool, aToolPoint, aHeights, aMerge, aSection, aLabels, aTouch);
        }
        if (aKind < 0) {
            return Outcome::Declined;
        }
        if (aKind == 0 && !isLying) {
            // The tool touches the plane from one side along an edge or at a
            // corner: where that is inside the face, the boolean would leave
            // an edge there.
            const L::FaceFrame aFrame (aFace, thePoints);
            for (const int c : aTouch) {
                if (L::IsInsideFace (aFace, thePoints, aFrame, aFrame.Seen (theTool.Corners[c]), anOn)) {
                    return Outcome::Declined;
                }
            }
            for (const auto& aToolEdge : aToolEdges) {
                if (aHeights[aToolEdge.first] == 0. && aHeights[aToolEdge.second] == 0.
                    && L::IsThroughFace (aFace, thePoints, aFrame, aFrame.Seen (theTool.Corners[aToolEdge.first]),
                                         aFrame.Seen (theTool.Corners[aToolEdge.second]), anOn)) {
                    return Outcome::Declined;
                }
            }
            aSection.clear();
        }
        std::map<int, int> aNext, aCommon;
        bool               isChanged = false;
        if (!aSection.empty() && !L::CutFace (aFace, thePoints, aSection, aLabels, aMerge, aNext, aSideNext, anAlong, isChanged, isLying ? &aCommon : nullptr)) {
            return Outcome::Declined;
        }
        hasCut = hasCut || isChanged;
        hasParted = hasParted || !aCommon.empty();
        if (!aCommon.empty() && !IFCGTopo_ClipGeometry::MakeCaps (aCommon, thePoints, aFace.Plane, aFace.Outward, thePieces)) {
            return Outcome::Declined;
        }
        if (aNext.empty()) {
            // A face the tool lies on from outside all over is its common
            // part, met above.
            if (!isChanged && aCommon.empty()) {
                thePieces.push_back (L::Piece { aFace.Plane, aFace.Outward, aFace.Rings });
            }
            continue;
        }
        if (!IFCGTopo_ClipGeometry::MakeCaps (aNext, thePoints, aFace.Plane, aFace.Outward, thePieces)) {
            return Outcome::Declined;
        }
    }
    // A tool that takes nothing from the faces leaves the body whole, or a
    // hollow in it; lying on a face, it leaves that face parted.
    if (!hasCut && !hasParted) {
        for (const gp_Pnt& aCorner : theTool.Corners) {
            bool isKnown = false;
            if (IFCGTopo_ClipGeometry::IsInSolid (aFaces, thePoints, aCorner, isKnown) || !isKnown) {
                return Outcome::Declined;
            }
        }
        return Outcome::Missed;
    }
    // Each side's face inside the body: the steps along it, each end of
    // them joined to the next start along the side's boundary, against its
    // turn (the face is turned to face into the tool). A side on a face of
    // the body facing the same way (the face an earlier opening left, the
    // new opening beside it) that also crosses the body: where that face
    // ends inside the side, the faces beyond the side's plane met along the
    // side's edge of the cut bound the side's face too.
    for (size_t j = 0; j < aNbSides; ++j) {
        std::map<int, int>& aNext = aSideNext[j];
        if (aNext.empty()) {
            continue;
        }
        if (isOnFace[j]) {
            for (const auto& aStep : anAlong[j]) {
                if (!aNext.emplace (aStep).second) {
                    return Outcome::Declined;
                }
            }
        }
        const IFCGTopo_PlanarClip::Convex::Side& aSide = theTool.Sides[j];
        const size_t        n = aSide.Ring.size();
        std::set<int>       anInto;
        for (const auto& aStep : aNext) {
            anInto.insert (aStep.second);
        }
        // The ends and starts by where they lie along the ring: edge k from
        // corner k, as k plus the share of the edge.
        struct Stop
        {
            double Place;
            int    Point;
            bool   IsEnd;
        };
        std::vector<Stop> aStops;
        auto anAt = [&] (int thePoint, double& thePlace) {
            const gp_XYZ p = thePoints.Positions[thePoint].XYZ();
            for (size_t k = 0; k < n; ++k) {
                const gp_XYZ a = theTool.Corners[aSide.Ring[k]].XYZ(), b = theTool.Corners[aSide.Ring[(k + 1) % n]].XYZ();
                if (IFCGTopo_ToolCorners::PointToSegment (p, a, b) <= aMerge) {
                    thePlace = static_cast<double> (k) + std::max (0., std::min (1., (p - a).Dot (b - a) / (b - a).SquareModulus()));
                    if (thePlace >= static_cast<double> (n)) {
                        thePlace -= static_cast<double> (n);
                    }
                    return true;
                }
            }
            return false;
        };
        for (const auto& aStep : aNext) {
            if (!anInto.count (aStep.first)) {
                aStops.push_back (Stop { 0., aStep.first, false });
            }
            if (!aNext.count (aStep.second)) {
                aStops.push_back (Stop { 0., aStep.second, true });
            }
        }
        for (Stop& s : aStops) {
            if (!anAt (s.Point, s.Place)) {
                return Outcome::Declined;
            }
        }
        // A start where an end lies comes before it: the end joins it.
        std::sort (aStops.begin(), aStops.end(), [] (const Stop& a, const Stop& b) {
            return a.Place < b.Place || (a.Place == b.Place && !a.IsEnd && b.IsEnd);
        });
        for (size_t s = 0; s < aStops.size(); ++s) {
            if (!aStops[s].IsEnd) {
                continue;
            }
            // Back along the ring to the stop before, a start, through the
            // corners between.
            const size_t t = (s + aStops.size() - 1) % aStops.size();
            if (aStops[t].IsEnd) {
                return Outcome::Declined;
            }
            const double aFrom = aStops[s].Place;
            double       aTo = aStops[t].Place;
            if (aTo > aFrom || (t == s)) {
                aTo -= static_cast<double> (n);
            }
            int aPrevious = aStops[s].Point;
            for (double k = std::ceil (aFrom) - 1.; k > aTo; k -= 1.) {
                const int c = aToolPoint[aSide.Ring[static_cast<size_t> (k + static_cast<double> (n)) % n]];
                if (c != aPrevious) {
                    if (!aNext.emplace (aPrevious, c).second) {
                        return Outcome::Declined;
                    }
                    aPrevious = c;
                }
            }
            if (aPrevious != aStops[t].Point && !aNext.emplace (aPrevious, aStops[t].Point).second) {
                return Outcome::Declined;
            }
        }
        // The face's plane placed among its points: files that round the
        // normal move the face by that rounding times the distance from
        // the plane's origin.
        gp_XYZ aMiddle (0., 0., 0.);
        for (const auto& aStep : aNext) {
            aMiddle += thePoints.Positions[aStep.first].XYZ();
        }
        aMiddle /= static_cast<double> (aNext.size());
        gp_Ax3 aPlace = aSide.Plane.Position();
        aPlace.SetLocation (gp_Pnt (aMiddle - aSide.Plane.Axis().Direction().XYZ() * IFCGTopo_ToolCorners::Height (aSide.Plane, gp_Pnt (aMiddle))));
        if (!IFCGTopo_ClipGeometry::MakeCaps (aNext, thePoints, new Geom_Plane (aPlace), aSide.Plane.Axis().Direction().Reversed(), thePieces)) {
            return Outcome::Declined;
        }
    }
    // A point of the result on an edge of another face splits it there.
    // The points by x: an edge looks only at those within its own x range
    // and box, a wall of many openings holding thousands of points.
    std::set<int> aUsed;
    for (const L::Piece& aPiece : thePieces) {
        for (const L::Ring& aRing : aPiece.Rings) {
            aUsed.insert (aRing.begin(), aRing.end());
        }
    }
    std::vector<std::pair<double, int>> aByX;
    for (const int p : aUsed) {
        aByX.emplace_back (thePoints.Positions[p].X(), p);
    }
    std::sort (aByX.begin(), aByX.end());
    for (L::Piece& aPiece : thePieces) {
        for (L::Ring& aRing : aPiece.Rings) {
            L::Ring aSplit;
            for (size_t k = 0; k < aRing.size(); ++k) {
                const int    a = aRing[k], b = aRing[(k + 1) % aRing.size()];
                const gp_XYZ pa = thePoints.Positions[a].XYZ(), pb = thePoints.Positions[b].XYZ();
                const gp_XYZ aLow (std::min (pa.X(), pb.X()) - aMerge, std::min (pa.Y(), pb.Y()) - aMerge, std::min (pa.Z(), pb.Z()) - aMerge);
                const gp_XYZ aHigh (std::max (pa.X(), pb.X()) + aMerge, std::max (pa.Y(), pb.Y()) + aMerge, std::max (pa.Z(), pb.Z()) + aMerge);
                std::vector<std::pair<double, int>> aStopsOn;
                for (auto anIt = std::lower_bound (aByX.begin(), aByX.end(), std::make_pair (aLow.X(), -1));
                     anIt != aByX.end() && anIt->first <= aHigh.X(); ++anIt) {
                    const int     p = anIt->second;
                    const gp_XYZ& x = thePoints.Positions[p].XYZ();
                    if (p != a && p != b && x.Y() >= aLow.Y() && x.Y() <= aHigh.Y() && x.Z() >= aLow.Z() && x.Z() <= aHigh.Z()
                        && IFCGTopo_ToolCorners::PointToSegment (x, pa, pb) <= aMerge) {
                        aStopsOn.emplace_back ((x - pa).Dot (pb - pa), p);
                    }
                }
                std::sort (aStopsOn.begin(), aStopsOn.end());
                aSplit.push_back (a);
                for (const auto& p : aStopsOn) {
                    aSplit.push_back (p.second);
                }
            }
            aRing = std::move (aSplit);
        }
    }
    return Outcome::Cut;
}

} // namespace internal
} // namespace velto
