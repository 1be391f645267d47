/*
 * Allocates the mesh data and the face mesh provider through Base_Allocator. The provider is given
 * the shared implementation, not the Mesh_SMDS, so it stays usable after that object is gone.
 */
#include <Mesh_AlgoFactoryImpl.hxx>

#include <Base_Allocator.hxx>
#include <Mesh_FaceMeshProvider.hxx>
#include <Mesh_SMDS.hxx>
#include <Mesh_SMDSImpl.hxx>

namespace velto {
namespace internal {

Mesh_AlgoFactoryImpl::~Mesh_AlgoFactoryImpl()
{}

std::shared_ptr<Mesh_SMDS> Mesh_AlgoFactoryImpl::CreateDS() const
{
    const std::shared_ptr<Mesh_SMDSImpl> anImpl = std::allocate_shared<Mesh_SMDSImpl> (Base_Allocator<Mesh_SMDSImpl>());
    return std::allocate_shared<Mesh_SMDS> (Base_Allocator<Mesh_SMDS>(), anImpl);
}

std::shared_ptr<X3DWGTopo_FaceMeshProvider> Mesh_AlgoFactoryImpl::CreateFaceMeshProvider (const Mesh_SMDS& theMesh) const
{
    return std::allocate_shared<Mesh_FaceMeshProvider> (Base_Allocator<Mesh_FaceMeshProvider>(), theMesh.Impl());
}

} // namespace internal
} // namespace velto
