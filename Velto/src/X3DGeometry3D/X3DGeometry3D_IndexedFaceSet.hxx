#ifndef _X3DGeometry3D_IndexedFaceSet_HeaderFile
#define _X3DGeometry3D_IndexedFaceSet_HeaderFile

#include <X3DBase_MFInt32.hxx>
#include <X3DRendering_X3DComposedGeometryNode.hxx>

#include <memory>
#include <vector>

namespace velto {
namespace internal {

//! The X3D IndexedFaceSet node restricted to triangles: the storage of every
//! triangle mesh of the kit. Polygons are split into triangles when they are
//! added (X3DGeometry3D_PolygonTriangulator), so every face has exactly three
//! corners; the coordinate index list holds three indices per face and no -1
//! separators.
//!
//! Reading operations are plain array lookups without range checks, so that
//! mesh loops stay fast. Face sets built from outside data (files) must be
//! checked with HasValidIndices() before they are read through their
//! indices; the algorithms of this layer do so themselves and refuse a face
//! set whose indices point outside its arrays.
class VELTO_EXPORT X3DGeometry3D_IndexedFaceSet : public X3DRendering_X3DComposedGeometryNode
{
public:
    typedef opencascade::handle<X3DBase_MFInt32> IndexList;

    X3DGeometry3D_IndexedFaceSet() {}

    static bool OnlyTrianglesSupported() { return true; }

    // Index lists (each may be absent).
    const IndexList& CoordIndex() const    { return myCoordIndex; }
    const IndexList& NormalIndex() const   { return myNormalIndex; }
    const IndexList& ColorIndex() const    { return myColorIndex; }
    const IndexList& TexCoordIndex() const { return myTexCoordIndex; }
    void SetCoordIndex (const IndexList& theList)    { myCoordIndex = theList; }
    void SetNormalIndex (const IndexList& theList)   { myNormalIndex = theList; }
    void SetColorIndex (const IndexList& theList)    { myColorIndex = theList; }
    void SetTexCoordIndex (const IndexList& theList) { myTexCoordIndex = theList; }

    //! Optional integer per triangle, chosen by its producer (for instance the
    //! face of a B-rep body each triangle came from); carried into the
    //! vertex-face mesh and kept aligned with the triangles when faces are
    //! removed.
    const IndexList& Attributes() const { return myAttributes; }
    void SetAttributes (const IndexList& theList) { myAttributes = theList; }

    // Reading.
    int NumberOfFaces() const { return static_cast<int> (X3DBase_Size (myCoordIndex) / 3); }

    using X3DRendering_X3DComposedGeometryNode::NumberOfVertices;
    using X3DRendering_X3DComposedGeometryNode::Coordinate;
    using X3DRendering_X3DComposedGeometryNode::TexCoord;

    //! Always 3.
    int NumberOfVertices (int) const { return 3; }

    int CoordinateIndex (int theFace, int theCorner) const { return (*myCoordIndex)[3 * theFace + theCorner]; }
    const ModelData_Point& Coordinate (int theFace, int theCorner) const
    {
        return Coordinate (CoordinateIndex (theFace, theCorner));
    }

    int NormalIndex (int theFace, int theCorner) const
    {
        return NormalPerVertex() ? CornerIndex (myNormalIndex, theFace, theCorner)
                                 : FaceIndex (myNormalIndex, theFace);
    }
    const ModelData_BaseVector<float>& VertexNormal (int theFace, int theCorner) const
    {
        return Normal (NormalIndex (theFace, theCorner));
    }

    int ColorIndex (int theFace, int theCorner) const
    {
        return ColorPerVertex() ? CornerIndex (myColorIndex, theFace, theCorner)
                                : FaceIndex (myColorIndex, theFace);
    }
    const ModelData_Color& VertexColor (int theFace, int theCorner) const
    {
        return Color (ColorIndex (theFace, theCorner));
    }

    int TexCoordIndex (int theFace, int theCorner) const { return CornerIndex (myTexCoordIndex, theFace, theCorner); }
    const ModelData_Point2d& TexCoord (int theFace, int theCorner) const
    {
        return TexCoord (TexCoordIndex (theFace, theCorner));
    }

    //! The stored per-face normal, or the unit normal of the triangle's
    //! points (zero for a degenerate triangle, reversed when ccw is false).
    ModelData_BaseVector<float> FaceNormal (int theFace) const;

    //! True when every attribute is indexed exactly like the coordinates.
    bool IsFlattened() const;

    //! True when every index that the reading operations may follow lies
    //! within its array and every list is long enough for the faces.
    bool HasValidIndices() const;

