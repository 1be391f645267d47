/*
 * Builds a triangle-only face set by one of two routes that meet in Result(). Loose triangles and
 * fans are appended with three fresh points per triangle and are welded when the result is asked
 * for. Index lists with separators are stored by the Set methods, which may be called in any order
 * before Result(); the coordinate list stays in polygon form until then, because splitting it
 * yields the polygon-to-triangle map that per-face normals and colours need. The bits in myMarks
 * record which finishing step is due and whether it has been done.
 */
#include <X3DGeometry3D_IndexedFaceSetBuilder.hxx>

#include <X3DExp_IndexedFaceSetMerger.hxx>

#include <vector>

namespace velto {
namespace internal {

namespace {

// Bits of myMarks. The first means nothing was added or set since Result() last finished the face
// set; the other two select the finishing step. AddTriangle and the Set methods clear the first
// bit and set one of the others.
const uint32_t THE_IFSB_CURRENT         = 1u;
const uint32_t THE_IFSB_MERGE_PENDING   = 2u;
const uint32_t THE_IFSB_TRIANGULATE_PENDING = 4u;

//! Learns how input polygons become triangles.
class X3DGeometry3D_IFSBFaceSplitTracker
{
public:
    virtual ~X3DGeometry3D_IFSBFaceSplitTracker() {}
    // Called once for every input polygon, before the Triangle() calls for that polygon, and also
    // for polygons that give no triangle.
    virtual void NewFace() = 0;
    virtual void Triangle() = 0;
};

// Used for per-vertex normal and colour lists: only their split indices matter, and the map comes
// from the coordinate list.
class X3DGeometry3D_IFSBEmptyFaceSplitTracker : public X3DGeometry3D_IFSBFaceSplitTracker
{
public:
    void NewFace() override {}
    void Triangle() override {}
};

//! For each input polygon, the number of the last triangle made from it
//! (-1 when it gave none).
class X3DGeometry3D_IFSBIndexFaceSplitTracker : public X3DGeometry3D_IFSBFaceSplitTracker
{
public:
    explicit X3DGeometry3D_IFSBIndexFaceSplitTracker (size_t theReserve) { myMap.reserve (theReserve); }

    void NewFace() override
    {
        ++myPolygon;
        myMap.push_back (-1);
    }

    // Overwrites the polygon's entry each time, so the last triangle wins. Needs a preceding
    // NewFace(), since before it myPolygon is -1 and the map has no entry to write.
    void Triangle() override
    {
        ++myTriangle;
        myMap[myPolygon] = myTriangle;
    }

