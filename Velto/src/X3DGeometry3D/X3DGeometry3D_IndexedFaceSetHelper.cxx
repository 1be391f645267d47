/*
 * Edits an indexed triangle face set in place: gives it flat normals, reports triangles that
 * repeat an index, and removes faces with the data that goes out of use. A removal request is
 * reduced to one flag per face. From the flags and an index list comes an old-to-new map, which
 * shrinks the array and rewrites the list together so that both stay in step. Coordinates go
 * first, because their map also serves attributes without an index list of their own. Flags and
 * indices are checked before the first change, so those exceptions leave the face set untouched.
 */
#include <X3DGeometry3D_IndexedFaceSetHelper.hxx>

#include <Standard_OutOfRange.hxx>

namespace velto {
namespace internal {

namespace {

typedef X3DGeometry3D_IndexedFaceSet::IndexList X3DGeometry3D_IFSHList;

//! Which elements of one array go: those used by removed faces and by no
//! kept face (elements that no face uses stay). Old index -> new index,
//! -1 for a dropped element.
class X3DGeometry3D_IFSHCompaction
{
public:
    X3DGeometry3D_IFSHCompaction() : myIsChanged (false) {}

    //! From an index list read with theStride entries per face.
    void Compute (size_t theSize, const int* theList, int theStride, const std::vector<char>& theRemoved)
    {
        // With four elements, faces (0,1,2) and (0,2,3) and the second one removed, the marks
        // become 3, 1, 3, 2. Only element 3 is marked by removed faces alone, so the map is 0, 1,
        // 2, -1.
        std::vector<char> aUse (theSize, 0); // bit 0: kept face, bit 1: removed face
        const size_t aNbFaces = theRemoved.size();
        for (size_t f = 0; f < aNbFaces; ++f) {
            const char aBit = theRemoved[f] ? 2 : 1;
            for (int c = 0; c < theStride; ++c) {
                // The index is used unchecked, so the caller must have made sure that the list
                // fits theSize and holds theStride entries for each flag.
                aUse[theList[f * theStride + c]] |= aBit;
            }
        }
        Finish (aUse);
    }

    //! For an array indexed by face number.
    void ComputeByFace (size_t theSize, const std::vector<char>& theRemoved)
    {
        // Elements past the last face keep the mark 0 and therefore stay; flags past the end of
        // the array are ignored.
        std::vector<char> aUse (theSize, 0);
        for (size_t f = 0; f < theRemoved.size() && f < theSize; ++f) {
            aUse[f] = theRemoved[f] ? 2 : 1;
        }
        Finish (aUse);
    }

    //! For an array aligned with another one (indexed like it).
    void ComputeAligned (size_t theSize, const X3DGeometry3D_IFSHCompaction& theOther)
    {
        myRemap.resize (theSize);
        myIsChanged = false;
        int aNext = 0;
        for (size_t i = 0; i < theSize; ++i) {
            // An element for which the other map has no entry is kept, so this array may be longer
            // or shorter than the one it follows.
            const bool isDropped = i < theOther.myRemap.size() && theOther.myRemap[i] < 0;
            myRemap[i] = isDropped ? -1 : aNext++;
            myIsChanged = myIsChanged || isDropped;
        }
    }

    bool IsChanged() const { return myIsChanged; }
    // The caller passes indices of kept faces; those elements carry bit 0 and so cannot come back
    // as -1.
    int  Map (int theIndex) const { return myRemap[theIndex]; }

