/*
 * Turns an indexed face set into what the viewer draws and picks. The node's polygons are split
 * into triangle fans for the faces, and their borders become line segments, either all of them or
 * just those where the mesh is open or folded. ComputePrimitives builds these arrays for one
 * display mode and keeps them in two members; Compute uses them if present, builds them otherwise,
 * puts each in its own group and then drops them. Selection makes its own triangulation straight
 * from the node. The array builders read the node without checks, so its indices have to be found
 * valid before they run.
 */
#include <X3DAIS_IndexedFaceSet.hxx>

#include <Base_Logger.hxx>
#include <X3DAIS_Helper.hxx>

#include <Graphic3d_Group.hxx>
#include <Prs3d_LineAspect.hxx>
#include <Prs3d_Presentation.hxx>
#include <Poly_Triangulation.hxx>
#include <Prs3d_ShadingAspect.hxx>
#include <Select3D_SensitiveTriangulation.hxx>
#include <SelectMgr_EntityOwner.hxx>
#include <SelectMgr_Selection.hxx>

#include <algorithm>
#include <cmath>
#include <functional>
#include <unordered_map>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Read once, when the library's statics are initialised. Drawn positions and the pick mesh are
// both scaled by it, so they stay on top of each other.
const double X3DAIS_IFS_UnitCoef = X3DAIS_Helper::UnitCoef();

// Compared with the square of a coordinate difference, so two coordinates count as different for
// ordering from about 3.2e-4 apart.
const double X3DAIS_IFS_OrderTolerance = 1e-7;
// Also a squared value: points up to 1e-7 apart are the same point, in the node's own units,
// before scaling.
const double X3DAIS_IFS_SameTolerance  = 1e-14;
// In radians, about 14.3 degrees.
const double X3DAIS_IFS_MinAngle       = 0.25;

// The scaling is done in double and the result narrowed afterwards, so the product is not rounded
// twice in float.
Graphic3d_Vec3 X3DAIS_IFS_Position (const ModelData_Point& thePoint)
{
    return Graphic3d_Vec3 (X3DAIS_Helper::ToFloat (thePoint.X() * X3DAIS_IFS_UnitCoef),
                           X3DAIS_Helper::ToFloat (thePoint.Y() * X3DAIS_IFS_UnitCoef),
                           X3DAIS_Helper::ToFloat (thePoint.Z() * X3DAIS_IFS_UnitCoef));
}

//! A usable unit normal, or (0, 0, 1) for a (near) zero or broken one.
Graphic3d_Vec3 X3DAIS_IFS_Normal (const ModelData_BaseVector<float>& theNormal)
{
    Graphic3d_Vec3 aNormal (theNormal.X(), theNormal.Y(), theNormal.Z());
    const float    aSquare = aNormal.SquareModulus();
    // Written as a negated test so that NaN, which fails every comparison, also takes the
    // fallback. The finite test catches overflow: a component of 1e20 squares to 1e40, beyond the
    // float range, and would otherwise divide down to a zero vector.
    if (!(aSquare > 1e-14f) || !std::isfinite (aSquare)) {
        return Graphic3d_Vec3 (0.f, 0.f, 1.f);
    }
    return aNormal / std::sqrt (aSquare);
}

// Compares squared distances. Points 5e-8 apart along X give 2.5e-15 and are the same; 2e-7 apart
// gives 4e-14 and they differ. A point with a NaN coordinate equals nothing, not even itself.
bool X3DAIS_IFS_Same (const ModelData_Point& theA, const ModelData_Point& theB)
{
    const double aDX = (theA.X() - theB.X()) * (theA.X() - theB.X());
    const double aDY = (theA.Y() - theB.Y()) * (theA.Y() - theB.Y());
    const double aDZ = (theA.Z() - theB.Z()) * (theA.Z() - theB.Z());
    return aDX <= X3DAIS_IFS_SameTolerance && aDY <= X3DAIS_IFS_SameTolerance && aDZ <= X3DAIS_IFS_SameTolerance
        && aDX + aDY + aDZ <= X3DAIS_IFS_SameTolerance;
}