    // Writing.
    void ReserveTriangles (size_t theCount);

    using X3DRendering_X3DComposedGeometryNode::Reserve;
    void Reserve (const X3DGeometry3D_IndexedFaceSet& theOther);

    using X3DRendering_X3DComposedGeometryNode::AddCoordinates;

    //! With theAsTriangles, consecutive triples of the new points become faces.
    void AddCoordinates (const ModelData_Point* thePoints, size_t theCount, bool theAsTriangles);

    //! Triangles given by index triples local to the new points.
    void AddCoordinates (const ModelData_Point* thePoints, size_t theCount,
                         const int* theIndices, size_t theIndexCount);

    //! Polygons, split into triangles as X3DGeometry3D_PolygonTriangulator
    //! splits them by the new points (fans where they are convex); indices
    //! local to the new points. The attributes added next by corner counts
    //! for the same polygons are split alike.
    void AddCoordinates (const ModelData_Point* thePoints, size_t theCount,
                         const int* theIndices, const int* theVertexCounts, size_t theFaceCount);

    void AddNormal (const ModelData_BaseVector<float>& theNormal);
    void AddNormals (const ModelData_BaseVector<float>* theNormals, size_t theCount);
    void AddNormals (const ModelData_BaseVector<float>* theNormals, size_t theCount,
                     const int* theIndices, size_t theIndexCount);
    void AddNormals (const ModelData_BaseVector<float>* theNormals, size_t theCount,
                     const int* theIndices, const int* theVertexCounts, size_t theFaceCount);

    using X3DRendering_X3DComposedGeometryNode::AddColors;
    void AddColors (const ModelData_Color* theColors, size_t theCount,
                    const int* theIndices, size_t theIndexCount);
    void AddColors (const ModelData_Color* theColors, size_t theCount,
                    const int* theIndices, const int* theVertexCounts, size_t theFaceCount);

    void AddTexCoord (const ModelData_Point2d& theUV);
    void AddTexCoords (const ModelData_Point2d* theUVs, size_t theCount);
    void AddTexCoords (const ModelData_Point2d* theUVs, size_t theCount,
                       const int* theIndices, size_t theIndexCount);
    void AddTexCoords (const ModelData_Point2d* theUVs, size_t theCount,
                       const int* theIndices, const int* theVertexCounts, size_t theFaceCount);

    //! Adds another face set whose attributes are one per vertex and indexed
    //! like its coordinates (the form of the triangle sets).
    void Append (const X3DGeometry3D_IndexedFaceSet& theOther);

    void Accept (X3DBase_NodeVisitor& theVisitor) const override;

    //! The polygons of the last AddCoordinates by corner counts that are not
    //! split into fans, and their triangles.
    struct PolygonSplit
    {
        size_t              myStart        = 0; //!< the coordinate list's length before the polygons
        size_t              myEnd          = 0; //!< and after them
        size_t              myPolygonCount = 0; //!< polygons of that call
        std::vector<size_t> myPolygons;         //!< those split otherwise, increasing
        std::vector<int>    myCorners;          //!< their triangles' corner positions, three per triangle
    };

    DEFINE_STANDARD_RTTIEXT (X3DGeometry3D_IndexedFaceSet, X3DRendering_X3DComposedGeometryNode)

private:
    //! Per-corner lookup: the attribute's own list, else the coordinate list,
    //! else the corner number itself.
    int CornerIndex (const IndexList& theList, int theFace, int theCorner) const
    {
        const int k = 3 * theFace + theCorner;
        if (!theList.IsNull()) {
            return (*theList)[k];
        }
        return myCoordIndex.IsNull() ? k : (*myCoordIndex)[k];
    }

    int FaceIndex (const IndexList& theList, int theFace) const
    {
        return theList.IsNull() ? theFace : (*theList)[theFace];
    }

    static X3DBase_MFInt32& List (IndexList& theList);

    //! The split of the last polygons added by corner counts, where
    //! theList, an attribute's index list, continues the coordinates'
    //! triangles with theFaceCount polygons of theVertexCounts corners each
    //! like them; null otherwise, and where every polygon is a fan.
    const PolygonSplit* SplitFor (const IndexList& theList, const int* theVertexCounts, size_t theFaceCount) const;

private:
    IndexList myCoordIndex;
    IndexList myNormalIndex;
    IndexList myColorIndex;
    IndexList myTexCoordIndex;
    IndexList myAttributes;
    std::shared_ptr<PolygonSplit> myPolygonSplit;
};

} // namespace internal
} // namespace velto

#endif
