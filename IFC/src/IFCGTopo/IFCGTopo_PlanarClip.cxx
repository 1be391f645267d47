#include <IFCGTopo_PlanarClip.hxx>

#include <IFCGTopo_AcrossCut.hxx>
#include <IFCGTopo_BodyCut.hxx>
#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_ClipGeometry.hxx>
#include <IFCGTopo_ClipResult.hxx>
#include <IFCGTopo_FlushSides.hxx>
#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_ToolCorners.hxx>
#include <IFCGTopo_ToolSnap.hxx>
#include <IFCGTopo_TouchingCut.hxx>

#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_IndexedMapOfShape.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Vertex.hxx>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <map>
#include <numeric>
#include <set>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace IFCGTopo_PlanarClipLocal {

using Body = IFCGTopo_ClipBody;
using Ring = Body::Ring;
using Face = Body::Face;
using Piece = Body::Piece;
using Points = Body::Points;

//! The pieces of theFace on the kept side, the face crossing the plane;
//! theSides tells for each corner whether it is kept (1), removed (-1) or
//! on the plane (0). theCapNext receives, for each point where the face's
//! boundary comes onto the plane from the removed side or along it, the
//! point the cap's boundary runs to from it.
bool SplitFace (const Face&                          theFace,
                Points&                              thePoints,
                const std::vector<int>&              theSides,
                const gp_Dir&                        theKeptNormal,
                std::map<int, int>&                  theCapNext,
                std::vector<Piece>&                  thePieces)
{
    struct Chain
    {
        Ring Points;
        bool IsUsed = false;
    };
    std::vector<Chain> aChains;
    std::vector<Ring>  aHoles;
    for (const Ring& aRing : theFace.Rings) {
        // The ring with the points where it crosses the plane: an edge lies
        // on the kept side when one of its ends is kept (the other then
        // being kept or on the plane).
        Ring             aPath;
        std::vector<int> aSides;
        for (size_t k = 0; k < aRing.size(); ++k) {
            const int a = aRing[k], b = aRing[(k + 1) % aRing.size()];
            aPath.push_back (a);
            aSides.push_back (theSides[a]);
            if (theSides[a] * theSides[b] < 0) {
                aPath.push_back (thePoints.Crossing (a, b));
                aSides.push_back (0);
            }
        }
        const size_t n = aPath.size();
        auto         isKeptEdge = [&] (size_t k) { return aSides[k] > 0 || aSides[(k + 1) % n] > 0; };
        size_t       aStart = n;
        bool         hasKept = false;
        for (size_t k = 0; k < n; ++k) {
            hasKept = hasKept || isKeptEdge (k);
            if (aStart == n && isKeptEdge (k) && !isKeptEdge ((k + n - 1) % n)) {
                aStart = k;
            }
        }
        if (aStart == n) {
            if (hasKept) {
                aHoles.push_back (aRing);
            }
            continue;
        }
        // Runs of kept edges, each from a point on the plane to another.
        for (size_t s = 0; s < n; ++s) {
            const size_t k = (aStart + s) % n;
            if (!isKeptEdge (k)) {
                continue;
            }
            if (!isKeptEdge ((k + n - 1) % n)) {
                aChains.emplace_back();
                aChains.back().Points.push_back (aPath[k]);
            }
            aChains.back().Points.push_back (aPath[(k + 1) % n]);
        }
    }
    // The face's boundary runs along the line it shares with the plane
    // with the kept side on its left: from where a chain leaves the kept
    // side to where the next one, that way, comes back.
    const gp_XYZ aKept = theKeptNormal.XYZ() - theFace.Outward.XYZ() * theKeptNormal.XYZ().Dot (theFace.Outward.XYZ());
    const gp_XYZ aLine = aKept.Crossed (theFace.Outward.XYZ());
    if (aLine.Modulus() < 1e-12) {
        return false;
    }
    std::vector<std::pair<double, int>> anEnds; // (position along the line, chain * 2 + 1 for its exit)
    for (size_t c = 0; c < aChains.size(); ++c) {
        anEnds.emplace_back (thePoints.Positions[aChains[c].Points.front()].XYZ().Dot (aLine), static_cast<int> (2 * c));
        anEnds.emplace_back (thePoints.Positions[aChains[c].Points.back()].XYZ().Dot (aLine), static_cast<int> (2 * c + 1));
    }
    std::sort (anEnds.begin(), anEnds.end());
    std::vector<int> aNextChain (aChains.size(), -1);
    for (size_t i = 0; i < anEnds.size(); ++i) {
        if (!(anEnds[i].second & 1)) {
            continue;
        }
        // The next end along the line must be where a chain comes back.
        if (i + 1 == anEnds.size() || (anEnds[i + 1].second & 1) || anEnds[i + 1].first - anEnds[i].first <= 0.) {
            return false;
        }
        const int anExit = anEnds[i].second / 2, anEntry = anEnds[i + 1].second / 2;
        aNextChain[anExit] = anEntry;
        if (!theCapNext.emplace (aChains[anEntry].Points.front(), aChains[anExit].Points.back()).second) {
            return false;
        }
    }
    const size_t aFirstPiece = thePieces.size();
    for (size_t c = 0; c < aChains.size(); ++c) {
        if (aChains[c].IsUsed) {
            continue;
        }
        Ring   aLoop;
        size_t aCurrent = c;
        while (!aChains[aCurrent].IsUsed) {
            aChains[aCurrent].IsUsed = true;
            aLoop.insert (aLoop.end(), aChains[aCurrent].Points.begin(), aChains[aCurrent].Points.end());
            if (aNextChain[aCurrent] < 0) {
                return false;
            }
            aCurrent = static_cast<size_t> (aNextChain[aCurrent]);
        }
        if (aCurrent != c || aLoop.size() < 3 || IFCGTopo_ClipGeometry::Area (aLoop, thePoints, theFace.Outward) <= 0.) {
            return false;
        }
        thePieces.push_back (Piece { theFace.Plane, theFace.Outward, { std::move (aLoop) } });
    }
    for (Ring& aHole : aHoles) {
        if (IFCGTopo_ClipGeometry::Area (aHole, thePoints, theFace.Outward) >= 0.) {
            return false;
        }
        size_t aHost = thePieces.size();
        for (size_t p = aFirstPiece; p < thePieces.size() && aHost == thePieces.size(); ++p) {
            if (IFCGTopo_ClipGeometry::IsInside (thePieces[p].Rings.front(), thePoints, theFace.Outward, thePoints.Positions[aHole.front()])) {
                aHost = p;
            }
        }
        if (aHost == thePieces.size()) {
            return false;
        }
        thePieces[aHost].Rings.push_back (std::move (aHole));
    }
    return true;
}

