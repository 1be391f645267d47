#include <ModelData_BRepFromPolyProvider.hxx>

#include <Algo_Shape.hxx>
#include <Base_Logger.hxx>
#include <ModelData_Appearance.hxx>
#include <ModelData_Body.hxx>
#include <ModelData_BodyList.hxx>
#include <ModelData_IndexedTriangleSet.hxx>
#include <ModelData_PolyLineSet.hxx>
#include <ModelData_PolyPointSet.hxx>
#include <ModelData_PolyShapeList.hxx>
#include <ModelData_PolyVertexSet.hxx>
#include <ModelData_Shape.hxx>
#include <ModelData_ShapeFactory.hxx>
#include <ModelData_Vertex.hxx>
#include <ModelData_Wire.hxx>

#include <BRepBuilderAPI_MakeEdge.hxx>
#include <BVH_BoxSet.hxx>
#include <Bnd_Box.hxx>
#include <BRep_Builder.hxx>
#include <Geom_Plane.hxx>
#include <NCollection_IncAllocator.hxx>
#include <NCollection_StdAllocator.hxx>
#include <TopoDS.hxx>
#include <TopoDS_Compound.hxx>
#include <TopoDS_Edge.hxx>
#include <TopoDS_Face.hxx>
#include <TopoDS_Shell.hxx>
#include <TopoDS_Solid.hxx>
#include <TopoDS_Vertex.hxx>
#include <TopoDS_Wire.hxx>
#include <gp_Ax3.hxx>
#include <gp_Pln.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <deque>
#include <unordered_map>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

