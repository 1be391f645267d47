/*
 * Turns a solid of one shell, with flat faces and straight edges, into numbered points and rings
 * of point indices, and makes kernel shapes from such rings again. Read numbers the corners and
 * turns each face into rings, Crossing adds points between two existing ones, Build creates the
 * faces, shells and solids, and TakePieces moves pieces onto a compact point set of their own. The
 * index is what ties it together: an edge is its unordered pair of indices, so pieces are
 * neighbours exactly where they use the same pair. Read leaves Distances unfilled, yet Crossing
 * needs one for each position before its first call.
 */
#include <IFCGTopo_ClipBody.hxx>

#include <IFCGTopo_IndexParts.hxx>
#include <IFCGTopo_PlanarClip.hxx>

#include <BRepLib_MakeEdge.hxx>
#include <BRep_Builder.hxx>
#include <BRep_Tool.hxx>
#include <Geom_Line.hxx>
#include <NCollection_DataMap.hxx>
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
#include <TopoDS_Wire.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <numeric>

namespace velto {
namespace internal {

namespace IFCGTopo_ClipBodyLocal {

//! The rings of theFace (oriented as its shell uses it) as corner indices.
bool ReadFace (const TopoDS_Face&                                                     theFace,
               const NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher>& theCorners,
               IFCGTopo_ClipBody::Face&                                               theResult)
{
    TopLoc_Location                       aLocation;
    // DownCast yields null for a surface of another type, so a curved face is refused here.
    const opencascade::handle<Geom_Plane> aPlane = opencascade::handle<Geom_Plane>::DownCast (BRep_Tool::Surface (theFace, aLocation));
    if (aPlane.IsNull()) {
        return false;
    }
    // The surface is stored without the face's location, while corner positions are read with
    // theirs applied, so the plane has to be moved to match them.
    theResult.Plane = aLocation.IsIdentity() ? aPlane : opencascade::handle<Geom_Plane>::DownCast (aPlane->Transformed (aLocation.Transformation()));
    theResult.Outward = theResult.Plane->Position().Direction();
    if (theFace.Orientation() == TopAbs_REVERSED) {
        theResult.Outward.Reverse();
    }
    // The iterator composes the face's orientation into its wires and edges, so the rings of a
    // reversed face already run the other way, in step with the flipped Outward.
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
            // A corner pair can stand for an edge only if the edge is straight, as Build draws a
            // new line between the two corners.
            if (aCurve.IsNull() || aCurve->DynamicType() != STANDARD_TYPE (Geom_Line) || BRep_Tool::Degenerated (anEdge)) {
                return false;
            }
            TopoDS_Vertex aStart, anEnd;
            // The last argument applies the edge's orientation: start and end come in the
            // direction the wire runs, which the chaining below relies on.
            TopExp::Vertices (anEdge, aStart, anEnd, true);
            const int* a = aStart.IsNull() ? nullptr : theCorners.Seek (aStart);
            const int* b = anEnd.IsNull() ? nullptr : theCorners.Seek (anEnd);
            // An edge open at one end, or starting and ending in the same corner, has no usable
            // pair.
            if (!a || !b || *a == *b) {
                return false;
            }
            anEdges.emplace_back (*a, *b);
        }
        // Chained by their corners: a wire need not list its edges in order.
        IFCGTopo_ClipBody::Ring aRing;
        std::vector<bool>       isUsed (anEdges.size(), false);
        // Starting at edge 0, each step records the start corner of an edge and looks for one
        // starting where it ends. Edges (0,1), (2,0), (1,2) are visited as 0, 2, 1 and give the
        // ring 0, 1, 2.
        size_t                  aCurrent = 0;
        for (size_t aStep = 0; aStep < anEdges.size(); ++aStep) {
            // The listed successor below is picked without looking at isUsed, so a wire that
            // returns to an edge too early is caught here.
            if (isUsed[aCurrent]) {
                return false;
            }
            isUsed[aCurrent] = true;
            aRing.push_back (anEdges[aCurrent].first);
            const int anEnd = anEdges[aCurrent].second;
            size_t    aNext = anEdges.size();
            // The next edge in the list is tried first, which spares the search for wires listed
            // in order.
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
                // Running out of followers is fine only after the last edge, and only if it ends
                // at the ring's first corner.
                if (aStep + 1 != anEdges.size() || anEnd != aRing.front()) {
                    return false;
                }
            }
            aCurrent = aNext;
        }
        // This also refuses a wire without edges, for which the loop above never ran.
        if (aRing.size() < 3) {
            return false;
        }
        theResult.Rings.push_back (std::move (aRing));
    }
    return !theResult.Rings.empty();
}

} // namespace IFCGTopo_ClipBodyLocal

