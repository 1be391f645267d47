#include <IFCGTopo_PlanarClip.hxx>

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

//! A body that is a prism along one direction: two caps, and between them
//! sides each joining an edge of the bottom cap to the edge above it.
struct Extrusion
{
    gp_Dir              Along;          //!< from the bottom cap to the top
    size_t              Bottom = 0;     //!< the caps, as faces of the body
    size_t              Top = 0;
    Ring                Section;        //!< the bottom cap's corners, turning about Along
    std::vector<int>    Above;          //!< by corner of the bottom cap: the corner above it
    std::vector<size_t> SideOf;         //!< by place in Section: the side on its edge to the next
};

//! How far from lying along a direction a line or a plane may be, over the
//! length of the body, and still count as along it: rounding only.
const double THE_ALONG_GAP = 1e-9;

//! theFaces as a prism from the cap theBottom to the cap theTop: every
//! other face one ring of four corners, an edge on each cap; every edge
//! between the caps along one direction. False for any other body.
bool ReadExtrusion (const std::vector<Face>& theFaces, const Points& thePoints, size_t theBottom, size_t theTop, Extrusion& theResult)
{
    const Face& aBottom = theFaces[theBottom];
    const Face& aTop = theFaces[theTop];
    if (aBottom.Rings.size() != 1 || aTop.Rings.size() != 1) {
        return false;
    }
    const size_t k = aBottom.Rings.front().size();
    if (aTop.Rings.front().size() != k || theFaces.size() != k + 2 || static_cast<size_t> (thePoints.Corners) != 2 * k) {
        return false;
    }
    std::vector<int> aCap (thePoints.Corners, -1);
    for (const int c : aBottom.Rings.front()) {
        aCap[c] = 0;
    }
    for (const int c : aTop.Rings.front()) {
        if (aCap[c] != -1) {
            return false;
        }
        aCap[c] = 1;
    }
    if (std::count (aCap.begin(), aCap.end(), -1) != 0) {
        return false;
    }
    theResult.Bottom = theBottom;
    theResult.Top = theTop;
    theResult.Above.assign (thePoints.Corners, -1);
    std::map<std::pair<int, int>, size_t> aSides;
    for (size_t f = 0; f < theFaces.size(); ++f) {
        if (f == theBottom || f == theTop) {
            continue;
        }
        const Face& aFace = theFaces[f];
        if (aFace.Rings.size() != 1 || aFace.Rings.front().size() != 4) {
            return false;
        }
        const Ring& aRing = aFace.Rings.front();
        int         aNbOnBottom = 0;
        for (size_t m = 0; m < 4; ++m) {
            const int a = aRing[m], b = aRing[(m + 1) % 4];
            if (aCap[a] == aCap[b]) {
                if (aCap[a] == 0) {
                    ++aNbOnBottom;
                    if (!aSides.emplace (std::make_pair (std::min (a, b), std::max (a, b)), f).second) {
                        return false;
                    }
                }
                continue;
            }
            const int aLow = aCap[a] == 0 ? a : b, aHigh = aLow == a ? b : a;
            if (theResult.Above[aLow] >= 0 && theResult.Above[aLow] != aHigh) {
                return false;
            }
            theResult.Above[aLow] = aHigh;
        }
        if (aNbOnBottom != 1) {
            return false;
        }
    }
    const Ring& aRing = aBottom.Rings.front();
    if (theResult.Above[aRing.front()] < 0) {
        return false;
    }
    const gp_Vec aFirst (thePoints.Positions[aRing.front()], thePoints.Positions[theResult.Above[aRing.front()]]);
    if (aFirst.Magnitude() <= IFCGTopo_PlanarClip::NearGap()) {
        return false;
    }
    theResult.Along = gp_Dir (aFirst);
    for (const int c : aRing) {
        if (theResult.Above[c] < 0) {
            return false;
        }
        const gp_Vec aLateral (thePoints.Positions[c], thePoints.Positions[theResult.Above[c]]);
        if (aLateral.Dot (gp_Vec (theResult.Along)) <= IFCGTopo_PlanarClip::NearGap()
            || aLateral.Crossed (gp_Vec (theResult.Along)).Magnitude() > THE_ALONG_GAP) {
            return false;
        }
    }
    // The caps face away from each other across the prism, not along it.
    if (aBottom.Outward.Dot (theResult.Along) > -1e-3 || aTop.Outward.Dot (theResult.Along) < 1e-3) {
        return false;
    }
    // The bottom's ring turns about its outward normal, against Along.
    theResult.Section.assign (aRing.rbegin(), aRing.rend());
    theResult.SideOf.clear();
    for (size_t m = 0; m < k; ++m) {
        const int  a = theResult.Section[m], b = theResult.Section[(m + 1) % k];
        const auto aSide = aSides.find (std::make_pair (std::min (a, b), std::max (a, b)));
        if (aSide == aSides.end()) {
            return false;
        }
        theResult.SideOf.push_back (aSide->second);
    }
    return true;
}

