#ifndef _ModelData_IndexedTriangleSet_HeaderFile
#define _ModelData_IndexedTriangleSet_HeaderFile

#include <ModelData_BaseVector.hxx>
#include <ModelData_Point2d.hxx>
#include <ModelData_PolyVertexSet.hxx>

#include <Standard_Handle.hxx>

namespace velto {

namespace internal {
class ModelData_IndexedTriangleSetImpl;
class X3DGeometry3D_IndexedFaceSet;
}

//! A triangle mesh. Indices count from 0 and run over the coordinates,
//! normals, colours and texture coordinates of the set; the Add operations
//! take index lists local to the elements they add. Every Add operation and
//! Merge first give a null set its implementation object.
class VELTO_EXPORT ModelData_IndexedTriangleSet : public ModelData_PolyVertexSet
{
public:
    ModelData_IndexedTriangleSet() {}

    //! A new, empty set.
    explicit ModelData_IndexedTriangleSet (ModelData_BaseObject::initialized);

    //! Over the face set, which is shared, not copied.
    explicit ModelData_IndexedTriangleSet (const internal::X3DGeometry3D_IndexedFaceSet& theFaceSet);

    explicit ModelData_IndexedTriangleSet (internal::ModelData_IndexedTriangleSetImpl* theImpl);

    static int GetTypeId();

    int NumberOfFaces() const;
    int NumberOfNormals() const;
    int NumberOfUVCoordinates() const;
    bool HasNormals() const;
    bool HasUVCoordinates() const;

    //! corner runs from 0 to 2.
    int CoordinateIndex (int theFace, int theCorner) const;
    using ModelData_PolyVertexSet::Coordinate;
    const ModelData_Point& Coordinate (int theFace, int theCorner) const;

    //! The stored per-face normal, or the unit normal of the triangle.
    internal::ModelData_BaseVector<float> FaceNormal (int theFace) const;
    const internal::ModelData_BaseVector<float>& Normal (int theIndex) const;
    int NormalIndex (int theFace, int theCorner) const;
    const internal::ModelData_BaseVector<float>& VertexNormal (int theFace, int theCorner) const;
    int ColorIndex (int theFace, int theCorner) const;
    const ModelData_Color& VertexColor (int theFace, int theCorner) const;
    int UVCoordinateIndex (int theFace, int theCorner) const;
    const ModelData_Point2d& UVCoordinate (int theFace, int theCorner) const;

    //! Consecutive triples of the new points become faces.
    void AddCoordinates (const ModelData_Point* thePoints, size_t theCount);

    //! Triangles given by index triples local to the new points. A list
    //! whose length is not a multiple of 3 or that names a point outside
    //! 0..theCount-1 is refused as a whole (logged), so that no bad index
    //! ever reaches a triangulation.
    void AddCoordinates (const ModelData_Point* thePoints, size_t theCount, const int* theIndices, size_t theIndexCount);

    //! Polygons of theVertexCounts[i] (at least 3) corners each, split into
    //! triangles: fans where they are convex, ear clipping in their planes
    //! where they are not; refused as a whole (logged) when an index is out
    //! of range. Normals, colours and texture coordinates added next by
    //! corner counts for the same polygons are split alike.
    void AddCoordinates (const ModelData_Point* thePoints, size_t theCount,
                         const int* theIndices, const int* theVertexCounts, size_t theFaceCount);

    void AddNormals (const internal::ModelData_BaseVector<float>* theNormals, size_t theCount,
                     const int* theIndices, size_t theIndexCount);
    void AddNormals (const internal::ModelData_BaseVector<float>* theNormals, size_t theCount,
                     const int* theIndices, const int* theVertexCounts, size_t theFaceCount);
    void AddColors (const ModelData_Color* theColors, size_t theCount, const int* theIndices, size_t theIndexCount);
    void AddColors (const ModelData_Color* theColors, size_t theCount,
                    const int* theIndices, const int* theVertexCounts, size_t theFaceCount);
    void AddUVCoordinates (const ModelData_Point2d* theUVs, size_t theCount, const int* theIndices, size_t theIndexCount);
    void AddUVCoordinates (const ModelData_Point2d* theUVs, size_t theCount,
                           const int* theIndices, const int* theVertexCounts, size_t theFaceCount);

    //! Welds equal vertices of the set in place.
    void Merge();
};

} // namespace velto

#endif