    // Entries other than -1 strictly increase, which lets the triangles of a polygon be read as
    // the range after the previous such entry.
    const std::vector<int>& Map() const { return myMap; }

private:
    std::vector<int> myMap;
    // Both counters start at -1 so that the first increment gives number 0.
    int              myPolygon  = -1;
    int              myTriangle = -1;
};

//! Splits a -1 separated index list into triangle fans. Every negative
//! entry ends a polygon; a polygon of fewer than three corners gives no
//! triangle and the walk goes on with the next one, so one bad polygon never
//! drops the rest of the mesh.
X3DGeometry3D_IndexedFaceSet::IndexList X3DGeometry3D_IFSBTriangulate (const X3DGeometry3D_IndexedFaceSet::IndexList& theList,
                                                                      X3DGeometry3D_IFSBFaceSplitTracker& theTracker)
{
    // Fewer than three entries cannot hold a triangle. The null list returned here reports no
    // polygon to the tracker, so its map stays empty.
    if (theList.IsNull() || theList->size() <= 2) {
        return X3DGeometry3D_IndexedFaceSet::IndexList();
    }
    const int*   anIn = theList->data();
    const size_t aNb  = theList->size();
    X3DGeometry3D_IndexedFaceSet::IndexList aResult = new X3DBase_MFInt32();
    // Only an estimate: a triangle turns 4 entries into 3, but a quad turns 5 into 6, so the list
    // may still grow.
    aResult->reserve (aNb);
    size_t i = 0;
    while (i < aNb) {
        size_t j = i;
        while (j < aNb && anIn[j] >= 0) {
            ++j;
        }
        if (j == aNb && j == i) {
            break; // nothing after the last separator
        }
        // Polygons too short for a triangle are reported too; otherwise later polygons would be
        // paired with the wrong per-face values. For 0 1 2 3 -1 4 5 -1 6 7 8 -1 the triangles are
        // 0 1 2, 0 2 3 and 6 7 8, and the map is 1, -1, 2.
        theTracker.NewFace();
        for (size_t k = i + 1; k + 1 < j; ++k) {
            aResult->push_back (anIn[i]);
            aResult->push_back (anIn[k]);
            aResult->push_back (anIn[k + 1]);
            theTracker.Triangle();
        }
        // Steps over the separator. A last polygon without one ends at the list's end, and i then
        // passes aNb and stops the loop.
        i = j + 1;
    }
    return aResult;
}

//! Spreads a per-polygon list over the triangles made from each polygon.
//! An absent list stands for 0, 1, ..., theCount - 1. A list shorter than
//! the polygons stops early, which leaves the face set visibly incomplete
//! (its indices fail validation) rather than read past the list.
X3DGeometry3D_IndexedFaceSet::IndexList X3DGeometry3D_IFSBExpand (const X3DGeometry3D_IndexedFaceSet::IndexList& thePerFace,
                                                                 int theCount, const std::vector<int>& theMap)
{
    X3DGeometry3D_IndexedFaceSet::IndexList aResult = new X3DBase_MFInt32();
    // The last map entry plus one is the triangle count; when the last polygon gave no triangle,
    // the polygon count serves as a rough guess.
    aResult->reserve (theMap.empty() || theMap.back() < 0 ? theMap.size() : static_cast<size_t> (theMap.back() + 1));
    const size_t aNbValues = thePerFace.IsNull() ? static_cast<size_t> (theCount) : thePerFace->size();
    int aPrevLast = -1;
    for (size_t j = 0; j < theMap.size(); ++j) {
        // Must not reach the end of the loop body: storing -1 in aPrevLast would make the next
        // polygon emit values for earlier triangles again.
        if (theMap[j] < 0) {
            continue;
        }
        if (j >= aNbValues) {
            break;
        }
        const int aValue = thePerFace.IsNull() ? static_cast<int> (j) : (*thePerFace)[j];
        // Repeats the value for each triangle of polygon j. With map 1, -1, 2 and values 7, 8, 9
        // the result is 7, 7, 9; with an absent list and a count of 3 it is 0, 0, 2.
        for (int t = aPrevLast + 1; t <= theMap[j]; ++t) {
            aResult->push_back (aValue);
        }
        aPrevLast = theMap[j];
    }
    return aResult;
}

} // namespace

X3DGeometry3D_IndexedFaceSetBuilder::X3DGeometry3D_IndexedFaceSetBuilder (size_t theExpectedTriangles)
: myFaceSet (new X3DGeometry3D_IndexedFaceSet()),
  myMarks (0)
{
    // Both arrays are created here because AddTriangle dereferences them without a null check.
    myFaceSet->SetCoord (new X3DBase_MFVec3d());
    myFaceSet->Coord()->reserve (3 * theExpectedTriangles);
    myFaceSet->SetCoordIndex (new X3DBase_MFInt32());
    myFaceSet->CoordIndex()->reserve (3 * theExpectedTriangles);
}

void X3DGeometry3D_IndexedFaceSetBuilder::AddTriangle (const ModelData_Point* thePoints, bool theKeepOrder)
{
    X3DBase_MFVec3d& aCoords = *myFaceSet->Coord();
    aCoords.push_back (thePoints[0]);
    // Swapping the last two points reverses the winding and so the side the triangle faces.
    aCoords.push_back (thePoints[theKeepOrder ? 1 : 2]);
    aCoords.push_back (thePoints[theKeepOrder ? 2 : 1]);
    // Taken after the points are added, so the new ones are the last three: the second triangle in
    // an empty set has n = 6 and indices 3, 4, 5.
    const int n = static_cast<int> (aCoords.size());
    X3DBase_MFInt32& anIndices = *myFaceSet->CoordIndex();
    anIndices.push_back (n - 3);
    anIndices.push_back (n - 2);
    anIndices.push_back (n - 1);
    myMarks = (myMarks & ~THE_IFSB_CURRENT) | THE_IFSB_MERGE_PENDING;
}

void X3DGeometry3D_IndexedFaceSetBuilder::AddFace (const ModelData_Point* thePoints, size_t theCount, bool theKeepOrder)
{
    // Writing k + 1 < theCount avoids theCount - 1, which would wrap around for a count of zero.
    // Four points give the triangles 0 1 2 and 0 2 3.
    for (size_t k = 1; k + 1 < theCount; ++k) {
        const ModelData_Point aTri[3] = { thePoints[0], thePoints[k], thePoints[k + 1] };
        AddTriangle (aTri, theKeepOrder);
    }
}

// Creates the normal arrays on first use, so a set built without normals has no normal node. Later
// calls return at once and keep the normals already stored.
void X3DGeometry3D_IndexedFaceSetBuilder::MakeNormalsReady()
{
    if (!myFaceSet->NormalNode().IsNull()) {
        return;
    }
    // A triangle adds at most three normals and exactly three normal indices, so the room reserved
    // for points is enough for both lists.
    const size_t aCapacity = myFaceSet->Coord()->capacity();
    opencascade::handle<X3DBase_MFVec3f> aNormals = new X3DBase_MFVec3f();
    aNormals->reserve (aCapacity);
    myFaceSet->SetNormalNode (new X3DRendering_Normal (aNormals));
    X3DGeometry3D_IndexedFaceSet::IndexList anIndices = new X3DBase_MFInt32();
    anIndices->reserve (aCapacity);
    myFaceSet->SetNormalIndex (anIndices);
}

// Normal indices are appended in step with the triangles, three per triangle. They match the
// coordinate list only if every triangle of the set was added with normals.
void X3DGeometry3D_IndexedFaceSetBuilder::AddFace (const ModelData_Point* thePoints,
                                                   const ModelData_BaseVector<float>* theNormals,
                                                   size_t theCount, bool theKeepOrder)
{
    for (size_t k = 1; k + 1 < theCount; ++k) {
        const ModelData_Point aTri[3] = { thePoints[0], thePoints[k], thePoints[k + 1] };
        AddTriangle (aTri, theKeepOrder);
        MakeNormalsReady();
        X3DBase_MFVec3f& aNormals = myFaceSet->GetNormals();
        aNormals.push_back (theNormals[0]);
        // Same swap as for the points in AddTriangle, so each normal stays with its point. The
        // vectors themselves are not reversed.
        aNormals.push_back (theNormals[theKeepOrder ? k : k + 1]);
        aNormals.push_back (theNormals[theKeepOrder ? k + 1 : k]);
        const int m = static_cast<int> (aNormals.size());
        X3DBase_MFInt32& anIndices = *myFaceSet->NormalIndex();
        anIndices.push_back (m - 3);
        anIndices.push_back (m - 2);
        anIndices.push_back (m - 1);
    }
}

void X3DGeometry3D_IndexedFaceSetBuilder::AddFace (const ModelData_Point* thePoints, size_t theCount,
                                                   const ModelData_BaseVector<float>& theNormal, bool theKeepOrder)
{
    for (size_t k = 1; k + 1 < theCount; ++k) {
        const ModelData_Point aTri[3] = { thePoints[0], thePoints[k], thePoints[k + 1] };
        AddTriangle (aTri, theKeepOrder);
        MakeNormalsReady();
        X3DBase_MFVec3f& aNormals = myFaceSet->GetNormals();
        aNormals.push_back (theNormal);
        const int m = static_cast<int> (aNormals.size());
        X3DBase_MFInt32& anIndices = *myFaceSet->NormalIndex();
        // The normal is stored once per triangle and referenced by all three corners. This keeps
        // the per-corner layout of the other overload, so both can fill one face set: a quad gives
        // the indices 0 0 0 1 1 1.
        anIndices.push_back (m - 1);
        anIndices.push_back (m - 1);
        anIndices.push_back (m - 1);
    }
}

// Installs new arrays instead of editing the old ones. The indices are copied as given, without a
// range check against the points, and a null or empty index list leaves the face set without a
// coordinate index list.
void X3DGeometry3D_IndexedFaceSetBuilder::SetCoordinates (const ModelData_Point* thePoints, size_t theCount,
                                                          const int* theIndices, size_t theIndexCount, bool theCcw)
{
    opencascade::handle<X3DBase_MFVec3d> aCoords = new X3DBase_MFVec3d();
    if (thePoints != nullptr && theCount != 0) {
        aCoords->Append (thePoints, theCount);
    }
    myFaceSet->SetCoord (aCoords);
    X3DGeometry3D_IndexedFaceSet::IndexList anIndices;
    if (theIndices != nullptr && theIndexCount != 0) {
        anIndices = new X3DBase_MFInt32 (theIndices, theIndices + theIndexCount);
    }
    myFaceSet->SetCoordIndex (anIndices);
    myFaceSet->SetCcw (theCcw);
    myMarks = (myMarks & ~THE_IFSB_CURRENT) | THE_IFSB_TRIANGULATE_PENDING;
}

void X3DGeometry3D_IndexedFaceSetBuilder::SetNormals (const ModelData_BaseVector<float>* theNormals, size_t theCount,
                                                      bool thePerVertex, const int* theIndices, size_t theIndexCount)
{
    opencascade::handle<X3DBase_MFVec3f> aNormals = new X3DBase_MFVec3f();
    if (theNormals != nullptr && theCount != 0) {
        aNormals->Append (theNormals, theCount);
    }
    myFaceSet->SetNormalNode (new X3DRendering_Normal (aNormals));
    myFaceSet->SetNormalPerVertex (thePerVertex);
    X3DGeometry3D_IndexedFaceSet::IndexList anIndices;
    if (theIndices != nullptr && theIndexCount != 0) {
        anIndices = new X3DBase_MFInt32 (theIndices, theIndices + theIndexCount);
        // A per-vertex list can be split at once because it depends on nothing but itself. Its
        // separators must stand where the coordinate list has them, or the corners will not
        // correspond. A per-face list waits for Result(), which knows how many triangles each
        // polygon gave.
        if (thePerVertex) {
            X3DGeometry3D_IFSBEmptyFaceSplitTracker aTracker;
            anIndices = X3DGeometry3D_IFSBTriangulate (anIndices, aTracker);
        }
    }
    // When null, per-vertex normals are looked up through the coordinate indices and per-face
    // normals by face number.
    myFaceSet->SetNormalIndex (anIndices);
    myMarks = (myMarks & ~THE_IFSB_CURRENT) | THE_IFSB_TRIANGULATE_PENDING;
}

void X3DGeometry3D_IndexedFaceSetBuilder::SetColors (const ModelData_Color* theColors, size_t theCount,
                                                     bool thePerVertex, const int* theIndices, size_t theIndexCount)
{
    opencascade::handle<X3DBase_MFColor> aColors = new X3DBase_MFColor();
    if (theColors != nullptr && theCount != 0) {
        aColors->Append (theColors, theCount);
    }
    myFaceSet->SetColorNode (new X3DRendering_Color (aColors));
    myFaceSet->SetColorPerVertex (thePerVertex);
    X3DGeometry3D_IndexedFaceSet::IndexList anIndices;
    if (theIndices != nullptr && theIndexCount != 0) {
        anIndices = new X3DBase_MFInt32 (theIndices, theIndices + theIndexCount);
        // Split or kept as in SetNormals, for the same reasons.
        if (thePerVertex) {
            X3DGeometry3D_IFSBEmptyFaceSplitTracker aTracker;
            anIndices = X3DGeometry3D_IFSBTriangulate (anIndices, aTracker);
        }
    }
    myFaceSet->SetColorIndex (anIndices);
    myMarks = (myMarks & ~THE_IFSB_CURRENT) | THE_IFSB_TRIANGULATE_PENDING;
}

// Works directly on the builder's face set and leaves the marks alone, so a pending merge is still
// carried out by Result().
void X3DGeometry3D_IndexedFaceSetBuilder::Merge()
{
    X3DExp_IndexedFaceSetMerger::Merge (boost::intrusive_ptr<X3DGeometry3D_IndexedFaceSet> (myFaceSet.get()), false);
}

// Returns the builder's own handle, not a copy of the face set: later additions through the
// builder change the same object. The reference lasts as long as the builder, so copy the handle
// to keep the face set longer.
const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& X3DGeometry3D_IndexedFaceSetBuilder::Result()
{
    if (myMarks & THE_IFSB_CURRENT) {
        return myFaceSet;
    }
    if (myMarks & THE_IFSB_MERGE_PENDING) {
        Merge();
    } else if (myMarks & THE_IFSB_TRIANGULATE_PENDING) {
        // A reference to the face set's own handle: once SetCoordIndex has run, it denotes the
        // triangle list and no longer the polygons.
        const X3DGeometry3D_IndexedFaceSet::IndexList& aPolygons = myFaceSet->CoordIndex();
        // Each polygon takes at least one entry of the list, so its length bounds the number of
        // map entries.
        X3DGeometry3D_IFSBIndexFaceSplitTracker aTracker (X3DBase_Size (aPolygons));
        myFaceSet->SetCoordIndex (X3DGeometry3D_IFSBTriangulate (aPolygons, aTracker));

        // Per-face values need spreading unless every polygon gave exactly
        // one triangle (a split or a skipped polygon shifts all later faces).
        const std::vector<int>& aMap = aTracker.Map();
        bool isOneToOne = true;
        for (size_t j = 0; j < aMap.size() && isOneToOne; ++j) {
            // Compares entry by entry, since totals can agree by chance: a quad followed by a
            // two-corner polygon makes two triangles from two polygons, yet its map is 1, -1.
            isOneToOne = aMap[j] == static_cast<int> (j);
        }
        if (!isOneToOne) {
            // Per-vertex normals were already split in SetNormals, so only per-face ones are
            // spread here. Without an index list, the number of normals bounds the implied
            // numbering.
            if (!myFaceSet->NormalNode().IsNull() && !myFaceSet->NormalPerVertex()) {
                myFaceSet->SetNormalIndex (X3DGeometry3D_IFSBExpand (myFaceSet->NormalIndex(),
                                                                     myFaceSet->NumberOfNormals(), aMap));
            }
            if (!myFaceSet->ColorNode().IsNull() && !myFaceSet->ColorPerVertex()) {
                myFaceSet->SetColorIndex (X3DGeometry3D_IFSBExpand (myFaceSet->ColorIndex(),
                                                                    myFaceSet->NumberOfColors(), aMap));
            }
        }
    }
    // Also reached with no step pending, so an untouched builder returns an empty face set.
    myMarks |= THE_IFSB_CURRENT;
    return myFaceSet;
}

} // namespace internal
} // namespace velto