//! An edge by its two end points, the smaller first.
struct X3DAIS_IFS_EdgeKey
{
    ModelData_Point myFirst;
    ModelData_Point mySecond;

    X3DAIS_IFS_EdgeKey (const ModelData_Point& theA, const ModelData_Point& theB) : myFirst (theA), mySecond (theB)
    {
        for (int i = 0; i < 3; ++i) {
            const double aDelta = theA.Coord (i) - theB.Coord (i);
            // The first coordinate that differs clearly decides the order; smaller differences
            // pass the decision to the next one. For (0,0,0) and (1,0,0) the X difference is -1 or
            // 1 depending on the direction, and the swap in the second case puts (0,0,0) first
            // both times.
            if (aDelta * aDelta >= X3DAIS_IFS_OrderTolerance) {
                if (aDelta > 0.) {
                    std::swap (myFirst, mySecond);
                }
                break;
            }
        }
    }

    bool operator== (const X3DAIS_IFS_EdgeKey& theOther) const
    {
        // Both orders are compared because the constructor leaves very short edges as they were
        // given: ends 2e-4 apart in X alone square to 4e-8, below the order tolerance, so the two
        // directions of such an edge are stored differently.
        return (X3DAIS_IFS_Same (myFirst, theOther.myFirst) && X3DAIS_IFS_Same (mySecond, theOther.mySecond))
            || (X3DAIS_IFS_Same (myFirst, theOther.mySecond) && X3DAIS_IFS_Same (mySecond, theOther.myFirst));
    }
};

struct X3DAIS_IFS_EdgeKeyHash
{
    static size_t Point (const ModelData_Point& thePoint)
    {
        // + 0. turns -0 into 0, which compares equal.
        size_t aHash = std::hash<double>() (thePoint.X() + 0.);
        aHash        = aHash * 31 + std::hash<double>() (thePoint.Y() + 0.);
        return aHash * 31 + std::hash<double>() (thePoint.Z() + 0.);
    }

    // Symmetric, so that an edge met in either order lands in one bucket.
    size_t operator() (const X3DAIS_IFS_EdgeKey& theKey) const { return Point (theKey.myFirst) + Point (theKey.mySecond); }
};

struct X3DAIS_IFS_Edge
{
    X3DAIS_IFS_EdgeKey myKey;
    // Faces are appended in ascending order without repeats, and the first is the one whose points
    // made myKey.
    std::vector<int>   myFaces;
};

//! The largest angle between the usable normals of the faces; 0 without a pair.
double X3DAIS_IFS_LargestAngle (const std::vector<int>& theFaces, const std::vector<Graphic3d_Vec3>& theNormals)
{
    double aLargest = 0.;
    for (size_t i = 0; i < theFaces.size(); ++i) {
        const Graphic3d_Vec3& aN1 = theNormals[theFaces[i]];
        // A zero vector marks a face without a usable normal; it takes part in no pair.
        if (aN1.SquareModulus() == 0.f) {
            continue;
        }
        for (size_t j = i + 1; j < theFaces.size(); ++j) {
            const Graphic3d_Vec3& aN2 = theNormals[theFaces[j]];
            if (aN2.SquareModulus() == 0.f) {
                continue;
            }
            // The dot product of two unit float vectors can come out slightly beyond 1, for which
            // acos would return NaN.
            const double aCos = std::max (-1., std::min (1., static_cast<double> (aN1.Dot (aN2))));
            aLargest          = std::max (aLargest, std::acos (aCos));
        }
    }
    return aLargest;
}

//! The edges where the mesh is open or folds by more than the minimum angle,
//! each as a face and its two corners, in the order first met.
struct X3DAIS_IFS_FeatureEdge
{
    int myFace;
    // Both ends are corner positions within myFace, not indices into the node's coordinates.
    int myFirst;
    int mySecond;
};

