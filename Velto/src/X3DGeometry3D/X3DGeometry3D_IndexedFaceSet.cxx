/*
 * Builds and checks a triangle mesh whose coordinates, normals, colours and texture coordinates
 * may each have an index list. The Add methods append a piece whose indices count from zero and
 * raise them by the number of values already held, so pieces follow one another in shared arrays.
 * Polygons are turned into triangles on the way in, and the split chosen from their coordinates is
 * remembered in myPolygonSplit. For that reason the coordinates of a set of polygons must be added
 * before their attributes. A missing attribute list means that the coordinate indices, or the face
 * numbers, are used.
 */
#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <X3DBase_NodeVisitor.hxx>
#include <X3DGeometry3D_PolygonTriangulator.hxx>

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (X3DGeometry3D_IndexedFaceSet, X3DRendering_X3DComposedGeometryNode)

namespace {

//! Appends an index array raised by an offset.
void X3DGeometry3D_IFSAppendIndices (X3DBase_MFInt32& theTarget, const int* theIndices,
                                     size_t theCount, int theOffset)
{
    // A count of zero may come with a null pointer, so nothing is touched.
    if (theCount == 0) {
        return;
    }
    const size_t aStart = theTarget.size();
    theTarget.resize (aStart + theCount);
    int* aDst = theTarget.data() + aStart;
    for (size_t i = 0; i < theCount; ++i) {
        // With 4 values already held, the indices 0 1 2 are stored as 4 5 6.
        aDst[i] = theIndices[i] + theOffset;
    }
}

//! Appends the triangles of a polygon list raised by an offset: fans, but
//! for the polygons theSplit splits otherwise, which take its triangles. The
//! corners of a polygon of fewer than three corners are consumed without a
//! triangle.
void X3DGeometry3D_IFSAppendPolygons (X3DBase_MFInt32& theTarget, const int* theIndices, const int* theVertexCounts,
                                      size_t thePolygonCount, int theOffset,
                                      const X3DGeometry3D_IndexedFaceSet::PolygonSplit* theSplit)
{
    // Counts the triangles first so that the target grows at most once; a pentagon counts 3 and a
    // polygon of two corners none.
    size_t aTriangles = 0;
    for (size_t f = 0; f < thePolygonCount; ++f) {
        if (theVertexCounts[f] >= 3) {
            aTriangles += static_cast<size_t> (theVertexCounts[f] - 2);
        }
    }
    theTarget.reserve (theTarget.size() + 3 * aTriangles);
    // aPos is where the current polygon starts in theIndices, anOther the next recorded polygon
    // and aCorner the next recorded corner. One pass is enough because the recorded polygons are
    // in ascending order.
    size_t aPos = 0, anOther = 0, aCorner = 0;
    for (size_t f = 0; f < thePolygonCount; ++f) {
        const int aCount = theVertexCounts[f];
        if (theSplit && anOther < theSplit->myPolygons.size() && theSplit->myPolygons[anOther] == f) {
            // A polygon of n corners has n - 2 triangles, however split.
            for (int k = 0; k < 3 * (aCount - 2); ++k) {
                // Recorded corners are positions within the polygon, not point indices, which lets
                // one split serve the coordinate list and the attribute lists alike.
                theTarget.push_back (theIndices[aPos + static_cast<size_t> (theSplit->myCorners[aCorner++])] + theOffset);
            }
            ++anOther;
        } else {
            // A quad 5 6 7 8 with offset 10 becomes 15 16 17 and 15 17 18.
            for (int k = 1; k + 1 < aCount; ++k) {
                theTarget.push_back (theIndices[aPos] + theOffset);
                theTarget.push_back (theIndices[aPos + k] + theOffset);
                theTarget.push_back (theIndices[aPos + k + 1] + theOffset);
            }
        }
        // A negative count must not move the position back.
        if (aCount > 0) {
            aPos += static_cast<size_t> (aCount);
        }
    }
}

//! True when the corners all name one of theSize points.
bool X3DGeometry3D_IFSCornersFit (const int* theCorners, int theCount, size_t theSize)
{
    return std::all_of (theCorners, theCorners + theCount,
                        [theSize] (int theCorner) { return theCorner >= 0 && static_cast<size_t> (theCorner) < theSize; });
}

//! True when the list has at least theNeeded entries, all in [0, theSize).
bool X3DGeometry3D_IFSListFits (const X3DBase_MFInt32& theList, size_t theNeeded, int theSize)
{
    // A longer list is accepted, and the entries after theNeeded are not looked at.
    if (theList.size() < theNeeded) {
        return false;
    }
    const int* aData = theList.data();
    for (size_t i = 0; i < theNeeded; ++i) {
        // one unsigned compare covers both bounds
        if (static_cast<unsigned int> (aData[i]) >= static_cast<unsigned int> (theSize)) {
            return false;
        }
    }
    return true;
}

//! Checks one attribute given per corner (own list, else the coordinate list).
bool X3DGeometry3D_IFSCornerAttributeFits (const X3DGeometry3D_IndexedFaceSet::IndexList& theList,
                                           const X3DGeometry3D_IndexedFaceSet::IndexList& theCoordIndex,
                                           size_t theCorners, int theSize)
{
    // The attribute's own list takes precedence, even if it is empty, and then fits only when
    // there are no corners.
    if (!theList.IsNull()) {
        return X3DGeometry3D_IFSListFits (*theList, theCorners, theSize);
    }
    if (!theCoordIndex.IsNull()) {
        return X3DGeometry3D_IFSListFits (*theCoordIndex, theCorners, theSize);
    }
    // Without either list no corner can be looked up, which is right only when there are none.
    return theCorners == 0;
}

//! Checks one attribute given per face (own list, else the face number).
bool X3DGeometry3D_IFSFaceAttributeFits (const X3DGeometry3D_IndexedFaceSet::IndexList& theList,
                                         size_t theFaces, int theSize)
{
    if (!theList.IsNull()) {
        return X3DGeometry3D_IFSListFits (*theList, theFaces, theSize);
    }
    // Face f takes value f, so there must be at least as many values as faces.
    return theFaces <= static_cast<size_t> (theSize);
}

} // namespace