//! A convex polygon in a plane, turning counterclockwise: its corners and,
//! by corner, the side of the tool its edge to the next lies on (-1 for a
//! side of the frame it was cut from).
struct Section
{
    std::vector<gp_XY> Corners;
    std::vector<int>   Sides;

    //! The outward normal and offset of edge i: the points x with
    //! normal . x <= offset are behind it.
    std::pair<gp_XY, double> Line (size_t i) const
    {
        const gp_XY& a = Corners[i];
        const gp_XY  d = Corners[(i + 1) % Corners.size()] - a;
        const gp_XY  aNormal = gp_XY (d.Y(), -d.X()) / d.Modulus();
        return std::make_pair (aNormal, aNormal.Dot (a));
    }

    //! How far thePoint lies beyond the farthest edge's line: outside when
    //! positive; theEdge receives that edge.
    double Beyond (const gp_XY& thePoint, size_t* theEdge = nullptr) const
    {
        double aMax = -Precision::Infinite();
        for (size_t i = 0; i < Corners.size(); ++i) {
            const std::pair<gp_XY, double> aLine = Line (i);
            const double                   h = aLine.first.Dot (thePoint) - aLine.second;
            if (h > aMax) {
                aMax = h;
                if (theEdge) {
                    *theEdge = i;
                }
            }
        }
        return aMax;
    }

    //! The part behind the line normal . x <= offset, its new edge on theSide.
    void Clip (const gp_XY& theNormal, double theOffset, int theSide)
    {
        std::vector<gp_XY> aCorners;
        std::vector<int>   aSides;
        const size_t       n = Corners.size();
        for (size_t i = 0; i < n; ++i) {
            const gp_XY& a = Corners[i];
            const gp_XY& b = Corners[(i + 1) % n];
            const double ha = theNormal.Dot (a) - theOffset, hb = theNormal.Dot (b) - theOffset;
            if (ha <= 0.) {
                aCorners.push_back (a);
                aSides.push_back (Sides[i]);
            }
            if ((ha <= 0.) != (hb <= 0.)) {
                aCorners.push_back (a + (b - a) * (ha / (ha - hb)));
                // Leaving, the boundary goes on along the new line.
                aSides.push_back (ha <= 0. ? theSide : Sides[i]);
            }
        }
        // A corner on the line comes twice: the edge between them is none.
        Corners.clear();
        Sides.clear();
        for (size_t i = 0; i < aCorners.size(); ++i) {
            const gp_XY& aNext = aCorners[(i + 1) % aCorners.size()];
            if ((aNext - aCorners[i]).Modulus() > 1e-12 * (1. + aNext.Modulus())) {
                Corners.push_back (aCorners[i]);
                Sides.push_back (aSides[i]);
            }
        }
        if (Corners.size() < 3) {
            Corners.clear();
            Sides.clear();
        }
    }
};

