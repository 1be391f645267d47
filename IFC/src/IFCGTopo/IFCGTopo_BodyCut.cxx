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
    std::map<std::pair<int, int>, std::vector<L::EdgeOnFace>> aToolEdges;
    for (const Convex::Side& aSide : theTool.Sides) {
        for (size_t k = 0; k < aSide.Ring.size(); ++k) {
            const int a = aSide.Ring[k], b = aSide.Ring[(k + 1) % aSide.Ring.size()];
            aToolEdges.emplace (std::make_pair (std::min (a, b), std::max (a, b)), std::vector<L::EdgeOnFace> (aNbFaces));
        }
    }
    for (const auto& aBodyEdge : aBodyEdges) {
        const gp_XYZ a0 = aPoints.Positions[aBodyEdge.first.first].XYZ(), a1 = aPoints.Positions[aBodyEdge.first.second].XYZ();
        for (const auto& aToolEdge : aToolEdges) {
            if (IFCGTopo_ClipGeometry::SegmentDistance (a0, a1, theTool.Corners[aToolEdge.first.first].XYZ(), theTool.Corners[aToolEdge.first.second].XYZ()) <= aGap) {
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
    // outside the face, as it is.
    std::vector<std::vector<double>> aToolHeights (aNbFaces, std::vector<double> (theTool.Corners.size()));
    for (size_t f = 0; f < aNbFaces; ++f) {
        const gp_Pln aPlane (aPoints.Positions[aFaces[f].Rings.front().front()], aFaces[f].Outward);
        for (size_t c = 0; c < theTool.Corners.size(); ++c) {
            aToolHeights[f][c] = IFCGTopo_ToolCorners::Height (aPlane, theTool.Corners[c]);
            if (std::abs (aToolHeights[f][c]) <= IFCGTopo_PlanarClip::OnGap()) {
                aToolHeights[f][c] = 0.;
            }
        }
    }
    for (auto& aToolEdge : aToolEdges) {
        const int u = aToolEdge.first.first, v = aToolEdge.first.second;
        for (size_t f = 0; f < aNbFaces; ++f) {
            const double hu = aToolHeights[f][u], hv = aToolHeights[f][v];
            L::EdgeOnFace& aCrossing = aToolEdge.second[f];
            aCrossing.Parameter = -1.;
            if ((hu > 0.) == (hv > 0.)) {
                continue;
            }
            aCrossing.Parameter = hu / (hu - hv);
            aCrossing.Position = gp_Pnt (theTool.Corners[u].XYZ() + (theTool.Corners[v].XYZ() - theTool.Corners[u].XYZ()) * aCrossing.Parameter);
            if (aFaceBoxes[f].Holds (aCrossing.Position.XYZ()) && IFCGTopo_ClipGeometry::IsInFace (aFaces[f], aPoints, aCrossing.Position)) {
                aCrossing.Index = anAddPoint (aCrossing.Position);
                isTouched = true;
            }
        }
    }
    // Which corners of the tool lie inside the body: one by a ray, the
    // others from it along the edges, each crossing of a face turning it.
    std::vector<int> isInBody (theTool.Corners.size(), -1);
    bool             isKnown = false;
    isInBody[0] = IFCGTopo_ClipGeometry::IsInSolid (aFaces, aPoints, theTool.Corners[0], isKnown) ? 1 : 0;
    if (!isKnown) {
        return Outcome::Declined;
    }
    for (bool isGrown = true; isGrown;) {
        isGrown = false;
        for (const auto& aToolEdge : aToolEdges) {
            int aParity = 0;
            for (const L::EdgeOnFace& aCrossing : aToolEdge.second) {
                aParity ^= aCrossing.Index >= 0 ? 1 : 0;
            }
            int& u = isInBody[aToolEdge.first.first];
            int& v = isInBody[aToolEdge.first.second];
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
    // The boundary of each face of the result as steps from point to point.
    std::vector<std::map<int, int>> aBodyNext (aNbFaces), aToolNext (aNbSides);
    auto aLink = [] (std::map<int, int>& theNext, int a, int b) { return a != b && theNext.emplace (a, b).second; };
    std::vector<IFCGTopo_ClipBody::Piece> aPieces;
    bool                  hasBodyCut = false;
    const L::EdgeThrough  aMissed;
    for (size_t f = 0; f < aNbFaces; ++f) {
        const IFCGTopo_ClipBody::Face&                   aFace = aFaces[f];
        std::map<int, int>&              aNext = aBodyNext[f];
        std::vector<std::vector<int>>    aStopsOnSide (aNbSides);
        bool                             isChanged = false;
        for (const IFCGTopo_ClipBody::Ring& aRing : aFace.Rings) {
            for (size_t k = 0; k < aRing.size(); ++k) {
                const int             a = aRing[k], b = aRing[(k + 1) % aRing.size()];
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
                const std::vector<int>& aStops = aStopsOnSide[anOnSide[c]];
                const auto              aCount = std::count (aStops.begin(), aStops.end(), c);
                const int               p = aRing[(k + n - 1) % n], e = aRing[(k + 1) % n];
                const gp_XYZ            pc = aPoints.Positions[c].XYZ() - aPoints.Positions[p].XYZ();
                const gp_XYZ            ce = aPoints.Positions[e].XYZ() - aPoints.Positions[c].XYZ();
                const bool              isConvex = pc.Crossed (ce).Dot (aFace.Outward.XYZ()) > 0.;
                if (aCount != 1
                    && (aCount != 0 || !isConvex || aHeights[anOnSide[c]][p] <= 0. || aHeights[anOnSide[c]][e] <= 0.)) {
                    return Outcome::Declined;
                }
            }
        }
        // The line of each side across the face's plane, within the tool,
        // its parts inside the face: the face's boundary runs along it one
        // way, the side's the other.
        for (size_t j = 0; j < aNbSides; ++j) {
            const Convex::Side&                aSide = theTool.Sides[j];
            std::vector<const L::EdgeOnFace*> anEnds;
            for (size_t k = 0; k < aSide.Ring.size(); ++k) {
                const int u = aSide.Ring[k], v = aSide.Ring[(k + 1) % aSide.Ring.size()];
                const L::EdgeOnFace& aCrossing = aToolEdges.at (std::make_pair (std::min (u, v), std::max (u, v)))[f];
                if (aCrossing.Parameter >= 0.) {
                    anEnds.push_back (&aCrossing);
                }
            }
            if (anEnds.empty() && aStopsOnSide[j].empty()) {
                continue;
            }
            const gp_XYZ aLine = aSide.Plane.Axis().Direction().XYZ().Crossed (aFace.Outward.XYZ());
            if (anEnds.size() != 2 || aLine.Modulus() < 1e-6) {
                return Outcome::Declined;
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
    for (size_t j = 0; j < aNbSides; ++j) {
        const Convex::Side& aSide = theTool.Sides[j];
        const size_t        n = aSide.Ring.size();
        for (size_t k = 0; k < n; ++k) {
            const int u = aSide.Ring[(k + 1) % n], v = aSide.Ring[k];
            const std::vector<L::EdgeOnFace>&   aCrossings = aToolEdges.at (std::make_pair (std::min (u, v), std::max (u, v)));
            std::vector<std::pair<double, int>> aStops;
            for (const L::EdgeOnFace& aCrossing : aCrossings) {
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
