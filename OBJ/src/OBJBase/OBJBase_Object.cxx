/*
 * Collects the faces of an OBJ object in groups keyed by material name and turns them into a part
 * with a triangle set per usable group. SetMaterial picks the group that is current, and Sizes and
 * Truncate then work on that group, so it has to come first after construction or Reset. Group
 * indices refer to file-wide point, normal and texture coordinate lists, which are passed in only
 * when CreateMDPart runs. CreateMDPart hands them to FaceGroup::CreateIndexedTriangleSet, which
 * drops unusable faces, counts them in theDropped and copies just the entries the remaining faces
 * use.
 */
#include <OBJBase_Object.hxx>

#include <Base_ModelSize.hxx>
#include <Base_UTF16String.hxx>
#include <ModelData_PolyRepresentation.hxx>
#include <ModelData_PolyShapeList.hxx>

#include <algorithm>
#include <cmath>
#include <unordered_map>

namespace velto {
namespace internal {

namespace {

//! Entries of a file-wide list used by a group, in order of first use, and
//! the local index of every corner.
template <typename T>
void OBJBase_Object_Compact (const std::vector<int>& theIndices, const std::vector<T>& theList,
                             std::vector<T>& theLocal, std::vector<int>& theLocalIndices)
{
    // theLocalIndices may be a buffer reused from an earlier call, so it is emptied here. theLocal
    // is not: it must arrive empty, because its size gives the next local index.
    theLocalIndices.clear();
    theLocalIndices.reserve (theIndices.size());
    if (theIndices.empty()) {
        return;
    }
    // The indices must already be checked against theList, since they are used below without a
    // bounds test.
    const auto aRange = std::minmax_element (theIndices.begin(), theIndices.end());
    const size_t aSpan = static_cast<size_t> (*aRange.second - *aRange.first) + 1;
    // The table may have up to 4 slots per corner plus 64. Six corners 10, 12, 11, 10, 11, 15 span
    // 6 slots, under the limit of 88, and give local indices 0, 1, 2, 0, 2, 3 with four entries
    // copied. Three corners 0, 5, 1000000 span 1000001, over the limit of 76, and go to the map.
    if (aSpan <= 4 * theIndices.size() + 64) {
        // A group's entries mostly lie close together in the file: a table
        // over their span is cheaper than hashing every corner.
        std::vector<int> aTable (aSpan, -1);
        for (const int anIndex : theIndices) {
            int& aLocal = aTable[static_cast<size_t> (anIndex - *aRange.first)];
            if (aLocal < 0) {
                aLocal = static_cast<int> (theLocal.size());
                theLocal.push_back (theList[static_cast<size_t> (anIndex)]);
            }
            theLocalIndices.push_back (aLocal);
        }
        return;
    }
    std::unordered_map<int, int> aMap;
    aMap.reserve (theIndices.size());
    for (const int anIndex : theIndices) {
        // emplace leaves an existing entry alone, so a repeated index keeps the local index of its
        // first use, and the entry is copied only when the insertion succeeds.
        const auto anIt = aMap.emplace (anIndex, static_cast<int> (theLocal.size()));
        if (anIt.second) {
            theLocal.push_back (theList[static_cast<size_t> (anIndex)]);
        }
        theLocalIndices.push_back (anIt.first->second);
    }
}

// True when the run of theCount corners lies inside theIndices and its values are valid positions
// in a list of theSize entries. theCount must not be negative; the caller tests for at least 3
// first.
bool OBJBase_Object_InRange (const std::vector<int>& theIndices, size_t theStart, int theCount, size_t theSize)
{
    if (theStart + static_cast<size_t> (theCount) > theIndices.size()) {
        return false;
    }
    for (size_t i = theStart; i < theStart + static_cast<size_t> (theCount); ++i) {
        if (theIndices[i] < 0 || static_cast<size_t> (theIndices[i]) >= theSize) {
            return false;
        }
    }
    return true;
}

} // namespace

// Works in three steps: filter the faces, decide whether normals and texture coordinates can be
// kept, then compact the lists and fill the set. The result is null when no face is left. The
// counters in theDropped are added to, not reset, so they can sum over several groups.
ModelData_IndexedTriangleSet OBJBase_Object::FaceGroup::CreateIndexedTriangleSet (const PointList& thePoints,
                                                                                   const NormalList& theNormals,
                                                                                   const TexCoordList& theTexCoords,
                                                                                   Dropped& theDropped) const
{
    if (myVertexIndices.empty()) {
        return ModelData_IndexedTriangleSet();
    }
    // Normals and texture coordinates are used only if there is one per corner of the whole group.
    // With 12 vertex indices and 9 normal indices the group is built without normals, because
    // corners could no longer be paired by position.
    bool hasNormals   = myNormalIndices.size() == myVertexIndices.size();
    bool hasTexCoords = myTexCoordIndices.size() == myVertexIndices.size();

    // Faces that would read outside a list, or use a point that is not
    // finite or beyond any model's size, are left out: every kept face is
    // safe to index and to mesh.
    std::vector<int> aVertices, aNormals, aTexCoords, aCounts;
    // These point at the group's own lists, so nothing is copied unless a face has to be dropped.
    const std::vector<int>* aVertexList   = &myVertexIndices;
    const std::vector<int>* aNormalList   = &myNormalIndices;
    const std::vector<int>* aTexCoordList = &myTexCoordIndices;
    const std::vector<int>* aCountList    = &myVertexCounts;
    bool   isFiltered = false;
    size_t aStart     = 0;
    for (size_t f = 0; f < myVertexCounts.size(); ++f) {
        const int aCount = myVertexCounts[f];
        bool isValid = aCount >= 3 && OBJBase_Object_InRange (myVertexIndices, aStart, aCount, thePoints.size())
                    && (!hasNormals || OBJBase_Object_InRange (myNormalIndices, aStart, aCount, theNormals.size()))
                    && (!hasTexCoords || OBJBase_Object_InRange (myTexCoordIndices, aStart, aCount, theTexCoords.size()));
        bool isFinite = true, isWithin = true;
        if (isValid) {
            // The loop stops at the first point that is not finite but goes on after one that is
            // too far away, so a face with both kinds counts as non-finite.
            for (size_t i = aStart; isFinite && i < aStart + static_cast<size_t> (aCount); ++i) {
                const ModelData_Point& aPoint = thePoints[static_cast<size_t> (myVertexIndices[i])];
                for (int k = 0; k < 3; ++k) {
                    // Millimetres.
                    isFinite = isFinite && std::isfinite (aPoint.Coord()[k]);
                    isWithin = isWithin && Base_ModelSize::IsWithin (aPoint.Coord()[k] * 1e-3);
                }
            }
        }
        if (!isValid || !isFinite || !isWithin) {
            // The first dropped face starts the copies with everything before it; later good faces
            // are appended. With counts 3, 4, 3 and a bad second face, corners 0 to 2 are copied
            // here, corners 7 to 9 are appended later, and the counts become 3, 3.
            if (!isFiltered) {
                isFiltered = true;
                aVertices.assign (myVertexIndices.begin(), myVertexIndices.begin() + static_cast<std::ptrdiff_t> (aStart));
                if (hasNormals) {
                    aNormals.assign (myNormalIndices.begin(), myNormalIndices.begin() + static_cast<std::ptrdiff_t> (aStart));
                }
                if (hasTexCoords) {
                    aTexCoords.assign (myTexCoordIndices.begin(), myTexCoordIndices.begin() + static_cast<std::ptrdiff_t> (aStart));
                }
                aCounts.assign (myVertexCounts.begin(), myVertexCounts.begin() + static_cast<std::ptrdiff_t> (f));
            }
            // A face adds to one counter only. A count below 3 goes to myOutOfRange too, since it
            // also makes isValid false.
            ++(!isValid ? theDropped.myOutOfRange : !isFinite ? theDropped.myNonFinite : theDropped.myBeyond);
        } else if (isFiltered) {
            const auto aFrom = static_cast<std::ptrdiff_t> (aStart);
            const auto aTo   = static_cast<std::ptrdiff_t> (aStart + static_cast<size_t> (aCount));
            aVertices.insert (aVertices.end(), myVertexIndices.begin() + aFrom, myVertexIndices.begin() + aTo);
            if (hasNormals) {
                aNormals.insert (aNormals.end(), myNormalIndices.begin() + aFrom, myNormalIndices.begin() + aTo);
            }
            if (hasTexCoords) {
                aTexCoords.insert (aTexCoords.end(), myTexCoordIndices.begin() + aFrom, myTexCoordIndices.begin() + aTo);
            }
            aCounts.push_back (aCount);
        }
        // Dropped faces still take up their corners in the index lists, so the start moves past
        // them as well; a negative count takes up none.
        aStart += static_cast<size_t> (std::max (aCount, 0));
    }
    if (isFiltered) {
        aVertexList   = &aVertices;
        aNormalList   = &aNormals;
        aTexCoordList = &aTexCoords;
        aCountList    = &aCounts;
    }
    if (aCountList->empty()) {
        return ModelData_IndexedTriangleSet();
    }
    // A normal or a texture coordinate that is not finite has no value to
    // give a face, and a set has them for all its vertices or for none: a
    // set that uses one is read without them (the parser tells the user).
    if (hasNormals) {
        // This runs on the filtered list, so the indices are in range and a bad normal used only
        // by dropped faces does not cost the set its normals.
        hasNormals = std::all_of (aNormalList->begin(), aNormalList->end(), [&] (int theIndex) {
            const ModelData_BaseVector<float>& aNormal = theNormals[static_cast<size_t> (theIndex)];
            return std::isfinite (aNormal.X()) && std::isfinite (aNormal.Y()) && std::isfinite (aNormal.Z());
        });
    }
    if (hasTexCoords) {
        hasTexCoords = std::all_of (aTexCoordList->begin(), aTexCoordList->end(), [&] (int theIndex) {
            const ModelData_Point2d& aPoint = theTexCoords[static_cast<size_t> (theIndex)];
            return std::isfinite (aPoint.X()) && std::isfinite (aPoint.Y());
        });
    }

    // The extra parentheses keep this a variable definition rather than a function declaration.
    ModelData_IndexedTriangleSet aSet ((ModelData_BaseObject::initialized()));
    std::vector<int>             aLocalIndices;
    {
        PointList aLocal;
        OBJBase_Object_Compact (*aVertexList, thePoints, aLocal, aLocalIndices);
        // Points, normals and texture coordinates are compacted separately and have their own
        // local indices, but share one count list, so the face boundaries agree in all three.
        aSet.AddCoordinates (aLocal.data(), aLocal.size(), aLocalIndices.data(), aCountList->data(), aCountList->size());
    }
    if (hasNormals) {
        NormalList aLocal;
        OBJBase_Object_Compact (*aNormalList, theNormals, aLocal, aLocalIndices);
        aSet.AddNormals (aLocal.data(), aLocal.size(), aLocalIndices.data(), aCountList->data(), aCountList->size());
    }
    if (hasTexCoords) {
        TexCoordList aLocal;
        OBJBase_Object_Compact (*aTexCoordList, theTexCoords, aLocal, aLocalIndices);
        aSet.AddUVCoordinates (aLocal.data(), aLocal.size(), aLocalIndices.data(), aCountList->data(), aCountList->size());
    }
    if (!myAppearance.IsNull()) {
        aSet.SetAppearance (myAppearance);
    }
    return aSet;
}

OBJBase_Object::OBJBase_Object()
{
    Reset();
}

// The table and the list hold the same groups and must be cleared together: a group left in the
// table alone would be found again by SetMaterial, but CreateMDPart would not see its faces.
void OBJBase_Object::Reset()
{
    myName.clear();
    myGroupTable.clear();
    myGroups.clear();
    myCurrent.reset();
}

// Returning to a name continues its earlier group: materials a, b, a give two groups, in order of
// first use. The appearance passed last applies to the whole group, including faces added before.
void OBJBase_Object::SetMaterial (const std::string& theName, const ModelData_Appearance& theAppearance)
{
    std::shared_ptr<FaceGroup>& aGroup = myGroupTable[theName];
    if (!aGroup) {
        aGroup = std::make_shared<FaceGroup>();
        myGroups.push_back (aGroup);
    }
    myCurrent               = aGroup;
    myCurrent->myAppearance = theAppearance;
}

// Gives the index counts of the current group, which Truncate can take back later to undo corners
// added since. There must be a current group, and it must be the same one for both calls.
void OBJBase_Object::Sizes (size_t& theVertices, size_t& theTexCoords, size_t& theNormals) const
{
    theVertices  = myCurrent->myVertexIndices.size();
    theTexCoords = myCurrent->myTexCoordIndices.size();
    theNormals   = myCurrent->myNormalIndices.size();
}

// myVertexCounts is not touched, so this suits a face whose corner count has not been added yet;
// otherwise counts and corners would no longer match.
void OBJBase_Object::Truncate (size_t theVertices, size_t theTexCoords, size_t theNormals)
{
    myCurrent->myVertexIndices.resize (theVertices);
    myCurrent->myTexCoordIndices.resize (theTexCoords);
    myCurrent->myNormalIndices.resize (theNormals);
}

// Groups made by SetMaterial that are themselves null do not count, so an object can have
// materials and still be null.
bool OBJBase_Object::IsNull() const
{
    for (const std::shared_ptr<FaceGroup>& aGroup : myGroups) {
        if (!aGroup->IsNull()) {
            return false;
        }
    }
    return true;
}

ModelData_Part OBJBase_Object::CreateMDPart (const PointList& thePoints,
                                             const NormalList& theNormals,
                                             const TexCoordList& theTexCoords,
                                             Dropped& theDropped) const
{
    // Created non-null up front, so a part is returned even if no group yields a set.
    ModelData_PolyRepresentation aRep ((ModelData_BaseObject::initialized()));
    size_t                       aNbSets = 0;
    ModelData_IndexedTriangleSet aLast;
    for (const std::shared_ptr<FaceGroup>& aGroup : myGroups) {
        if (aGroup->IsNull()) {
            continue;
        }
        const ModelData_IndexedTriangleSet aSet = aGroup->CreateIndexedTriangleSet (thePoints, theNormals, theTexCoords, theDropped);
        if (!aSet.IsNull()) {
            aRep.Add (aSet);
            aLast = aSet;
            ++aNbSets;
        }
    }
    ModelData_Part aPart (aRep, Base_UTF16String (myName.c_str()));
    // Sets are counted, not groups: with three groups of which two yield nothing, the single set's
    // appearance goes to the part and is taken off the set. With two or more sets, each keeps its
    // own.
    if (aNbSets == 1) {
        const ModelData_Appearance anAppearance = aLast.Appearance();
        if (!anAppearance.IsNull()) {
            aPart.SetAppearance (anAppearance);
            aLast.SetAppearance (ModelData_Appearance());
        }
    }
    return aPart;
}

} // namespace internal
} // namespace velto