// Works in three passes: collect the distinct edges with the faces around them, normalise the face
// normals, then keep the edges that are open or folded. Edges are matched by the position of their
// ends and not by index, so faces that repeat a coordinate instead of sharing it can still be
// recognised as neighbours.
std::vector<X3DAIS_IFS_FeatureEdge> X3DAIS_IFS_FeatureEdges (const X3DGeometry3D_IndexedFaceSet& theNode)
{
    const int aNbFaces = theNode.NumberOfFaces();
    std::vector<X3DAIS_IFS_Edge> anEdges;
    std::unordered_map<X3DAIS_IFS_EdgeKey, size_t, X3DAIS_IFS_EdgeKeyHash> anIndex;
    anEdges.reserve (static_cast<size_t> (aNbFaces) * 2);
    anIndex.reserve (static_cast<size_t> (aNbFaces) * 2);
    for (int f = 0; f < aNbFaces; ++f) {
        const int aNbCorners = theNode.NumberOfVertices (f);
        // The modulo closes the polygon: three corners give 0-1, 1-2 and 2-0. A face with one
        // corner is left out, as it would pair that corner with itself.
        for (int v = 0; v < aNbCorners && aNbCorners > 1; ++v) {
            const X3DAIS_IFS_EdgeKey aKey (theNode.Coordinate (f, v), theNode.Coordinate (f, (v + 1) % aNbCorners));
            // The map stores a position in anEdges. If the key is already there, emplace changes
            // nothing and returns the existing entry. Keeping the edges in a vector makes the
            // output follow the order of the faces rather than that of the hash table.
            const auto anInserted = anIndex.emplace (aKey, anEdges.size());
            if (anInserted.second) {
                anEdges.push_back (X3DAIS_IFS_Edge { aKey, { f } });
            } else if (anEdges[anInserted.first->second].myFaces.back() != f) {
                // Faces are visited one after the other, so comparing with the last entry is
                // enough to count a face once. A face with two corners meets its edge as 0-1 and
                // again as 1-0; counted twice, it would look like a shared edge.
                anEdges[anInserted.first->second].myFaces.push_back (f);
            }
        }
    }

    std::vector<Graphic3d_Vec3> aNormals (static_cast<size_t> (aNbFaces), Graphic3d_Vec3 (0.f));
    for (int f = 0; f < aNbFaces; ++f) {
        const ModelData_BaseVector<float> aNormal = theNode.FaceNormal (f);
        Graphic3d_Vec3                    aVec (aNormal.X(), aNormal.Y(), aNormal.Z());
        const float                       aSquare = aVec.SquareModulus();
        // Unusable normals stay zero here instead of falling back to (0, 0, 1), which would
        // produce a made-up angle with the neighbouring face.
        aNormals[f] = (aSquare > 0.f && std::isfinite (aSquare)) ? aVec / std::sqrt (aSquare) : Graphic3d_Vec3 (0.f);
    }

    std::vector<X3DAIS_IFS_FeatureEdge> aKept;
    for (const X3DAIS_IFS_Edge& anEdge : anEdges) {
        // An edge with a single face is a border of the mesh and needs no angle test.
        if (anEdge.myFaces.size() > 1) {
            const double anAngle = X3DAIS_IFS_LargestAngle (anEdge.myFaces, aNormals);
            // Angles close to pi are dropped as well as small ones, so two flat neighbours whose
            // normals point opposite ways draw no edge. The diagonal of a flat quad gives 0 and is
            // dropped; the edge of a cube gives about 1.57 and is kept.
            if (!(anAngle > X3DAIS_IFS_MinAngle && anAngle < M_PI - X3DAIS_IFS_MinAngle)) {
                continue;
            }
        }
        // The key was made from this face's points, so its ends are looked up here to turn
        // positions back into corners.
        const int aFace = anEdge.myFaces.front();
        int       aFirst = -1, aSecond = -1;
        for (int v = 0; v < theNode.NumberOfVertices (aFace) && (aFirst < 0 || aSecond < 0); ++v) {
            const ModelData_Point& aPoint = theNode.Coordinate (aFace, v);
            if (X3DAIS_IFS_Same (aPoint, anEdge.myKey.myFirst)) {
                aFirst = v;
            } else if (X3DAIS_IFS_Same (aPoint, anEdge.myKey.mySecond)) {
                aSecond = v;
            }
        }
        // An edge whose ends coincide has no second end: it would draw nothing.
        if (aFirst >= 0 && aSecond >= 0) {
            aKept.push_back (X3DAIS_IFS_FeatureEdge { aFace, aFirst, aSecond });
        }
    }
    return aKept;
}