// Creates the list on first use. This changes how an attribute is read: a null list stands for the
// coordinate indices, while an existing one, even if empty, replaces them.
X3DBase_MFInt32& X3DGeometry3D_IndexedFaceSet::List (IndexList& theList)
{
    if (theList.IsNull()) {
        theList = new X3DBase_MFInt32();
    }
    return *theList;
}

// Returns the stored normal when normals are given per face, otherwise one computed from the
// corners. A face too thin to have a direction gives a default-constructed vector. The corner
// indices are not checked here, so they must be valid.
ModelData_BaseVector<float> X3DGeometry3D_IndexedFaceSet::FaceNormal (int theFace) const
{
    if (HasNormals() && !NormalPerVertex()) {
        return Normal (FaceIndex (myNormalIndex, theFace));
    }
    const ModelData_Point& aP0 = Coordinate (theFace, 0);
    const ModelData_Point& aP1 = Coordinate (theFace, 1);
    const ModelData_Point& aP2 = Coordinate (theFace, 2);
    const double aD[3]  = { aP2.X() - aP0.X(), aP2.Y() - aP0.Y(), aP2.Z() - aP0.Z() };
    const double aE[3]  = { aP1.X() - aP0.X(), aP1.Y() - aP0.Y(), aP1.Z() - aP0.Z() };
    const double aLen = std::sqrt (aD[0] * aD[0] + aD[1] * aD[1] + aD[2] * aD[2]);
    if (aLen < 1e-9) {
        return ModelData_BaseVector<float>();
    }
    // Dividing the cross product by the length of the edge from corner 0 to corner 2 leaves the
    // distance of corner 1 from that edge. The test below therefore compares a squared length:
    // 1e-18 stands for a distance of 1e-9.
    double aN[3] = { (aE[1] * aD[2] - aE[2] * aD[1]) / aLen,
                     (aE[2] * aD[0] - aE[0] * aD[2]) / aLen,
                     (aE[0] * aD[1] - aE[1] * aD[0]) / aLen };
    const double aSq = aN[0] * aN[0] + aN[1] * aN[1] + aN[2] * aN[2];
    if (aSq < 1e-18) {
        return ModelData_BaseVector<float>();
    }
    // For (0,0,0), (2,0,0), (0,2,0) the cross product is (0,0,4), divided by the edge length it is
    // (0,0,2), and the result is (0,0,1), or (0,0,-1) when the face set is clockwise.
    const double aScale = (Ccw() ? 1. : -1.) / std::sqrt (aSq);
    return ModelData_BaseVector<float> (static_cast<float> (aN[0] * aScale),
                                        static_cast<float> (aN[1] * aScale),
                                        static_cast<float> (aN[2] * aScale));
}

