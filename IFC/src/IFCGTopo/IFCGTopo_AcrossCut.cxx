#include <IFCGTopo_AcrossCut.hxx>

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

namespace IFCGTopo_AcrossCutLocal {

//! A body that is a prism along one direction: two caps, and between them
//! sides each joining an edge of the bottom cap to the edge above it.
struct Extrusion
{
    gp_Dir              Along;          //!< from the bottom cap to the top
    size_t              Bottom = 0;     //!< the caps, as faces of the body
    size_t              Top = 0;
    IFCGTopo_ClipBody::Ring                Section;        //!< the bottom cap's corners, turning about Along
    std::vector<int>    Above;          //!< by corner of the bottom cap: the corner above it
    std::vector<size_t> SideOf;         //!< by place in Section: the side on its edge to the next
};

//! How far from lying along a direction a line or a plane may be, over the
//! length of the body, and still count as along it: rounding only.
const double THE_ALONG_GAP = 1e-9;

//! theFaces as a prism from the cap theBottom to the cap theTop: every
//! other face one ring of four corners, an edge on each cap; every edge
//! between the caps along one direction. False for any other body.
bool ReadExtrusion (const std::vector<IFCGTopo_ClipBody::Face>& theFaces, const IFCGTopo_ClipBody::Points& thePoints, size_t theBottom,
                    size_t theTop, Extrusion& theResult)
{
    const IFCGTopo_ClipBody::Face& aBottom = theFaces[theBottom];
    const IFCGTopo_ClipBody::Face& aTop = theFaces[theTop];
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
        const IFCGTopo_ClipBody::Face& aFace = theFaces[f];
        if (aFace.Rings.size() != 1 || aFace.Rings.front().size() != 4) {
            return false;
        }
        const IFCGTopo_ClipBody::Ring& aRing = aFace.Rings.front();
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
    const IFCGTopo_ClipBody::Ring& aRing = aBottom.Rings.front();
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

//! The body of thePoints' corners and theFaces, the prism theExtrusion,
//! less theTool, whose sides theLaterals lie along the prism and whose
//! others leave the body whole: the cross-section less the tool's, drawn
//! between the body's caps, as thePieces on thePoints (to which the cut
//! adds its own). See IFCGTopo_PlanarClip::CutAcross.
IFCGTopo_BodyCut::Outcome CutSection (IFCGTopo_ClipBody::Points&                  thePoints,
                                      const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                                      const Extrusion&                            theExtrusion,
                                      const IFCGTopo_PlanarClip::Convex&          theTool,
                                      const std::vector<size_t>&                  theLaterals,
                                      std::vector<IFCGTopo_ClipBody::Piece>&      thePieces)
{
    using Outcome = IFCGTopo_BodyCut::Outcome;
    const double anOn = IFCGTopo_PlanarClip::OnGap(), aGap = IFCGTopo_PlanarClip::NearGap();
    const IFCGTopo_ClipBody::Ring&  aRing = theExtrusion.Section;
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
        return Outcome::Declined;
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
            return Outcome::Missed;
        }
    }
    const size_t m = aTool.Corners.size();
    for (size_t i = 0; i < m; ++i) {
        if ((aTool.Corners[(i + 1) % m] - aTool.Corners[i]).Modulus() <= aGap) {
            return Outcome::Declined;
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
                    return Outcome::Declined;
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
                return Outcome::Declined;
            }
            if (aToolPoint[i] >= 0 || (aTool.Corners[i] - aBody[c]).Modulus() > anOn) {
                return Outcome::Declined;
            }
            aToolPoint[i] = static_cast<int> (c);
        } else if (aNear.size() > 2) {
            return Outcome::Declined;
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
                return Outcome::Declined;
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
                return Outcome::Declined;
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
                return Outcome::Declined;
            }
            size_t       anEdge = 0;
            const double h = aTool.Beyond ((p + q) * 0.5, &anEdge);
            if (std::abs (h) <= anOn) {
                isKept.push_back (aTool.Line (anEdge).first.Dot (anOutward) <= 0.);
            } else if (std::abs (h) <= aGap) {
                return Outcome::Declined;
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
                return Outcome::Declined;
            }
            if (isKept[s] && !aLink (aStops[s].second, aStops[s + 1].second, Step { aStops[s + 1].second, static_cast<int> (c), isKept.size() == 1 })) {
                return Outcome::Declined;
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
                return Outcome::Declined;
            }
            if (!IFCGTopo_ClipGeometry::IsInside (aBody, aMiddle)) {
                continue;
            }
            if ((q - p).Modulus() <= aGap || aTool.Sides[i] < 0 || !aLink (aStops[s + 1].second, aStops[s].second, Step { aStops[s].second, -1 - static_cast<int> (i), false })) {
                return Outcome::Declined;
            }
            isCut = true;
        }
    }
    if (!isCut) {
        return Outcome::Missed;
    }
    // Each point of the section drawn along the prism onto the two caps.
    const IFCGTopo_ClipBody::Face& aBottom = theFaces[theExtrusion.Bottom];
    const IFCGTopo_ClipBody::Face& aTop = theFaces[theExtrusion.Top];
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
            auto anOnCap = [&] (const IFCGTopo_ClipBody::Face& theCap) {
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
    std::vector<IFCGTopo_ClipBody::Piece> aPieces;
    if (!IFCGTopo_ClipGeometry::MakeCaps (aLowNext, thePoints, aBottom.Plane, aBottom.Outward, aPieces)
        || !IFCGTopo_ClipGeometry::MakeCaps (aHighNext, thePoints, aTop.Plane, aTop.Outward, aPieces)) {
        return Outcome::Declined;
    }
    for (const auto& aStep : aNext) {
        const Step& s = aStep.second;
        if (s.IsWhole) {
            const IFCGTopo_ClipBody::Face& aSide = theFaces[theExtrusion.SideOf[s.Edge]];
            aPieces.push_back (IFCGTopo_ClipBody::Piece { aSide.Plane, aSide.Outward, aSide.Rings });
            continue;
        }
        const std::pair<int, int> a = anEnds (aStep.first), b = anEnds (s.To);
        IFCGTopo_ClipBody::Ring                      aQuad { a.first, b.first, b.second, a.second };
        if (s.Edge >= 0) {
            const IFCGTopo_ClipBody::Face& aSide = theFaces[theExtrusion.SideOf[s.Edge]];
            aPieces.push_back (IFCGTopo_ClipBody::Piece { aSide.Plane, aSide.Outward, { std::move (aQuad) } });
        } else {
            const gp_Pln& aPlane = theTool.Sides[aTool.Sides[-1 - s.Edge]].Plane;
            aPieces.push_back (IFCGTopo_ClipBody::Piece { new Geom_Plane (aPlane), aPlane.Axis().Direction().Reversed(), { std::move (aQuad) } });
        }
    }
    thePieces = std::move (aPieces);
    return Outcome::Cut;
}

} // namespace IFCGTopo_AcrossCutLocal