// Splits each polygon into a fan around its corner 0 and writes three separate vertices per
// triangle. Nothing is shared through indices, so each face can bring its own normal, colour and
// texture coordinate to a common point.
opencascade::handle<Graphic3d_ArrayOfTriangles> X3DAIS_IFS_Triangles (const X3DGeometry3D_IndexedFaceSet& theNode)
{
    const int aNbFaces = theNode.NumberOfFaces();
    if (aNbFaces <= 0) {
        return nullptr;
    }
    const bool hasColors    = theNode.HasColors();
    const bool hasNormals   = theNode.HasNormals();
    const bool hasTexCoords = theNode.HasTexCoords();
    int        aFlags       = Graphic3d_ArrayFlags_VertexNormal;
    aFlags |= hasColors ? Graphic3d_ArrayFlags_VertexColor : 0;
    aFlags |= hasTexCoords ? Graphic3d_ArrayFlags_VertexTexel : 0;
    int aNbVertices = 0;
    for (int f = 0; f < aNbFaces; ++f) {
        // A polygon with n corners gives n - 2 triangles: a quad gives 2, so 6 vertices. The lower
        // bound of 0 stops a face with one corner from subtracting 3 from the total. The count has
        // to agree with the fan loop below, since the array is allocated from it.
        aNbVertices += 3 * std::max (0, theNode.NumberOfVertices (f) - 2);
    }
    opencascade::handle<Graphic3d_ArrayOfTriangles> anArray =
        new Graphic3d_ArrayOfTriangles (aNbVertices, 0, static_cast<Graphic3d_ArrayFlags> (aFlags));

    // Adds one corner as a new vertex. theFaceNormal is used just when the node has no vertex
    // normals.
    const auto anAdd = [&] (int theFace, int theCorner, const Graphic3d_Vec3& theFaceNormal) {
        const Graphic3d_Vec3 aPosition = X3DAIS_IFS_Position (theNode.Coordinate (theFace, theCorner));
        const Graphic3d_Vec3 aNormal =
            hasNormals ? X3DAIS_IFS_Normal (theNode.VertexNormal (theFace, theCorner)) : theFaceNormal;
        int anIndex = 0;
        if (hasTexCoords) {
            const ModelData_Point2d& aUV = theNode.TexCoord (theFace, theCorner);
            anIndex = anArray->AddVertex (aPosition.x(), aPosition.y(), aPosition.z(), aNormal.x(), aNormal.y(),
                                          aNormal.z(), static_cast<float> (aUV.X()), static_cast<float> (aUV.Y()));
        } else {
            anIndex = anArray->AddVertex (aPosition.x(), aPosition.y(), aPosition.z(), aNormal.x(), aNormal.y(),
                                          aNormal.z());
        }
        if (hasColors) {
            anArray->SetVertexColor (anIndex, X3DAIS_Helper::ToBytes (theNode.VertexColor (theFace, theCorner)));
        }
    };
    for (int f = 0; f < aNbFaces; ++f) {
        // With vertex normals present this value is a placeholder that anAdd ignores, which spares
        // computing the face normal.
        const Graphic3d_Vec3 aFaceNormal = hasNormals ? Graphic3d_Vec3 (0.f, 0.f, 1.f)
                                                      : X3DAIS_IFS_Normal (theNode.FaceNormal (f));
        // For corners 0 to 3 this yields (0,1,2) and (0,2,3). Faces with fewer than three corners
        // yield nothing.
        for (int i = 1; i + 1 < theNode.NumberOfVertices (f); ++i) {
            anAdd (f, 0, aFaceNormal);
            anAdd (f, i, aFaceNormal);
            anAdd (f, i + 1, aFaceNormal);
        }
    }
    return anArray;
}