//! Whether the segments (pairs of points, in one piece or several),
//! seen along the Z direction of thePrism's frame, lie inside its polygon
//! and farther than theGap from its sides.
bool IsInsidePrism (const std::vector<std::pair<gp_Pnt, gp_Pnt>>& theSegments, const IFCGTopo_PlanarClip::Prism& thePrism, double theGap)
{
    const std::vector<gp_XY>& aPolygon = thePrism.Polygon;
    if (aPolygon.size() < 3 || theSegments.empty()) {
        return false;
    }
    const gp_XYZ anOrigin = thePrism.Frame.Location().XYZ();
    const gp_XYZ anX = thePrism.Frame.XDirection().XYZ(), anY = thePrism.Frame.YDirection().XYZ();
    auto aSeen = [&] (const gp_Pnt& thePoint) {
        const gp_XYZ aPoint = thePoint.XYZ() - anOrigin;
        return gp_XY (aPoint.Dot (anX), aPoint.Dot (anY));
    };
    const size_t n = aPolygon.size();
    // Every end inside and no segment near a side: all inside. One end per
    // piece would do, but a plane across two arms of a body removes two
    // pieces, and the prism may hold only one of them.
    for (const std::pair<gp_Pnt, gp_Pnt>& aSegment : theSegments) {
        if (!IFCGTopo_ClipGeometry::IsInside (aPolygon, aSeen (aSegment.first)) || !IFCGTopo_ClipGeometry::IsInside (aPolygon, aSeen (aSegment.second))) {
            return false;
        }
    }
    for (const std::pair<gp_Pnt, gp_Pnt>& aSegment : theSegments) {
        const gp_XY a = aSeen (aSegment.first), b = aSeen (aSegment.second);
        for (size_t i = 0; i < n; ++i) {
            if (IFCGTopo_Helper::SegmentDistance (a, b, aPolygon[i], aPolygon[(i + 1) % n]) <= theGap) {
                return false;
            }
        }
    }
    return true;
}

//! The convex hull of thePoints, counterclockwise, by the monotone chain;
//! corners on a side between two others are left out.
std::vector<gp_XY> ConvexHull (std::vector<gp_XY> thePoints)
{
    std::sort (thePoints.begin(), thePoints.end(), [] (const gp_XY& a, const gp_XY& b) {
        return a.X() < b.X() || (a.X() == b.X() && a.Y() < b.Y());
    });
    std::vector<gp_XY> aHull;
    if (thePoints.size() < 3) {
        return aHull;
    }
    for (int aPass = 0; aPass < 2; ++aPass) {
        const size_t aStart = aHull.size();
        for (const gp_XY& p : thePoints) {
            while (aHull.size() >= aStart + 2 && (aHull.back() - aHull[aHull.size() - 2]).Crossed (p - aHull[aHull.size() - 2]) <= 0.) {
                aHull.pop_back();
            }
            aHull.push_back (p);
        }
        aHull.pop_back();
        std::reverse (thePoints.begin(), thePoints.end());
    }
    return aHull;
}

//! thePolygon cut to the side left of the line from a to b, moved out to
//! the right by theOffset (where a polygon that is not convex has parts on
//! that side apart, the cut joins them by a side run there and back).
void ClipByLine (std::vector<gp_XY>& thePolygon, const gp_XY& a, const gp_XY& b, double theOffset)
{
    const double aLength = (b - a).Modulus();
    auto         aDepth = [&] (const gp_XY& p) { return (b - a).Crossed (p - a) / aLength + theOffset; };
    std::vector<gp_XY> aKept;
    for (size_t k = 0; k < thePolygon.size(); ++k) {
        const gp_XY& p = thePolygon[k];
        const gp_XY& q = thePolygon[(k + 1) % thePolygon.size()];
        const double dp = aDepth (p), dq = aDepth (q);
        if (dp >= 0.) {
            aKept.push_back (p);
        }
        if ((dp >= 0.) != (dq >= 0.)) {
            aKept.push_back (p + (q - p) * (dp / (dp - dq)));
        }
    }
    thePolygon = std::move (aKept);
}

//! Distance from thePoint to the line through a and b.
double LineDistance (const gp_XY& thePoint, const gp_XY& a, const gp_XY& b)
{
    return std::abs ((b - a).Crossed (thePoint - a)) / (b - a).Modulus();
}