// Gives the point between a and b where the distance, taken as linear along the edge, is zero,
// making it on the first request and returning the stored index afterwards. The two distances must
// differ, or the division fails. With 2 at the lower index and -1 at the higher, the point lies 2
// / (2 + 1), two thirds of the way along.
int IFCGTopo_ClipBody::Points::Crossing (int a, int b)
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
    // Set to exactly zero rather than measured, so rounding cannot put the new point on either
    // side. Positions, Distances and Vertices grow together to keep one index valid in all three.
    Distances.push_back (0.);
    // A null vertex; Build makes the real one when an edge first needs it.
    Vertices.emplace_back();
    const int anIndex = static_cast<int> (Positions.size()) - 1;
    Crossings.emplace (aKey, anIndex);
    return anIndex;
}

// Accepts a solid holding exactly one shell. Points and faces are appended to what the caller
// passes, and theTolerance is only ever raised, so its starting value counts as a lower bound. On
// false, the outputs may be partly filled.
bool IFCGTopo_ClipBody::Read (const TopoDS_Shape& theBody, Points& thePoints, std::vector<Face>& theFaces, double& theTolerance)
{
    namespace L = IFCGTopo_ClipBodyLocal;
    if (theBody.IsNull() || theBody.ShapeType() != TopAbs_SOLID) {
        return false;
    }
    TopoDS_Iterator aShells (theBody);
    if (!aShells.More() || aShells.Value().ShapeType() != TopAbs_SHELL) {
        return false;
    }
    // Held as a copy, since Next() replaces the shape that Value() refers to.
    const TopoDS_Shape aShell = aShells.Value();
    aShells.Next();
    if (aShells.More()) {
        return false;
    }
    NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> aCorners;
    for (TopExp_Explorer anExp (aShell, TopAbs_VERTEX); anExp.More(); anExp.Next()) {
        const TopoDS_Vertex& aVertex = TopoDS::Vertex (anExp.Current());
        // The explorer meets a vertex once for every edge use. The map's hasher ignores
        // orientation, so all these uses share one index.
        if (aCorners.IsBound (aVertex)) {
            continue;
        }
        theTolerance = std::max (theTolerance, BRep_Tool::Tolerance (aVertex));
        aCorners.Bind (aVertex, static_cast<int> (thePoints.Positions.size()));
        thePoints.Positions.push_back (BRep_Tool::Pnt (aVertex));
        thePoints.Vertices.push_back (aVertex);
    }
    for (TopExp_Explorer anExp (aShell, TopAbs_EDGE); anExp.More(); anExp.Next()) {
        theTolerance = std::max (theTolerance, BRep_Tool::Tolerance (TopoDS::Edge (anExp.Current())));
    }
    // Marks where the corners read from the body end; indices from here on belong to points added
    // later.
    thePoints.Corners = static_cast<int> (thePoints.Positions.size());
    if (thePoints.Positions.empty()) {
        return false;
    }
    for (TopoDS_Iterator anIt (aShell); anIt.More(); anIt.Next()) {
        theFaces.emplace_back();
        if (anIt.Value().ShapeType() != TopAbs_FACE || !L::ReadFace (TopoDS::Face (anIt.Value()), aCorners, theFaces.back())) {
            return false;
        }
        // A corner farther off the plane of a face it bounds than the clip's
        // own snap: the kernel's fuzzy cut leaves one so where it joined a
        // corner of the tool to a face, the face's edges ending a tolerance
        // away from it. The faces rebuilt through the corner would no longer
        // meet, and their volume would depend on where it is measured from.
        const gp_Pln aPlane = theFaces.back().Plane->Pln();
        for (const Ring& aRing : theFaces.back().Rings) {
            for (const int c : aRing) {
                if (aPlane.Distance (thePoints.Positions[c]) > IFCGTopo_PlanarClip::SnapGap()) {
                    return false;
                }
            }
        }
    }
    return true;
}