// Returns null rather than an empty array when there is nothing to draw; Compute then adds no edge
// group. Needs valid indices, like the triangle builder.
opencascade::handle<Graphic3d_ArrayOfSegments> X3DAIS_IFS_Edges (const X3DGeometry3D_IndexedFaceSet& theNode, int theMode)
{
    const int aNbFaces = theNode.NumberOfFaces();
    if (aNbFaces <= 0 || theNode.NumberOfVertices() <= 0) {
        return nullptr;
    }
    int aNbCorners = 0;
    for (int f = 0; f < aNbFaces; ++f) {
        // A polygon has as many edges as corners, so this total bounds the number of segments;
        // feature edges are a subset without repeats and fit too.
        aNbCorners += theNode.NumberOfVertices (f);
    }
    const bool                          isFeature = X3DAIS_Helper::DrawsFeatureEdges (theMode);
    std::vector<X3DAIS_IFS_FeatureEdge> aFeatures;
    if (isFeature) {
        aFeatures = X3DAIS_IFS_FeatureEdges (theNode);
        if (aFeatures.empty()) {
            return nullptr;
        }
    }
    // Every edge of a face as a pair of corners; feature edges only when asked.
    const auto aForEachEdge = [&] (const std::function<void (int, int, int)>& theAction) {
        if (isFeature) {
            for (const X3DAIS_IFS_FeatureEdge& anEdge : aFeatures) {
                theAction (anEdge.myFace, anEdge.myFirst, anEdge.mySecond);
            }
            return;
        }
        for (int f = 0; f < aNbFaces; ++f) {
            const int aNb = theNode.NumberOfVertices (f);
            for (int v = 0; v < aNb && aNb > 1; ++v) {
                // An edge between two faces is passed on by both, so in this mode it appears twice
                // in the array.
                theAction (f, v, (v + 1) % aNb);
            }
        }
    };

    opencascade::handle<Graphic3d_ArrayOfSegments> anArray;
    if (theNode.HasColors()) {
        // Colours are looked up by face and corner, so a shared point may need several. Each
        // segment therefore gets two vertices of its own and no index list.
        anArray = new Graphic3d_ArrayOfSegments (2 * aNbCorners, 0, Graphic3d_ArrayFlags_VertexColor);
        aForEachEdge ([&] (int theFace, int theFirst, int theSecond) {
            for (const int aCorner : { theFirst, theSecond }) {
                const Graphic3d_Vec3 aPosition = X3DAIS_IFS_Position (theNode.Coordinate (theFace, aCorner));
                const int anIndex = anArray->AddVertex (aPosition);
                anArray->SetVertexColor (anIndex, X3DAIS_Helper::ToBytes (theNode.VertexColor (theFace, aCorner)));
            }
        });
    } else {
        // Without colours the node's points are stored once and segments refer to them. Twelve
        // triangles have 36 corners, so room is made for 72 indices.
        anArray = new Graphic3d_ArrayOfSegments (theNode.NumberOfVertices(), 2 * aNbCorners, Graphic3d_ArrayFlags_None);
        for (int i = 0; i < theNode.NumberOfVertices(); ++i) {
            // Points go in by node order, so that point i becomes array vertex i + 1; the segment
            // indices rely on it.
            anArray->AddVertex (X3DAIS_IFS_Position (theNode.Coordinate (i)));
        }
        aForEachEdge ([&] (int theFace, int theFirst, int theSecond) {
            // The node counts from 0, the kernel's arrays from 1.
            anArray->AddSegmentEdges (theNode.CoordinateIndex (theFace, theFirst) + 1,
                                      theNode.CoordinateIndex (theFace, theSecond) + 1);
        });
    }
    return anArray;
}

} // namespace