//! theBody (its corners thePoints, its faces theFaces, the prism
//! theExtrusion) less theTool, whose sides theLaterals lie along the prism
//! and whose others leave the body whole: the cross-section less the
//! tool's, drawn between the body's caps. See IFCGTopo_PlanarClip::CutAcross.
bool CutSection (const TopoDS_Shape&                   theBody,
                 Points&                               thePoints,
                 const std::vector<Face>&              theFaces,
                 const Extrusion&                      theExtrusion,
                 const IFCGTopo_PlanarClip::Convex&    theTool,
                 const std::vector<size_t>&            theLaterals,
                 double                                theTolerance,
                 TopoDS_Shape&                         theResult)
{
    const double anOn = IFCGTopo_PlanarClip::OnGap(), aGap = IFCGTopo_PlanarClip::NearGap();
    const Ring&  aRing = theExtrusion.Section;
    const size_t k = aRing.size();
    // The cross-section, seen along the prism from its first corner.
    const gp_Ax2 aFrame (thePoints.Positions[aRing.front()], theExtrusion.Along);
    const gp_XYZ anOrigin = aFrame.Location().XYZ(), U = aFrame.XDirection().XYZ(), V = aFrame.YDirection().XYZ();
    auto         aSeen = [&] (const gp_XYZ& thePoint) { return gp_XY ((thePoint - anOrigin).Dot (U), (thePoint - anOrigin).Dot (V)); };
    std::vector<gp_XY> aBody;
    for (const int c : aRing) {
        aBody.push_back (aSeen (thePoints.Positions[c].XYZ()));
    }
    if (IFCGTopo_ClipGeometry::Area (aBody) <= 0.) {
        return false;
    }
    // The tool's: its sides along the prism cutting a frame wider than the
    // body's, so that the frame's own sides stay far from it.
    double xmin = Precision::Infinite(), ymin = xmin, xmax = -xmin, ymax = -xmin;
    for (const gp_XY& p : aBody) {
        xmin = std::min (xmin, p.X());
        ymin = std::min (ymin, p.Y());
        xmax = std::max (xmax, p.X());
        ymax = std::max (ymax, p.Y());
    }
    const double aMargin = 1. + (xmax - xmin) + (ymax - ymin);
    Section      aTool;
    aTool.Corners = { gp_XY (xmin - aMargin, ymin - aMargin), gp_XY (xmax + aMargin, ymin - aMargin), gp_XY (xmax + aMargin, ymax + aMargin),
                      gp_XY (xmin - aMargin, ymax + aMargin) };
    aTool.Sides.assign (4, -1);
    for (const size_t j : theLaterals) {
        const gp_Pln& aPlane = theTool.Sides[j].Plane;
        const gp_XYZ  N = aPlane.Axis().Direction().XYZ();
        const gp_XY   aNormal (N.Dot (U), N.Dot (V));
        const double  aLength = aNormal.Modulus();
        aTool.Clip (aNormal / aLength, N.Dot (aPlane.Location().XYZ() - anOrigin) / aLength, static_cast<int> (j));
        if (aTool.Corners.empty()) {
            theResult = theBody;
            return true;
        }
    }
    const size_t m = aTool.Corners.size();
    for (size_t i = 0; i < m; ++i) {
        if ((aTool.Corners[(i + 1) % m] - aTool.Corners[i]).Modulus() <= aGap) {
            return false;
        }
    }
    // The points of the cut: the body's corners (0 to k - 1), the tool's,
    // then where edges cross. Each edge of either gets the points on it.
    std::vector<gp_XY>                                  aPlace (aBody);
    std::vector<int>                                    aToolPoint (m, -1);
    std::vector<std::vector<std::pair<double, int>>>    aOnBody (k), aOnTool (m);
    auto anAdd = [&aPlace] (const gp_XY& thePoint) {
        aPlace.push_back (thePoint);
        return static_cast<int> (aPlace.size()) - 1;
    };
    auto anAlong = [] (const gp_XY& a, const gp_XY& b, const gp_XY& p) { return (p - a).Dot (b - a) / (b - a).SquareModulus(); };
    // A corner of the body on the tool's boundary, to a rounding, lies on
    // one edge or at a corner of it; nearer than the fuzzy value, not on
    // it, the boolean would join them.
    std::vector<int> anOnEdge (k, -1);
    for (size_t c = 0; c < k; ++c) {
        std::vector<size_t> aNear;
        for (size_t i = 0; i < m; ++i) {
            const std::pair<gp_XY, double> aLine = aTool.Line (i);
            const double                   h = aLine.first.Dot (aBody[c]) - aLine.second;
            if (h > aGap) {
                aNear.clear();
                break;
            }
            if (h >= -aGap) {
                if (std::abs (h) > anOn) {
                    return false;
                }
                aNear.push_back (i);
            }
        }
        if (aNear.size() == 1) {
            anOnEdge[c] = static_cast<int> (aNear.front());
            aOnTool[aNear.front()].emplace_back (anAlong (aTool.Corners[aNear.front()], aTool.Corners[(aNear.front() + 1) % m], aBody[c]),
                                                 static_cast<int> (c));
        } else if (aNear.size() == 2) {
            // At the corner the two edges share.
            const size_t i = (aNear[0] + 1) % m == aNear[1] ? aNear[1] : aNear[0];
            if ((aNear[0] + 1) % m != aNear[1] && (aNear[1] + 1) % m != aNear[0]) {
                return false;
            }
            if (aToolPoint[i] >= 0 || (aTool.Corners[i] - aBody[c]).Modulus() > anOn) {
                return false;
            }
            aToolPoint[i] = static_cast<int> (c);
        } else if (aNear.size() > 2) {
            return false;
        }
    }
    // The tool's corners near the body's boundary: at a corner of it (as
    // above), on an edge, or clear of it.
    for (size_t i = 0; i < m; ++i) {
        if (aToolPoint[i] >= 0) {
            continue;
        }
        double aDistance = Precision::Infinite();
        size_t anEdge = 0;
        for (size_t c = 0; c < k; ++c) {
            const double d = IFCGTopo_Helper::PointToSegment (aTool.Corners[i], aBody[c], aBody[(c + 1) % k]);
            if (d < aDistance) {
                aDistance = d;
                anEdge = c;
            }
        }
        if (aDistance <= aGap) {
            const gp_XY& a = aBody[anEdge];
            const gp_XY& b = aBody[(anEdge + 1) % k];
            if (aDistance > anOn || (aTool.Corners[i] - a).Modulus() <= aGap || (aTool.Corners[i] - b).Modulus() <= aGap) {
                return false;
            }
            aToolPoint[i] = anAdd (aTool.Corners[i]);
            aOnBody[anEdge].emplace_back (anAlong (a, b, aTool.Corners[i]), aToolPoint[i]);
        } else {
            aToolPoint[i] = anAdd (aTool.Corners[i]);
        }
    }
    // Edges of the two crossing, or meeting where a corner of one lies on
    // the other, or along each other; near otherwise, the boolean would
    // join them.
    for (size_t c = 0; c < k; ++c) {
        const gp_XY& a = aBody[c];
        const gp_XY& b = aBody[(c + 1) % k];
        const gp_XY  aNormal = gp_XY ((b - a).Y(), -(b - a).X()) / (b - a).Modulus();
        for (size_t i = 0; i < m; ++i) {
            const gp_XY& p = aTool.Corners[i];
            const gp_XY& q = aTool.Corners[(i + 1) % m];
            if (IFCGTopo_Helper::SegmentDistance (a, b, p, q) > aGap) {
                continue;
            }
            const std::pair<gp_XY, double> aLine = aTool.Line (i);
            const double                   ha = aLine.first.Dot (a) - aLine.second, hb = aLine.first.Dot (b) - aLine.second;
            const double                   hp = aNormal.Dot (p - a), hq = aNormal.Dot (q - a);
            if ((std::abs (ha) <= anOn && std::abs (hb) <= anOn) || (std::abs (hp) <= anOn && std::abs (hq) <= anOn)) {
                continue;
            }
            if (((ha > anOn && hb < -anOn) || (ha < -anOn && hb > anOn)) && ((hp > anOn && hq < -anOn) || (hp < -anOn && hq > anOn))) {
                const gp_XY x = a + (b - a) * (ha / (ha - hb));
                const int   aPoint = anAdd (x);
                aOnBody[c].emplace_back (ha / (ha - hb), aPoint);
                aOnTool[i].emplace_back (hp / (hp - hq), aPoint);
                continue;
            }
            const bool isMeeting = anOnEdge[c] == static_cast<int> (i) || anOnEdge[(c + 1) % k] == static_cast<int> (i)
                                || aToolPoint[i] == static_cast<int> (c) || aToolPoint[i] == static_cast<int> ((c + 1) % k)
                                || aToolPoint[(i + 1) % m] == static_cast<int> (c) || aToolPoint[(i + 1) % m] == static_cast<int> ((c + 1) % k)
                                || std::any_of (aOnBody[c].begin(), aOnBody[c].end(), [&] (const std::pair<double, int>& theOn) {
                                       return theOn.second == aToolPoint[i] || theOn.second == aToolPoint[(i + 1) % m];
                                   });
            if (!isMeeting) {
                return false;
            }
        }
    }
    // Each edge in pieces between the points on it, kept by where its
    // middle lies: the body's outside the tool, the tool's inside the body
    // (turned, the material on its left). A piece along the other's
    // boundary goes with the tool where the material of both lies on one
    // side of it, and stays the body's where they lie on either side.
    struct Step
    {
        int  To = -1;
        int  Edge = -1;      //!< the body's edge, or -1 - the tool's
        bool IsWhole = false; //!< the body's whole edge
    };
    std::map<int, Step> aNext;
    std::map<int, int>  anInto;
    bool                isCut = false;
    auto aLink = [&] (int a, int b, const Step& theStep) {
        if (!aNext.emplace (a, theStep).second || !anInto.emplace (b, a).second) {
            return false;
        }
        return true;
    };
    for (size_t c = 0; c < k; ++c) {
        const gp_XY& a = aBody[c];
        const gp_XY& b = aBody[(c + 1) % k];
        const gp_XY  anOutward = gp_XY ((b - a).Y(), -(b - a).X()) / (b - a).Modulus();
        std::vector<std::pair<double, int>>& aStops = aOnBody[c];
        aStops.emplace_back (0., static_cast<int> (c));
        aStops.emplace_back (1., static_cast<int> ((c + 1) % k));
        std::sort (aStops.begin(), aStops.end());
        std::vector<bool> isKept;
        for (size_t s = 0; s + 1 < aStops.size(); ++s) {
            const gp_XY& p = aPlace[aStops[s].second];
            const gp_XY& q = aPlace[aStops[s + 1].second];
            if ((q - p).Modulus() <= aGap) {
                return false;
            }
            size_t       anEdge = 0;
            const double h = aTool.Beyond ((p + q) * 0.5, &anEdge);
            if (std::abs (h) <= anOn) {
                isKept.push_back (aTool.Line (anEdge).first.Dot (anOutward) <= 0.);
            } else if (std::abs (h) <= aGap) {
                return false;
            } else {
                isKept.push_back (h > 0.);
            }
            if (!isKept.back()) {
                isCut = true;
            }
        }
        for (size_t s = 0; s < isKept.size(); ++s) {
            // A corner of the tool on the edge, the edge kept on both sides:
            // the boolean would part the face there.
            if (s > 0 && isKept[s] && isKept[s - 1]) {
                return false;
            }
            if (isKept[s] && !aLink (aStops[s].second, aStops[s + 1].second, Step { aStops[s + 1].second, static_cast<int> (c), isKept.size() == 1 })) {
                return false;
            }
        }
    }
    for (size_t i = 0; i < m; ++i) {
        std::vector<std::pair<double, int>>& aStops = aOnTool[i];
        aStops.emplace_back (0., aToolPoint[i]);
        aStops.emplace_back (1., aToolPoint[(i + 1) % m]);
        std::sort (aStops.begin(), aStops.end());
        for (size_t s = 0; s + 1 < aStops.size(); ++s) {
            const gp_XY& p = aPlace[aStops[s].second];
            const gp_XY& q = aPlace[aStops[s + 1].second];
            const gp_XY  aMiddle = (p + q) * 0.5;
            double       aDistance = Precision::Infinite();
            for (size_t c = 0; c < k; ++c) {
                aDistance = std::min (aDistance, IFCGTopo_Helper::PointToSegment (aMiddle, aBody[c], aBody[(c + 1) % k]));
            }
            // Along the body's boundary, the piece is the body's (kept
            // above) or goes with the tool.
            if (aDistance <= anOn) {
                continue;
            }
            if (aDistance <= aGap) {
                return false;
            }
            if (!IFCGTopo_ClipGeometry::IsInside (aBody, aMiddle)) {
                continue;
            }
            if ((q - p).Modulus() <= aGap || aTool.Sides[i] < 0 || !aLink (aStops[s + 1].second, aStops[s].second, Step { aStops[s].second, -1 - static_cast<int> (i), false })) {
                return false;
            }
            isCut = true;
        }
    }
    if (!isCut) {
        theResult = theBody;
        return true;
    }
    // Each point of the section drawn along the prism onto the two caps.
    const Face& aBottom = theFaces[theExtrusion.Bottom];
    const Face& aTop = theFaces[theExtrusion.Top];
    std::map<int, std::pair<int, int>> aDrawn;
    auto anEnds = [&] (int thePoint) {
        const auto aFound = aDrawn.find (thePoint);
        if (aFound != aDrawn.end()) {
            return aFound->second;
        }
        std::pair<int, int> anEnd;
        if (thePoint < static_cast<int> (k)) {
            anEnd = std::make_pair (aRing[thePoint], theExtrusion.Above[aRing[thePoint]]);
        } else {
            const gp_XYZ X = anOrigin + U * aPlace[thePoint].X() + V * aPlace[thePoint].Y();
            auto anOnCap = [&] (const Face& theCap) {
                const gp_XYZ N = theCap.Plane->Position().Direction().XYZ();
                const double s = N.Dot (theCap.Plane->Location().XYZ() - X) / N.Dot (theExtrusion.Along.XYZ());
                thePoints.Positions.emplace_back (X + theExtrusion.Along.XYZ() * s);
                thePoints.Vertices.emplace_back();
                return static_cast<int> (thePoints.Positions.size()) - 1;
            };
            anEnd.first = anOnCap (aBottom);
            anEnd.second = anOnCap (aTop);
        }
        aDrawn.emplace (thePoint, anEnd);
        return anEnd;
    };
    // The caps: the loops of the cut section on each, the bottom's turned
    // against the prism.
    std::map<int, int> aLowNext, aHighNext;
    for (const auto& aStep : aNext) {
        const std::pair<int, int> a = anEnds (aStep.first), b = anEnds (aStep.second.To);
        aLowNext.emplace (b.first, a.first);
        aHighNext.emplace (a.second, b.second);
    }
    std::vector<Piece> aPieces;
    if (!IFCGTopo_ClipGeometry::MakeCaps (aLowNext, thePoints, aBottom.Plane, aBottom.Outward, aPieces)
        || !IFCGTopo_ClipGeometry::MakeCaps (aHighNext, thePoints, aTop.Plane, aTop.Outward, aPieces)) {
        return false;
    }
    for (const auto& aStep : aNext) {
        const Step& s = aStep.second;
        if (s.IsWhole) {
            const Face& aSide = theFaces[theExtrusion.SideOf[s.Edge]];
            aPieces.push_back (Piece { aSide.Plane, aSide.Outward, aSide.Rings });
            continue;
        }
        const std::pair<int, int> a = anEnds (aStep.first), b = anEnds (s.To);
        Ring                      aQuad { a.first, b.first, b.second, a.second };
        if (s.Edge >= 0) {
            const Face& aSide = theFaces[theExtrusion.SideOf[s.Edge]];
            aPieces.push_back (Piece { aSide.Plane, aSide.Outward, { std::move (aQuad) } });
        } else {
            const gp_Pln& aPlane = theTool.Sides[aTool.Sides[-1 - s.Edge]].Plane;
            aPieces.push_back (Piece { new Geom_Plane (aPlane), aPlane.Axis().Direction().Reversed(), { std::move (aQuad) } });
        }
    }
    return IFCGTopo_ClipResult::Build (aPieces, thePoints, theTolerance, 0., theResult);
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
    return IFCGTopo_ClipBody::Read (theBody, aPoints, aFaces, aTolerance) && CutAcross (theBody, aPoints, aFaces, aTolerance, theTool, theResult);
}

