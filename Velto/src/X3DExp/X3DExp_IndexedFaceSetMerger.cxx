/*
 * Joins triangle face sets into one indexed face set in which matching coordinates, normals,
 * colours and texture coordinates are shared. The three public Merge forms all run
 * X3DExp_MergerMerge, which checks the inputs, fills the value arrays through find-or-add tables,
 * rewrites the index lists and then removes triangles that welding has collapsed. The tables hold
 * indices into the arrays being filled, so a new value has to be appended right after it is
 * entered. The forms that take a node or a single face set alter it in place, but not until
 * merging has succeeded.
 */
#include <X3DExp_IndexedFaceSetMerger.hxx>

#include <X3DExp_FindOrAddTable.hxx>
#include <X3DGeometry3D_IndexedFaceSetHelper.hxx>
#include <X3DGeometry3D_VFMesh.hxx>
#include <X3DGeometry3D_VFMeshHelper.hxx>
#include <X3DShape_Appearance.hxx>
#include <X3DShape_Material.hxx>
#include <X3DShape_Shape.hxx>

#include <cmath>
#include <cstring>
#include <vector>

namespace velto {
namespace internal {

namespace {

// Gives the raw bits of the number. -0 and +0 differ in their bits though they compare equal,
// which is why callers add 0 before the call.
inline uint64_t X3DExp_MergerBits (double theValue)
{
    uint64_t aBits;
    std::memcpy (&aBits, &theValue, sizeof (aBits));
    return aBits;
}

// Multiplication carries bits upwards only, so the shift brings high bits down before the second
// multiplication. Chaining calls makes the hash depend on the order of the components.
inline uint64_t X3DExp_MergerCombine (uint64_t theSeed, uint64_t theValue)
{
    const uint64_t M = 0xC6A4A7935BD1E995ULL;
    uint64_t k = theValue * M;
    k ^= k >> 47;
    k *= M;
    theSeed ^= k;
    theSeed *= M;
    return theSeed + 0xE6546B64ULL;
}

//! Coordinates: hashed on a grid of the tolerance, equal within 1e-10.
struct X3DExp_MergerCoordTraits
{
    // Rounds each coordinate to the nearest multiple of 1e-10 and hashes the cell number: 0.8e-10
    // and 1.2e-10 both fall in cell 1. The cell size belongs to the tolerance in Equal, so the two
    // have to be changed together.
    static uint64_t Hash (const ModelData_Point& theP)
    {
        uint64_t aSeed = 0;
        for (int i = 0; i < 3; ++i) {
            aSeed = X3DExp_MergerCombine (aSeed, X3DExp_MergerBits (std::floor (theP.Coord (i) * 1e10 + 0.5) + 0.));
        }
        return aSeed;
    }

    static bool Equal (const ModelData_Point& theA, const ModelData_Point& theB)
    {
        // A squared length, standing for a distance of 1e-10. The test per axis is an early exit;
        // the sum decides. Offsets of 0.8e-10 along two axes pass one by one (0.64e-20 each) but
        // fail together (1.28e-20).
        const double aTol = 1e-20;
        double aSum = 0.;
        for (int i = 0; i < 3; ++i) {
            const double d = theA.Coord (i) - theB.Coord (i);
            if (d * d > aTol) {
                return false;
            }
            aSum += d * d;
        }
        return aSum <= aTol;
    }
};

//! Normals: hashed on a grid of the tolerance, equal within 1e-6.
struct X3DExp_MergerNormalTraits
{
    // Works as for coordinates with cells of 1e-6; a component of 0.5 gives cell 500000. The float
    // is widened before scaling so that the product is not rounded to float precision.
    static uint64_t Hash (const ModelData_BaseVector<float>& theN)
    {
        uint64_t aSeed = 0;
        for (int i = 0; i < 3; ++i) {
            aSeed = X3DExp_MergerCombine (aSeed, X3DExp_MergerBits (std::floor (double (theN.Coord (i)) * 1e6 + 0.5) + 0.));
        }
        return aSeed;
    }