IMPLEMENT_STANDARD_RTTIEXT (X3DAIS_IndexedFaceSet, X3DAIS_Geometry)

X3DAIS_IndexedFaceSet::X3DAIS_IndexedFaceSet (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theNode,
                                              const opencascade::handle<X3DShape_Appearance>&           theAppearance)
: X3DAIS_Geometry (theNode, theAppearance)
{
}

// Null when there is no geometry or it is of another type, so callers test the result.
opencascade::handle<X3DGeometry3D_IndexedFaceSet> X3DAIS_IndexedFaceSet::Node() const
{
    return opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (Geometry());
}

void X3DAIS_IndexedFaceSet::ComputePrimitives (ModelPrs_DisplayMode theMode)
{
    // Both are dropped first, so an early return leaves no array from a previous mode or node
    // state.
    myTriangles.Nullify();
    myEdges.Nullify();
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aNode = Node();
    if (aNode.IsNull()) {
        return;
    }
    // Face sets come from files: indices are checked once here, so that the
    // loops below may read without checks.
    if (!aNode->HasValidIndices()) {
        VELTO_LOG_WARNING ("X3D face set" << (aNode->DEF().Data()[0] != '\0' ? " '" : "") << aNode->DEF().Data()
                                          << (aNode->DEF().Data()[0] != '\0' ? "'" : "")
                                          << ": indices point outside the arrays; nothing is drawn");
        return;
    }
    if (X3DAIS_Helper::DrawsFaces (theMode)) {
        myTriangles = X3DAIS_IFS_Triangles (*aNode);
    }
    if (X3DAIS_Helper::DrawsEdges (theMode)) {
        myEdges = X3DAIS_IFS_Edges (*aNode, theMode);
    }
}

void X3DAIS_IndexedFaceSet::Compute (const opencascade::handle<PrsMgr_PresentationManager>&,
                                     const opencascade::handle<Prs3d_Presentation>& thePrs,
                                     const Standard_Integer                         theMode)
{
    // Clearing comes before the checks: a missing node or an unknown mode leaves an empty
    // presentation instead of the old picture.
    thePrs->Clear (true);
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aNode = Node();
    if (aNode.IsNull() || theMode < 0 || theMode > 4) {
        return;
    }
    const bool isFaces = X3DAIS_Helper::DrawsFaces (theMode);
    const bool isEdges = X3DAIS_Helper::DrawsEdges (theMode);
    // Tests just for presence, not for the mode the arrays were built for. Arrays built ahead must
    // therefore come from the same mode: an array of all edges would otherwise be drawn where
    // feature edges were asked for. If one needed array is absent, both are rebuilt.
    if ((isFaces && myTriangles.IsNull()) || (isEdges && myEdges.IsNull())) {
        ComputePrimitives (static_cast<ModelPrs_DisplayMode> (theMode));
    }
    const bool hasColors = aNode->NumberOfColors() > 0;

    const opencascade::handle<Prs3d_Drawer>&  aDrawer = Attributes();
    opencascade::handle<Graphic3d_AspectFillArea3d> aFill = aDrawer->ShadingAspect()->Aspect();
    opencascade::handle<Graphic3d_AspectLine3d>     aLine = aDrawer->LineAspect()->Aspect();
    X3DAIS_Helper::Convert (Appearance(), hasColors, aNode->Solid(), static_cast<ModelPrs_DisplayMode> (theMode), aFill,
                            aLine);

    // Still null after the build when the indices are invalid, so this test cannot be replaced by
    // the mode alone.
    if (isFaces && !myTriangles.IsNull()) {
        const opencascade::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
        // Marking the group closed lets the kernel treat it as a solid's surface, for back-face
        // culling and for capping under clipping planes.
        aGroup->SetClosed (aNode->Solid());
        aGroup->SetGroupPrimitivesAspect (aFill);
        aGroup->AddPrimitiveArray (myTriangles);
    }
    if (isEdges && !myEdges.IsNull()) {
        const opencascade::handle<Graphic3d_Group> aGroup = thePrs->NewGroup();
        aGroup->SetGroupPrimitivesAspect (aLine);
        aGroup->AddPrimitiveArray (myEdges);
    }
    // Ten is the kernel's highest display priority: a see-through mesh is drawn after objects of
    // lower priority, so that they show through it. A transparency of exactly 0.05 does not count.
    if (isFaces && aDrawer->ShadingAspect()->Transparency (Aspect_TOFM_FRONT_SIDE) > 0.05) {
        thePrs->SetDisplayPriority (10);
    }
    // The members are a hand-over, not a cache. Releasing them makes the next Compute build from
    // the node's current data.
    myTriangles.Nullify();
    myEdges.Nullify();
}

