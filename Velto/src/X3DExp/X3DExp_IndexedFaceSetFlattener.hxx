#ifndef _X3DExp_IndexedFaceSetFlattener_HeaderFile
#define _X3DExp_IndexedFaceSetFlattener_HeaderFile

#include <X3DGeometry3D_IndexedFaceSet.hxx>

namespace velto {
namespace internal {

//! Turns a face set whose attributes have index lists of their own into a
//! single-indexed one: every distinct combination of coordinate, normal,
//! colour and texture coordinate at a corner becomes one vertex.
class VELTO_EXPORT X3DExp_IndexedFaceSetFlattener
{
public:
    //! A new face set; with theFaceNormals, a face set without normals gets
    //! its computed face normal at each corner. Raises Standard_OutOfRange
    //! when the face set's indices do not fit its arrays.
    static opencascade::handle<X3DGeometry3D_IndexedFaceSet> Flatten (const X3DGeometry3D_IndexedFaceSet& theFaceSet,
                                                                     bool theFaceNormals);
};

} // namespace internal
} // namespace velto

#endif
