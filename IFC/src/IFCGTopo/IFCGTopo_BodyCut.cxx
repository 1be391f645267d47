#include <IFCGTopo_BodyCut.hxx>

#include <IFCGTopo_ClipGeometry.hxx>
#include <IFCGTopo_ClipResult.hxx>
#include <IFCGTopo_FlushSides.hxx>
#include <IFCGTopo_ToolCorners.hxx>

#include <Precision.hxx>
#include <gp_Vec.hxx>

#include <algorithm>
#include <cmath>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace IFCGTopo_BodyCutLocal {

//! A crossing of a side's edge with the plane of a face of the body.
struct EdgeOnFace
{
    gp_Pnt Position;
    double Parameter = 0.; //!< along the edge from its lower corner
    int    Index = -1;     //!< the point, when it lies inside the face
};

//! Where an edge of the body passes through the tool: the points where it
//! enters and leaves it (-1 for none, the corner being inside), by the
//! sides they lie on; from the edge's lower corner.
struct EdgeThrough
{
    bool IsHit = false;
    int  Enter = -1, Leave = -1;
    int  EnterSide = -1, LeaveSide = -1;
};

} // namespace IFCGTopo_BodyCutLocal

IFCGTopo_BodyCut::Outcome IFCGTopo_BodyCut::Cut (const IFCGTopo_ClipBody::Points&            theBodyPoints,
                                                 const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                                                 const IFCGTopo_PlanarClip::Convex&          theTool,
                                                 IFCGTopo_ClipBody::Points&                  thePoints,
                                                 std::vector<IFCGTopo_ClipBody::Piece>&      thePieces)
{
    namespace L = IFCGTopo_BodyCutLocal;
    using Convex = IFCGTopo_PlanarClip::Convex;
    if (!IFCGTopo_ClipGeometry::IsConvex (theTool)) {
        return Outcome::Declined;
    }
    IFCGTopo_ClipBody::Points                   aPoints = theBodyPoints;
    const std::vector<IFCGTopo_ClipBody::Face>& aFaces = theFaces;
    // A side of the tool on a face of the body, facing the same way, cuts
    // as the same side moved out past the fuzzy value, which the cut below
    // answers; the moved tool has no side on a face.
    Convex anExtended;
    switch (IFCGTopo_FlushSides::Extend (aFaces, aPoints, theTool, 2. * IFCGTopo_PlanarClip::NearGap(), anExtended)) {
    case 1:
        return Cut (theBodyPoints, theFaces, anExtended, thePoints, thePieces);
    case -1:
        return Outcome::Declined;
    default:
        break;
    }
    const double aGap = IFCGTopo_PlanarClip::NearGap();
    const int    aNbCorners = aPoints.Corners;
    const size_t aNbSides = theTool.Sides.size();
    const size_t aNbFaces = aFaces.size();
    // The body's corners over the tool's sides: a side that leaves them all
    // beyond it by more than the fuzzy value leaves the body whole.
    std::vector<std::vector<double>> aHeights (aNbSides, std::vector<double> (aNbCorners));
    for (size_t j = 0; j < aNbSides; ++j) {
        bool isAllOut = true;
        for (int i = 0; i < aNbCorners; ++i) {
            aHeights[j][i] = IFCGTopo_ToolCorners::Height (theTool.Sides[j].Plane, aPoints.Positions[i]);
            isAllOut = isAllOut && aHeights[j][i] > aGap;
        }
        if (isAllOut) {
            return Outcome::Missed;
        }
    }
    // A corner of the body near the tool's boundary, the tool's near a face
    // of the body, or edges of the two near each other: the boolean would
    // join them by its fuzzy value. A corner on one side to a rounding,
    // farther than that from the others, the boolean and the cut alike
    // keep where it is: it lies on that side, its height taken as none.
    std::vector<int> anOnSide (aNbCorners, -1);
    for (int i = 0; i < aNbCorners; ++i) {
        double aMax = -Precision::Infinite();
        int    aNbNear = 0;
        for (size_t j = 0; j < aNbSides; ++j) {
            aMax = std::max (aMax, aHeights[j][i]);
            if (aHeights[j][i] >= -aGap) {
                ++aNbNear;
                anOnSide[i] = static_cast<int> (j);
            }
        }
        if (std::abs (aMax) <= IFCGTopo_PlanarClip::OnGap() && aNbNear == 1) {
            aHeights[anOnSide[i]][i] = 0.;
        } else if (std::abs (aMax) <= aGap) {
            return Outcome::Declined;
        } else {
            anOnSide[i] = -1;
        }
    }
    // The tool's box and each face's, widened by twice the fuzzy value:
    // what lies outside the tool's is farther than that from the tool, so
    // neither meets it nor comes near it. A wall of many openings has most
    // of its faces and edges there, each cut only the few by the tool.
    const double aMargin = 2. * aGap;
    Box          aToolBox;
    for (const gp_Pnt& aCorner : theTool.Corners) {
        aToolBox.Add (aCorner.XYZ());
    }
    aToolBox.Widen (aMargin);
    std::vector<Box> aFaceBoxes (aNbFaces);
    for (size_t f = 0; f < aNbFaces; ++f) {
        for (const IFCGTopo_ClipBody::Ring& aRing : aFaces[f].Rings) {
            for (const int c : aRing) {
                aFaceBoxes[f].Add (aPoints.Positions[c].XYZ());
            }
        }
        aFaceBoxes[f].Widen (aMargin);
    }
    for (const gp_Pnt& aCorner : theTool.Corners) {
        for (size_t f = 0; f < aNbFaces; ++f) {
            if (aFaceBoxes[f].Holds (aCorner.XYZ()) && IFCGTopo_ClipGeometry::FaceDistance (aFaces[f], aPoints, aCorner) <= aGap) {
                return Outcome::Declined;
            }
        }
    }
    // The edges of the body near the tool; any other the tool leaves whole.
    std::map<std::pair<int, int>, L::EdgeThrough> aBodyEdges;
    for (size_t f = 0; f < aNbFaces; ++f) {
        if (!aFaceBoxes[f].Meets (aToolBox)) {
            continue;
        }
        for (const IFCGTopo_ClipBody::Ring& aRing : aFaces[f].Rings) {
            for (size_t k = 0; k < aRing.size(); ++k) {
                const int a = aRing[k], b = aRing[(k + 1) % aRing.size()];
                Box       anEdgeBox;
                anEdgeBox.Add (aPoints.Positions[a].XYZ());
                anEdgeBox.Add (aPoints.Positions[b].XYZ());
                if (anEdgeBox.Meets (aToolBox)) {
                    aBodyEdges.emplace (std::make_pair (std::min (a, b), std::max (a, b)), L::EdgeThrough());
                }
            }
        }
    }
    // The edges of the tool by their corners, in that order: the points
    // the cut adds are numbered in it. Each side's edges by their place.
    std::vector<std::pair<int, int>> aToolEdges;
    for (const Convex::Side& aSide : theTool.Sides) {
        for (size_t k = 0; k < aSide.Ring.size(); ++k) {
            const int a = aSide.Ring[k], b = aSide.Ring[(k + 1) % aSide.Ring.size()];
            aToolEdges.emplace_back (std::min (a, b), std::max (a, b));
        }
    }
    std::sort (aToolEdges.begin(), aToolEdges.end());
    aToolEdges.erase (std::unique (aToolEdges.begin(), aToolEdges.end()), aToolEdges.end());
    const size_t                  aNbToolEdges = aToolEdges.size();
    std::vector<std::vector<int>> aSideEdges (aNbSides);
    for (size_t j = 0; j < aNbSides; ++j) {
        const std::vector<int>& aRing = theTool.Sides[j].Ring;
        for (size_t k = 0; k < aRing.size(); ++k) {
            const int u = aRing[k], v = aRing[(k + 1) % aRing.size()];
            const auto anEdge = std::lower_bound (aToolEdges.begin(), aToolEdges.end(), std::make_pair (std::min (u, v), std::max (u, v)));
            aSideEdges[j].push_back (static_cast<int> (anEdge - aToolEdges.begin()));
        }
    }
    for (const auto& aBodyEdge : aBodyEdges) {
        const gp_XYZ a0 = aPoints.Positions[aBodyEdge.first.first].XYZ(), a1 = aPoints.Positions[aBodyEdge.first.second].XYZ();
        for (const auto& aToolEdge : aToolEdges) {
            if (IFCGTopo_ClipGeometry::SegmentDistance (a0, a1, theTool.Corners[aToolEdge.first].XYZ(), theTool.Corners[aToolEdge.second].XYZ()) <= aGap) {
                return Outcome::Declined;
            }
        }
    }
    auto anAddPoint = [&aPoints] (const gp_Pnt& thePoint) {
        aPoints.Positions.push_back (thePoint);
        aPoints.Distances.push_back (0.);
        aPoints.Vertices.emplace_back();
        return static_cast<int> (aPoints.Positions.size()) - 1;
    };
    const int aFirstTool = static_cast<int> (aPoints.Positions.size());
    for (const gp_Pnt& aCorner : theTool.Corners) {
        anAddPoint (aCorner);
    }
    aPoints.Distances.resize (aPoints.Positions.size(), 0.);
    // Where each edge of the body passes through the tool, from its lower
    // corner: both faces of the edge get the same points.
    bool isTouched = false;
    for (auto& aBodyEdge : aBodyEdges) {
        const int a = aBodyEdge.first.first, b = aBodyEdge.first.second;
        double    t0 = 0., t1 = 1.;
        int       j0 = -1, j1 = -1;
        bool      isMissed = false;
        for (size_t j = 0; j < aNbSides && !isMissed; ++j) {
            const double da = aHeights[j][a], db = aHeights[j][b];
            if (da > 0. && db > 0.) {
                isMissed = true;
            } else if (da > 0. || db > 0.) {
                const double t = da / (da - db);
                if (da > 0. && t > t0) {
                    t0 = t;
                    j0 = static_cast<int> (j);
                } else if (da <= 0. && t < t1) {
                    t1 = t;
                    j1 = static_cast<int> (j);
                }
            }
        }
        if (isMissed || t0 >= t1) {
            continue;
        }
        // An edge along the side its corners lie on touches the tool there.
        if (anOnSide[a] >= 0 && anOnSide[a] == anOnSide[b]) {
            return Outcome::Declined;
        }
        L::EdgeThrough& aThrough = aBodyEdge.second;
        aThrough.IsHit = isTouched = true;
        const gp_XYZ pa = aPoints.Positions[a].XYZ(), pb = aPoints.Positions[b].XYZ();
        if (j0 >= 0) {
            aThrough.Enter = anAddPoint (gp_Pnt (pa + (pb - pa) * t0));
            aThrough.EnterSide = j0;
        } else if (anOnSide[a] >= 0) {
            // Into the tool from the corner on its side: the corner itself.
            aThrough.Enter = a;
            aThrough.EnterSide = anOnSide[a];
        }
        if (j1 >= 0) {
            aThrough.Leave = anAddPoint (gp_Pnt (pa + (pb - pa) * t1));
            aThrough.LeaveSide = j1;
        } else if (anOnSide[b] >= 0) {
            aThrough.Leave = b;
            aThrough.LeaveSide = anOnSide[b];
        }
    }
    // Where each edge of the tool crosses the plane of each face, and
    // whether inside it. A corner of the tool on such a plane lies farther
    // than the fuzzy value from the face (nearer ones declined above): it
    // counts as behind the plane, which leaves every crossing it makes
    // outside the face, as it is. Most planes of a wall of many openings
    // pass clear of the tool: only the crossings are kept, face by face,
    // then by edge, in the order the points they make are numbered.
    const size_t               aNbToolCorners = theTool.Corners.size();
    std::vector<L::EdgeOnFace> aFaceCrossings;
    std::vector<int>           aFaceCrossingEdges;
    std::vector<char>          isFaceCrossingIn;
    std::vector<size_t>        aFaceStarts (aNbFaces + 1, 0), anEdgeStarts (aNbToolEdges + 1, 0);
    std::vector<double>        aToolHeights (aNbToolCorners);
    for (size_t f = 0; f < aNbFaces; ++f) {
        const gp_Pln aPlane (aPoints.Positions[aFaces[f].Rings.front().front()], aFaces[f].Outward);
        bool         isAbove = false, isBelow = false;
        for (size_t c = 0; c < aNbToolCorners; ++c) {
            double& aHeight = aToolHeights[c];
            aHeight = IFCGTopo_ToolCorners::Height (aPlane, theTool.Corners[c]);
            if (std::abs (aHeight) <= IFCGTopo_PlanarClip::OnGap()) {
                aHeight = 0.;
            }
            (aHeight > 0. ? isAbove : isBelow) = true;
        }
        if (isAbove && isBelow) {
            for (size_t e = 0; e < aNbToolEdges; ++e) {
                const int    u = aToolEdges[e].first, v = aToolEdges[e].second;
                const double hu = aToolHeights[u], hv = aToolHeights[v];
                if ((hu > 0.) == (hv > 0.)) {
                    continue;
                }
                L::EdgeOnFace aCrossing;
                aCrossing.Parameter = hu / (hu - hv);
                aCrossing.Position = gp_Pnt (theTool.Corners[u].XYZ() + (theTool.Corners[v].XYZ() - theTool.Corners[u].XYZ()) * aCrossing.Parameter);
                isFaceCrossingIn.push_back (aFaceBoxes[f].Holds (aCrossing.Position.XYZ())
                                            && IFCGTopo_ClipGeometry::IsInFace (aFaces[f], aPoints, aCrossing.Position));
                aFaceCrossings.push_back (aCrossing);
                aFaceCrossingEdges.push_back (static_cast<int> (e));
                ++anEdgeStarts[e + 1];
            }
        }
        aFaceStarts[f + 1] = aFaceCrossings.size();
    }
    // The same crossings by edge, each edge's by face.
    std::partial_sum (anEdgeStarts.begin(), anEdgeStarts.end(), anEdgeStarts.begin());
    std::vector<L::EdgeOnFace> aCrossings (aFaceCrossings.size());
    std::vector<size_t>        aFaceCrossingSlots (aFaceCrossings.size());
    std::vector<char>          isCrossingIn (aFaceCrossings.size());
    {
        std::vector<size_t> aFill (anEdgeStarts.begin(), anEdgeStarts.end() - 1);
        for (size_t i = 0; i < aFaceCrossings.size(); ++i) {
            const size_t aSlot = aFill[aFaceCrossingEdges[i]]++;
            aFaceCrossingSlots[i] = aSlot;
            aCrossings[aSlot] = aFaceCrossings[i];
            isCrossingIn[aSlot] = isFaceCrossingIn[i];
        }
    }
    for (size_t i = 0; i < aCrossings.size(); ++i) {
        if (isCrossingIn[i]) {
            aCrossings[i].Index = anAddPoint (aCrossings[i].Position);
            isTouched = true;
        }
    }
    // Which corners of the tool lie inside the body: one by a ray, the
    // others from it along the edges, each crossing of a face turning it.
    std::vector<int> isInBody (aNbToolCorners, -1);
    bool             isKnown = false;
    isInBody[0] = IFCGTopo_ClipGeometry::IsInSolid (aFaces, aPoints, theTool.Corners[0], isKnown) ? 1 : 0;
    if (!isKnown) {
        return Outcome::Declined;
    }
    std::vector<int> aParities (aNbToolEdges, 0);
    for (size_t e = 0; e < aNbToolEdges; ++e) {
        for (size_t i = anEdgeStarts[e]; i < anEdgeStarts[e + 1]; ++i) {
            aParities[e] ^= aCrossings[i].Index >= 0 ? 1 : 0;
        }
    }
    for (bool isGrown = true; isGrown;) {
        isGrown = false;
        for (size_t e = 0; e < aNbToolEdges; ++e) {
            const int aParity = aParities[e];
            int&      u = isInBody[aToolEdges[e].first];
            int&      v = isInBody[aToolEdges[e].second];
            if (u >= 0 && v >= 0 && (u ^ v) != aParity) {
                return Outcome::Declined;
            }
            if ((u >= 0) != (v >= 0)) {
                (u >= 0 ? v : u) = (u >= 0 ? u : v) ^ aParity;
                isGrown = true;
            }
        }
    }
    for (const int anIn : isInBody) {
        if (anIn < 0) {
            return Outcome::Declined;
        }
        isTouched = isTouched || anIn > 0;
    }
    if (!isTouched) {
        return Outcome::Missed;
    }
    // The boundary of each face of the result as steps from point to point,
    // one from each point: a step that is none, or a second one from a
    // point, declines.
    using Steps = std::vector<std::pair<int, int>>;
    auto aLink = [] (Steps& theSteps, int a, int b) {
        theSteps.emplace_back (a, b);
        return a != b;
    };
    auto isOneFromEach = [] (Steps& theSteps) {
        std::sort (theSteps.begin(), theSteps.end());
        for (size_t i = 1; i < theSteps.size(); ++i) {
            if (theSteps[i - 1].first == theSteps[i].first) {
                return false;
            }
        }
        return true;
    };
    std::vector<Steps>                    aToolNext (aNbSides);
    std::vector<IFCGTopo_ClipBody::Piece> aPieces;
    aPieces.reserve (aNbFaces + aNbSides);
    bool                 hasBodyCut = false;
    const L::EdgeThrough aMissed;
    // Per face, reused: the crossing on each edge of the tool (none: past
    // the last), the stops on each side, the steps, and the face that last
    // used each point.
    std::vector<size_t>           aCrossingOf (aNbToolEdges, aCrossings.size());
    std::vector<std::vector<int>> aStopsOnSide (aNbSides);
    Steps                         aNext;
    std::vector<size_t>           aUser (aPoints.Positions.size(), aNbFaces);
    for (size_t f = 0; f < aNbFaces; ++f) {
        const IFCGTopo_ClipBody::Face& aFace = aFaces[f];
        const size_t                   aFirstCrossing = aFaceStarts[f], anEndCrossing = aFaceStarts[f + 1];
        // A face no edge of which the tool passes through, nor any edge of
        // the tool inside it, stays as it is: its boundary only checked, as
        // below (its steps one from each point, its corners on sides, the
        // lines of the sides across it).
        bool isHit = false;
        if (aFaceBoxes[f].Meets (aToolBox)) {
            for (const IFCGTopo_ClipBody::Ring& aRing : aFace.Rings) {
                for (size_t k = 0; k < aRing.size() && !isHit; ++k) {
                    const int  a = aRing[k], b = aRing[(k + 1) % aRing.size()];
                    const auto aFound = aBodyEdges.find (std::make_pair (std::min (a, b), std::max (a, b)));
                    isHit = aFound != aBodyEdges.end() && aFound->second.IsHit;
                }
            }
        }
        for (size_t i = aFirstCrossing; i < anEndCrossing && !isHit; ++i) {
            isHit = isFaceCrossingIn[i] != 0;
        }
        if (isHit) {
            aNext.clear();
            for (std::vector<int>& aStops : aStopsOnSide) {
                aStops.clear();
            }
        }
        bool isChanged = false;
        for (const IFCGTopo_ClipBody::Ring& aRing : aFace.Rings) {
            for (size_t k = 0; k < aRing.size(); ++k) {
                const int a = aRing[k], b = aRing[(k + 1) % aRing.size()];
                if (!isHit) {
                    if (a == b || aUser[a] == f) {
                        return Outcome::Declined;
                    }
                    aUser[a] = f;
                    continue;
                }
                const auto            aFound = aBodyEdges.find (std::make_pair (std::min (a, b), std::max (a, b)));
                const L::EdgeThrough& aThrough = aFound != aBodyEdges.end() ? aFound->second : aMissed;
                if (!aThrough.IsHit) {
                    if (!aLink (aNext, a, b)) {
                        return Outcome::Declined;
                    }
                    continue;
                }
                isChanged = true;
                // Along a to b the edge comes into the tool, then out.
                const int anIn = a < b ? aThrough.Enter : aThrough.Leave, anInSide = a < b ? aThrough.EnterSide : aThrough.LeaveSide;
                const int anOut = a < b ? aThrough.Leave : aThrough.Enter, anOutSide = a < b ? aThrough.LeaveSide : aThrough.EnterSide;
                if (anIn >= 0) {
                    if (anIn != a && !aLink (aNext, a, anIn)) {
                        return Outcome::Declined;
                    }
                    aStopsOnSide[anInSide].push_back (anIn);
                }
                if (anOut >= 0) {
                    if (anOut != b && !aLink (aNext, anOut, b)) {
                        return Outcome::Declined;
                    }
                    aStopsOnSide[anOutSide].push_back (anOut);
                }
            }
        }
        // A corner on a side is where the face's boundary crosses that
        // side's line, once; or the face, convex there, touches the line
        // from outside the tool. Else it would pinch the face there.
        for (const IFCGTopo_ClipBody::Ring& aRing : aFace.Rings) {
            const size_t n = aRing.size();
            for (size_t k = 0; k < n; ++k) {
                const int c = aRing[k];
                if (anOnSide[c] < 0) {
                    continue;
                }
                const auto   aCount = isHit ? std::count (aStopsOnSide[anOnSide[c]].begin(), aStopsOnSide[anOnSide[c]].end(), c) : 0;
                const int    p = aRing[(k + n - 1) % n], e = aRing[(k + 1) % n];
                const gp_XYZ pc = aPoints.Positions[c].XYZ() - aPoints.Positions[p].XYZ();
                const gp_XYZ ce = aPoints.Positions[e].XYZ() - aPoints.Positions[c].XYZ();
                const bool   isConvex = pc.Crossed (ce).Dot (aFace.Outward.XYZ()) > 0.;
                if (aCount != 1
                    && (aCount != 0 || !isConvex || aHeights[anOnSide[c]][p] <= 0. || aHeights[anOnSide[c]][e] <= 0.)) {
                    return Outcome::Declined;
                }
            }
        }
        if (!isHit && aFirstCrossing == anEndCrossing) {
            aPieces.push_back (IFCGTopo_ClipBody::Piece { aFace.Plane, aFace.Outward, aFace.Rings });
            continue;
        }
        // The line of each side across the face's plane, within the tool,
        // its parts inside the face: the face's boundary runs along it one
        // way, the side's the other.
        for (size_t i = aFirstCrossing; i < anEndCrossing; ++i) {
            aCrossingOf[aFaceCrossingEdges[i]] = aFaceCrossingSlots[i];
        }
        for (size_t j = 0; j < aNbSides; ++j) {
            const Convex::Side& aSide = theTool.Sides[j];
            const L::EdgeOnFace* anEnds[2] = { nullptr, nullptr };
            size_t               aNbEnds = 0;
            for (const int e : aSideEdges[j]) {
                if (aCrossingOf[e] < aCrossings.size()) {
                    if (aNbEnds < 2) {
                        anEnds[aNbEnds] = &aCrossings[aCrossingOf[e]];
                    }
                    ++aNbEnds;
                }
            }
            if (aNbEnds == 0 && (!isHit || aStopsOnSide[j].empty())) {
                continue;
            }
            const gp_XYZ aLine = aSide.Plane.Axis().Direction().XYZ().Crossed (aFace.Outward.XYZ());
            if (aNbEnds != 2 || aLine.Modulus() < 1e-6) {
                return Outcome::Declined;
            }
            // Without a point of the face on it, the line leaves the face
            // as it is.
            if (!isHit) {
                continue;
            }
            if (anEnds[0]->Position.XYZ().Dot (aLine) > anEnds[1]->Position.XYZ().Dot (aLine)) {
                std::swap (anEnds[0], anEnds[1]);
            }
            const double aFrom = anEnds[0]->Position.XYZ().Dot (aLine), aTo = anEnds[1]->Position.XYZ().Dot (aLine);
            std::vector<std::pair<double, int>> aStops;
            for (const int p : aStopsOnSide[j]) {
                const double s = aPoints.Positions[p].XYZ().Dot (aLine);
                if (s <= aFrom || s >= aTo) {
                    return Outcome::Declined;
                }
                aStops.emplace_back (s, p);
            }
            std::sort (aStops.begin(), aStops.end());
            bool isIn = anEnds[0]->Index >= 0;
            int  aPrevious = anEnds[0]->Index;
            aStops.emplace_back (aTo, anEnds[1]->Index);
            for (size_t s = 0; s < aStops.size(); ++s) {
                const int aStop = aStops[s].second;
                if (isIn) {
                    if (aStop < 0 || !aLink (aNext, aPrevious, aStop) || !aLink (aToolNext[j], aStop, aPrevious)) {
                        return Outcome::Declined;
                    }
                    isChanged = true;
                }
                if (s + 1 < aStops.size()) {
                    isIn = !isIn;
                } else if (isIn != (aStop >= 0)) {
                    return Outcome::Declined;
                }
                aPrevious = aStop;
            }
        }
        for (size_t i = aFirstCrossing; i < anEndCrossing; ++i) {
            aCrossingOf[aFaceCrossingEdges[i]] = aCrossings.size();
        }
        if (isHit && !isOneFromEach (aNext)) {
            return Outcome::Declined;
        }
        if (!isChanged) {
            aPieces.push_back (IFCGTopo_ClipBody::Piece { aFace.Plane, aFace.Outward, aFace.Rings });
            continue;
        }
        hasBodyCut = true;
        if (!aNext.empty() && !IFCGTopo_ClipGeometry::MakeCaps (aNext, aPoints, aFace.Plane, aFace.Outward, aPieces)) {
            return Outcome::Declined;
        }
    }
    // A tool wholly inside the body would leave a hollow.
    if (!hasBodyCut) {
        return Outcome::Declined;
    }
    // The sides of the tool inside the body, turned to face into the tool.
    std::vector<std::pair<double, int>> aStops;
    for (size_t j = 0; j < aNbSides; ++j) {
        const Convex::Side& aSide = theTool.Sides[j];
        const size_t        n = aSide.Ring.size();
        for (size_t k = 0; k < n; ++k) {
            const int u = aSide.Ring[(k + 1) % n], v = aSide.Ring[k];
            const int e = aSideEdges[j][k];
            aStops.clear();
            for (size_t i = anEdgeStarts[e]; i < anEdgeStarts[e + 1]; ++i) {
                const L::EdgeOnFace& aCrossing = aCrossings[i];
                if (aCrossing.Index >= 0) {
                    aStops.emplace_back (u < v ? aCrossing.Parameter : 1. - aCrossing.Parameter, aCrossing.Index);
                }
            }
            std::sort (aStops.begin(), aStops.end());
            aStops.emplace_back (2., aFirstTool + v);
            bool isIn = isInBody[u] > 0;
            int  aPrevious = aFirstTool + u;
            for (const auto& aStop : aStops) {
                if (isIn && !aLink (aToolNext[j], aPrevious, aStop.second)) {
                    return Outcome::Declined;
                }
                isIn = !isIn;
                aPrevious = aStop.second;
            }
        }
        if (!isOneFromEach (aToolNext[j])) {
            return Outcome::Declined;
        }
        if (!aToolNext[j].empty()
            && !IFCGTopo_ClipGeometry::MakeCaps (aToolNext[j], aPoints, new Geom_Plane (aSide.Plane), aSide.Plane.Axis().Direction().Reversed(), aPieces)) {
            return Outcome::Declined;
        }
    }
    if (aPieces.empty()) {
        return Outcome::Declined;
    }
    if (IFCGTopo_ClipResult::HasShortNewEdge (aPieces, aPoints)) {
        return Outcome::Declined;
    }
    thePoints = std::move (aPoints);
    thePieces = std::move (aPieces);
    return Outcome::Cut;
}

} // namespace internal
} // namespace velto