namespace {

// Tells whether an attribute is read with the same indices as the coordinates. A null list counts
// as the same, and comparing the handles first spares comparing the arrays when both share one
// list.
bool X3DGeometry3D_IFSSameList (const X3DGeometry3D_IndexedFaceSet::IndexList& theList,
                                const X3DGeometry3D_IndexedFaceSet::IndexList& theCoordIndex)
{
    if (theList.IsNull() || theList == theCoordIndex) {
        return true;
    }
    if (theCoordIndex.IsNull()) {
        return theList->empty();
    }
    return theList->Array() == theCoordIndex->Array();
}

} // namespace

// True when every attribute present is given per vertex and indexed like the coordinates, so that
// a single index per corner serves them all. Attributes whose node is null do not count against
// it.
bool X3DGeometry3D_IndexedFaceSet::IsFlattened() const
{
    if (!NormalNode().IsNull()
        && (!NormalPerVertex() || !X3DGeometry3D_IFSSameList (myNormalIndex, myCoordIndex))) {
        return false;
    }
    if (!ColorNode().IsNull()
        && (!ColorPerVertex() || !X3DGeometry3D_IFSSameList (myColorIndex, myCoordIndex))) {
        return false;
    }
    if (!TexCoordNode().IsNull() && !X3DGeometry3D_IFSSameList (myTexCoordIndex, myCoordIndex)) {
        return false;
    }
    return true;
}

bool X3DGeometry3D_IndexedFaceSet::HasValidIndices() const
{
    const size_t aFaces   = static_cast<size_t> (NumberOfFaces());
    const size_t aCorners = 3 * aFaces;
    // The test for zero corners comes first because the coordinate list may be null when there are
    // no faces.
    if (aCorners != 0 && !X3DGeometry3D_IFSListFits (*myCoordIndex, aCorners, NumberOfVertices())) {
        return false;
    }
    if (HasNormals()) {
        const bool isOk = NormalPerVertex()
          ? X3DGeometry3D_IFSCornerAttributeFits (myNormalIndex, myCoordIndex, aCorners, NumberOfNormals())
          : X3DGeometry3D_IFSFaceAttributeFits (myNormalIndex, aFaces, NumberOfNormals());
        if (!isOk) {
            return false;
        }
    }
    if (HasColors()) {
        const bool isOk = ColorPerVertex()
          ? X3DGeometry3D_IFSCornerAttributeFits (myColorIndex, myCoordIndex, aCorners, NumberOfColors())
          : X3DGeometry3D_IFSFaceAttributeFits (myColorIndex, aFaces, NumberOfColors());
        if (!isOk) {
            return false;
        }
    }
    if (HasTexCoords()
        && !X3DGeometry3D_IFSCornerAttributeFits (myTexCoordIndex, myCoordIndex, aCorners, NumberOfTexCoords())) {
        return false;
    }
    // Attributes may be absent or empty; otherwise there must be at least one for each face.
    return myAttributes.IsNull() || myAttributes->empty() || myAttributes->size() >= aFaces;
}

void X3DGeometry3D_IndexedFaceSet::ReserveTriangles (size_t theCount)
{
    // A count of zero must not create an empty list. The reserved space is added to what the list
    // already holds.
    if (theCount != 0) {
        X3DBase_MFInt32& aList = List (myCoordIndex);
        aList.reserve (aList.size() + 3 * theCount);
    }
}

void X3DGeometry3D_IndexedFaceSet::Reserve (const X3DGeometry3D_IndexedFaceSet& theOther)
{
    X3DRendering_X3DComposedGeometryNode::Reserve (theOther);
    ReserveTriangles (static_cast<size_t> (theOther.NumberOfFaces()));
}