//! theRing without corners that add nothing to its area: one on another,
//! on the line of its neighbours (straight on, or the tip of a spike run
//! out and back), to a rounding.
void TidyRing (std::vector<gp_XY>& theRing)
{
    const double aGap = IFCGTopo_PlanarClip::OnGap();
    for (size_t i = 0; theRing.size() >= 3 && i < theRing.size();) {
        const size_t n = theRing.size();
        const gp_XY& p = theRing[(i + n - 1) % n];
        const gp_XY& c = theRing[i];
        const gp_XY& e = theRing[(i + 1) % n];
        if ((e - c).Modulus() <= aGap || (e - p).Modulus() <= aGap || LineDistance (c, p, e) <= aGap) {
            theRing.erase (theRing.begin() + static_cast<std::ptrdiff_t> (i));
            // The corner before may now be the one to go.
            i = i > 0 ? i - 1 : 0;
        } else {
            ++i;
        }
    }
    if (theRing.size() < 3) {
        theRing.clear();
    }
}

//! Where theRing meets itself: two corners on one spot, or two sides run
//! along one line the opposite ways over a common stretch (as clipping a
//! polygon that is not convex leaves it between its parts). theFirst and
//! theSecond then give the two rings it parts into; false where it meets
//! itself nowhere.
bool PartRing (const std::vector<gp_XY>& theRing, std::vector<gp_XY>& theFirst, std::vector<gp_XY>& theSecond)
{
    const double aGap = IFCGTopo_PlanarClip::OnGap();
    const size_t n = theRing.size();
    // The corners from index a to index b, both taken, around the ring.
    auto aRun = [&] (size_t a, size_t b) {
        std::vector<gp_XY> aPart;
        for (size_t k = a;; k = (k + 1) % n) {
            aPart.push_back (theRing[k]);
            if (k == b) {
                break;
            }
        }
        return aPart;
    };
    for (size_t i = 0; i < n; ++i) {
        for (size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;
            }
            if ((theRing[i] - theRing[j]).Modulus() <= aGap) {
                theFirst = aRun (i, j - 1);
                theSecond = aRun (j, (i + n - 1) % n);
                return true;
            }
            const gp_XY& p = theRing[i];
            const gp_XY& q = theRing[(i + 1) % n];
            const gp_XY& r = theRing[j];
            const gp_XY& s = theRing[(j + 1) % n];
            const gp_XY  u = q - p;
            if (u.Dot (s - r) >= 0. || LineDistance (r, p, q) > aGap || LineDistance (s, p, q) > aGap) {
                continue;
            }
            const double aLength = u.Modulus();
            const double tr = u.Dot (r - p) / aLength, ts = u.Dot (s - p) / aLength;
            if (std::min (aLength, tr) - std::max (0., ts) > aGap) {
                // Sides p-q and r-s cancel where they overlap: q runs on to
                // r, and s to p.
                theFirst = aRun ((i + 1) % n, j);
                theSecond = aRun ((j + 1) % n, i);
                return true;
            }
        }
    }
    return false;
}

//! True where thePolygon comes within theGap of theConvex (counterclockwise):
//! the polygon clipped by each side of the convex one, moved out by the gap,
//! keeps a point.
bool IsNearConvex (std::vector<gp_XY> thePolygon, const std::vector<gp_XY>& theConvex, double theGap)
{
    for (size_t i = 0; i < theConvex.size() && !thePolygon.empty(); ++i) {
        ClipByLine (thePolygon, theConvex[i], theConvex[(i + 1) % theConvex.size()], theGap);
    }
    return !thePolygon.empty();
}

//! theRing (counterclockwise) parted at its corner theCorner, where it
//! turns clockwise: along the side coming into that corner, carried on
//! until it meets the ring again. False where it meets none.
bool SplitAtCorner (const std::vector<gp_XY>& theRing, size_t theCorner, std::vector<gp_XY>& theFirst, std::vector<gp_XY>& theSecond)
{
    const size_t n = theRing.size();
    const gp_XY  c = theRing[theCorner];
    const gp_XY  d = c - theRing[(theCorner + n - 1) % n];
    double       aBest = Precision::Infinite();
    size_t       aSide = n;
    gp_XY        aHit;
    for (size_t k = 0; k < n; ++k) {
        const size_t l = (k + 1) % n;
        if (k == theCorner || l == theCorner) {
            continue;
        }
        const gp_XY  a = theRing[k], b = theRing[l];
        const double aDenominator = d.Crossed (b - a);
        if (std::abs (aDenominator) < 1e-12 * d.Modulus() * (b - a).Modulus()) {
            continue;
        }
        // c + t d = a + u (b - a)
        const double t = (a - c).Crossed (b - a) / aDenominator;
        const double u = (a - c).Crossed (d) / aDenominator;
        if (t > 0. && u >= 0. && u <= 1. && t < aBest) {
            aBest = t;
            aSide = k;
            aHit = a + (b - a) * u;
        }
    }
    if (aSide == n) {
        return false;
    }
    theFirst.clear();
    theSecond.clear();
    for (size_t k = theCorner;; k = (k + 1) % n) {
        theFirst.push_back (theRing[k]);
        if (k == aSide) {
            break;
        }
    }
    theFirst.push_back (aHit);
    theSecond.push_back (aHit);
    for (size_t k = (aSide + 1) % n;; k = (k + 1) % n) {
        theSecond.push_back (theRing[k]);
        if (k == theCorner) {
            break;
        }
    }
    return true;
}

} // namespace IFCGTopo_PlanarClipLocal

