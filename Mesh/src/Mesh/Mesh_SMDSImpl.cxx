/*
 * Keeps one triangle record per face, which Face creates on demand and FindFace only looks up.
 */
#include <Mesh_SMDSImpl.hxx>

#include <Mesh_NetgenMeshDS.hxx>

namespace velto {
namespace internal {

Mesh_SMDSImpl::Mesh_SMDSImpl()
{}

Mesh_SMDSImpl::~Mesh_SMDSImpl()
{}

Mesh_SMDSImpl::FaceTriangulation& Mesh_SMDSImpl::Face (const TopoDS_Face& theFace)
{
    // operator[] inserts a null pointer for a new face, and the reference lets the allocation
    // below fill that slot.
    std::shared_ptr<FaceTriangulation>& aRecord = myFaces[theFace];
    if (!aRecord) {
        aRecord = std::allocate_shared<FaceTriangulation> (Base_Allocator<FaceTriangulation>());
    }
    return *aRecord;
}

const Mesh_SMDSImpl::FaceTriangulation* Mesh_SMDSImpl::FindFace (const TopoDS_Face& theFace) const
{
    const FaceMap::const_iterator anIt = myFaces.find (theFace);
    return anIt == myFaces.end() ? nullptr : anIt->second.get();
}

} // namespace internal
} // namespace velto
