#ifndef _Mesh_SMDS_HeaderFile
#define _Mesh_SMDS_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {

class Mesh_NetgenMeshDS;

namespace internal {
class Mesh_SMDSImpl;
}

//! The result of one computational meshing run: every node and triangle of
//! the run, which triangles belong to which B-rep face and, after a Netgen
//! run, the Netgen volume mesh for the volume-mesh writers. Copies share the
//! data.
class VELTO_EXPORT Mesh_SMDS
{
public:
    //! Empty data: no Netgen mesh, no triangles, no face records.
    Mesh_SMDS();

    //! Shares theImpl.
    explicit Mesh_SMDS (const std::shared_ptr<internal::Mesh_SMDSImpl>& theImpl);

    //! Whether a Netgen run left its mesh here.
    bool HasNetgenMeshDS() const;

    //! The Netgen mesh; without one (HasNetgenMeshDS false) an empty mesh
    //! object, on which every operation is a no-op and every writer fails.
    const Mesh_NetgenMeshDS& NetgenMeshDS() const;
    Mesh_NetgenMeshDS&       NetgenMeshDS();

    const std::shared_ptr<internal::Mesh_SMDSImpl>& Impl() const { return myImpl; }

private:
    std::shared_ptr<internal::Mesh_SMDSImpl> myImpl;
};

} // namespace velto

#endif
