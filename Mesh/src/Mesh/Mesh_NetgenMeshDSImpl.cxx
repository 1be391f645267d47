/*
 * Keeps the map from B-rep faces to mesher descriptors. The first binding of a face wins, and an
 * unbound face yields 0, which cannot be mistaken for a 1-based descriptor.
 */
#include <Mesh_NetgenMeshDSImpl.hxx>

namespace velto {
namespace internal {

Mesh_NetgenMeshDSImpl::Mesh_NetgenMeshDSImpl()
    : myFaceDescriptors (1, NCollection_BaseAllocator::CommonBaseAllocator())
{}

Mesh_NetgenMeshDSImpl::~Mesh_NetgenMeshDSImpl()
{}

void Mesh_NetgenMeshDSImpl::SetFaceDescriptorIndex (const TopoDS_Face& theFace, int theIndex)
{
    if (!myFaceDescriptors.IsBound (theFace)) {
        myFaceDescriptors.Bind (theFace, theIndex);
    }
}

int Mesh_NetgenMeshDSImpl::FaceDescriptorIndex (const TopoDS_Face& theFace) const
{
    const int* anIndex = myFaceDescriptors.Seek (theFace);
    return anIndex ? *anIndex : 0;
}

} // namespace internal
} // namespace velto
