#ifndef _X3DGeometry3D_IndexedFaceSetBuilder_HeaderFile
#define _X3DGeometry3D_IndexedFaceSetBuilder_HeaderFile

#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <cstdint>

namespace velto {
namespace internal {

//! Produces a triangle-only face set from input not yet in that form: loose
//! triangles and polygons given by their points, or X3D index lists in which
//! -1 ends a polygon, with per-vertex or per-face normals and colours.
//! Result() finishes the face set: loose triangles are welded, index lists
//! are split into fans and per-face values are spread over the triangles.
class VELTO_EXPORT X3DGeometry3D_IndexedFaceSetBuilder
{
public:
    explicit X3DGeometry3D_IndexedFaceSetBuilder (size_t theExpectedTriangles = 0);

    //! Three new points (P0, P2, P1 when theKeepOrder is false) and a triangle.
    void AddTriangle (const ModelData_Point* thePoints, bool theKeepOrder);

    //! A polygon as a fan of triangles; fewer than three points add nothing.
    void AddFace (const ModelData_Point* thePoints, size_t theCount, bool theKeepOrder);

    //! Same with one normal per point.
    void AddFace (const ModelData_Point* thePoints, const ModelData_BaseVector<float>* theNormals,
                  size_t theCount, bool theKeepOrder);

    //! Same with one normal for the whole polygon.
    void AddFace (const ModelData_Point* thePoints, size_t theCount,
                  const ModelData_BaseVector<float>& theNormal, bool theKeepOrder);

    //! Replaces the coordinates and the X3D coordinate index list (-1 ends a polygon).
    void SetCoordinates (const ModelData_Point* thePoints, size_t theCount,
                         const int* theIndices, size_t theIndexCount, bool theCcw);

    //! Replaces the normals; with thePerVertex the index list is laid out like
    //! the coordinate list, otherwise it holds one entry per input polygon.
    void SetNormals (const ModelData_BaseVector<float>* theNormals, size_t theCount, bool thePerVertex,
                     const int* theIndices, size_t theIndexCount);

    //! The same for colours.
    void SetColors (const ModelData_Color* theColors, size_t theCount, bool thePerVertex,
                    const int* theIndices, size_t theIndexCount);

    //! Welds equal vertices of the face set in place.
    void Merge();

    //! Finishes the face set when needed and returns it.
    const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& Result();

private:
    void MakeNormalsReady();

private:
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> myFaceSet;
    uint32_t                                          myMarks;
};

} // namespace internal
} // namespace velto

#endif
