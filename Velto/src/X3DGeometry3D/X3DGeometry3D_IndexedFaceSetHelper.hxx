#ifndef _X3DGeometry3D_IndexedFaceSetHelper_HeaderFile
#define _X3DGeometry3D_IndexedFaceSetHelper_HeaderFile

#include <X3DGeometry3D_IndexedFaceSet.hxx>

#include <NCollection_StdAllocator.hxx>

#include <set>
#include <vector>

namespace velto {
namespace internal {

//! Works in place on the face set it holds: flat normals, corner counts,
//! faces that repeat a vertex, and removal of faces together with the
//! values that only they used.
class VELTO_EXPORT X3DGeometry3D_IndexedFaceSetHelper
{
public:
    typedef std::set<int, std::less<int>, NCollection_StdAllocator<int>> FaceSet;

    explicit X3DGeometry3D_IndexedFaceSetHelper (const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& theFaceSet)
    : myFaceSet (theFaceSet) {}

    const opencascade::handle<X3DGeometry3D_IndexedFaceSet>& FaceSetNode() const { return myFaceSet; }

    //! 3 x the number of faces; 0 without a face set.
    int TotalNumberOfFaceVertices() const;

    //! Gives a face set without normals one flat normal per face.
    void ComputeNormals() const;

    //! Inserts the faces of theFaces that repeat a coordinate index into
    //! theDegenerate; true when there are none.
    bool CheckFaces (const FaceSet& theFaces, FaceSet& theDegenerate);

    //! Removes the faces, and the coordinates, normals, colours and texture
    //! coordinates that only they used; every index list and the
    //! per-triangle attributes stay aligned with what remains. Raises
    //! Standard_OutOfRange when the face set's indices do not fit its arrays.
    void RemoveFaces (const FaceSet& theFaces) const;

    //! Same with one flag per face (non-zero: remove).
    void RemoveFaces (const std::vector<char>& theRemoved) const;

private:
    opencascade::handle<X3DGeometry3D_IndexedFaceSet> myFaceSet;
};

} // namespace internal
} // namespace velto

#endif