bool IFCGTopo_PlanarClip::CutAcross (const TopoDS_Shape&                         theBody,
                                     const IFCGTopo_ClipBody::Points&            theBodyPoints,
                                     const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                                     double                                      theTolerance,
                                     const Convex&                               theTool,
                                     TopoDS_Shape&                               theResult)
{
    namespace L = IFCGTopo_PlanarClipLocal;
    if (!IFCGTopo_ClipGeometry::IsTight (theTool, theTolerance)) {
        return false;
    }
    // The cut adds its points to a copy: what was read serves the next cut.
    L::Points                   aPoints = theBodyPoints;
    const std::vector<L::Face>& aFaces = theFaces;
    const double                aTolerance = theTolerance;
    // The caps: the faces that are not quadrilaterals, or for a body of six
    // quadrilaterals each pair of faces that share no corner.
    std::vector<std::pair<size_t, size_t>> aCapPairs;
    std::vector<size_t>                    aCaps;
    for (size_t f = 0; f < aFaces.size(); ++f) {
        if (aFaces[f].Rings.size() != 1 || aFaces[f].Rings.front().size() != 4) {
            aCaps.push_back (f);
        }
    }
    if (aCaps.size() == 2) {
        aCapPairs.emplace_back (aCaps[0], aCaps[1]);
    } else if (aCaps.empty() && aFaces.size() == 6) {
        for (size_t f = 0; f < aFaces.size(); ++f) {
            for (size_t g = f + 1; g < aFaces.size(); ++g) {
                const L::Ring& a = aFaces[f].Rings.front();
                const L::Ring& b = aFaces[g].Rings.front();
                if (std::none_of (a.begin(), a.end(), [&b] (int c) { return std::find (b.begin(), b.end(), c) != b.end(); })) {
                    aCapPairs.emplace_back (f, g);
                }
            }
        }
    }
    for (const std::pair<size_t, size_t>& aPair : aCapPairs) {
        L::Extrusion anExtrusion;
        if (!L::ReadExtrusion (aFaces, aPoints, aPair.first, aPair.second, anExtrusion)
            && !L::ReadExtrusion (aFaces, aPoints, aPair.second, aPair.first, anExtrusion)) {
            continue;
        }
        // Each side of the tool along the prism, beyond the body by more
        // than the fuzzy value, or on a cap facing the same way, the body
        // behind it: that side takes nothing from the body, and the cap
        // less the tool is the cut section.
        const gp_XYZ E = anExtrusion.Along.XYZ();
        double       aLow = Precision::Infinite(), aHigh = -Precision::Infinite();
        for (int i = 0; i < aPoints.Corners; ++i) {
            aLow = std::min (aLow, aPoints.Positions[i].XYZ().Dot (E));
            aHigh = std::max (aHigh, aPoints.Positions[i].XYZ().Dot (E));
        }
        std::vector<size_t> aLaterals;
        bool                isAcross = true;
        for (size_t j = 0; j < theTool.Sides.size() && isAcross; ++j) {
            const gp_Pln& aPlane = theTool.Sides[j].Plane;
            if (std::abs (aPlane.Axis().Direction().XYZ().Dot (E)) * (aHigh - aLow) <= L::THE_ALONG_GAP) {
                aLaterals.push_back (j);
                continue;
            }
            bool isBeyond = true, isBehind = true;
            for (int i = 0; i < aPoints.Corners; ++i) {
                const double h = IFCGTopo_ToolCorners::Height (aPlane, aPoints.Positions[i]);
                isBeyond = isBeyond && h < -NearGap();
                isBehind = isBehind && h <= OnGap();
            }
            bool isOnCap = false;
            for (const size_t aCap : { anExtrusion.Bottom, anExtrusion.Top }) {
                const L::Ring& aRing = aFaces[aCap].Rings.front();
                isOnCap = isOnCap
                       || (aFaces[aCap].Outward.Dot (aPlane.Axis().Direction()) > 0.
                           && std::all_of (aRing.begin(), aRing.end(), [&] (int c) { return std::abs (IFCGTopo_ToolCorners::Height (aPlane, aPoints.Positions[c])) <= OnGap(); }));
            }
            isAcross = isBeyond || (isBehind && isOnCap);
        }
        if (!isAcross || aLaterals.empty()) {
            continue;
        }
        return L::CutSection (theBody, aPoints, aFaces, anExtrusion, theTool, aLaterals, aTolerance, theResult);
    }
    return false;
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
        return Cut (theBody, aPoints, aFaces, aTolerance, theBy, theCut) || CutAcross (theBody, aPoints, aFaces, aTolerance, theBy, theCut)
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