void X3DGeometry3D_IndexedFaceSet::AddCoordinates (const ModelData_Point* thePoints, size_t theCount,
                                                   bool theAsTriangles)
{
    if (!theAsTriangles) {
        AddCoordinates (thePoints, theCount);
        return;
    }
    // The offset has to be read before the points are appended. With 6 points present, 3 new ones
    // get the indices 6 7 8. A count that is not a multiple of three would shift the grouping of
    // all corners added later.
    const int anOffset = NumberOfVertices();
    X3DBase_MFInt32& aList = List (myCoordIndex);
    const size_t aStart = aList.size();
    aList.resize (aStart + theCount);
    for (size_t i = 0; i < theCount; ++i) {
        aList[aStart + i] = anOffset + static_cast<int> (i);
    }
    AddCoordinates (thePoints, theCount);
}

void X3DGeometry3D_IndexedFaceSet::AddCoordinates (const ModelData_Point* thePoints, size_t theCount,
                                                   const int* theIndices, size_t theIndexCount)
{
    const int anOffset = NumberOfVertices();
    X3DGeometry3D_IFSAppendIndices (List (myCoordIndex), theIndices, theIndexCount, anOffset);
    CoordArray().Append (thePoints, theCount);
}

void X3DGeometry3D_IndexedFaceSet::AddCoordinates (const ModelData_Point* thePoints, size_t theCount,
                                                   const int* theIndices, const int* theVertexCounts,
                                                   size_t theFaceCount)
{
    const int anOffset = NumberOfVertices();
    X3DBase_MFInt32& aList = List (myCoordIndex);
    // The split of each polygon of four corners or more that is not a fan,
    // kept for the attributes given for the same polygons.
    std::shared_ptr<PolygonSplit> aSplit;
    X3DGeometry3D_PolygonTriangulator aTriangulator;
    std::vector<std::array<int, 3>>   aTriangles;
    size_t                            aPos = 0;
    for (size_t f = 0; f < theFaceCount; ++f) {
        const int aCount = theVertexCounts[f];
        // A triangle has only one split, so the work starts at four corners. Polygons with an
        // index outside the points are left to the fan, because the triangulator is given those
        // indices to look up points; the bad indices stay in the list, where HasValidIndices finds
        // them.
        if (aCount > 3 && thePoints && X3DGeometry3D_IFSCornersFit (theIndices + aPos, aCount, theCount)) {
            aTriangles.clear();
            // Only a Clipped result is recorded; after any other the polygon is split as a fan.
            if (aTriangulator.Triangulate (thePoints, theIndices + aPos, aCount, aTriangles) == X3DGeometry3D_PolygonTriangulator::Clipped) {
                if (!aSplit) {
                    aSplit = std::make_shared<PolygonSplit>();
                }
                aSplit->myPolygons.push_back (f);
                for (const std::array<int, 3>& aTriangle : aTriangles) {
                    aSplit->myCorners.insert (aSplit->myCorners.end(), aTriangle.begin(), aTriangle.end());
                }
            }
        }
        if (aCount > 0) {
            aPos += static_cast<size_t> (aCount);
        }
    }
    if (aSplit) {
        // Start and end mark the stretch of the coordinate list these polygons fill; SplitFor
        // compares both with the list sizes it finds later.
        aSplit->myStart        = aList.size();
        aSplit->myPolygonCount = theFaceCount;
    }
    X3DGeometry3D_IFSAppendPolygons (aList, theIndices, theVertexCounts, theFaceCount, anOffset, aSplit.get());
    if (aSplit) {
        aSplit->myEnd = aList.size();
    }
    // Assigned even when null, so that the split of earlier polygons is not applied to attributes
    // of these.
    myPolygonSplit = aSplit;
    CoordArray().Append (thePoints, theCount);
}