bool IFCGTopo_PlanarClip::Clip (const TopoDS_Shape& theBody,
                                const gp_Pln&       thePlane,
                                bool                theRemovesFront,
                                TopoDS_Shape&       theResult,
                                double              theReach,
                                const Prism*        thePrism)
{
    namespace L = IFCGTopo_PlanarClipLocal;
    L::Points            aPoints;
    std::vector<L::Face> aFaces;
    double               aTolerance = Precision::Confusion();
    if (!IFCGTopo_ClipBody::Read (theBody, aPoints, aFaces, aTolerance)) {
        return false;
    }
    // The corners' distances from the plane.
    const gp_Dir N = thePlane.Axis().Direction();
    const gp_Pnt O = thePlane.Location();
    bool         hasFront = false, hasBack = false, hasSnapped = false;
    for (const gp_Pnt& aPoint : aPoints.Positions) {
        const double aDistance = gp_Vec (O, aPoint).Dot (gp_Vec (N));
        // On the plane to a rounding (SnapGap), the boolean and the clip
        // alike keep the corner where it is; a little farther, the boolean
        // would move things onto the plane by its fuzzy value, which the
        // clip does not.
        const bool isOn = std::abs (aDistance) <= SnapGap();
        hasSnapped = hasSnapped || (isOn && std::abs (aDistance) > OnGap());
        if ((!isOn && std::abs (aDistance) < NearGap()) || (theRemovesFront ? aDistance : -aDistance) > theReach - NearGap()) {
            return false;
        }
        if (!isOn) {
            (aDistance > 0. ? hasFront : hasBack) = true;
        }
        aPoints.Distances.push_back (aDistance);
    }
    const bool isAllKept = theRemovesFront ? !hasFront : !hasBack;
    const bool isAllRemoved = theRemovesFront ? !hasBack : !hasFront;
    if (isAllRemoved) {
        return false;
    }
    if (isAllKept) {
        theResult = theBody;
        return true;
    }
    // The corners are built anew with the others: the result shares nothing
    // with the body, whose shapes other conversions may hold.
    std::fill (aPoints.Vertices.begin(), aPoints.Vertices.end(), TopoDS_Vertex());
    std::vector<int> aSides;
    for (const double aDistance : aPoints.Distances) {
        aSides.push_back (std::abs (aDistance) <= SnapGap() ? 0 : ((aDistance > 0.) != theRemovesFront ? 1 : -1));
    }
    gp_Dir aCapOutward = N;
    if (!theRemovesFront) {
        aCapOutward.Reverse();
    }
    std::vector<L::Piece> aPieces;
    std::map<int, int>    aCapNext;
    for (const L::Face& aFace : aFaces) {
        bool hasKept = false, hasRemoved = false, hasOff = false;
        for (const L::Ring& aRing : aFace.Rings) {
            for (const int i : aRing) {
                hasKept = hasKept || aSides[i] > 0;
                hasRemoved = hasRemoved || aSides[i] < 0;
            }
        }
        hasOff = hasKept || hasRemoved;
        // A face on the plane: the boolean keeps it apart from the cap
        // beside it, where the clip would make them one.
        if (!hasOff) {
            return false;
        }
        if (!hasKept) {
            continue;
        }
        if (!hasRemoved) {
            // Its edges on the plane bound the cap as well.
            for (const L::Ring& aRing : aFace.Rings) {
                for (size_t k = 0; k < aRing.size(); ++k) {
                    const int a = aRing[k], b = aRing[(k + 1) % aRing.size()];
                    if (aSides[a] == 0 && aSides[b] == 0 && !aCapNext.emplace (b, a).second) {
                        return false;
                    }
                }
            }
            aPieces.push_back (L::Piece { aFace.Plane, aFace.Outward, aFace.Rings });
            continue;
        }
        if (!L::SplitFace (aFace, aPoints, aSides, aCapOutward.Reversed(), aCapNext, aPieces)) {
            return false;
        }
    }
    if (!IFCGTopo_ClipGeometry::MakeCaps (aCapNext, aPoints, new Geom_Plane (thePlane), aCapOutward, aPieces)) {
        return false;
    }
    if (thePrism) {
        // What the clip removes is bounded by the edges of the body on the
        // removed side, as far as the plane, and by the cap's.
        std::vector<std::pair<gp_Pnt, gp_Pnt>> aSegments;
        std::map<std::pair<int, int>, bool>    isSeen;
        for (const L::Face& aFace : aFaces) {
            for (const L::Ring& aRing : aFace.Rings) {
                for (size_t k = 0; k < aRing.size(); ++k) {
                    const int a = aRing[k], b = aRing[(k + 1) % aRing.size()];
                    if ((aSides[a] >= 0 && aSides[b] >= 0) || !isSeen.emplace (std::make_pair (std::min (a, b), std::max (a, b)), true).second) {
                        continue;
                    }
                    const int aFrom = aSides[a] < 0 ? a : b, anOther = aFrom == a ? b : a;
                    const int aTo = aSides[anOther] > 0 ? aPoints.Crossings.at (std::make_pair (std::min (a, b), std::max (a, b))) : anOther;
                    aSegments.emplace_back (aPoints.Positions[aFrom], aPoints.Positions[aTo]);
                }
            }
        }
        for (const auto& aCapEdge : aCapNext) {
            aSegments.emplace_back (aPoints.Positions[aCapEdge.first], aPoints.Positions[aCapEdge.second]);
        }
        if (!L::IsInsidePrism (aSegments, *thePrism, NearGap())) {
            return false;
        }
    }
    // A corner taken for lying on the plane is off the cap by its gap.
    return IFCGTopo_ClipResult::Build (aPieces, aPoints, aTolerance, hasSnapped ? SnapGap() : 0., theResult);
}

