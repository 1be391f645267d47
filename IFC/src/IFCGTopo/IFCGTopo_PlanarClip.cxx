#include <IFCGTopo_PlanarClip.hxx>

#include <IFCGTopo_Helper.hxx>

#include <BRepLib_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <Geom_Plane.hxx>
#include <NCollection_DataMap.hxx>
#include <Precision.hxx>
#include <TopExp.hxx>
#include <TopExp_Explorer.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Iterator.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>

#include <algorithm>
#include <map>
#include <numeric>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace IFCGTopo_PlanarClipLocal {

using Ring = std::vector<int>;

//! A face of the body: its plane, the normal pointing out of the body, and
//! its rings of corner indices, each running with the material on its
//! left seen from outside.
struct Face
{
    opencascade::handle<Geom_Plane> Plane;
    gp_Dir                          Outward;
    std::vector<Ring>               Rings;
};

//! A face of the result: rings of point indices on a plane, the first the
//! outer one, turning as above.
struct Piece
{
    opencascade::handle<Geom_Plane> Plane;
    gp_Dir                          Outward;
    std::vector<Ring>               Rings;
};

//! The points of the clip: the body's corners first, then the points where
//! its edges cross the plane, one per edge (by its two corners).
struct Points
{
    std::vector<gp_Pnt>             Positions;
    std::vector<double>             Distances;
    std::vector<TopoDS_Vertex>      Vertices;
    std::map<std::pair<int, int>, int> Crossings;
    int                             Corners = 0;

    int Crossing (int a, int b)
    {
        const std::pair<int, int> aKey (std::min (a, b), std::max (a, b));
        const auto aFound = Crossings.find (aKey);
        if (aFound != Crossings.end()) {
            return aFound->second;
        }
        // From the lower index: both faces of the edge get the same point.
        const double da = Distances[aKey.first], db = Distances[aKey.second];
        const gp_XYZ pa = Positions[aKey.first].XYZ(), pb = Positions[aKey.second].XYZ();
        Positions.emplace_back (pa + (pb - pa) * (da / (da - db)));
        Distances.push_back (0.);
        Vertices.emplace_back();
        const int anIndex = static_cast<int> (Positions.size()) - 1;
        Crossings.emplace (aKey, anIndex);
        return anIndex;
    }
};

//! The twice signed area of theRing about theNormal.
double Area (const Ring& theRing, const Points& thePoints, const gp_Dir& theNormal)
{
    gp_XYZ       aSum (0., 0., 0.);
    const gp_XYZ anOrigin = thePoints.Positions[theRing.front()].XYZ();
    for (size_t i = 1; i + 1 < theRing.size(); ++i) {
        aSum += (thePoints.Positions[theRing[i]].XYZ() - anOrigin).Crossed (thePoints.Positions[theRing[i + 1]].XYZ() - anOrigin);
    }
    return aSum.Dot (theNormal.XYZ());
}

//! Whether thePoint lies inside theRing, both seen along theNormal.
bool IsInside (const Ring& theRing, const Points& thePoints, const gp_Dir& theNormal, const gp_Pnt& thePoint)
{
    const gp_Ax3 aFrame (thePoint, theNormal);
    const gp_XYZ anX = aFrame.XDirection().XYZ(), anY = aFrame.YDirection().XYZ();
    bool         isInside = false;
    for (size_t i = 0; i < theRing.size(); ++i) {
        const gp_XYZ a = thePoints.Positions[theRing[i]].XYZ() - thePoint.XYZ();
        const gp_XYZ b = thePoints.Positions[theRing[(i + 1) % theRing.size()]].XYZ() - thePoint.XYZ();
        const double ay = a.Dot (anY), by = b.Dot (anY);
        if ((ay > 0.) != (by > 0.)) {
            const double ax = a.Dot (anX), bx = b.Dot (anX);
            if (ax + (bx - ax) * (-ay) / (by - ay) > 0.) {
                isInside = !isInside;
            }
        }
    }
    return isInside;
}