// Makes one solid for each group of pieces connected through edges: a single group gives a bare
// solid, otherwise a compound, which is empty for no pieces. The pieces of a group must bound a
// closed volume, as the closed flag is set without a test. A null shape means an edge could not be
// made.
TopoDS_Shape IFCGTopo_ClipBody::Build (const std::vector<Piece>& thePieces, Points& thePoints, double theTolerance)
{
    BRep_Builder aBuilder;
    std::map<std::pair<int, int>, std::pair<TopoDS_Edge, size_t>> anEdges; // the edge and the first piece using it
    IFCGTopo_IndexParts aParts (thePieces.size());
    auto aVertex = [&] (int i) -> const TopoDS_Vertex& {
        // Vertices read from the body are reused; missing ones are made once and stored in
        // thePoints, so a later Build from the same points shares them.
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
                // With n = 4, the reversed walk goes 0 to 3, 3 to 2, 2 to 1 and 1 to 0: the same
                // edges, each in the opposite direction.
                const int b = isReversed ? aRing[(2 * n - k - 1) % n] : aRing[(k + 1) % n];
                const std::pair<int, int> aKey (std::min (a, b), std::max (a, b));
                auto anIt = anEdges.find (aKey);
                if (anIt == anEdges.end()) {
                    // The edge is made from the lower index to the higher, whichever way the first
                    // piece runs it. Making it fails if, for example, the two points coincide.
                    BRepLib_MakeEdge aMaker (aVertex (aKey.first), aVertex (aKey.second));
                    if (!aMaker.IsDone()) {
                        return TopoDS_Shape();
                    }
                    TopoDS_Edge anEdge = aMaker.Edge();
                    aBuilder.UpdateEdge (anEdge, theTolerance);
                    anIt = anEdges.emplace (aKey, std::make_pair (anEdge, p)).first;
                } else {
                    // Joining with the first user is enough: all later users of the edge end up in
                    // that piece's group.
                    aParts.Join (p, anIt->second.second);
                }
                // Sharing one edge, turned where needed, is what makes neighbouring faces
                // topologically connected. A piece going from 5 to 2 adds the edge 2 to 5
                // reversed.
                aBuilder.Add (aWire, a == aKey.first ? anIt->second.first : TopoDS::Edge (anIt->second.first.Reversed()));
            }
            aWire.Closed (true);
            aBuilder.Add (aFace, aWire);
        }
        // Reversing the face also flips the sense of its wires, which undoes the backward walk
        // above: seen from Outward, they follow the ring again.
        aFaces.push_back (isReversed ? TopoDS::Face (aFace.Reversed()) : aFace);
    }
    std::map<size_t, TopoDS_Shell> aShells;
    for (size_t p = 0; p < aFaces.size(); ++p) {
        TopoDS_Shell& aShell = aShells[aParts.Root (p)];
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

// Rewrites the rings of thePieces in place to index theBody instead of thePoints, even when the
// result is false. True means the pieces form one group connected through edges, the same grouping
// Build uses; touching at a point does not count, and no pieces give false. theBody must be a
// different object from thePoints, as it is cleared before the positions are copied.
bool IFCGTopo_ClipBody::TakePieces (const Points& thePoints, std::vector<Piece>& thePieces, Points& theBody)
{
    std::vector<int> aNumbers (thePoints.Positions.size(), -1);
    theBody = Points();
    size_t aNbUses = 0;
    for (Piece& aPiece : thePieces) {
        for (Ring& aRing : aPiece.Rings) {
            for (int& i : aRing) {
                // Numbers are given in order of first use: a first ring 7, 3, 9 becomes 0, 1, 2,
                // and a later 3 becomes 1 again.
                if (aNumbers[i] < 0) {
                    aNumbers[i] = static_cast<int> (theBody.Positions.size());
                    theBody.Positions.push_back (thePoints.Positions[i]);
                }
                i = aNumbers[i];
            }
            aNbUses += aRing.size();
        }
    }
    const size_t aNbPoints = theBody.Positions.size();
    // All vertices start null, so a Build from theBody makes its own and shares none with the
    // source.
    theBody.Vertices.resize (aNbPoints);
    theBody.Corners = static_cast<int> (aNbPoints);
    // Each edge by its lower point, with the other point and the piece: a
    // piece meets another where both list the same edge.
    std::vector<size_t> aStarts (aNbPoints + 1, 0);
    for (const Piece& aPiece : thePieces) {
        for (const Ring& aRing : aPiece.Rings) {
            for (size_t k = 0; k < aRing.size(); ++k) {
                // Counted one slot further on, so that the running sum turns counts into start
                // offsets. A single ring 0, 1, 2 has lower points 0, 1, 0, giving 0, 2, 1, 0 and
                // then 0, 2, 3, 3: point 0 owns entries 0 and 1, point 1 owns entry 2.
                ++aStarts[std::min (aRing[k], aRing[(k + 1) % aRing.size()]) + 1];
            }
        }
    }
    std::partial_sum (aStarts.begin(), aStarts.end(), aStarts.begin());
    std::vector<std::pair<int, size_t>> anEdges (aNbUses);
    // A moving copy of the offsets; aStarts itself must stay intact to delimit the groups below.
    std::vector<size_t>                 aFill (aStarts.begin(), aStarts.end() - 1);
    for (size_t p = 0; p < thePieces.size(); ++p) {
        for (const Ring& aRing : thePieces[p].Rings) {
            for (size_t k = 0; k < aRing.size(); ++k) {
                const int a = aRing[k], b = aRing[(k + 1) % aRing.size()];
                anEdges[aFill[std::min (a, b)]++] = std::make_pair (std::max (a, b), p);
            }
        }
    }
    IFCGTopo_IndexParts aParts (thePieces.size());
    size_t aGroups = thePieces.size();
    for (size_t a = 0; a < aNbPoints; ++a) {
        for (size_t i = aStarts[a]; i < aStarts[a + 1]; ++i) {
            // Entries here share their lower point, so an equal other point means the same edge.
            // Comparing pairs is quadratic only in the edge uses filed under one point.
            for (size_t j = i + 1; j < aStarts[a + 1]; ++j) {
                if (anEdges[i].first != anEdges[j].first) {
                    continue;
                }
                // The count starts at one group per piece and drops only when Join reports true,
                // so further edges between pieces already joined must not lower it.
                if (aParts.Join (anEdges[i].second, anEdges[j].second)) {
                    --aGroups;
                }
            }
        }
    }
    return aGroups == 1;
}

} // namespace internal
} // namespace velto