bool IFCGTopo_PlanarClip::MakeConvex (const TopoDS_Shape& theSolid, Convex& theResult)
{
    namespace L = IFCGTopo_PlanarClipLocal;
    TopoDS_Shape aSolid = theSolid;
    // An opening is often one solid in a compound.
    if (!aSolid.IsNull() && aSolid.ShapeType() == TopAbs_COMPOUND) {
        TopoDS_Iterator anIt (aSolid);
        if (!anIt.More()) {
            return false;
        }
        // The iterator gives the child already placed by the compound.
        aSolid = anIt.Value();
        anIt.Next();
        if (anIt.More()) {
            return false;
        }
    }
    L::Points            aPoints;
    std::vector<L::Face> aFaces;
    double               aTolerance = Precision::Confusion();
    if (!IFCGTopo_ClipBody::Read (aSolid, aPoints, aFaces, aTolerance)) {
        return false;
    }
    Convex aConvex;
    aConvex.Corners = aPoints.Positions;
    for (const L::Face& aFace : aFaces) {
        if (aFace.Rings.size() != 1) {
            return false;
        }
        aConvex.Sides.push_back (Convex::Side { gp_Pln (aPoints.Positions[aFace.Rings.front().front()], aFace.Outward), aFace.Rings.front() });
    }
    if (!IFCGTopo_ClipGeometry::IsConvex (aConvex)) {
        return false;
    }
    theResult = std::move (aConvex);
    return true;
}

bool IFCGTopo_PlanarClip::MakeConvex (const Prism& thePrism, const gp_Pln& theBase, const gp_Dir& theDirection, double theDepth,
                                      Convex& theResult)
{
    namespace L = IFCGTopo_PlanarClipLocal;
    const std::vector<gp_XY>& aPolygon = thePrism.Polygon;
    const size_t              n = aPolygon.size();
    const gp_Dir              D = thePrism.Frame.Direction();
    const gp_Dir              N = theBase.Axis().Direction();
    if (n < 3 || !(theDepth > NearGap()) || std::abs (D.Dot (N)) < 1e-9 || std::abs (theDirection.Dot (N)) < 1e-9) {
        return false;
    }
    // Convex: every turn the same way, none straight on.
    double anArea = 0.;
    for (size_t i = 0; i < n; ++i) {
        anArea += aPolygon[i].Crossed (aPolygon[(i + 1) % n]);
    }
    for (size_t i = 0; i < n; ++i) {
        const gp_XY u = aPolygon[(i + 1) % n] - aPolygon[i], v = aPolygon[(i + 2) % n] - aPolygon[(i + 1) % n];
        if (u.Crossed (v) * (anArea > 0. ? 1. : -1.) <= 1e-9 * u.Modulus() * v.Modulus()) {
            return false;
        }
    }
    Convex aConvex;
    for (size_t i = 0; i < n; ++i) {
        // Counterclockwise about the frame's direction.
        const gp_XY& aCorner = aPolygon[anArea > 0. ? i : n - 1 - i];
        const gp_Pnt aPoint = thePrism.Frame.Location().Translated (gp_Vec (thePrism.Frame.XDirection()) * aCorner.X()
                                                                    + gp_Vec (thePrism.Frame.YDirection()) * aCorner.Y());
        aConvex.Corners.push_back (aPoint.Translated (gp_Vec (D) * (-IFCGTopo_ToolCorners::Height (theBase, aPoint) / D.Dot (N))));
    }
    for (size_t i = 0; i < n; ++i) {
        aConvex.Corners.push_back (aConvex.Corners[i].Translated (gp_Vec (theDirection) * theDepth));
    }
    gp_XYZ aCentre (0., 0., 0.);
    for (const gp_Pnt& aCorner : aConvex.Corners) {
        aCentre += aCorner.XYZ() / static_cast<double> (aConvex.Corners.size());
    }
    // Each side's ring, turned about the normal pointing away from the centre.
    auto anAdd = [&] (std::vector<int> theRing) {
        const gp_XYZ a = aConvex.Corners[theRing[0]].XYZ(), b = aConvex.Corners[theRing[1]].XYZ(), c = aConvex.Corners[theRing[2]].XYZ();
        gp_XYZ       aNormal = (b - a).Crossed (c - a);
        if (aNormal.Modulus() < 1e-12) {
            return false;
        }
        if (aNormal.Dot (a - aCentre) < 0.) {
            aNormal.Reverse();
            std::reverse (theRing.begin(), theRing.end());
        }
        aConvex.Sides.push_back (Convex::Side { gp_Pln (gp_Pnt (a), gp_Dir (aNormal)), std::move (theRing) });
        return true;
    };
    std::vector<int> aBottom, aTop;
    for (size_t i = 0; i < n; ++i) {
        aBottom.push_back (static_cast<int> (i));
        aTop.push_back (static_cast<int> (n + i));
        const int j = static_cast<int> ((i + 1) % n);
        if (!anAdd ({ static_cast<int> (i), j, static_cast<int> (n) + j, static_cast<int> (n + i) })) {
            return false;
        }
    }
    if (!anAdd (aBottom) || !anAdd (aTop) || !IFCGTopo_ClipGeometry::IsConvex (aConvex)) {
        return false;
    }
    theResult = std::move (aConvex);
    return true;
}