//! The rings of theFace (oriented as its shell uses it) as corner indices.
bool ReadFace (const TopoDS_Face&                                                     theFace,
               const NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher>& theCorners,
               Face&                                                                  theResult)
{
    TopLoc_Location                       aLocation;
    const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (theFace, aLocation));
    if (aPlane.IsNull()) {
        return false;
    }
    theResult.Plane = aLocation.IsIdentity() ? aPlane : opencascade::handle<Geom_Plane>::DownCast (aPlane->Transformed (aLocation.Transformation()));
    theResult.Outward = theResult.Plane->Position().Direction();
    if (theFace.Orientation() == TopAbs_REVERSED) {
        theResult.Outward.Reverse();
    }
    for (TopoDS_Iterator aWires (theFace); aWires.More(); aWires.Next()) {
        if (aWires.Value().ShapeType() != TopAbs_WIRE) {
            return false;
        }
        std::vector<std::pair<int, int>> anEdges;
        for (TopoDS_Iterator anIt (aWires.Value()); anIt.More(); anIt.Next()) {
            if (anIt.Value().ShapeType() != TopAbs_EDGE) {
                return false;
            }
            const TopoDS_Edge& anEdge = TopoDS::Edge (anIt.Value());
            double             aFirst = 0., aLast = 0.;
            TopLoc_Location    aCurveLocation;
            const opencascade::handle<Geom_Curve> aCurve = BRep_Tool::Curve (anEdge, aCurveLocation, aFirst, aLast);
            if (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line) || BRep_Tool::Degenerated (anEdge)) {
                return false;
            }
            TopoDS_Vertex aStart, anEnd;
            TopExp::Vertices (anEdge, aStart, anEnd, true);
            const int* a = aStart.IsNull() ? nullptr : theCorners.Seek (aStart);
            const int* b = anEnd.IsNull() ? nullptr : theCorners.Seek (anEnd);
            if (!a || !b || *a == *b) {
                return false;
            }
            anEdges.emplace_back (*a, *b);
        }
        // Chained by their corners: a wire need not list its edges in order.
        Ring        aRing;
        std::vector<bool> isUsed (anEdges.size(), false);
        size_t      aCurrent = 0;
        for (size_t aStep = 0; aStep < anEdges.size(); ++aStep) {
            if (isUsed[aCurrent]) {
                return false;
            }
            isUsed[aCurrent] = true;
            aRing.push_back (anEdges[aCurrent].first);
            const int anEnd = anEdges[aCurrent].second;
            size_t    aNext = anEdges.size();
            for (size_t j : { (aCurrent + 1) % anEdges.size() }) {
                if (anEdges[j].first == anEnd) {
                    aNext = j;
                }
            }
            for (size_t j = 0; j < anEdges.size() && aNext == anEdges.size(); ++j) {
                if (!isUsed[j] && anEdges[j].first == anEnd) {
                    aNext = j;
                }
            }
            if (aNext == anEdges.size()) {
                aNext = 0;
                if (aStep + 1 != anEdges.size() || anEnd != aRing.front()) {
                    return false;
                }
            }
            aCurrent = aNext;
        }
        if (aRing.size() < 3) {
            return false;
        }
        theResult.Rings.push_back (std::move (aRing));
    }
    return !theResult.Rings.empty();
}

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
        if (aCurrent != c || aLoop.size() < 3 || Area (aLoop, thePoints, theFace.Outward) <= 0.) {
            return false;
        }
        thePieces.push_back (Piece { theFace.Plane, theFace.Outward, { std::move (aLoop) } });
    }
    for (Ring& aHole : aHoles) {
        if (Area (aHole, thePoints, theFace.Outward) >= 0.) {
            return false;
        }
        size_t aHost = thePieces.size();
        for (size_t p = aFirstPiece; p < thePieces.size() && aHost == thePieces.size(); ++p) {
            if (IsInside (thePieces[p].Rings.front(), thePoints, theFace.Outward, thePoints.Positions[aHole.front()])) {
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

//! The cap's faces: the loops of theCapNext, the outer ones (turning about
//! theOutward) each with the holes in it.
bool MakeCaps (const std::map<int, int>& theCapNext, const Points& thePoints, const opencascade::handle<Geom_Plane>& thePlane,
               const gp_Dir& theOutward, std::vector<Piece>& thePieces)
{
    // Where the body touches the plane along an edge from the kept side,
    // both its faces bound the cap there, each way: no cap there.
    std::map<int, int> aCapNext;
    for (const auto& aStep : theCapNext) {
        const auto aBack = theCapNext.find (aStep.second);
        if (aBack == theCapNext.end() || aBack->second != aStep.first) {
            aCapNext.insert (aStep);
        }
    }
    if (aCapNext.empty()) {
        return false;
    }
    std::map<int, bool> isUsed;
    std::vector<Ring>   anOuters, aHoles;
    std::vector<double> anAreas;
    for (const auto& aStart : aCapNext) {
        if (isUsed[aStart.first]) {
            continue;
        }
        Ring aLoop;
        int  aCurrent = aStart.first;
        while (!isUsed[aCurrent]) {
            isUsed[aCurrent] = true;
            aLoop.push_back (aCurrent);
            const auto aNext = aCapNext.find (aCurrent);
            if (aNext == aCapNext.end() || aLoop.size() > aCapNext.size()) {
                return false;
            }
            aCurrent = aNext->second;
        }
        if (aCurrent != aStart.first || aLoop.size() < 3) {
            return false;
        }
        const double anArea = Area (aLoop, thePoints, theOutward);
        if (anArea > 0.) {
            anOuters.push_back (std::move (aLoop));
            anAreas.push_back (anArea);
        } else if (anArea < 0.) {
            aHoles.push_back (std::move (aLoop));
        } else {
            return false;
        }
    }
    const size_t aFirst = thePieces.size();
    for (Ring& anOuter : anOuters) {
        thePieces.push_back (Piece { thePlane, theOutward, { std::move (anOuter) } });
    }
    for (Ring& aHole : aHoles) {
        // The smallest outer loop around it holds it.
        size_t aHost = anOuters.size();
        for (size_t o = 0; o < anOuters.size(); ++o) {
            if ((aHost == anOuters.size() || anAreas[o] < anAreas[aHost])
                && IsInside (thePieces[aFirst + o].Rings.front(), thePoints, theOutward, thePoints.Positions[aHole.front()])) {
                aHost = o;
            }
        }
        if (aHost == anOuters.size()) {
            return false;
        }
        thePieces[aFirst + aHost].Rings.push_back (std::move (aHole));
    }
    return true;
}

//! The solids of thePieces, one per set of faces joined through edges.
TopoDS_Shape Build (const std::vector<Piece>& thePieces, Points& thePoints, double theTolerance)
{
    BRep_Builder aBuilder;
    std::map<std::pair<int, int>, std::pair<TopoDS_Edge, size_t>> anEdges; // the edge and the first piece using it
    std::vector<size_t> aParents (thePieces.size());
    std::iota (aParents.begin(), aParents.end(), size_t (0));
    auto aRoot = [&aParents] (size_t i) {
        while (aParents[i] != i) {
            i = aParents[i] = aParents[aParents[i]];
        }
        return i;
    };
    auto aVertex = [&] (int i) -> const TopoDS_Vertex& {
        if (thePoints.Vertices[i].IsNull()) {
            aBuilder.MakeVertex (thePoints.Vertices[i], thePoints.Positions[i], theTolerance);
        }
        return thePoints.Vertices[i];
    };
    std::vector<TopoDS_Face> aFaces;
    for (size_t p = 0; p < thePieces.size(); ++p) {
        const Piece& aPiece = thePieces[p];
        const bool   isReversed = aPiece.Outward.Dot (aPiece.Plane->Position().Direction()) < 0.;
        TopoDS_Face  aFace;
        aBuilder.MakeFace (aFace, aPiece.Plane, theTolerance);
        for (const Ring& aRing : aPiece.Rings) {
            TopoDS_Wire aWire;
            aBuilder.MakeWire (aWire);
            const size_t n = aRing.size();
            for (size_t k = 0; k < n; ++k) {
                // A reversed face runs its wires backwards.
                const int a = isReversed ? aRing[(n - k) % n] : aRing[k];
                const int b = isReversed ? aRing[(2 * n - k - 1) % n] : aRing[(k + 1) % n];
                const std::pair<int, int> aKey (std::min (a, b), std::max (a, b));
                auto anIt = anEdges.find (aKey);
                if (anIt == anEdges.end()) {
                    BRepLib_MakeEdge aMaker (aVertex (aKey.first), aVertex (aKey.second));
                    if (!aMaker.IsDone()) {
                        return TopoDS_Shape();
                    }
                    TopoDS_Edge anEdge = aMaker.Edge();
                    aBuilder.UpdateEdge (anEdge, theTolerance);
                    anIt = anEdges.emplace (aKey, std::make_pair (anEdge, p)).first;
                } else {
                    const size_t r = aRoot (p), s = aRoot (anIt->second.second);
                    if (r != s) {
                        aParents[r] = s;
                    }
                }
                aBuilder.Add (aWire, a == aKey.first ? anIt->second.first : TopoDS::Edge (anIt->second.first.Reversed()));
            }
            aWire.Closed (true);
            aBuilder.Add (aFace, aWire);
        }
        aFaces.push_back (isReversed ? TopoDS::Face (aFace.Reversed()) : aFace);
    }
    std::map<size_t, TopoDS_Shell> aShells;
    for (size_t p = 0; p < aFaces.size(); ++p) {
        TopoDS_Shell& aShell = aShells[aRoot (p)];
        if (aShell.IsNull()) {
            aBuilder.MakeShell (aShell);
        }
        aBuilder.Add (aShell, aFaces[p]);
    }
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    TopoDS_Solid aLast;
    for (auto& aShell : aShells) {
        aShell.second.Closed (true);
        aBuilder.MakeSolid (aLast);
        aBuilder.Add (aLast, aShell.second);
        aBuilder.Add (aCompound, aLast);
    }
    return aShells.size() == 1 ? TopoDS_Shape (aLast) : TopoDS_Shape (aCompound);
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
    auto aToSegment = [] (const gp_XY& p, const gp_XY& a, const gp_XY& b) {
        const gp_XY  ab = b - a;
        const double aLength = ab.SquareModulus();
        const double t = aLength > 0. ? std::max (0., std::min (1., (p - a).Dot (ab) / aLength)) : 0.;
        return (p - (a + ab * t)).Modulus();
    };
    const size_t n = aPolygon.size();
    auto isInside = [&] (const gp_XY& thePoint) {
        bool isIn = false;
        for (size_t i = 0; i < n; ++i) {
            const gp_XY& p = aPolygon[i];
            const gp_XY& q = aPolygon[(i + 1) % n];
            if ((p.Y() > thePoint.Y()) != (q.Y() > thePoint.Y())
                && thePoint.X() < p.X() + (q.X() - p.X()) * (thePoint.Y() - p.Y()) / (q.Y() - p.Y())) {
                isIn = !isIn;
            }
        }
        return isIn;
    };
    // Every end inside and no segment near a side: all inside. One end per
    // piece would do, but a plane across two arms of a body removes two
    // pieces, and the prism may hold only one of them.
    for (const std::pair<gp_Pnt, gp_Pnt>& aSegment : theSegments) {
        if (!isInside (aSeen (aSegment.first)) || !isInside (aSeen (aSegment.second))) {
            return false;
        }
    }
    for (const std::pair<gp_Pnt, gp_Pnt>& aSegment : theSegments) {
        const gp_XY a = aSeen (aSegment.first), b = aSeen (aSegment.second);
        for (size_t i = 0; i < n; ++i) {
            const gp_XY& p = aPolygon[i];
            const gp_XY& q = aPolygon[(i + 1) % n];
            const double c1 = (b - a).Crossed (p - a), c2 = (b - a).Crossed (q - a);
            const double c3 = (q - p).Crossed (a - p), c4 = (q - p).Crossed (b - p);
            if (((c1 > 0.) != (c2 > 0.) && (c3 > 0.) != (c4 > 0.))
                || std::min (std::min (aToSegment (a, p, q), aToSegment (b, p, q)), std::min (aToSegment (p, a, b), aToSegment (q, a, b))) <= theGap) {
                return false;
            }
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
    if (theBody.IsNull() || theBody.ShapeType() != TopAbs_SOLID) {
        return false;
    }
    TopoDS_Iterator aShells (theBody);
    if (!aShells.More() || aShells.Value().ShapeType() != TopAbs_SHELL) {
        return false;
    }
    const TopoDS_Shape aShell = aShells.Value();
    aShells.Next();
    if (aShells.More()) {
        return false;
    }
    // The corners, their distances from the plane and the widest tolerance.
    L::Points                                                       aPoints;
    NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> aCorners;
    double                                                          aTolerance = Precision::Confusion();
    const gp_Dir N = thePlane.Axis().Direction();
    const gp_Pnt O = thePlane.Location();
    bool         hasFront = false, hasBack = false;
    for (TopExp_Explorer anExp (aShell, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        const TopoDS_Vertex& aVertex = TopoDS::Vertex (anExp.Current());
        if (aCorners.IsBound (aVertex)) {
            continue;
        }
        const gp_Pnt aPoint = BRep_Tool::Pnt (aVertex);
        const double aDistance = gp_Vec (O, aPoint).Dot (gp_Vec (N));
        // On the plane to a rounding, the boolean and the clip alike keep
        // the corner where it is; a little farther, the boolean would move
        // things onto the plane by its fuzzy value, which the clip does not.
        const bool isOn = std::abs (aDistance) <= OnGap();
        if ((!isOn && std::abs (aDistance) < NearGap()) || (theRemovesFront ? aDistance : -aDistance) > theReach - NearGap()) {
            return false;
        }
        if (!isOn) {
            (aDistance > 0. ? hasFront : hasBack) = true;
        }
        aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (aVertex));
        aCorners.Bind (aVertex, static_cast<int> (aPoints.Positions.size()));
        aPoints.Positions.push_back (aPoint);
        aPoints.Distances.push_back (aDistance);
        aPoints.Vertices.push_back (aVertex);
    }
    for (TopExp_Explorer anExp (aShell, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        aTolerance = std::max (aTolerance, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
    }
    aPoints.Corners = static_cast<int> (aPoints.Positions.size());
    const bool isAllKept = theRemovesFront ? !hasFront : !hasBack;
    const bool isAllRemoved = theRemovesFront ? !hasBack : !hasFront;
    if (aPoints.Positions.empty() || isAllRemoved) {
        return false;
    }
    std::vector<L::Face> aFaces;
    for (TopoDS_Iterator anIt (aShell); anIt.More(); anIt.Next()) {
        aFaces.emplace_back();
        if (anIt.Value().ShapeType() != TopAbs_FACE || !L::ReadFace (TopoDS::Face (anIt.Value()), aCorners, aFaces.back())) {
            return false;
        }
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
        aSides.push_back (std::abs (aDistance) <= OnGap() ? 0 : ((aDistance > 0.) != theRemovesFront ? 1 : -1));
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
    if (!L::MakeCaps (aCapNext, aPoints, new Geom_Plane (thePlane), aCapOutward, aPieces)) {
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
    // Edges from a crossing point shorter than the boolean's fuzzy value
    // would be merged by it into something else.
    for (const L::Piece& aPiece : aPieces) {
        for (const L::Ring& aRing : aPiece.Rings) {
            for (size_t k = 0; k < aRing.size(); ++k) {
                const int a = aRing[k], b = aRing[(k + 1) % aRing.size()];
                if ((a >= aPoints.Corners || b >= aPoints.Corners) && aPoints.Positions[a].Distance (aPoints.Positions[b]) <= NearGap()) {
                    return false;
                }
            }
        }
    }
    const TopoDS_Shape aResult = L::Build (aPieces, aPoints, aTolerance);
    if (aResult.IsNull() || !IFCGTopo_Helper::IsSoundBooleanResult (aResult)) {
        return false;
    }
    theResult = aResult;
    return true;
}

} // namespace internal
} // namespace velto