namespace {

const double THE_BREPFROMPOLY_TOLERANCE = 1e-7;

typedef std::pair<int, int> ModelData_BRepFromPoly_Side;

//! Sides are undirected: (a, b) and (b, a) are one key.
struct ModelData_BRepFromPoly_SideHash
{
    size_t operator() (const ModelData_BRepFromPoly_Side& theSide) const
    {
        const uint64_t aLow  = static_cast<uint32_t> (std::min (theSide.first, theSide.second));
        const uint64_t aHigh = static_cast<uint32_t> (std::max (theSide.first, theSide.second));
        return static_cast<size_t> ((aHigh << 32) ^ (aLow * 0x9E3779B97F4A7C15ULL));
    }
};

struct ModelData_BRepFromPoly_SideEqual
{
    bool operator() (const ModelData_BRepFromPoly_Side& theLeft, const ModelData_BRepFromPoly_Side& theRight) const
    {
        return std::min (theLeft.first, theLeft.second) == std::min (theRight.first, theRight.second)
            && std::max (theLeft.first, theLeft.second) == std::max (theRight.first, theRight.second);
    }
};

template <typename V>
using ModelData_BRepFromPoly_SideMap =
    std::unordered_map<ModelData_BRepFromPoly_Side, V, ModelData_BRepFromPoly_SideHash, ModelData_BRepFromPoly_SideEqual,
                       NCollection_StdAllocator<std::pair<const ModelData_BRepFromPoly_Side, V> > >;

template <typename V>
using ModelData_BRepFromPoly_Vector = std::vector<V, NCollection_StdAllocator<V> >;

TopoDS_Vertex ModelData_BRepFromPoly_MakeVertex (const gp_Pnt& thePoint)
{
    BRep_Builder  aBuilder;
    TopoDS_Vertex aVertex;
    aBuilder.MakeVertex (aVertex, thePoint, THE_BREPFROMPOLY_TOLERANCE);
    return aVertex;
}

//! A straight edge between two vertices; a null edge when none can be made.
TopoDS_Edge ModelData_BRepFromPoly_MakeEdge (const TopoDS_Vertex& theFirst, const TopoDS_Vertex& theLast)
{
    BRepBuilderAPI_MakeEdge aMaker (theFirst, theLast);
    return aMaker.IsDone() ? aMaker.Edge() : TopoDS_Edge();
}

//! One triangle's corners as its face will run them.
typedef std::array<int, 3> ModelData_BRepFromPoly_Corners;

//! A point's coordinates, as a key of equal positions.
typedef std::array<double, 3> ModelData_BRepFromPoly_Position;

struct ModelData_BRepFromPoly_PositionHash
{
    size_t operator() (const ModelData_BRepFromPoly_Position& thePosition) const
    {
        uint64_t aHash = 0xCBF29CE484222325ULL;
        for (const double aCoordinate : thePosition) {
            uint64_t aBits = 0;
            std::memcpy (&aBits, &aCoordinate, sizeof (aBits));
            aHash = (aHash ^ aBits) * 0x100000001B3ULL;
            aHash ^= aHash >> 29;
        }
        return static_cast<size_t> (aHash);
    }
};

//! A side of an oriented triangle: which edge it uses and whether along the
//! edge's own direction.
struct ModelData_BRepFromPoly_Use
{
    int  myEdge;
    bool myAlong;
};

//! An edge of the shell being planned: its side as first used, and the
//! directions it is used in so far.
struct ModelData_BRepFromPoly_PlannedEdge
{
    ModelData_BRepFromPoly_Side mySide;
    bool                        myUsedAlong;
    bool                        myUsedAgainst;
};

//! One connected component of the mesh, planned on indices before any
//! shape is made: the triangles that give faces, their corners in a
//! consistent order, the edges they share. The corners are welded (the
//! first point of the set at each corner's position, see
//! ModelData_BRepFromPoly_Weld); the triangles' own corners follow them.
struct ModelData_BRepFromPoly_Plan
{
    std::vector<int>                                       myTriangles;
    std::vector<ModelData_BRepFromPoly_Corners>            myCorners;
    std::vector<ModelData_BRepFromPoly_Corners>            myOwnCorners;
    std::vector<std::array<ModelData_BRepFromPoly_Use, 3> > myUses;
    std::vector<ModelData_BRepFromPoly_PlannedEdge>        myEdges;
    bool                                                   myIsClosed = false;
    double                                                 myVolume   = 0.; //!< signed, of the corners as ordered
    double                                                 myArea     = 0.;
    Bnd_Box                                                myBox;
};

//! True for welded corners (of points that exist) that make a face, its
//! area judged at theScale times the set's size.
bool ModelData_BRepFromPoly_IsFace (const ModelData_IndexedTriangleSet& theSet, const ModelData_BRepFromPoly_Corners& theCorners,
                                    const double theScale)
{
    if (theCorners[0] == theCorners[1] || theCorners[1] == theCorners[2] || theCorners[2] == theCorners[0]) {
        return false;
    }
    const gp_Pnt aP0 = theSet.Coordinate (theCorners[0]);
    const gp_Vec aNormal = gp_Vec (aP0, theSet.Coordinate (theCorners[1])).Crossed (gp_Vec (aP0, theSet.Coordinate (theCorners[2])));
    const double aSquareScale = theScale * theScale;
    return aNormal.SquareMagnitude() * aSquareScale * aSquareScale >= THE_BREPFROMPOLY_TOLERANCE * THE_BREPFROMPOLY_TOLERANCE;
}

//! True when the corners run from theFrom straight to theTo.
bool ModelData_BRepFromPoly_Runs (const ModelData_BRepFromPoly_Corners& theCorners, int theFrom, int theTo)
{
    for (int k = 0; k < 3; ++k) {
        if (theCorners[k] == theFrom && theCorners[(k + 1) % 3] == theTo) {
            return true;
        }
    }
    return false;
}

//! Tells whether the plan closes: each of its edges is used both ways. No
//! face at all encloses nothing but leaves no side open either.
void ModelData_BRepFromPoly_Close (ModelData_BRepFromPoly_Plan& thePlan)
{
    thePlan.myIsClosed = true;
    for (const ModelData_BRepFromPoly_PlannedEdge& anEdge : thePlan.myEdges) {
        thePlan.myIsClosed = thePlan.myIsClosed && anEdge.myUsedAlong && anEdge.myUsedAgainst;
    }
}

//! Assigns the edges: a side shares the edge of a neighbour that runs it the
//! other way; where every edge of the side is already used in this
//! direction (a flipped neighbour that could not be turned, as on a Moebius
//! strip, or a third face on the side), the side gets an edge of its own. A
//! shell then never uses an edge twice in one direction.
void ModelData_BRepFromPoly_AssignEdges (ModelData_BRepFromPoly_Plan& thePlan)
{
    std::unordered_map<ModelData_BRepFromPoly_Side, std::vector<int>, ModelData_BRepFromPoly_SideHash, ModelData_BRepFromPoly_SideEqual>
        anEdgesOfSide (thePlan.myTriangles.size() * 2);
    thePlan.myEdges.clear();
    thePlan.myUses.assign (thePlan.myTriangles.size(), std::array<ModelData_BRepFromPoly_Use, 3>());
    for (size_t i = 0; i < thePlan.myTriangles.size(); ++i) {
        const ModelData_BRepFromPoly_Corners& aCorners = thePlan.myCorners[i];
        for (int k = 0; k < 3; ++k) {
            const ModelData_BRepFromPoly_Side aSide (aCorners[k], aCorners[(k + 1) % 3]);
            std::vector<int>& aCandidates = anEdgesOfSide[aSide];
            ModelData_BRepFromPoly_Use aUse { -1, true };
            for (const int anEdge : aCandidates) {
                ModelData_BRepFromPoly_PlannedEdge& aPlanned = thePlan.myEdges[anEdge];
                const bool isAlong = aPlanned.mySide == aSide;
                bool&      isUsed  = isAlong ? aPlanned.myUsedAlong : aPlanned.myUsedAgainst;
                if (!isUsed) {
                    isUsed = true;
                    aUse   = ModelData_BRepFromPoly_Use { anEdge, isAlong };
                    break;
                }
            }
            if (aUse.myEdge < 0) {
                aUse.myEdge = static_cast<int> (thePlan.myEdges.size());
                thePlan.myEdges.push_back (ModelData_BRepFromPoly_PlannedEdge { aSide, true, false });
                aCandidates.push_back (aUse.myEdge);
            }
            thePlan.myUses[i][k] = aUse;
        }
    }
    ModelData_BRepFromPoly_Close (thePlan);
}

//! Turns every face of the plan over.
void ModelData_BRepFromPoly_Reverse (ModelData_BRepFromPoly_Plan& thePlan)
{
    for (ModelData_BRepFromPoly_Corners& aCorners : thePlan.myCorners) {
        std::swap (aCorners[1], aCorners[2]);
    }
    for (ModelData_BRepFromPoly_Corners& aCorners : thePlan.myOwnCorners) {
        std::swap (aCorners[1], aCorners[2]);
    }
    thePlan.myVolume = -thePlan.myVolume;
    ModelData_BRepFromPoly_AssignEdges (thePlan);
}

//! Plans one component: the faces turned to one orientation by a walk over
//! the sides two faces share, each region of the walk keeping the
//! orientation most of its triangles have in the mesh, and the edges
//! assigned.
ModelData_BRepFromPoly_Plan ModelData_BRepFromPoly_PlanComponent (
    const ModelData_IndexedTriangleSet& theSet, const std::vector<ModelData_BRepFromPoly_Corners>& theWelded,
    const ModelData_BRepFromPoly_Vector<int>& theComponent,
    const ModelData_BRepFromPoly_SideMap<ModelData_BRepFromPoly_Vector<int> >& theSideUsers)
{
    ModelData_BRepFromPoly_Plan aPlan;
    std::unordered_map<int, int> anIndexOf;
    // The component holds faces only: triangles of no area are in none.
    for (const int aTriangle : theComponent) {
        anIndexOf.emplace (aTriangle, static_cast<int> (aPlan.myTriangles.size()));
        aPlan.myTriangles.push_back (aTriangle);
        aPlan.myCorners.push_back (theWelded[static_cast<size_t> (aTriangle)]);
        aPlan.myOwnCorners.push_back (ModelData_BRepFromPoly_Corners { theSet.CoordinateIndex (aTriangle, 0),
                                                                       theSet.CoordinateIndex (aTriangle, 1),
                                                                       theSet.CoordinateIndex (aTriangle, 2) });
    }

    const size_t aNbFaces = aPlan.myTriangles.size();
    std::vector<char> aReached (aNbFaces, 0);
    std::vector<char> aFlipped (aNbFaces, 0);
    std::vector<int>  aRegion;
    for (size_t aStart = 0; aStart < aNbFaces; ++aStart) {
        if (aReached[aStart]) {
            continue;
        }
        aRegion.assign (1, static_cast<int> (aStart));
        aReached[aStart] = 1;
        size_t aNbFlipped = 0;
        for (size_t aNext = 0; aNext < aRegion.size(); ++aNext) {
            const int                            aFace    = aRegion[aNext];
            const ModelData_BRepFromPoly_Corners& aCorners = aPlan.myCorners[aFace];
            for (int k = 0; k < 3; ++k) {
                // As the face now runs it: the neighbour must run it back.
                int aFrom = aCorners[k], aTo = aCorners[(k + 1) % 3];
                if (aFlipped[aFace]) {
                    std::swap (aFrom, aTo);
                }
                const ModelData_BRepFromPoly_Vector<int>& aUsers = theSideUsers.find (ModelData_BRepFromPoly_Side (aFrom, aTo))->second;
                int aNeighbour = -1, aNbUsers = 0;
                for (const int aUser : aUsers) {
                    const auto anIt = anIndexOf.find (aUser);
                    if (anIt != anIndexOf.end() && anIt->second != aFace) {
                        aNeighbour = anIt->second;
                        ++aNbUsers;
                    }
                }
                // A side of three or more faces leaves no choice to follow.
                if (aNbUsers != 1 || aReached[aNeighbour]) {
                    continue;
                }
                aReached[aNeighbour] = 1;
                aFlipped[aNeighbour] = ModelData_BRepFromPoly_Runs (aPlan.myCorners[aNeighbour], aFrom, aTo) ? 1 : 0;
                aNbFlipped += aFlipped[aNeighbour];
                aRegion.push_back (aNeighbour);
            }
        }
        const bool toInvert = aNbFlipped * 2 > aRegion.size();
        for (const int aFace : aRegion) {
            aFlipped[aFace] = static_cast<char> (aFlipped[aFace] != (toInvert ? 1 : 0));
        }
    }

    for (size_t i = 0; i < aNbFaces; ++i) {
        if (aFlipped[i]) {
            std::swap (aPlan.myCorners[i][1], aPlan.myCorners[i][2]);
            std::swap (aPlan.myOwnCorners[i][1], aPlan.myOwnCorners[i][2]);
        }
    }
    ModelData_BRepFromPoly_AssignEdges (aPlan);
    return aPlan;
}

//! True when the plan bounds a solid: it closes around a volume. A closed
//! plan whose two sides lie within the tolerance of each other (a flat
//! mesh closed over both sides of a sheet) encloses nothing and has no
//! outside: its volume is at most the tolerance times half its area.
bool ModelData_BRepFromPoly_IsSolid (const ModelData_BRepFromPoly_Plan& thePlan)
{
    return thePlan.myIsClosed && std::abs (thePlan.myVolume) > THE_BREPFROMPOLY_TOLERANCE * thePlan.myArea / 2.;
}

//! The volume, area and box of a plan's faces; a solid plan turned outward.
void ModelData_BRepFromPoly_Measure (const ModelData_IndexedTriangleSet& theSet, ModelData_BRepFromPoly_Plan& thePlan)
{
    thePlan.myVolume = 0.;
    thePlan.myArea   = 0.;
    thePlan.myBox.SetVoid();
    const gp_Pnt anOrigin = thePlan.myCorners.empty() ? gp_Pnt() : gp_Pnt (theSet.Coordinate (thePlan.myCorners.front()[0]));
    for (const ModelData_BRepFromPoly_Corners& aCorners : thePlan.myCorners) {
        const gp_Pnt aP0 = theSet.Coordinate (aCorners[0]);
        const gp_Pnt aP1 = theSet.Coordinate (aCorners[1]);
        const gp_Pnt aP2 = theSet.Coordinate (aCorners[2]);
        thePlan.myVolume += gp_Vec (anOrigin, aP0).Dot (gp_Vec (anOrigin, aP1).Crossed (gp_Vec (anOrigin, aP2))) / 6.;
        thePlan.myArea += gp_Vec (aP0, aP1).Crossed (gp_Vec (aP0, aP2)).Magnitude() / 2.;
        thePlan.myBox.Add (aP0);
        thePlan.myBox.Add (aP1);
        thePlan.myBox.Add (aP2);
    }
    if (ModelData_BRepFromPoly_IsSolid (thePlan) && thePlan.myVolume < 0.) {
        ModelData_BRepFromPoly_Reverse (thePlan);
    }
}

//! The plan as the shells its edges join: where a side bounds three faces
//! or more, or faces that could not be turned to agree, its uses got edges
//! of their own, and the faces of one component may make several shells
//! (parts of a mesh that meet along an edge). A shell that its edges leave
//! in pieces is none that a kernel takes: each piece is a plan of its own,
//! in the order of its first face, with its edges as assigned.
std::vector<ModelData_BRepFromPoly_Plan> ModelData_BRepFromPoly_Parts (const ModelData_IndexedTriangleSet& theSet,
                                                                      ModelData_BRepFromPoly_Plan&&       thePlan)
{
    const size_t     aNbFaces = thePlan.myTriangles.size();
    std::vector<int> aRoots (aNbFaces);
    for (size_t i = 0; i < aNbFaces; ++i) {
        aRoots[i] = static_cast<int> (i);
    }
    const auto aRoot = [&aRoots] (int theFace) {
        while (aRoots[static_cast<size_t> (theFace)] != theFace) {
            theFace = aRoots[static_cast<size_t> (theFace)] = aRoots[static_cast<size_t> (aRoots[static_cast<size_t> (theFace)])];
        }
        return theFace;
    };
    // Faces that use one edge are in one shell.
    std::vector<int> aFirstUser (thePlan.myEdges.size(), -1);
    for (size_t i = 0; i < aNbFaces; ++i) {
        for (const ModelData_BRepFromPoly_Use& aUse : thePlan.myUses[i]) {
            int& aFirst = aFirstUser[static_cast<size_t> (aUse.myEdge)];
            if (aFirst < 0) {
                aFirst = static_cast<int> (i);
                continue;
            }
            const int aLeft = aRoot (aFirst), aRight = aRoot (static_cast<int> (i));
            aRoots[static_cast<size_t> (std::max (aLeft, aRight))] = std::min (aLeft, aRight);
        }
    }
    std::vector<int> aPartOfRoot (aNbFaces, -1);
    std::vector<int> aPartOf (aNbFaces);
    int              aNbParts = 0;
    for (size_t i = 0; i < aNbFaces; ++i) {
        int& aPart = aPartOfRoot[static_cast<size_t> (aRoot (static_cast<int> (i)))];
        if (aPart < 0) {
            aPart = aNbParts++;
        }
        aPartOf[i] = aPart;
    }
    std::vector<ModelData_BRepFromPoly_Plan> aParts;
    if (aNbParts <= 1) {
        aParts.push_back (std::move (thePlan));
    } else {
        aParts.resize (static_cast<size_t> (aNbParts));
        std::vector<int> aNewEdge (thePlan.myEdges.size(), -1);
        for (size_t i = 0; i < aNbFaces; ++i) {
            ModelData_BRepFromPoly_Plan& aPart = aParts[static_cast<size_t> (aPartOf[i])];
            aPart.myTriangles.push_back (thePlan.myTriangles[i]);
            aPart.myCorners.push_back (thePlan.myCorners[i]);
            aPart.myOwnCorners.push_back (thePlan.myOwnCorners[i]);
            std::array<ModelData_BRepFromPoly_Use, 3> aUses = thePlan.myUses[i];
            for (ModelData_BRepFromPoly_Use& aUse : aUses) {
                int& anEdge = aNewEdge[static_cast<size_t> (aUse.myEdge)];
                if (anEdge < 0) {
                    anEdge = static_cast<int> (aPart.myEdges.size());
                    aPart.myEdges.push_back (thePlan.myEdges[static_cast<size_t> (aUse.myEdge)]);
                }
                aUse.myEdge = anEdge;
            }
            aPart.myUses.push_back (aUses);
        }
        for (ModelData_BRepFromPoly_Plan& aPart : aParts) {
            ModelData_BRepFromPoly_Close (aPart);
        }
    }
    for (ModelData_BRepFromPoly_Plan& aPart : aParts) {
        ModelData_BRepFromPoly_Measure (theSet, aPart);
    }
    return aParts;
}

//! True when thePoint lies inside the closed shell of thePlan: a ray crosses
//! it an odd number of times. The ray's direction is no axis nor diagonal,
//! so it misses the edges and corners of meshes built on a grid.
bool ModelData_BRepFromPoly_IsInside (const ModelData_IndexedTriangleSet& theSet, const ModelData_BRepFromPoly_Plan& thePlan,
                                      const gp_Pnt& thePoint)
{
    if (thePlan.myBox.IsOut (thePoint)) {
        return false;
    }
    const gp_Vec aRay (0.5773502691896258, 0.5874526754321139, 0.5670327316441231);
    int          aNbCrossings = 0;
    for (const ModelData_BRepFromPoly_Corners& aCorners : thePlan.myCorners) {
        const gp_Pnt aP0 = theSet.Coordinate (aCorners[0]);
        const gp_Vec anE1 (aP0, theSet.Coordinate (aCorners[1]));
        const gp_Vec anE2 (aP0, theSet.Coordinate (aCorners[2]));
        const gp_Vec aP          = aRay.Crossed (anE2);
        const double aDeterminant = anE1.Dot (aP);
        if (std::abs (aDeterminant) < 1e-300) {
            continue;
        }
        const gp_Vec aT (aP0, thePoint);
        const double aU = aT.Dot (aP) / aDeterminant;
        if (aU < 0. || aU > 1.) {
            continue;
        }
        const gp_Vec aQ = aT.Crossed (anE1);
        const double aV = aRay.Dot (aQ) / aDeterminant;
        if (aV < 0. || aU + aV > 1.) {
            continue;
        }
        if (anE2.Dot (aQ) / aDeterminant > 0.) {
            ++aNbCrossings;
        }
    }
    return (aNbCrossings % 2) == 1;
}

//! True when theInner lies within theOuter.
bool ModelData_BRepFromPoly_Holds (const Bnd_Box& theOuter, const Bnd_Box& theInner)
{
    if (theOuter.IsVoid() || theInner.IsVoid()) {
        return false;
    }
    const gp_Pnt anOuterMin = theOuter.CornerMin(), anOuterMax = theOuter.CornerMax();
    const gp_Pnt anInnerMin = theInner.CornerMin(), anInnerMax = theInner.CornerMax();
    for (int anAxis = 1; anAxis <= 3; ++anAxis) {
        if (anInnerMin.Coord (anAxis) < anOuterMin.Coord (anAxis) || anInnerMax.Coord (anAxis) > anOuterMax.Coord (anAxis)) {
            return false;
        }
    }
    return true;
}

//! The shell of a plan, its faces planar triangles.
TopoDS_Shell ModelData_BRepFromPoly_Shell (const ModelData_IndexedTriangleSet& theSet, const ModelData_BRepFromPoly_Plan& thePlan,
                                           const ModelData_BRepFromPoly_Vector<TopoDS_Vertex>& theVertices)
{
    BRep_Builder aBuilder;
    TopoDS_Shell aShell;
    aBuilder.MakeShell (aShell);
    std::vector<TopoDS_Edge> anEdges (thePlan.myEdges.size());
    for (size_t i = 0; i < thePlan.myEdges.size(); ++i) {
        const ModelData_BRepFromPoly_Side& aSide = thePlan.myEdges[i].mySide;
        anEdges[i] = ModelData_BRepFromPoly_MakeEdge (theVertices[aSide.first], theVertices[aSide.second]);
    }
    for (size_t i = 0; i < thePlan.myTriangles.size(); ++i) {
        const ModelData_BRepFromPoly_Corners& aCorners = thePlan.myCorners[i];
        TopoDS_Wire aWire;
        aBuilder.MakeWire (aWire);
        for (const ModelData_BRepFromPoly_Use& aUse : thePlan.myUses[i]) {
            const TopoDS_Edge& anEdge = anEdges[aUse.myEdge];
            if (!anEdge.IsNull()) {
                aBuilder.Add (aWire, aUse.myAlong ? anEdge : TopoDS::Edge (anEdge.Reversed()));
            }
        }
        aWire.Closed (true);

        const gp_Pnt aP0 = theSet.Coordinate (aCorners[0]);
        const gp_Vec aU (aP0, theSet.Coordinate (aCorners[1]));
        const gp_Dir aZ (aU.Crossed (gp_Vec (aP0, theSet.Coordinate (aCorners[2]))));
        const gp_Vec anXVec = aU - gp_Vec (aZ) * aU.Dot (gp_Vec (aZ));
        const gp_Ax3 anAxes (aP0, aZ, gp_Dir (anXVec));
        TopoDS_Face aFace;
        aBuilder.MakeFace (aFace, new Geom_Plane (gp_Pln (anAxes)), THE_BREPFROMPOLY_TOLERANCE);
        aBuilder.Add (aFace, aWire);
        aBuilder.Add (aShell, aFace);
    }
    if (Algo_Shape::IsClosed (aShell)) {
        aShell.Closed (true);
    }
    return aShell;
}

//! How the components make pieces: an open component a sheet, a closed one
//! a solid of its outer shell with the closed shells it directly holds as
//! its cavities. A closed shell inside a cavity is a solid again; one of no
//! volume is a sheet. The pieces follow the components' order.
std::vector<std::vector<int> > ModelData_BRepFromPoly_Nest (const ModelData_IndexedTriangleSet& theSet,
                                                           const std::vector<ModelData_BRepFromPoly_Plan>& thePlans)
{
    const size_t     aNbPlans = thePlans.size();
    std::vector<int> aClosed;
    for (size_t i = 0; i < aNbPlans; ++i) {
        if (ModelData_BRepFromPoly_IsSolid (thePlans[i]) && !thePlans[i].myCorners.empty()) {
            aClosed.push_back (static_cast<int> (i));
        }
    }
    // The shells around each closed shell, by a point of one of its faces:
    // a shell around another holds its box and more volume, so that shells
    // that only touch or cross (the parts of an assembly in one mesh) do
    // not take each other for cavities. The boxes are sorted in space, so
    // that a mesh of many shells is not searched shell against shell.
    std::vector<std::vector<int> > anAround (aNbPlans);
    if (aClosed.size() > 1) {
        typedef BVH_Box<double, 3>::BVH_VecNt Corner;
        const auto aCorner = [] (const gp_Pnt& thePoint) { return Corner (thePoint.X(), thePoint.Y(), thePoint.Z()); };
        BVH_BoxSet<double, 3, int> aBoxes;
        aBoxes.SetSize (aClosed.size());
        for (const int aPlan : aClosed) {
            const Bnd_Box& aBox = thePlans[aPlan].myBox;
            aBoxes.Add (aPlan, BVH_Box<double, 3> (aCorner (aBox.CornerMin()), aCorner (aBox.CornerMax())));
        }
        aBoxes.Build();
        const opencascade::handle<BVH_Tree<double, 3> >& aTree = aBoxes.BVH();
        // Whether a node's box holds the box of the inner shell.
        const auto isHolding = [&aTree] (int theNode, const Corner& theMin, const Corner& theMax) {
            const Corner& aMin = aTree->MinPoint (theNode);
            const Corner& aMax = aTree->MaxPoint (theNode);
            return aMin.x() <= theMin.x() && aMin.y() <= theMin.y() && aMin.z() <= theMin.z() && aMax.x() >= theMax.x()
                && aMax.y() >= theMax.y() && aMax.z() >= theMax.z();
        };
        std::vector<int> aCandidates, aStack;
        for (const int anInner : aClosed) {
            const ModelData_BRepFromPoly_Plan&    anInnerPlan = thePlans[anInner];
            const ModelData_BRepFromPoly_Corners& aCorners    = anInnerPlan.myCorners.front();
            const gp_XYZ aCentre = (gp_Pnt (theSet.Coordinate (aCorners[0])).XYZ() + gp_Pnt (theSet.Coordinate (aCorners[1])).XYZ()
                                    + gp_Pnt (theSet.Coordinate (aCorners[2])).XYZ())
                                 / 3.;
            const Corner aMin = aCorner (anInnerPlan.myBox.CornerMin()), aMax = aCorner (anInnerPlan.myBox.CornerMax());
            aCandidates.clear();
            aStack.assign (1, 0);
            while (!aTree.IsNull() && aTree->Length() > 0 && !aStack.empty()) {
                const int aNode = aStack.back();
                aStack.pop_back();
                if (!isHolding (aNode, aMin, aMax)) {
                    continue;
                }
                if (!aTree->IsOuter (aNode)) {
                    aStack.push_back (aTree->Child<0> (aNode));
                    aStack.push_back (aTree->Child<1> (aNode));
                    continue;
                }
                for (int anElement = aTree->BegPrimitive (aNode); anElement <= aTree->EndPrimitive (aNode); ++anElement) {
                    aCandidates.push_back (aBoxes.Element (anElement));
                }
            }
            // In the shells' order, as every run finds them.
            std::sort (aCandidates.begin(), aCandidates.end());
            for (const int anOuter : aCandidates) {
                const ModelData_BRepFromPoly_Plan& anOuterPlan = thePlans[anOuter];
                if (anOuter != anInner && std::abs (anOuterPlan.myVolume) > std::abs (anInnerPlan.myVolume)
                    && ModelData_BRepFromPoly_Holds (anOuterPlan.myBox, anInnerPlan.myBox)
                    && ModelData_BRepFromPoly_IsInside (theSet, anOuterPlan, gp_Pnt (aCentre))) {
                    anAround[anInner].push_back (anOuter);
                }
            }
        }
    }
    // The directly enclosing shell is the one with the most shells around it.
    std::vector<int> aParent (aNbPlans, -1);
    for (const int anInner : aClosed) {
        for (const int anOuter : anAround[anInner]) {
            if (aParent[anInner] < 0 || anAround[anOuter].size() > anAround[aParent[anInner]].size()) {
                aParent[anInner] = anOuter;
            }
        }
    }
    std::vector<std::vector<int> > aCavities (aNbPlans);
    for (const int anInner : aClosed) {
        if (anAround[anInner].size() % 2 == 1 && aParent[anInner] >= 0) {
            aCavities[aParent[anInner]].push_back (anInner);
        }
    }

    std::vector<std::vector<int> > aPieces;
    for (size_t i = 0; i < aNbPlans; ++i) {
        if (ModelData_BRepFromPoly_IsSolid (thePlans[i]) && anAround[i].size() % 2 == 1) {
            continue; // a cavity, in the piece of its outer shell
        }
        aPieces.emplace_back (1, static_cast<int> (i));
        aPieces.back().insert (aPieces.back().end(), aCavities[i].begin(), aCavities[i].end());
    }
    return aPieces;
}

//! The plans of the shells of a triangle set's components, in the order of
//! their first triangles; a closed shell faces outward. The triangles in
//! none are told as left out of the faceted shells when theToTell is set.
//! A triangle's area is judged at theScale times the set's size.
std::vector<ModelData_BRepFromPoly_Plan> ModelData_BRepFromPoly_Plans (const ModelData_IndexedTriangleSet& theSet, const bool theToTell,
                                                                      const double theScale)
{
    const int aNbTriangles = theSet.NumberOfFaces();
    std::vector<ModelData_BRepFromPoly_Plan> aPlans;
    if (aNbTriangles <= 0) {
        return aPlans;
    }
    // A triangle of no area has no face: it is in no component, and the
    // faces around it meet across its sides as if it were not there.
    std::vector<char> isFace (static_cast<size_t> (aNbTriangles), 0);
    int               aNbNoArea = 0, aNbOutOfRange = 0;
    const int         aNbPoints = theSet.NumberOfVertices();
    const std::vector<int> aWeld = ModelData_BRepFromPolyProvider::Weld (theSet);
    // The triangles' corners welded: the faces join where their corners
    // meet, also when the set gives each triangle points of its own.
    std::vector<ModelData_BRepFromPoly_Corners> aWelded (static_cast<size_t> (aNbTriangles), ModelData_BRepFromPoly_Corners { -1, -1, -1 });
    for (int t = 0; t < aNbTriangles; ++t) {
        const ModelData_BRepFromPoly_Corners aCorners { theSet.CoordinateIndex (t, 0), theSet.CoordinateIndex (t, 1),
                                                        theSet.CoordinateIndex (t, 2) };
        if (!std::all_of (aCorners.begin(), aCorners.end(), [aNbPoints] (int i) { return i >= 0 && i < aNbPoints; })) {
            ++aNbOutOfRange;
            continue;
        }
        ModelData_BRepFromPoly_Corners& aWeldedCorners = aWelded[static_cast<size_t> (t)];
        for (int k = 0; k < 3; ++k) {
            aWeldedCorners[k] = aWeld[static_cast<size_t> (aCorners[k])];
        }
        if (ModelData_BRepFromPoly_IsFace (theSet, aWeldedCorners, theScale)) {
            isFace[t] = 1;
        } else {
            ++aNbNoArea;
        }
    }
    if (aNbNoArea > 0 && theToTell) {
        VELTO_LOG_WARNING ("Mesh to B-rep: " << aNbNoArea << " triangle(s) of no area were left out of the faceted shells");
    }
    if (aNbOutOfRange > 0 && theToTell) {
        VELTO_LOG_WARNING ("Mesh to B-rep: " << aNbOutOfRange << " triangle(s) naming points that do not exist were left out of the faceted shells");
    }

    const opencascade::handle<NCollection_IncAllocator> anAllocator = new NCollection_IncAllocator (24600);
    // Which triangles use each side, to grow components through shared sides.
    ModelData_BRepFromPoly_SideMap<ModelData_BRepFromPoly_Vector<int> > aSideUsers (
        static_cast<size_t> (aNbTriangles), ModelData_BRepFromPoly_SideHash(), ModelData_BRepFromPoly_SideEqual(),
        NCollection_StdAllocator<std::pair<const ModelData_BRepFromPoly_Side, ModelData_BRepFromPoly_Vector<int> > > (
            anAllocator));
    for (int t = 0; t < aNbTriangles; ++t) {
        if (!isFace[t]) {
            continue;
        }
        const ModelData_BRepFromPoly_Corners& aCorners = aWelded[static_cast<size_t> (t)];
        for (int k = 0; k < 3; ++k) {
            const ModelData_BRepFromPoly_Side aSide (aCorners[k], aCorners[(k + 1) % 3]);
            auto anIt = aSideUsers.find (aSide);
            if (anIt == aSideUsers.end()) {
                anIt = aSideUsers
                           .emplace (aSide, ModelData_BRepFromPoly_Vector<int> (NCollection_StdAllocator<int> (anAllocator)))
                           .first;
            }
            anIt->second.push_back (t);
        }
    }

    std::vector<char> aVisited (static_cast<size_t> (aNbTriangles), 0);
    std::vector<ModelData_BRepFromPoly_Vector<int> > aComponents;
    for (int aStart = 0; aStart < aNbTriangles; ++aStart) {
        if (aVisited[aStart] || !isFace[aStart]) {
            continue;
        }
        auto aComponent = ModelData_BRepFromPoly_Vector<int> (NCollection_StdAllocator<int> (anAllocator));
        std::deque<int> aQueue (1, aStart);
        while (!aQueue.empty()) {
            const int aTriangle = aQueue.front();
            aQueue.pop_front();
            if (aVisited[aTriangle]) {
                continue;
            }
            aVisited[aTriangle] = 1;
            aComponent.push_back (aTriangle);
            const ModelData_BRepFromPoly_Corners& aCorners = aWelded[static_cast<size_t> (aTriangle)];
            for (int k = 0; k < 3; ++k) {
                const ModelData_BRepFromPoly_Side aSide (aCorners[k], aCorners[(k + 1) % 3]);
                for (const int aNeighbour : aSideUsers.find (aSide)->second) {
                    if (!aVisited[aNeighbour]) {
                        aQueue.push_back (aNeighbour);
                    }
                }
            }
        }
        std::sort (aComponent.begin(), aComponent.end());
        aComponents.push_back (std::move (aComponent));
    }

    aPlans.reserve (aComponents.size());
    for (const auto& aComponent : aComponents) {
        for (ModelData_BRepFromPoly_Plan& aPart :
             ModelData_BRepFromPoly_Parts (theSet, ModelData_BRepFromPoly_PlanComponent (theSet, aWelded, aComponent, aSideUsers))) {
            aPlans.push_back (std::move (aPart));
        }
    }
    return aPlans;
}

ModelData_Shape ModelData_BRepFromPoly_Triangles (const ModelData_IndexedTriangleSet& theSet, const double theScale)
{
    std::vector<ModelData_BRepFromPoly_Plan> aPlans = ModelData_BRepFromPoly_Plans (theSet, true, theScale);
    if (aPlans.empty()) {
        return ModelData_Shape();
    }
    const opencascade::handle<NCollection_IncAllocator> anAllocator = new NCollection_IncAllocator (24600);
    const int aNbPoints = theSet.NumberOfVertices();
    auto aVertices = ModelData_BRepFromPoly_Vector<TopoDS_Vertex> (NCollection_StdAllocator<TopoDS_Vertex> (anAllocator));
    aVertices.reserve (aNbPoints);
    for (int i = 0; i < aNbPoints; ++i) {
        aVertices.push_back (ModelData_BRepFromPoly_MakeVertex (theSet.Coordinate (i)));
    }

    BRep_Builder              aBuilder;
    std::vector<TopoDS_Shape> aShapes;
    for (const std::vector<int>& aPiece : ModelData_BRepFromPoly_Nest (theSet, aPlans)) {
        ModelData_BRepFromPoly_Plan& anOuter = aPlans[aPiece.front()];
        if (!ModelData_BRepFromPoly_IsSolid (anOuter)) {
            aShapes.push_back (ModelData_BRepFromPoly_Shell (theSet, anOuter, aVertices));
            continue;
        }
        TopoDS_Solid aSolid;
        aBuilder.MakeSolid (aSolid);
        aBuilder.Add (aSolid, ModelData_BRepFromPoly_Shell (theSet, anOuter, aVertices));
        for (size_t i = 1; i < aPiece.size(); ++i) {
            // A cavity's faces look into the cavity, away from the material.
            ModelData_BRepFromPoly_Reverse (aPlans[aPiece[i]]);
            aBuilder.Add (aSolid, ModelData_BRepFromPoly_Shell (theSet, aPlans[aPiece[i]], aVertices));
        }
        aShapes.push_back (aSolid);
    }
    if (aShapes.size() == 1) {
        return ModelData_ShapeFactory::Create (aShapes.front());
    }
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (const TopoDS_Shape& aShape : aShapes) {
        aBuilder.Add (aCompound, aShape);
    }
    return ModelData_ShapeFactory::Create (aCompound);
}

TopoDS_Wire ModelData_BRepFromPoly_Polyline (const ModelData_PolyLineSet& theSet, int thePolyline)
{
    BRep_Builder aBuilder;
    TopoDS_Wire  aWire;
    aBuilder.MakeWire (aWire);
    const int aNbPoints = theSet.NumberOfVertices (thePolyline);
    TopoDS_Vertex aPrevious;
    for (int i = 0; i < aNbPoints; ++i) {
        const TopoDS_Vertex aVertex = ModelData_BRepFromPoly_MakeVertex (theSet.Coordinate (thePolyline, i));
        if (i > 0) {
            const TopoDS_Edge anEdge = ModelData_BRepFromPoly_MakeEdge (aPrevious, aVertex);
            if (!anEdge.IsNull()) {
                aBuilder.Add (aWire, anEdge);
            }
        }
        aPrevious = aVertex;
    }
    return aWire;
}

ModelData_Shape ModelData_BRepFromPoly_Polylines (const ModelData_PolyLineSet& theSet)
{
    const int aNbPolylines = theSet.NumberOfPolyLines();
    if (aNbPolylines <= 0) {
        return ModelData_Shape();
    }
    if (aNbPolylines == 1) {
        return ModelData_Wire (ModelData_BRepFromPoly_Polyline (theSet, 0));
    }
    BRep_Builder    aBuilder;
    TopoDS_Compound aCompound;
    aBuilder.MakeCompound (aCompound);
    for (int i = 0; i < aNbPolylines; ++i) {
        aBuilder.Add (aCompound, ModelData_BRepFromPoly_Polyline (theSet, i));
    }
    return ModelData_ShapeFactory::Create (aCompound);
}

ModelData_Shape ModelData_BRepFromPoly_Points (const ModelData_PolyVertexSet& theSet)
{
    const int aNbPoints = theSet.NumberOfVertices();
    if (aNbPoints == 1) {
        return ModelData_Vertex (ModelData_BRepFromPoly_MakeVertex (theSet.Coordinate (0)));
    }
    ModelData_BodyList aList;
    for (int i = 0; i < aNbPoints; ++i) {
        aList.Append (ModelData_Body::Create (ModelData_Vertex (ModelData_BRepFromPoly_MakeVertex (theSet.Coordinate (i)))));
    }
    return aList;
}

} // namespace