bool IFCGTopo_PlanarClip::FitToBody (const TopoDS_Shape& theBody, Prism& thePrism, std::vector<gp_XY>* theSeenHull)
{
    // The tolerance of a body built exactly: its edges run through its
    // corners to a rounding.
    const double THE_EXACT = 10. * Precision::Confusion();
    const gp_XYZ anOrigin = thePrism.Frame.Location().XYZ();
    const gp_XYZ anX = thePrism.Frame.XDirection().XYZ(), anY = thePrism.Frame.YDirection().XYZ();
    // Its corners bound a body of straight edges only. Where tolerances
    // were widened (by an earlier boolean, or faces settled onto their
    // planes), the edges no longer run through the corners, from which the
    // cut rebuilds every face: it would move faces the prism does not reach
    // by up to that width, where the boolean keeps them. The convex prisms
    // answered before this fitting take such bodies as they always did.
    for (TopExp_Explorer anEdge (theBody, TopAbs_EDGE); anEdge.More(); anEdge.Next()) {
        const TopoDS_Edge&                    anE = TopoDS::Edge (anEdge.Current());
        TopLoc_Location                       aLocation;
        double                                aFirst = 0., aLast = 0.;
        const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anE, aLocation, aFirst, aLast);
        const TopoDS_Vertex                   aStart = TopExp::FirstVertex (anE), anEnd = TopExp::LastVertex (anE);
        if (aCurve.IsNull() || !aCurve->IsKind (STANDARD_TYPE (Geom_Line)) || aStart.IsNull() || anEnd.IsNull()
            || BRep_Tool::Tolerance (anE) > THE_EXACT || BRep_Tool::Tolerance (aStart) > THE_EXACT
            || BRep_Tool::Tolerance (anEnd) > THE_EXACT) {
            return false;
        }
    }
    std::vector<gp_XY>         aSeen;
    TopTools_IndexedMapOfShape aVertices;
    TopExp::MapShapes (theBody, TopAbs_VERTEX, aVertices);
    for (int i = 1; i <= aVertices.Extent(); ++i) {
        const gp_XYZ aPoint = BRep_Tool::Pnt (TopoDS::Vertex (aVertices (i))).XYZ() - anOrigin;
        aSeen.emplace_back (aPoint.Dot (anX), aPoint.Dot (anY));
    }
    if (aSeen.size() < 3) {
        return false;
    }
    const std::vector<gp_XY> aBodyCorners = aSeen;
    const std::vector<gp_XY> anExact = IFCGTopo_PlanarClipLocal::ConvexHull (std::move (aSeen));
    // Runs of corners that all lie within NearGap of the side joining the
    // run's ends become that side: two sides nearly along one line would
    // leave a corner on it that is not convex to a rounding. The body then
    // lies at most NearGap out of the hull, well inside the margin.
    std::vector<gp_XY> aHull;
    const size_t       aNbExact = anExact.size();
    for (size_t i = 0; i < aNbExact;) {
        aHull.push_back (anExact[i]);
        size_t j = i + 1;
        for (; j < aNbExact && (j + 1) % aNbExact != i; ++j) {
            const gp_XY& a = anExact[i];
            const gp_XY& b = anExact[(j + 1) % aNbExact];
            const double aLength = (b - a).Modulus();
            bool         isNear = true;
            for (size_t k = i + 1; isNear && k <= j; ++k) {
                isNear = std::abs ((b - a).Crossed (anExact[k] - a)) <= NearGap() * aLength;
            }
            if (!isNear) {
                break;
            }
        }
        i = j;
    }
    if (aHull.size() < 3) {
        return false;
    }
    // The polygon clipped by each side of the hull moved out by the margin.
    const double       aMargin = 10. * NearGap();
    std::vector<gp_XY> aPolygon = thePrism.Polygon;
    for (size_t i = 0; i < aHull.size() && !aPolygon.empty(); ++i) {
        const gp_XY  a = aHull[i], b = aHull[(i + 1) % aHull.size()];
        const double aLength = (b - a).Modulus();
        for (const gp_XY& p : aBodyCorners) {
            if ((b - a).Crossed (p - a) / aLength + aMargin < aMargin / 2.) {
                return false;
            }
        }
        IFCGTopo_PlanarClipLocal::ClipByLine (aPolygon, a, b, aMargin);
    }
    // Corners the cut made on one spot.
    std::vector<gp_XY> aCorners;
    for (const gp_XY& p : aPolygon) {
        if (aCorners.empty() || (p - aCorners.back()).Modulus() > OnGap()) {
            aCorners.push_back (p);
        }
    }
    while (aCorners.size() > 1 && (aCorners.front() - aCorners.back()).Modulus() <= OnGap()) {
        aCorners.pop_back();
    }
    if (aCorners.size() < 3) {
        return false;
    }
    thePrism.Polygon = std::move (aCorners);
    if (theSeenHull) {
        *theSeenHull = anExact;
    }
    return true;
}