const X3DGeometry3D_IndexedFaceSet::PolygonSplit* X3DGeometry3D_IndexedFaceSet::SplitFor (
    const IndexList& theList, const int* theVertexCounts, size_t theFaceCount) const
{
    const PolygonSplit* aSplit = myPolygonSplit.get();
    // Only an attribute list that reaches where the polygons begin, given for
    // as many polygons, those split alike of as many corners, while the
    // coordinate list ends where they end, is given for the same polygons.
    if (!aSplit || X3DBase_Size (theList) != aSplit->myStart || X3DBase_Size (myCoordIndex) != aSplit->myEnd
        || theFaceCount != aSplit->myPolygonCount) {
        return nullptr;
    }
    size_t aCorner = 0;
    for (const size_t aPolygon : aSplit->myPolygons) {
        const int aCount = theVertexCounts[aPolygon];
        // Only polygons of four corners or more are recorded, so a smaller one here belongs to
        // other polygons. The test also keeps the subtraction below from going negative.
        if (aCount < 4) {
            return nullptr;
        }
        aCorner += 3 * static_cast<size_t> (aCount - 2);
    }
    // The total must match so that copying the split uses exactly the recorded corners and does
    // not run past their end. A pentagon and a quad need 9 + 6 = 15.
    return aCorner == aSplit->myCorners.size() ? aSplit : nullptr;
}

void X3DGeometry3D_IndexedFaceSet::AddNormal (const ModelData_BaseVector<float>& theNormal)
{
    NormalArray().push_back (theNormal);
    SetNormalPerVertex (true);
}

void X3DGeometry3D_IndexedFaceSet::AddNormals (const ModelData_BaseVector<float>* theNormals, size_t theCount)
{
    // Returning early leaves NormalPerVertex as it was, so an empty call does not change how
    // existing normals are read.
    if (theCount == 0) {
        return;
    }
    NormalArray().Append (theNormals, theCount);
    SetNormalPerVertex (true);
}

void X3DGeometry3D_IndexedFaceSet::AddNormals (const ModelData_BaseVector<float>* theNormals, size_t theCount,
                                               const int* theIndices, size_t theIndexCount)
{
    if (theCount == 0) {
        return;
    }
    X3DBase_MFVec3f& anArray = NormalArray();
    SetNormalPerVertex (true);
    // The offset is the number of normals before the new ones, so the indices must be appended
    // before the array grows.
    X3DGeometry3D_IFSAppendIndices (List (myNormalIndex), theIndices, theIndexCount,
                                    static_cast<int> (anArray.size()));
    anArray.Append (theNormals, theCount);
}

void X3DGeometry3D_IndexedFaceSet::AddNormals (const ModelData_BaseVector<float>* theNormals, size_t theCount,
                                               const int* theIndices, const int* theVertexCounts,
                                               size_t theFaceCount)
{
    X3DBase_MFVec3f& anArray = NormalArray();
    SetNormalPerVertex (true);
    // The split has to be looked up before the index list grows, since SplitFor compares the
    // present size of that list with the start of the polygons.
    const PolygonSplit* aSplit = SplitFor (myNormalIndex, theVertexCounts, theFaceCount);
    X3DGeometry3D_IFSAppendPolygons (List (myNormalIndex), theIndices, theVertexCounts, theFaceCount,
                                     static_cast<int> (anArray.size()), aSplit);
    anArray.Append (theNormals, theCount);
}

void X3DGeometry3D_IndexedFaceSet::AddColors (const ModelData_Color* theColors, size_t theCount,
                                              const int* theIndices, size_t theIndexCount)
{
    // Unlike the normals, an empty set of colours is not turned away: the flag is set and the
    // indices are appended all the same.
    X3DBase_MFColor& anArray = ColorArray();
    SetColorPerVertex (true);
    X3DGeometry3D_IFSAppendIndices (List (myColorIndex), theIndices, theIndexCount,
                                    static_cast<int> (anArray.size()));
    anArray.Append (theColors, theCount);
}

void X3DGeometry3D_IndexedFaceSet::AddColors (const ModelData_Color* theColors, size_t theCount,
                                              const int* theIndices, const int* theVertexCounts,
                                              size_t theFaceCount)
{
    X3DBase_MFColor& anArray = ColorArray();
    SetColorPerVertex (true);
    // Looked up before the colour index list grows, as for the normals.
    const PolygonSplit* aSplit = SplitFor (myColorIndex, theVertexCounts, theFaceCount);
    X3DGeometry3D_IFSAppendPolygons (List (myColorIndex), theIndices, theVertexCounts, theFaceCount,
                                     static_cast<int> (anArray.size()), aSplit);
    anArray.Append (theColors, theCount);
}