std::vector<ModelData_BRepFromPolyProvider::Piece> ModelData_BRepFromPolyProvider::Pieces (const ModelData_IndexedTriangleSet& theSet,
                                                                                           const bool theToTellLeftOut)
{
    const std::vector<ModelData_BRepFromPoly_Plan> aPlans = ModelData_BRepFromPoly_Plans (theSet, theToTellLeftOut, 1.);
    std::vector<Piece>                             aPieces;
    for (const std::vector<int>& aNested : ModelData_BRepFromPoly_Nest (theSet, aPlans)) {
        aPieces.emplace_back();
        Piece& aPiece    = aPieces.back();
        aPiece.myIsSolid = ModelData_BRepFromPoly_IsSolid (aPlans[aNested.front()]);
        for (const int aPlan : aNested) {
            aPiece.myShells.push_back (Shell { aPlans[aPlan].myTriangles, aPlans[aPlan].myOwnCorners, aPlans[aPlan].myCorners });
        }
    }
    return aPieces;
}

std::vector<int> ModelData_BRepFromPolyProvider::TurnedTriangles (const ModelData_IndexedTriangleSet& theSet)
{
    std::vector<int> aTurned;
    for (const Piece& aPiece : Pieces (theSet, false)) {
        for (size_t aShell = 0; aShell < aPiece.myShells.size(); ++aShell) {
            // Convert turns a solid's cavities over as it adds them.
            const bool isCavity = aPiece.myIsSolid && aShell > 0;
            const Shell& aFaces  = aPiece.myShells[aShell];
            for (size_t i = 0; i < aFaces.myTriangles.size(); ++i) {
                const int aTriangle = aFaces.myTriangles[i];
                const int aFirst    = theSet.CoordinateIndex (aTriangle, 0);
                const int aSecond   = theSet.CoordinateIndex (aTriangle, 1);
                // The corners as the shell runs them, and whether that is
                // the set's own order (a rotation of it) or its reverse.
                const std::array<int, 3>& aCorners = aFaces.myCorners[i];
                bool isOwn = false;
                for (int k = 0; k < 3; ++k) {
                    isOwn = isOwn || (aCorners[k] == aFirst && aCorners[(k + 1) % 3] == aSecond);
                }
                if (isOwn == isCavity) {
                    aTurned.push_back (aTriangle);
                }
            }
        }
    }
    std::sort (aTurned.begin(), aTurned.end());
    return aTurned;
}

