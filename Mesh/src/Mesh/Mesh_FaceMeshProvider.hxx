#ifndef _Mesh_FaceMeshProvider_HeaderFile
#define _Mesh_FaceMeshProvider_HeaderFile

#include <X3DWGTopo_FaceMeshProvider.hxx>

#include <memory>

namespace velto {
namespace internal {

class Mesh_SMDSImpl;

//! Serves the faces' triangles out of the mesh data of a computational run,
//! which it keeps alive. A face's nodes are renumbered from 0 in the order
//! of their first use; triangles keep the mesher's order and orientation.
class VELTO_EXPORT Mesh_FaceMeshProvider : public X3DWGTopo_FaceMeshProvider
{
public:
    explicit Mesh_FaceMeshProvider (const std::shared_ptr<Mesh_SMDSImpl>& theData);
    ~Mesh_FaceMeshProvider() override;

    //! With theWhole, the run's whole mesh itself (shared, not copied). A face
    //! without a record gives a null set. The third flag is not used.
    ModelData_IndexedTriangleSet CreateMesh (const TopoDS_Face& theFace, bool theWhole, bool) const override;

    //! The listed faces over one set of nodes.
    ModelData_IndexedTriangleSet CreateMesh (const FaceArray& theFaces, bool theWhole) const override;

private:
    std::shared_ptr<Mesh_SMDSImpl> myData;
};

} // namespace internal
} // namespace velto

#endif