bool IFCGTopo_PlanarClip::SplitConvex (const Prism& thePrism, const std::vector<gp_XY>& theSeenHull, std::vector<Prism>& theParts)
{
    namespace L = IFCGTopo_PlanarClipLocal;
    theParts.clear();
    std::vector<gp_XY> aWhole = thePrism.Polygon;
    if (IFCGTopo_ClipGeometry::Area (aWhole) < 0.) {
        std::reverse (aWhole.begin(), aWhole.end());
    }
    std::vector<std::vector<gp_XY>> aToPart { aWhole };
    // Each parting leaves two rings of fewer corners, save the one spot or
    // stretch they shared: the rings to part stay few.
    for (size_t aStep = 0; !aToPart.empty(); ++aStep) {
        if (aStep > 4 * aWhole.size() + 8) {
            return false;
        }
        std::vector<gp_XY> aRing = std::move (aToPart.back());
        aToPart.pop_back();
        L::TidyRing (aRing);
        if (aRing.empty()) {
            continue;
        }
        std::vector<gp_XY> aFirst, aSecond;
        if (L::PartRing (aRing, aFirst, aSecond)) {
            aToPart.push_back (std::move (aFirst));
            aToPart.push_back (std::move (aSecond));
            continue;
        }
        // A part turning the other way would be a hole in the prism.
        if (!(IFCGTopo_ClipGeometry::Area (aRing) > 0.)) {
            return false;
        }
        const std::vector<gp_XY> aHull = L::ConvexHull (aRing);
        if (aHull.size() < 3) {
            return false;
        }
        // The dents between the hull's corners, each closed by the hull's
        // side across it: filled where the body is not near them, else
        // parted off.
        const size_t n = aRing.size();
        std::vector<size_t> anOnHull;
        for (size_t k = 0; k < n; ++k) {
            const gp_XY& p = aRing[k];
            if (std::any_of (aHull.begin(), aHull.end(), [&p] (const gp_XY& h) { return h.X() == p.X() && h.Y() == p.Y(); })) {
                anOnHull.push_back (k);
            }
        }
        if (anOnHull.size() != aHull.size()) {
            return false;
        }
        size_t aNear = n;
        for (size_t h = 0; h < anOnHull.size(); ++h) {
            const size_t a = anOnHull[h], b = anOnHull[(h + 1) % anOnHull.size()];
            if ((a + 1) % n == b) {
                continue;
            }
            std::vector<gp_XY> aDent;
            for (size_t k = a;; k = (k + 1) % n) {
                aDent.push_back (aRing[k]);
                if (k == b) {
                    break;
                }
            }
            if (!L::IsNearConvex (aDent, theSeenHull, NearGap())) {
                continue;
            }
            // A dent at the body: the ring parted at the dent's first
            // corner that turns clockwise, along the side coming into it.
            for (size_t k = (a + 1) % n; k != b && aNear == n; k = (k + 1) % n) {
                const gp_XY u = aRing[k] - aRing[(k + n - 1) % n], v = aRing[(k + 1) % n] - aRing[k];
                if (u.Crossed (v) < 0.) {
                    aNear = k;
                }
            }
            if (aNear == n) {
                return false;
            }
            break;
        }
        if (aNear < n) {
            std::vector<gp_XY> aFirst, aSecond;
            if (!L::SplitAtCorner (aRing, aNear, aFirst, aSecond)) {
                return false;
            }
            aToPart.push_back (std::move (aFirst));
            aToPart.push_back (std::move (aSecond));
            continue;
        }
        theParts.push_back (Prism { thePrism.Frame, aHull });
    }
    return !theParts.empty();
}

bool IFCGTopo_PlanarClip::Cut (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult)
{
    IFCGTopo_ClipBody::Points            aPoints;
    std::vector<IFCGTopo_ClipBody::Face> aFaces;
    double                               aTolerance = Precision::Confusion();
    return IFCGTopo_ClipBody::Read (theBody, aPoints, aFaces, aTolerance) && Cut (theBody, aPoints, aFaces, aTolerance, theTool, theResult);
}

bool IFCGTopo_PlanarClip::Cut (const TopoDS_Shape&                         theBody,
                               const IFCGTopo_ClipBody::Points&            theBodyPoints,
                               const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                               double                                      theTolerance,
                               const Convex&                               theTool,
                               TopoDS_Shape&                               theResult)
{
    namespace L = IFCGTopo_PlanarClipLocal;
    L::Points             aPoints;
    std::vector<L::Piece> aPieces;
    switch (IFCGTopo_BodyCut::Cut (theBodyPoints, theFaces, theTool, aPoints, aPieces)) {
    case IFCGTopo_BodyCut::Outcome::Missed:
        theResult = theBody;
        return true;
    case IFCGTopo_BodyCut::Outcome::Cut:
        return IFCGTopo_ClipResult::Build (aPieces, aPoints, theTolerance, 0., theResult);
    default:
        return false;
    }
}


bool IFCGTopo_PlanarClip::CutAcross (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult)
{
    IFCGTopo_ClipBody::Points            aPoints;
    std::vector<IFCGTopo_ClipBody::Face> aFaces;
    double                               aTolerance = Precision::Confusion();
    return IFCGTopo_ClipBody::Read (theBody, aPoints, aFaces, aTolerance) && IFCGTopo_AcrossCut::Cut (theBody, aPoints, aFaces, aTolerance, theTool, theResult);
}

bool IFCGTopo_PlanarClip::CutTouching (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult)
{
    IFCGTopo_ClipBody::Points            aPoints;
    std::vector<IFCGTopo_ClipBody::Face> aFaces;
    double                               aTolerance = Precision::Confusion();
    return IFCGTopo_ClipBody::Read (theBody, aPoints, aFaces, aTolerance) && IFCGTopo_TouchingCut::Cut (theBody, aPoints, aFaces, aTolerance, theTool, theResult);
}

