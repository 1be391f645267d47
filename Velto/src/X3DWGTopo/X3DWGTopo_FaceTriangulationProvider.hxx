#ifndef _X3DWGTopo_FaceTriangulationProvider_HeaderFile
#define _X3DWGTopo_FaceTriangulationProvider_HeaderFile

#include <X3DWGTopo_FaceMeshProvider.hxx>

namespace velto {
namespace internal {

//! Reads the kernel triangulations stored on the faces (the faces are meshed
//! before); the flags change nothing here.
class VELTO_EXPORT X3DWGTopo_FaceTriangulationProvider : public X3DWGTopo_FaceMeshProvider
{
public:
    ModelData_IndexedTriangleSet CreateMesh (const TopoDS_Face& theFace, bool theIsOnlyFace,
                                             bool theUVCoordinates) const override;

    ModelData_IndexedTriangleSet CreateMesh (const FaceArray& theFaces, bool theOneAppearance) const override;
};

} // namespace internal
} // namespace velto

#endif
