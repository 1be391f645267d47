#include <Mesh_SMDS.hxx>

#include <Mesh_NetgenMeshDS.hxx>
#include <Mesh_SMDSImpl.hxx>

namespace velto {

namespace {

//! Stands in for a missing Netgen mesh: it holds none, so nothing changes it.
Mesh_NetgenMeshDS& Mesh_SMDS_NoNetgenMesh()
{
    static Mesh_NetgenMeshDS anEmpty;
    return anEmpty;
}

} // namespace

Mesh_SMDS::Mesh_SMDS()
    : myImpl (std::allocate_shared<internal::Mesh_SMDSImpl> (Base_Allocator<internal::Mesh_SMDSImpl>()))
{}

Mesh_SMDS::Mesh_SMDS (const std::shared_ptr<internal::Mesh_SMDSImpl>& theImpl)
    : myImpl (theImpl)
{}

bool Mesh_SMDS::HasNetgenMeshDS() const
{
    return myImpl && myImpl->myNetgenMeshDS;
}

const Mesh_NetgenMeshDS& Mesh_SMDS::NetgenMeshDS() const
{
    return HasNetgenMeshDS() ? *myImpl->myNetgenMeshDS : Mesh_SMDS_NoNetgenMesh();
}

Mesh_NetgenMeshDS& Mesh_SMDS::NetgenMeshDS()
{
    return HasNetgenMeshDS() ? *myImpl->myNetgenMeshDS : Mesh_SMDS_NoNetgenMesh();
}

} // namespace velto