    // Elements keep their relative order, which is what makes the running numbers in myRemap match
    // the new positions. The array must have the length the map was computed for.
    template <typename Array>
    opencascade::handle<Array> Compact (const Array& theArray) const
    {
        opencascade::handle<Array> aResult = new Array();
        aResult->reserve (theArray.size());
        for (size_t i = 0; i < theArray.size(); ++i) {
            if (myRemap[i] >= 0) {
                aResult->push_back (theArray[i]);
            }
        }
        return aResult;
    }

private:
    void Finish (const std::vector<char>& theUse)
    {
        myRemap.resize (theUse.size());
        myIsChanged = false;
        int aNext = 0;
        for (size_t i = 0; i < theUse.size(); ++i) {
            // Equality with 2 is what spares shared elements: a value used by both a kept and a
            // removed face is marked 3. An unused one is marked 0 and stays too.
            const bool isDropped = theUse[i] == 2;
            myRemap[i] = isDropped ? -1 : aNext++;
            myIsChanged = myIsChanged || isDropped;
        }
    }

private:
    std::vector<int> myRemap;
    bool             myIsChanged;
};

//! The list without the entries of removed faces, mapped through the
//! compaction when given.
X3DGeometry3D_IFSHList X3DGeometry3D_IFSHRebuild (const X3DBase_MFInt32& theList, int theStride,
                                                 const std::vector<char>& theRemoved,
                                                 const X3DGeometry3D_IFSHCompaction* theMap)
{
    // A new list is filled, so the one passed in can still be read by whoever else holds it. With
    // stride 3 and flags 0, 1, 0, entries 0 to 2 and 6 to 8 are copied.
    X3DGeometry3D_IFSHList aResult = new X3DBase_MFInt32();
    aResult->reserve (theList.size());
    const size_t aNbFaces = theRemoved.size();
    for (size_t f = 0; f < aNbFaces; ++f) {
        if (theRemoved[f]) {
            continue;
        }
        for (int c = 0; c < theStride; ++c) {
            const int aValue = theList[f * theStride + c];
            // Without a map the values are plain data, such as face attributes, and are copied
            // unchanged.
            aResult->push_back (theMap != nullptr ? theMap->Map (aValue) : aValue);
        }
    }
    // entries beyond the faces (a longer list) are kept as they were
    for (size_t i = aNbFaces * theStride; i < theList.size(); ++i) {
        aResult->push_back (theList[i]);
    }
    return aResult;
}

//! Compacts one attribute (array and index list) of the face set.
//! theGetArray/theSetArray reach the attribute's array through a new node.
template <typename Array, typename SetFunc>
void X3DGeometry3D_IFSHRemoveAttribute (const Array& theArray, const X3DGeometry3D_IFSHList& theList,
                                        bool thePerCorner, const X3DGeometry3D_IFSHCompaction& theCoordMap,
                                        const std::vector<char>& theRemoved, SetFunc theSet)
{
    // An index list holds three entries per face when values belong to corners, and one when they
    // belong to whole faces.
    const int aStride = thePerCorner ? 3 : 1;
    X3DGeometry3D_IFSHCompaction aMap;
    if (!theList.IsNull()) {
        aMap.Compute (theArray.size(), theList->data(), aStride, theRemoved);
        // A null array tells the setter that no element was dropped, so the present node can stay.
        // The list is still rebuilt, since the entries of the removed faces have to go even then.
        theSet (aMap.IsChanged() ? aMap.Compact (theArray) : opencascade::handle<Array>(),
                X3DGeometry3D_IFSHRebuild (*theList, aStride, theRemoved, &aMap));
        return;
    }
    if (thePerCorner) {
        aMap.ComputeAligned (theArray.size(), theCoordMap); // indexed like the coordinates
    } else {
        aMap.ComputeByFace (theArray.size(), theRemoved);   // indexed by face number
    }
    // Without an index list there is none to rebuild, so a null one is passed and the
    // correspondence rests on the array order alone.
    theSet (aMap.IsChanged() ? aMap.Compact (theArray) : opencascade::handle<Array>(), X3DGeometry3D_IFSHList());
}

} // namespace

int X3DGeometry3D_IndexedFaceSetHelper::TotalNumberOfFaceVertices() const
{
    return myFaceSet.IsNull() ? 0 : 3 * myFaceSet->NumberOfFaces();
}

void X3DGeometry3D_IndexedFaceSetHelper::ComputeNormals() const
{
    // Normals that are already there are left alone, so a second call changes nothing.
    if (myFaceSet.IsNull() || !myFaceSet->NormalNode().IsNull()) {
        return;
    }
    X3DGeometry3D_IndexedFaceSet& aFaceSet = *myFaceSet;
    const int aNbFaces = aFaceSet.NumberOfFaces();
    opencascade::handle<X3DBase_MFVec3f> aNormals = new X3DBase_MFVec3f();
    aNormals->reserve (static_cast<size_t> (aNbFaces));
    for (int f = 0; f < aNbFaces; ++f) {
        // Normal f belongs to face f; both index layouts below depend on this order.
        aNormals->push_back (aFaceSet.FaceNormal (f));
    }
    aFaceSet.SetNormalNode (new X3DRendering_Normal (aNormals));
    if (aFaceSet.NormalPerVertex()) {
        // Per-vertex normals need an entry for every corner, and the three corners of a face share
        // its normal: two faces give 0, 0, 0, 1, 1, 1.
        X3DGeometry3D_IFSHList anIndices = new X3DBase_MFInt32 (3 * static_cast<size_t> (aNbFaces));
        for (int f = 0; f < aNbFaces; ++f) {
            (*anIndices)[3 * f] = (*anIndices)[3 * f + 1] = (*anIndices)[3 * f + 2] = f;
        }
        aFaceSet.SetNormalIndex (anIndices);
    } else {
        // With one normal per face the face number itself selects the normal, so any earlier index
        // list is taken away.
        aFaceSet.SetNormalIndex (X3DGeometry3D_IFSHList());
    }
}

bool X3DGeometry3D_IndexedFaceSetHelper::CheckFaces (const FaceSet& theFaces, FaceSet& theDegenerate)
{
    bool isOk = true;
    for (const int aFace : theFaces) {
        const int a = myFaceSet->CoordinateIndex (aFace, 0);
        const int b = myFaceSet->CoordinateIndex (aFace, 1);
        const int c = myFaceSet->CoordinateIndex (aFace, 2);
        // Indices are compared, not positions: two corners at the same place under different
        // indices are not reported. theDegenerate is added to, not cleared first.
        if (a == b || a == c || b == c) {
            theDegenerate.insert (aFace);
            isOk = false;
        }
    }
    return isOk;
}

void X3DGeometry3D_IndexedFaceSetHelper::RemoveFaces (const FaceSet& theFaces) const
{
    if (theFaces.empty() || myFaceSet.IsNull()) {
        return;
    }
    std::vector<char> aRemoved (static_cast<size_t> (myFaceSet->NumberOfFaces()), 0);
    for (const int aFace : theFaces) {
        // Face numbers outside the face set are skipped without an error.
        if (aFace >= 0 && static_cast<size_t> (aFace) < aRemoved.size()) {
            aRemoved[aFace] = 1;
        }
    }
    RemoveFaces (aRemoved);
}

void X3DGeometry3D_IndexedFaceSetHelper::RemoveFaces (const std::vector<char>& theRemoved) const
{
    if (myFaceSet.IsNull()) {
        return;
    }
    X3DGeometry3D_IndexedFaceSet& aFaceSet = *myFaceSet;
    // Taken before the coordinate index is replaced, because the attribute step at the end still
    // needs the old number of faces.
    const size_t aNbFaces = static_cast<size_t> (aFaceSet.NumberOfFaces());
    if (theRemoved.size() != aNbFaces) {
        throw Standard_OutOfRange ("X3DGeometry3D_IndexedFaceSetHelper::RemoveFaces: face flags do not match the faces");
    }
    bool hasRemoved = false;
    for (const char aFlag : theRemoved) {
        hasRemoved = hasRemoved || aFlag != 0;
    }
    // With nothing flagged the face set keeps its lists and nodes, and its indices are not checked
    // either.
    if (!hasRemoved) {
        return;
    }
    // The use marks are written straight through these indices, so this check has to come before
    // the first compaction.
    if (!aFaceSet.HasValidIndices()) {
        throw Standard_OutOfRange ("X3DGeometry3D_IndexedFaceSetHelper::RemoveFaces: index out of range");
    }

    // New arrays, lists and nodes are made rather than changing the old ones:
    // fields and attribute nodes may be shared with other face sets.
    X3DGeometry3D_IFSHCompaction aCoordMap;
    // Holding a handle of its own keeps the old list alive while the face set is given a new one.
    const X3DGeometry3D_IFSHList anOldCoordIndex = aFaceSet.CoordIndex();
    aCoordMap.Compute (static_cast<size_t> (aFaceSet.NumberOfVertices()), anOldCoordIndex->data(), 3, theRemoved);
    // When each coordinate is still in use the existing node stays in place; the index list is
    // replaced regardless.
    if (aCoordMap.IsChanged()) {
        aFaceSet.SetCoord (aCoordMap.Compact (*aFaceSet.Coord()));
    }
    aFaceSet.SetCoordIndex (X3DGeometry3D_IFSHRebuild (*anOldCoordIndex, 3, theRemoved, &aCoordMap));

    if (aFaceSet.HasNormals()) {
        // The array and list are compacted in full before the setter runs, so replacing the node
        // there does not disturb what is being read.
        X3DGeometry3D_IFSHRemoveAttribute (aFaceSet.Normals(), aFaceSet.NormalIndex(), aFaceSet.NormalPerVertex(),
                                           aCoordMap, theRemoved,
            [&aFaceSet] (const opencascade::handle<X3DBase_MFVec3f>& theArray, const X3DGeometry3D_IFSHList& theList) {
                if (!theArray.IsNull()) {
                    aFaceSet.SetNormalNode (new X3DRendering_Normal (theArray));
                }
                // A list is stored only where there was one, so normals that were matched by order
                // continue to be matched by order.
                if (!aFaceSet.NormalIndex().IsNull()) {
                    aFaceSet.SetNormalIndex (theList);
                }
            });
    }
    if (aFaceSet.HasColors()) {
        X3DGeometry3D_IFSHRemoveAttribute (aFaceSet.Colors(), aFaceSet.ColorIndex(), aFaceSet.ColorPerVertex(),
                                           aCoordMap, theRemoved,
            [&aFaceSet] (const opencascade::handle<X3DBase_MFColor>& theArray, const X3DGeometry3D_IFSHList& theList) {
                if (!theArray.IsNull()) {
                    aFaceSet.SetColorNode (new X3DRendering_Color (theArray));
                }
                if (!aFaceSet.ColorIndex().IsNull()) {
                    aFaceSet.SetColorIndex (theList);
                }
            });
    }
    if (aFaceSet.HasTexCoords()) {
        // Texture coordinates are handled per corner in every case, so without a list of their own
        // they follow the coordinate map.
        X3DGeometry3D_IFSHRemoveAttribute (aFaceSet.TexCoords(), aFaceSet.TexCoordIndex(), true,
                                           aCoordMap, theRemoved,
            [&aFaceSet] (const opencascade::handle<X3DBase_MFVec2f>& theArray, const X3DGeometry3D_IFSHList& theList) {
                if (!theArray.IsNull()) {
                    aFaceSet.SetTexCoordNode (new X3DRendering_TextureCoordinate (theArray));
                }
                if (!aFaceSet.TexCoordIndex().IsNull()) {
                    aFaceSet.SetTexCoordIndex (theList);
                }
            });
    }
    const X3DGeometry3D_IFSHList& anAttributes = aFaceSet.Attributes();
    // A list shorter than the old number of faces is left as it is, because the rebuild reads one
    // entry for each of those faces.
    if (!anAttributes.IsNull() && anAttributes->size() >= aNbFaces) {
        aFaceSet.SetAttributes (X3DGeometry3D_IFSHRebuild (*anAttributes, 1, theRemoved, nullptr));
    }
}

} // namespace internal
} // namespace velto