    static bool Equal (const ModelData_BaseVector<float>& theA, const ModelData_BaseVector<float>& theB)
    {
        // The square of 1e-6, to be kept in line with the factor 1e6 in Hash.
        const double aTol = 1e-12;
        double aSum = 0.;
        for (int i = 0; i < 3; ++i) {
            const double d = double (theA.Coord (i)) - double (theB.Coord (i));
            if (d * d > aTol) {
                return false;
            }
            aSum += d * d;
        }
        return aSum <= aTol;
    }
};

struct X3DExp_MergerColorTraits
{
    static uint64_t Hash (const ModelData_Color& theC) { return ModelData_ColorHash() (theC); }

    static bool Equal (const ModelData_Color& theA, const ModelData_Color& theB)
    {
        // The four values are compared one by one rather than by distance, so a colour passes this
        // test even if all four are off by 0.9e-4.
        for (int i = 0; i < 4; ++i) {
            if (std::abs (theA.Value (i) - theB.Value (i)) > 1e-4f) {
                return false;
            }
        }
        return true;
    }
};

struct X3DExp_MergerTexCoordTraits
{
    static uint64_t Hash (const ModelData_Point2d& theUV)
    {
        return X3DExp_MergerCombine (X3DExp_MergerCombine (0, X3DExp_MergerBits (theUV.X() + 0.)),
                                     X3DExp_MergerBits (theUV.Y() + 0.));
    }

