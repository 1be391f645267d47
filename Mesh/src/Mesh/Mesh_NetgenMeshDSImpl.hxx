#ifndef _Mesh_NetgenMeshDSImpl_HeaderFile
#define _Mesh_NetgenMeshDSImpl_HeaderFile

#include <Base_Macro.hxx>

#include <NCollection_DataMap.hxx>
#include <TopTools_ShapeMapHasher.hxx>
#include <TopoDS_Face.hxx>

#include <memory>

namespace netgen {
class Mesh;
}

namespace velto {
namespace internal {

//! The Netgen mesh of a run and the face descriptor (1-based) the mesher
//! made for each B-rep face; faces are keys by underlying shape and
//! location, orientation ignored.
class VELTO_EXPORT Mesh_NetgenMeshDSImpl
{
public:
    typedef NCollection_DataMap<TopoDS_Shape, int, TopTools_ShapeMapHasher> FaceDescriptorMap;

    Mesh_NetgenMeshDSImpl();
    ~Mesh_NetgenMeshDSImpl();

    //! A face already registered keeps its first index.
    void SetFaceDescriptorIndex (const TopoDS_Face& theFace, int theIndex);

    //! 0 for a face that is not registered.
    int FaceDescriptorIndex (const TopoDS_Face& theFace) const;

    const FaceDescriptorMap& FaceDescriptors() const { return myFaceDescriptors; }

public:
    std::shared_ptr<netgen::Mesh> myMesh;

private:
    FaceDescriptorMap myFaceDescriptors;
};

} // namespace internal
} // namespace velto

#endif
