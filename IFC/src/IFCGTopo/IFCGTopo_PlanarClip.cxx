#include <IFCGTopo_PlanarClip.hxx>

#include <IFCGTopo_AcrossCut.hxx>
#include <IFCGTopo_BodyCut.hxx>
#include <IFCGTopo_ClipBody.hxx>
#include <IFCGTopo_ClipGeometry.hxx>
#include <IFCGTopo_ClipResult.hxx>
#include <IFCGTopo_FlushSides.hxx>
#include <IFCGTopo_Helper.hxx>
#include <IFCGTopo_PrismFit.hxx>
#include <IFCGTopo_ReadBody.hxx>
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

//! IFCGTopo_BodyCut::Cut as a cut of a read body, of which it needs no
//! tolerance.
IFCGTopo_BodyCut::Outcome BodyCut (const Points&                      theBodyPoints,
                                   const std::vector<Face>&           theFaces,
                                   double                             /*theTolerance*/,
                                   const IFCGTopo_PlanarClip::Convex& theTool,
                                   Points&                            thePoints,
                                   std::vector<Piece>&                thePieces)
{
    return IFCGTopo_BodyCut::Cut (theBodyPoints, theFaces, theTool, thePoints, thePieces);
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
    IFCGTopo_ReadBody aRead;
    if (!aRead.Read (theBody)) {
        return false;
    }
    L::Points&                  aPoints = aRead.Points;
    const std::vector<L::Face>& aFaces = aRead.Faces;
    const double                aTolerance = aRead.Tolerance;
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
    IFCGTopo_ReadBody aRead;
    if (!aRead.Read (aSolid)) {
        return false;
    }
    Convex aConvex;
    aConvex.Corners = aRead.Points.Positions;
    for (const L::Face& aFace : aRead.Faces) {
        if (aFace.Rings.size() != 1) {
            return false;
        }
        aConvex.Sides.push_back (Convex::Side { gp_Pln (aRead.Points.Positions[aFace.Rings.front().front()], aFace.Outward), aFace.Rings.front() });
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
    return IFCGTopo_PrismFit::Fit (theBody, thePrism, theSeenHull);
}

bool IFCGTopo_PlanarClip::SplitConvex (const Prism& thePrism, const std::vector<gp_XY>& theSeenHull, std::vector<Prism>& theParts)
{
    return IFCGTopo_PrismFit::Split (thePrism, theSeenHull, theParts);
}

bool IFCGTopo_PlanarClip::Cut (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult)
{
    IFCGTopo_ReadBody aRead;
    return aRead.Read (theBody) && Cut (theBody, aRead.Points, aRead.Faces, aRead.Tolerance, theTool, theResult);
}

bool IFCGTopo_PlanarClip::Cut (const TopoDS_Shape&                         theBody,
                               const IFCGTopo_ClipBody::Points&            theBodyPoints,
                               const std::vector<IFCGTopo_ClipBody::Face>& theFaces,
                               double                                      theTolerance,
                               const Convex&                               theTool,
                               TopoDS_Shape&                               theResult)
{
    return IFCGTopo_ReadBody::Built (IFCGTopo_PlanarClipLocal::BodyCut, theBody, theBodyPoints, theFaces, theTolerance, theTool, theResult);
}


bool IFCGTopo_PlanarClip::CutAcross (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult)
{
    IFCGTopo_ReadBody aRead;
    return aRead.Read (theBody) && IFCGTopo_AcrossCut::Cut (theBody, aRead.Points, aRead.Faces, aRead.Tolerance, theTool, theResult);
}

bool IFCGTopo_PlanarClip::CutTouching (const TopoDS_Shape& theBody, const Convex& theTool, TopoDS_Shape& theResult)
{
    IFCGTopo_ReadBody aRead;
    return aRead.Read (theBody) && IFCGTopo_TouchingCut::Cut (theBody, aRead.Points, aRead.Faces, aRead.Tolerance, theTool, theResult);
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
    IFCGTopo_ReadBody aRead;
    if (!aRead.Read (theBody)) {
        return false;
    }
    const L::Points&            aPoints = aRead.Points;
    const std::vector<L::Face>& aFaces = aRead.Faces;
    const double                aTolerance = aRead.Tolerance;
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
            L::Points                 aNextPoints;
            std::vector<L::Piece>     aPieces;
            IFCGTopo_BodyCut::Outcome anOutcome = IFCGTopo_BodyCut::Outcome::Declined;
            // After the body cut, a tool meeting the body exactly (a side on
            // the face an earlier opening left, a door beside a window in
            // one frame) the touching cut takes in the same form, and a tool
            // along a prism (a side along a face an earlier opening left,
            // from outside) the cut across: built here, the whole body would
            // be built and tested for each such tool.
            IFCGTopo_ReadBody::PiecesFunction* const aCuts[] = { &L::BodyCut, &IFCGTopo_TouchingCut::Cut, &IFCGTopo_AcrossCut::Cut };
            for (IFCGTopo_ReadBody::PiecesFunction* const aCut : aCuts) {
                if (anOutcome == IFCGTopo_BodyCut::Outcome::Declined) {
                    anOutcome = aCut (aPoints, aFaces, aTolerance, theTools[i], aNextPoints, aPieces);
                }
            }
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