    static bool Equal (const ModelData_Point2d& theA, const ModelData_Point2d& theB)
    {
        const double aTol = 1e-10;
        const double dx = theA.X() - theB.X();
        const double dy = theA.Y() - theB.Y();
        return dx * dx <= aTol && dy * dy <= aTol && dx * dx + dy * dy <= aTol;
    }
};

//! Reads element i of an array field that grows while the table is used.
template <typename Array>
struct X3DExp_MergerStore
{
    // The address of the array object, not of its data, stays valid when push_back moves the
    // elements. The array itself has to outlive the store.
    const Array* myArray;
    const typename Array::value_type& operator() (int theIndex) const { return (*myArray)[theIndex]; }
};

//! Maps each value of a source array to the merged array: an equal value
//! already merged is shared, a new one is appended.
template <typename Table, typename Array, typename Value>
void X3DExp_MergerMapValues (Table& theTable, Array& theTarget, const Value* theValues, size_t theCount,
                             std::vector<int>& theMap)
{
    // The map is overwritten in full, so callers can reuse one vector for different attributes.
    theMap.resize (theCount);
    const X3DExp_MergerStore<Array> aStore { &theTarget };
    for (size_t i = 0; i < theCount; ++i) {
        bool isNew = false;
        // With a target of {a, b} and source values {b, c}, b is found at 1 and c is entered as 2
        // and then appended, which gives the map {1, 2}. Skipping the append would leave the table
        // pointing past the end of the array.
        const int anIndex = theTable.FindOrAdd (theValues[i], aStore, static_cast<int> (theTarget.size()), isNew);
        if (isNew) {
            theTarget.push_back (theValues[i]);
        }
        theMap[i] = anIndex;
    }
}

//! Vertices that lie on boundary loops of the face set.
void X3DExp_MergerBoundaryVertices (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theFaceSet,
                                    std::vector<char>& theEligible)
{
    // Flags are raised here but never cleared, so the caller must pass them zeroed and sized to
    // the vertex count.
    X3DGeometry3D_VFMesh aMesh (theFaceSet, false, false);
    X3DGeometry3D_VFMeshHelper::Loops aLoops;
    X3DGeometry3D_VFMeshHelper::FindBoundary (aMesh, aLoops);
    for (const X3DGeometry3D_VFMeshHelper::Loop& aLoop : aLoops) {
        for (const int aVertex : aLoop) {
            if (aVertex >= 0 && static_cast<size_t> (aVertex) < theEligible.size()) {
                theEligible[aVertex] = 1;
            }
        }
    }
}

// Tells whether a face set can go into a merge. The result has a single orientation, solidity and
// normal binding for all its faces, so these are fixed here. Normals must be present in all sets
// or in none, because unlike colours and texture coordinates they get no default. Valid indices
// are required since the merge looks up its maps without range checks.
bool X3DExp_MergerIsCompatible (const X3DGeometry3D_IndexedFaceSet& theFaceSet, bool theHasNormals)
{
    return theFaceSet.NormalPerVertex() && !theFaceSet.Solid() && theFaceSet.Ccw()
        && (theFaceSet.NumberOfNormals() > 0) == theHasNormals
        && theFaceSet.HasValidIndices();
}

//! The list merge; theRemoved receives the flags of the merged faces that
//! collapsed and were removed (in the order of the input faces).
opencascade::handle<X3DGeometry3D_IndexedFaceSet> X3DExp_MergerMerge (const X3DExp_IndexedFaceSetMerger::FaceSetList& theFaceSets,
                                                                     bool theBoundaryOnly,
                                                                     std::vector<char>* theRemoved)
{
    typedef opencascade::handle<X3DGeometry3D_IndexedFaceSet> FaceSetHandle;
    // The first entry is dereferenced just below to decide whether the merge has normals, so it
    // has to be tested before the loop that tests the others.
    if (theFaceSets.empty() || theFaceSets.front().IsNull()) {
        return FaceSetHandle();
    }
    const bool hasNormals = theFaceSets.front()->NumberOfNormals() > 0;
    bool hasColors = false;
    bool hasTexCoords = false;
    // Colours and texture coordinates start at 1 to leave room for the default value that face
    // sets without them will share.
    size_t aNbCoords = 0, aNbNormals = 0, aNbColors = 1, aNbTexCoords = 1, aNbFaces = 0;
    for (const FaceSetHandle& aFaceSet : theFaceSets) {
        // One null or incompatible entry makes the whole merge fail with a null handle, before
        // anything is built.
        if (aFaceSet.IsNull() || !X3DExp_MergerIsCompatible (*aFaceSet, hasNormals)) {
            return FaceSetHandle();
        }
        hasColors    = hasColors || aFaceSet->NumberOfColors() > 0;
        hasTexCoords = hasTexCoords || aFaceSet->NumberOfTexCoords() > 0;
        aNbCoords    += static_cast<size_t> (aFaceSet->NumberOfVertices());
        aNbNormals   += static_cast<size_t> (aFaceSet->NumberOfNormals());
        aNbColors    += static_cast<size_t> (aFaceSet->NumberOfColors());
        aNbTexCoords += static_cast<size_t> (aFaceSet->NumberOfTexCoords());
        aNbFaces     += static_cast<size_t> (aFaceSet->NumberOfFaces());
    }

    FaceSetHandle aResult = new X3DGeometry3D_IndexedFaceSet();
    aResult->SetCoord (new X3DBase_MFVec3d());
    // as the tables: room for a quarter, so that welding a soup never regrows
    aResult->ReserveCoordinates (aNbCoords / 4);
    aResult->SetCoordIndex (new X3DBase_MFInt32());
    aResult->CoordIndex()->reserve (3 * aNbFaces);
    if (hasNormals) {
        aResult->SetNormalNode (new X3DRendering_Normal (new X3DBase_MFVec3f()));
        aResult->SetNormalIndex (new X3DBase_MFInt32());
        aResult->NormalIndex()->reserve (3 * aNbFaces);
    }
    // Attributes that only some face sets have are given to all, with a
    // default value for the others, so that every index list stays aligned
    // with the coordinate index list.
    if (hasColors) {
        aResult->SetColorNode (new X3DRendering_Color (new X3DBase_MFColor()));
        aResult->SetColorIndex (new X3DBase_MFInt32());
        aResult->ColorIndex()->reserve (3 * aNbFaces);
    }
    if (hasTexCoords) {
        aResult->SetTexCoordNode (new X3DRendering_TextureCoordinate (new X3DBase_MFVec2f()));
        aResult->SetTexCoordIndex (new X3DBase_MFInt32());
        aResult->TexCoordIndex()->reserve (3 * aNbFaces);
    }

    // The tables start at a quarter of the values (a closed mesh of
    // separate triangles keeps about a sixth of its points) and grow.
    X3DExp_FindOrAddTable<ModelData_Point, X3DExp_MergerCoordTraits>              aCoordTable (aNbCoords / 4);
    // The hint counts distinct values, and the table takes at least twice as many slots. A closed
    // soup of 2000 triangles has 6000 points: the hint of 1500 gives 4096 slots, and the 1000 or
    // so points that remain fit without growth. A hint of 0 still gives the smallest table of 16
    // slots.
    X3DExp_FindOrAddTable<ModelData_BaseVector<float>, X3DExp_MergerNormalTraits> aNormalTable (hasNormals ? aNbNormals / 4 : 0);
    X3DExp_FindOrAddTable<ModelData_Color, X3DExp_MergerColorTraits>              aColorTable (hasColors ? aNbColors / 4 : 0);
    X3DExp_FindOrAddTable<ModelData_Point2d, X3DExp_MergerTexCoordTraits>         aTexTable (hasTexCoords ? aNbTexCoords / 4 : 0);

    X3DBase_MFVec3d& aCoords = *aResult->Coord();
    X3DBase_MFInt32& aCoordIndex = *aResult->CoordIndex();
    const X3DExp_MergerStore<X3DBase_MFVec3d> aCoordStore { &aCoords };
    // Flat vectors, reused from one face set to the next: merging the
    // thousands of face meshes of a body must not keep one set of them per
    // face set, as an arena (which never gives memory back) would.
    std::vector<char> aTouched (aNbFaces, 0);
    std::vector<int>  aMap;
    std::vector<char> aEligible, aWelded;
    // the colour of a face set without colours: the default material's diffuse colour
    const ModelData_Color aDefaultColor = X3DShape_Material().DiffuseColor();
    const ModelData_Point2d aDefaultUV;

    // Number of the current face set's first face in the merged order; it turns a local face
    // number into a position in aTouched.
    size_t aFaceOffset = 0;
    for (const FaceSetHandle& aFaceSetHandle : theFaceSets) {
        const X3DGeometry3D_IndexedFaceSet& aFaceSet = *aFaceSetHandle;
        const int aNbV = aFaceSet.NumberOfVertices();
        const int aNbF = aFaceSet.NumberOfFaces();

        // Without theBoundaryOnly all vertices may be welded. With it the flags start at 0 and the
        // boundary search raises some; a face set without faces has no boundary, so its vertices
        // are just copied.
        aEligible.assign (static_cast<size_t> (aNbV), theBoundaryOnly ? 0 : 1);
        if (theBoundaryOnly && aNbF > 0) {
            X3DExp_MergerBoundaryVertices (aFaceSetHandle, aEligible);
        }
        aWelded.assign (static_cast<size_t> (aNbV), 0);
        aMap.resize (static_cast<size_t> (aNbV));
        for (int i = 0; i < aNbV; ++i) {
            const ModelData_Point& aPoint = aFaceSet.Coordinate (i);
            // An inner vertex is appended without being entered in the table, so it neither joins
            // an earlier point nor can be joined by a later one, even at the same position.
            if (!aEligible[i]) {
                aMap[i] = static_cast<int> (aCoords.size());
                aCoords.push_back (aPoint);
                continue;
            }
            bool isNew = false;
            // The new index is the array size, not the number of table entries, because inner
            // vertices take positions too: after 5 inner vertices and 2 entered ones, the next new
            // point gets 7.
            aMap[i] = aCoordTable.FindOrAdd (aPoint, aCoordStore, static_cast<int> (aCoords.size()), isNew);
            if (isNew) {
                aCoords.push_back (aPoint);
            } else {
                // Marks only the vertex that was joined to an earlier one; the earlier one keeps
                // its flag at 0.
                aWelded[i] = 1;
            }
        }
        for (int f = 0; f < aNbF; ++f) {
            bool isTouched = false;
            for (int c = 0; c < 3; ++c) {
                const int aSource = aFaceSet.CoordinateIndex (f, c);
                aCoordIndex.push_back (aMap[aSource]);
                // When two different vertices of a face land on one merged vertex, the later of
                // them was welded. So testing for any welded corner finds all the faces that
                // welding can have collapsed.
                isTouched = isTouched || aWelded[aSource];
            }
            aTouched[aFaceOffset + f] = isTouched ? 1 : 0;
        }

        if (hasNormals) {
            // From here aMap holds normal indices instead of coordinate indices, which is why the
            // coordinate index list had to be finished first. The tables and target arrays, in
            // contrast, carry over from one face set to the next.
            X3DExp_MergerMapValues (aNormalTable, aResult->GetNormals(), aFaceSet.Normals().data(),
                                    aFaceSet.Normals().size(), aMap);
            X3DBase_MFInt32& aList = *aResult->NormalIndex();
            for (int f = 0; f < aNbF; ++f) {
                for (int c = 0; c < 3; ++c) {
                    aList.push_back (aMap[aFaceSet.NormalIndex (f, c)]);
                }
            }
        }
        if (hasColors) {
            const bool hasOwn = aFaceSet.NumberOfColors() > 0;
            // A face set without colours is treated as having an array of one, the default colour.
            // The map then has a single entry, which all its corners read at position 0, and the
            // table keeps further face sets from adding the default again.
            X3DExp_MergerMapValues (aColorTable, aResult->GetColors(), hasOwn ? aFaceSet.Colors().data() : &aDefaultColor,
                                    hasOwn ? aFaceSet.Colors().size() : 1, aMap);
            // ColorIndex follows colorPerVertex, so colours given per face
            // are spread over their corners.
            X3DBase_MFInt32& aList = *aResult->ColorIndex();
            for (int f = 0; f < aNbF; ++f) {
                for (int c = 0; c < 3; ++c) {
                    aList.push_back (aMap[hasOwn ? aFaceSet.ColorIndex (f, c) : 0]);
                }
            }
        }
        if (hasTexCoords) {
            const bool hasOwn = aFaceSet.NumberOfTexCoords() > 0;
            // Handled like the colours: the default is mapped as an array of one value.
            X3DExp_MergerMapValues (aTexTable, aResult->GetTexCoords(), hasOwn ? aFaceSet.TexCoords().data() : &aDefaultUV,
                                    hasOwn ? aFaceSet.TexCoords().size() : 1, aMap);
            X3DBase_MFInt32& aList = *aResult->TexCoordIndex();
            for (int f = 0; f < aNbF; ++f) {
                for (int c = 0; c < 3; ++c) {
                    aList.push_back (aMap[hasOwn ? aFaceSet.TexCoordIndex (f, c) : 0]);
                }
            }
        }
        aFaceOffset += static_cast<size_t> (aNbF);
    }

    // Triangles whose corners were welded onto one vertex collapse.
    std::vector<char> aCollapsed (aNbFaces, 0);
    bool hasCollapsed = false;
    for (size_t f = 0; f < aNbFaces; ++f) {
        // Faces without a welded corner are passed over, so a triangle that already repeated an
        // index in the input stays unless welding touched it.
        if (!aTouched[f]) {
            continue;
        }
        const int a = aCoordIndex[3 * f], b = aCoordIndex[3 * f + 1], c = aCoordIndex[3 * f + 2];
        // Two equal corners are enough: 4 7 4 has no area left and is flagged.
        if (a == b || a == c || b == c) {
            aCollapsed[f] = 1;
            hasCollapsed = true;
        }
    }
    if (hasCollapsed) {
        // Runs after all face sets are in, because the flags use the merged face numbering, which
        // removal would shift.
        X3DGeometry3D_IndexedFaceSetHelper (aResult).RemoveFaces (aCollapsed);
    }
    if (theRemoved != nullptr) {
        // The caller gets one flag per input face, all 0 if nothing collapsed. On the early
        // returns above its vector is left untouched.
        theRemoved->swap (aCollapsed);
    }
    return aResult;
}

} // namespace

// The inputs are only read and the result is a new face set, or a null handle when the list is
// empty or an entry is null or incompatible.
opencascade::handle<X3DGeometry3D_IndexedFaceSet> X3DExp_IndexedFaceSetMerger::Merge (const FaceSetList& theFaceSets,
                                                                                     bool theBoundaryOnly)
{
    return X3DExp_MergerMerge (theFaceSets, theBoundaryOnly, nullptr);
}

// Works in three passes: sort the children into groups, merge each group, then rebuild the child
// list.
bool X3DExp_IndexedFaceSetMerger::Merge (const boost::intrusive_ptr<X3DGrouping_X3DGroupingNode>& theNode,
                                         bool theBoundaryOnly)
{
    if (!theNode) {
        return false;
    }
    typedef opencascade::handle<X3DShape_Appearance> AppearanceHandle;
    typedef X3DGrouping_X3DGroupingNode::ChildrenList ChildrenList;

    // Group the face sets by appearance node (identity), in order of first appearance.
    std::vector<AppearanceHandle> aKeys;
    std::vector<FaceSetList>      aLists;
    const ChildrenList& aChildren = theNode->Children();
    // Group number of each child, or -1 for a child to be kept as it is. With appearances R and B,
    // the children mesh R, line set, mesh B, mesh R get 0, -1, 1, 0 and end up as merged R, line
    // set, merged B.
    std::vector<int> aKeyOfChild;
    aKeyOfChild.reserve (aChildren.size());
    for (const ChildrenList::value_type& aChild : aChildren) {
        int aKey = -1;
        // The cast also gives null for a null child, which therefore keeps -1.
        const X3DShape_X3DShapeNode* aShape = dynamic_cast<const X3DShape_X3DShapeNode*> (aChild.get());
        if (aShape != nullptr) {
            opencascade::handle<X3DGeometry3D_IndexedFaceSet> aFaceSet =
              opencascade::handle<X3DGeometry3D_IndexedFaceSet>::DownCast (aShape->Geometry());
            if (!aFaceSet.IsNull()) {
                // Shapes without an appearance yield a null handle; null handles compare equal, so
                // these shapes form one group of their own.
                const AppearanceHandle anAppearance = AppearanceHandle::DownCast (aShape->Appearance());
                for (size_t k = 0; k < aKeys.size() && aKey < 0; ++k) {
                    if (aKeys[k] == anAppearance) {
                        aKey = static_cast<int> (k);
                    }
                }
                if (aKey < 0) {
                    aKey = static_cast<int> (aKeys.size());
                    aKeys.push_back (anAppearance);
                    aLists.emplace_back();
                }
                aLists[aKey].push_back (aFaceSet);
            }
        }
        aKeyOfChild.push_back (aKey);
    }

    std::vector<opencascade::handle<X3DGeometry3D_IndexedFaceSet>> aMerged (aKeys.size());
    for (size_t k = 0; k < aKeys.size(); ++k) {
        // A group with one face set is merged as well, which welds it within itself.
        aMerged[k] = X3DExp_MergerMerge (aLists[k], theBoundaryOnly, nullptr);
        if (aMerged[k].IsNull()) {
            // A failure in any group ends the call while the node still has its old children; this
            // is why all merging comes before the rebuild.
            return false;
        }
    }

    // Each merged shape takes the place of the first shape of its appearance;
    // children that are not shapes with face sets (line sets, point sets,
    // nested groups...) stay where they were.
    ChildrenList aNewChildren;
    std::vector<char> isPlaced (aKeys.size(), 0);
    size_t i = 0;
    for (const ChildrenList::value_type& aChild : aChildren) {
        const int aKey = aKeyOfChild[i++];
        if (aKey < 0) {
            aNewChildren.push_back (aChild);
        } else if (!isPlaced[aKey]) {
            // Later shapes of the same group are dropped, since their faces are already in the
            // merged set.
            isPlaced[aKey] = 1;
            opencascade::handle<X3DShape_Shape> aShape = new X3DShape_Shape();
            aShape->SetAppearance (aKeys[aKey]);
            aShape->SetGeometry (aMerged[aKey]);
            aNewChildren.push_back (aShape);
        }
    }
    // The new list holds references of its own, so the kept children survive the clearing.
    // aChildren is not read after this point.
    theNode->ClearChildren();
    for (const ChildrenList::value_type& aChild : aNewChildren) {
        theNode->AddChildren (aChild);
    }
    // Also reached when the node holds no face sets; its children are then put back in the same
    // order.
    return true;
}

bool X3DExp_IndexedFaceSetMerger::Merge (const boost::intrusive_ptr<X3DGeometry3D_IndexedFaceSet>& theFaceSet,
                                         bool theBoundaryOnly)
{
    if (!theFaceSet) {
        return false;
    }
    // A handle counts references inside the object itself, so it can be made from the raw pointer
    // alongside the intrusive one.
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aSource (theFaceSet.get());
    FaceSetList aList;
    // A list of one welds the face set with itself, for instance to join the separate triangles of
    // a soup.
    aList.push_back (aSource);
    std::vector<char> aRemoved;
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet> aResult = X3DExp_MergerMerge (aList, theBoundaryOnly, &aRemoved);
    // Returns before the first setter, so a face set that cannot be merged stays unchanged.
    if (aResult.IsNull()) {
        return false;
    }
    // The per-triangle attributes are not merged: they follow the faces
    // that remain, in order.
    const X3DGeometry3D_IndexedFaceSet::IndexList anAttributes = aSource->Attributes();
    // Refers to the caller's own object. Values and index lists have to be replaced together, as
    // the new indices fit only the new arrays.
    X3DGeometry3D_IndexedFaceSet& aTarget = *aSource;
    aTarget.SetCoord (aResult->Coord());
    aTarget.SetCoordIndex (aResult->CoordIndex());
    aTarget.SetNormalNode (aResult->NormalNode());
    aTarget.SetNormalIndex (aResult->NormalIndex());
    aTarget.SetColorNode (aResult->ColorNode());
    aTarget.SetColorIndex (aResult->ColorIndex());
    aTarget.SetTexCoordNode (aResult->TexCoordNode());
    aTarget.SetTexCoordIndex (aResult->TexCoordIndex());
    // Normals need no such step: the compatibility check has already required them to be per
    // vertex.
    if (!aResult->ColorNode().IsNull()) {
        aTarget.SetColorPerVertex (true); // colours given per face were spread over the corners
    }
    // The flags follow the input faces, as do the attributes: {5, 6, 7} with flags {0, 1, 0}
    // becomes {5, 7}. Entries beyond the face count are dropped, and a list shorter than the face
    // count is left as it is.
    if (!anAttributes.IsNull() && anAttributes->size() >= aRemoved.size()) {
        // A new array is filled, so other holders of the old list do not see it change.
        opencascade::handle<X3DBase_MFInt32> aKept = new X3DBase_MFInt32();
        aKept->reserve (aRemoved.size());
        for (size_t f = 0; f < aRemoved.size(); ++f) {
            if (!aRemoved[f]) {
                aKept->push_back ((*anAttributes)[f]);
            }
        }
        aTarget.SetAttributes (aKept);
    }
    return true;
}

} // namespace internal
} // namespace velto