void X3DAIS_IndexedFaceSet::ComputeSelection (const opencascade::handle<SelectMgr_Selection>& theSelection,
                                              const Standard_Integer)
{
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aNode = Node();
    if (aNode.IsNull()) {
        return;
    }
    const opencascade::handle<SelectMgr_EntityOwner> anOwner = AddVertexPicks (theSelection);
    // The vertices alone leave the inside of every large triangle
    // unpickable (a long, thin part is then picked only near its ends):
    // the faces are offered too, as drawn, for the same owner.
    const int aNbFaces = aNode->NumberOfFaces();
    const int aNbNodes = aNode->NumberOfVertices();
    // Coordinate indices go straight into the mesh below, so the same check as for drawing is
    // needed here.
    if (aNbFaces <= 0 || aNbNodes <= 0 || !aNode->HasValidIndices()) {
        return;
    }
    int aNbTriangles = 0;
    for (int f = 0; f < aNbFaces; ++f) {
        // Counts as the triangle array does, because the mesh is allocated for exactly the
        // triangles the loop below sets.
        aNbTriangles += std::max (0, aNode->NumberOfVertices (f) - 2);
    }
    if (aNbTriangles == 0) {
        return;
    }
    opencascade::handle<Poly_Triangulation> aMesh = new Poly_Triangulation (aNbNodes, aNbTriangles, false);
    for (int i = 0; i < aNbNodes; ++i) {
        const ModelData_Point& aPoint = aNode->Coordinate (i);
        // Nodes and triangles of the mesh are numbered from 1, hence the shifts here and in the
        // triangle indices.
        aMesh->SetNode (i + 1, gp_Pnt (aPoint.X() * X3DAIS_IFS_UnitCoef, aPoint.Y() * X3DAIS_IFS_UnitCoef,
                                       aPoint.Z() * X3DAIS_IFS_UnitCoef));
    }
    int aTriangle = 0;
    for (int f = 0; f < aNbFaces; ++f) {
        for (int i = 1; i + 1 < aNode->NumberOfVertices (f); ++i) {
            // The same fan around corner 0 as in the drawn faces, so a pick agrees with the
            // visible surface.
            aMesh->SetTriangle (++aTriangle, Poly_Triangle (aNode->CoordinateIndex (f, 0) + 1,
                                                            aNode->CoordinateIndex (f, i) + 1,
                                                            aNode->CoordinateIndex (f, i + 1) + 1));
        }
    }
    // The last argument makes the inside of the triangles pickable, not just their borders.
    theSelection->Add (new Select3D_SensitiveTriangulation (anOwner, aMesh, TopLoc_Location(), true));
}

} // namespace internal
} // namespace velto