std::vector<int> ModelData_BRepFromPolyProvider::Weld (const ModelData_IndexedTriangleSet& theSet)
{
    const int aNbPoints = std::max (theSet.NumberOfVertices(), 0);
    std::vector<int> aWeld (static_cast<size_t> (aNbPoints));
    // By the exact position: points a writer gave each triangle apart
    // (an STL facet's corners) are copies of one number, and nearby points
    // of a fine mesh stay apart.
    std::unordered_map<ModelData_BRepFromPoly_Position, int, ModelData_BRepFromPoly_PositionHash> aFirst (static_cast<size_t> (aNbPoints));
    for (int i = 0; i < aNbPoints; ++i) {
        const ModelData_Point& aPoint = theSet.Coordinate (i);
        // A zero of either sign is one position.
        const ModelData_BRepFromPoly_Position aKey { { aPoint.X() + 0., aPoint.Y() + 0., aPoint.Z() + 0. } };
        aWeld[static_cast<size_t> (i)] = aFirst.emplace (aKey, i).first->second;
    }
    return aWeld;
}

ModelData_Shape ModelData_BRepFromPolyProvider::Convert (const ModelData_PolyVertexSet& theSet, const double theScale)
{
    if (theSet.IsNull() || theSet.NumberOfVertices() <= 0) {
        return ModelData_Shape();
    }
    const int aType = theSet.TypeId();
    if (aType == ModelData_IndexedTriangleSet::GetTypeId()) {
        return ModelData_BRepFromPoly_Triangles (static_cast<const ModelData_IndexedTriangleSet&> (theSet), theScale);
    }
    if (aType == ModelData_PolyLineSet::GetTypeId()) {
        return ModelData_BRepFromPoly_Polylines (static_cast<const ModelData_PolyLineSet&> (theSet));
    }
    if (aType == ModelData_PolyPointSet::GetTypeId()) {
        return ModelData_BRepFromPoly_Points (theSet);
    }
    return ModelData_Shape();
}

void ModelData_BRepFromPolyProvider::Feed (ModelData_BRepRepresentation& theRep) const
{
    if (mySource.IsNull()) {
        return;
    }
    const ModelData_PolyShapeList& aSets = mySource.Get();
    for (size_t i = 0; i < aSets.Size(); ++i) {
        const ModelData_PolyVertexSet& aSet = aSets.Element (i);
        const ModelData_Shape aConverted    = Convert (aSet, myScale);
        if (aConverted.IsNull()) {
            continue;
        }
        const ModelData_Shape aRoot = theRep.Add (aConverted);
        const ModelData_Appearance anAppearance = aSet.Appearance();
        if (!anAppearance.IsNull()) {
            theRep.SetAppearance (aRoot, anAppearance);
        }
    }
}

} // namespace internal
} // namespace velto