IFCGTopo_BodyCut::Outcome IFCGTopo_AcrossCut::Steps (const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                                                     const IFCGTopo_PlanarClip::Convex&          theTool,
                                                     IFCGTopo_ClipBody::Points&                  thePoints,
                                                     std::vector<IFCGTopo_ClipBody::Piece>&      thePieces)
{
    namespace L = IFCGTopo_AcrossCutLocal;
    using Outcome = IFCGTopo_BodyCut::Outcome;
    const std::vector<IFCGTopo_ClipBody::Face>& aFaces = theFaces;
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
                const IFCGTopo_ClipBody::Ring& a = aFaces[f].Rings.front();
                const IFCGTopo_ClipBody::Ring& b = aFaces[g].Rings.front();
                if (std::none_of (a.begin(), a.end(), [&b] (int c) { return std::find (b.begin(), b.end(), c) != b.end(); })) {
                    aCapPairs.emplace_back (f, g);
                }
            }
        }
    }
    for (const std::pair<size_t, size_t>& aPair : aCapPairs) {
        L::Extrusion anExtrusion;
        if (!L::ReadExtrusion (aFaces, thePoints, aPair.first, aPair.second, anExtrusion)
            && !L::ReadExtrusion (aFaces, thePoints, aPair.second, aPair.first, anExtrusion)) {
            continue;
        }
        // Each side of the tool along the prism, beyond the body by more
        // than the fuzzy value, or on a cap facing the same way, the body
        // behind it: that side takes nothing from the body, and the cap
        // less the tool is the cut section.
        const gp_XYZ E = anExtrusion.Along.XYZ();
        double       aLow = Precision::Infinite(), aHigh = -Precision::Infinite();
        for (int i = 0; i < thePoints.Corners; ++i) {
            aLow = std::min (aLow, thePoints.Positions[i].XYZ().Dot (E));
            aHigh = std::max (aHigh, thePoints.Positions[i].XYZ().Dot (E));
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
            for (int i = 0; i < thePoints.Corners; ++i) {
                const double h = IFCGTopo_ToolCorners::Height (aPlane, thePoints.Positions[i]);
                isBeyond = isBeyond && h < -IFCGTopo_PlanarClip::NearGap();
                isBehind = isBehind && h <= IFCGTopo_PlanarClip::OnGap();
            }
            bool isOnCap = false;
            for (const size_t aCap : { anExtrusion.Bottom, anExtrusion.Top }) {
                const IFCGTopo_ClipBody::Ring& aRing = aFaces[aCap].Rings.front();
                isOnCap = isOnCap
                       || (aFaces[aCap].Outward.Dot (aPlane.Axis().Direction()) > 0.
                           && std::all_of (aRing.begin(), aRing.end(), [&] (int c) {
                                  return std::abs (IFCGTopo_ToolCorners::Height (aPlane, thePoints.Positions[c])) <= IFCGTopo_PlanarClip::OnGap();
                              }));
            }
            isAcross = isBeyond || (isBehind && isOnCap);
        }
        if (!isAcross || aLaterals.empty()) {
            continue;
        }
        return L::CutSection (thePoints, aFaces, anExtrusion, theTool, aLaterals, thePieces);
    }
    return Outcome::Declined;
}

} // namespace internal
} // namespace velto