void X3DGeometry3D_IndexedFaceSet::AddTexCoord (const ModelData_Point2d& theUV)
{
    // No flag is set here: texture coordinates have no per-face form, and HasValidIndices checks
    // them per corner only.
    TexCoordArray().push_back (theUV);
}

void X3DGeometry3D_IndexedFaceSet::AddTexCoords (const ModelData_Point2d* theUVs, size_t theCount)
{
    TexCoordArray().Append (theUVs, theCount);
}

void X3DGeometry3D_IndexedFaceSet::AddTexCoords (const ModelData_Point2d* theUVs, size_t theCount,
                                                 const int* theIndices, size_t theIndexCount)
{
    X3DBase_MFVec2f& anArray = TexCoordArray();
    X3DGeometry3D_IFSAppendIndices (List (myTexCoordIndex), theIndices, theIndexCount,
                                    static_cast<int> (anArray.size()));
    anArray.Append (theUVs, theCount);
}

void X3DGeometry3D_IndexedFaceSet::AddTexCoords (const ModelData_Point2d* theUVs, size_t theCount,
                                                 const int* theIndices, const int* theVertexCounts,
                                                 size_t theFaceCount)
{
    X3DBase_MFVec2f& anArray = TexCoordArray();
    // Looked up before the texture coordinate index list grows.
    const PolygonSplit* aSplit = SplitFor (myTexCoordIndex, theVertexCounts, theFaceCount);
    X3DGeometry3D_IFSAppendPolygons (List (myTexCoordIndex), theIndices, theVertexCounts, theFaceCount,
                                     static_cast<int> (anArray.size()), aSplit);
    anArray.Append (theUVs, theCount);
}

void X3DGeometry3D_IndexedFaceSet::Append (const X3DGeometry3D_IndexedFaceSet& theOther)
{
    if (&theOther == this) {
        // Appending a face set to itself must not read arrays that grow.
        opencascade::handle<X3DGeometry3D_IndexedFaceSet> aCopy = new X3DGeometry3D_IndexedFaceSet();
        // The copy is another object, so this nested call takes the ordinary path and the
        // recursion ends there.
        aCopy->Append (theOther);
        Append (*aCopy);
        return;
    }
    // The other's coordinate list is the only index list read, so its attributes must be given one
    // per coordinate, as in a flattened face set. Both sides also need the same kinds of
    // attributes: after 4 coordinates without normals, 3 with normals get the indices 4 to 6, but
    // only normals 0 to 2 exist.
    const int* anIndices = theOther.myCoordIndex.IsNull() ? nullptr : theOther.myCoordIndex->data();
    AddCoordinates (theOther.Coord().IsNull() ? nullptr : theOther.Coord()->data(),
                    static_cast<size_t> (theOther.NumberOfVertices()),
                    anIndices, X3DBase_Size (theOther.myCoordIndex));
    if (!theOther.ColorNode().IsNull()) {
        AddColors (theOther.HasColors() ? theOther.Colors().data() : nullptr,
                   static_cast<size_t> (theOther.NumberOfColors()));
    }
    // The count is tested as well because an empty normal node has nothing to append.
    if (!theOther.NormalNode().IsNull() && theOther.NumberOfNormals() > 0) {
        AddNormals (theOther.Normals().data(), static_cast<size_t> (theOther.NumberOfNormals()));
    }
    if (!theOther.TexCoordNode().IsNull()) {
        AddTexCoords (theOther.HasTexCoords() ? theOther.TexCoords().data() : nullptr,
                      static_cast<size_t> (theOther.NumberOfTexCoords()));
    }
}

void X3DGeometry3D_IndexedFaceSet::Accept (X3DBase_NodeVisitor& theVisitor) const
{
    if (theVisitor.VisitEnter (*this)) {
        DoAccept (theVisitor);
        // The colour and normal nodes are passed to the visitor here, after DoAccept, and only if
        // VisitEnter returned true.
        if (!ColorNode().IsNull()) {
            ColorNode()->Accept (theVisitor);
        }
        if (!NormalNode().IsNull()) {
            NormalNode()->Accept (theVisitor);
        }
    }
    // Called even when VisitEnter returned false, so a visitor that undoes something on leaving
    // must allow for an enter that refused.
    theVisitor.VisitLeave (*this);
}

} // namespace internal
} // namespace velto