bool IFCGTopo_PlanarClip::CutByParts (const TopoDS_Shape& theBody, const std::vector<Prism>& theParts, const gp_Pln& theBase,
                                      const gp_Dir& theDirection, double theDepth, TopoDS_Shape& theResult)
{
    TopoDS_Shape aBody = theBody;
    for (const Prism& aPart : theParts) {
        Convex       aTool;
        TopoDS_Shape aCut;
        if (!MakeConvex (aPart, theBase, theDirection, theDepth, aTool) || !CutByConvex (aBody, aTool, aCut)) {
            return false;
        }
        aBody = aCut;
    }
    theResult = aBody;
    return true;
}

bool IFCGTopo_PlanarClip::CutByConvex (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult)
{
    namespace L = IFCGTopo_PlanarClipLocal;
    // The body is read once for every cut tried below: none changes it.
    L::Points            aPoints;
    std::vector<L::Face> aFaces;
    double               aTolerance = Precision::Confusion();
    if (!IFCGTopo_ClipBody::Read (theBody, aPoints, aFaces, aTolerance)) {
        return false;
    }
    auto aCutBy = [&] (const Convex& theBy, TopoDS_Shape& theCut) {
        return Cut (theBody, aPoints, aFaces, aTolerance, theBy, theCut) || IFCGTopo_AcrossCut::Cut (theBody, aPoints, aFaces, aTolerance, theBy, theCut)
            || IFCGTopo_TouchingCut::Cut (theBody, aPoints, aFaces, aTolerance, theBy, theCut);
    };
    if (aCutBy (theTool, theResult)) {
        return true;
    }
    // Declined, maybe for corners of the body a rounding off a side of the
    // tool: the tool moved onto them cuts them exactly.
    Convex       aSnapped;
    TopoDS_Shape aCut;
    if (!IFCGTopo_ClipGeometry::IsTight (theTool, aTolerance) || !IFCGTopo_ToolSnap::Snap (aPoints, theTool, aSnapped) || !aCutBy (aSnapped, aCut)) {
        return false;
    }
    if (aCut.IsSame (theBody)) {
        theResult = aCut;
        return true;
    }
    // The faces on moved sides go back onto the tool's own planes.
    if (!IFCGTopo_ToolSnap::Restore (aPoints, theTool, aSnapped, aCut)) {
        return false;
    }
    if (!IFCGTopo_Helper::IsSoundBooleanResult (aCut)) {
        return false;
    }
    theResult = aCut;
    return true;
}

bool IFCGTopo_PlanarClip::CutEach (const TopoDS_Shape&        theBody,
                                   const std::vector<Convex>& theTools,
                                   TopoDS_Shape&              theResult,
                                   std::vector<bool>&         theIsCut)
{
    namespace L = IFCGTopo_PlanarClipLocal;
    std::vector<bool>    isCut (theTools.size(), false);
    TopoDS_Shape         aShape = theBody;
    bool                 isBuilt = true;
    L::Points            aPoints;
    std::vector<L::Face> aFaces;
    double               aTolerance = Precision::Confusion();
    bool                 isRead = IFCGTopo_ClipBody::Read (theBody, aPoints, aFaces, aTolerance);
    // The body of the faces held, built as Cut builds a result and tested
    // as it tests one: false where it is not sound, which one cut after
    // another would have found at some cut.
    auto aBuild = [&]() {
        isBuilt = isBuilt || IFCGTopo_ClipResult::Build (aFaces, aPoints, aTolerance, 0., aShape);
        return isBuilt;
    };
    for (size_t i = 0; i < theTools.size(); ++i) {
        if (isRead) {
            L::Points                       aNextPoints;
            std::vector<L::Piece>           aPieces;
            const IFCGTopo_BodyCut::Outcome anOutcome = IFCGTopo_BodyCut::Cut (aPoints, aFaces, theTools[i], aNextPoints, aPieces);
            if (anOutcome == IFCGTopo_BodyCut::Outcome::Missed) {
                isCut[i] = true;
                continue;
            }
            if (anOutcome == IFCGTopo_BodyCut::Outcome::Cut) {
                isCut[i] = true;
                isBuilt = false;
                const bool isOneSolid = IFCGTopo_ClipBody::TakePieces (aNextPoints, aPieces, aPoints);
                aFaces = std::move (aPieces);
                // Pieces apart make a compound, which no later cut reads.
                if (!isOneSolid) {
                    if (!aBuild()) {
                        return false;
                    }
                    isRead = false;
                }
                continue;
            }
        }
        // Declined by Cut, or no body Cut reads: the other cuts take the
        // body built.
        if (!aBuild()) {
            return false;
        }
        TopoDS_Shape aCut;
        if (!CutByConvex (aShape, theTools[i], aCut)) {
            continue;
        }
        isCut[i] = true;
        if (!aCut.IsSame (aShape)) {
            aShape = aCut;
            aPoints = L::Points();
            aFaces.clear();
            aTolerance = Precision::Confusion();
            isRead = IFCGTopo_ClipBody::Read (aShape, aPoints, aFaces, aTolerance);
        }
    }
    if (!aBuild()) {
        return false;
    }
    theResult = aShape;
    theIsCut = std::move (isCut);
    return true;
}

} // namespace internal
} // namespace velto
