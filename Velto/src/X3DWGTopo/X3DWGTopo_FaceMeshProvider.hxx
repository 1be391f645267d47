#ifndef _X3DWGTopo_FaceMeshProvider_HeaderFile
#define _X3DWGTopo_FaceMeshProvider_HeaderFile

#include <Base_Allocator.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

#include <TopoDS_Face.hxx>

#include <vector>

namespace velto {
namespace internal {

//! Makes the triangle set of one face or of several faces of a body, so that
//! meshers other than the kernel triangulation can plug into the B-rep to
//! X3D conversion.
class VELTO_EXPORT X3DWGTopo_FaceMeshProvider
{
public:
    typedef std::vector<TopoDS_Face, Base_Allocator<TopoDS_Face>> FaceArray;

    virtual ~X3DWGTopo_FaceMeshProvider();

    //! The set of one face; null when the face yields nothing. theIsOnlyFace
    //! is true when the face is the only face of its body on a path of single
    //! children; theUVCoordinates asks for texture coordinates.
    virtual ModelData_IndexedTriangleSet CreateMesh (const TopoDS_Face& theFace, bool theIsOnlyFace,
                                                     bool theUVCoordinates) const = 0;

    //! One set for all the faces; theOneAppearance is true when all faces of
    //! the body share one appearance.
    virtual ModelData_IndexedTriangleSet CreateMesh (const FaceArray& theFaces, bool theOneAppearance) const = 0;
};

} // namespace internal
} // namespace velto

#endif
