#ifndef _Mesh_NetgenMeshDS_HeaderFile
#define _Mesh_NetgenMeshDS_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <memory>

class TopoDS_Face;

namespace velto {

class Base_String;
class ModelData_Face;

namespace internal {
class Mesh_NetgenMeshDSImpl;
}

//! The Netgen mesh of a meshing run: its surface elements and, when a volume
//! mesh was asked for, its tetrahedra. Boundary conditions can be named and
//! assigned to the B-rep faces before the mesh is written. Boundary-condition
//! indices count from 1. Without a Netgen mesh (a default-constructed
//! object) the counts are 0 and nothing changes. Copies share the mesh.
class VELTO_EXPORT Mesh_NetgenMeshDS
{
public:
    //! No Netgen mesh yet.
    Mesh_NetgenMeshDS();

    explicit Mesh_NetgenMeshDS (const std::shared_ptr<internal::Mesh_NetgenMeshDSImpl>& theImpl);

    //! Drops every boundary-condition name and makes room for theCount.
    void SetNumberOfBCs (size_t theCount);

    //! Names boundary condition theIndex (1 or more; others are ignored).
    //! The name "default" takes a name away.
    void SetBCName (int theIndex, const Base_String& theName);

    size_t NumberOfPoints() const;
    //! One per B-rep face the mesher registered.
    size_t NumberOfBoundaryFaces() const;
    size_t NumberOfSurfaceElements() const;
    size_t NumberOfVolumeElements() const;

    //! Gives the face boundary condition theIndex; false, changing nothing,
    //! for an index below 1 or a face the mesher did not register (the same
    //! face placed elsewhere is another face).
    bool SetFaceBCIndex (const TopoDS_Face& theFace, int theIndex);
    bool SetFaceBCIndex (const ModelData_Face& theFace, int theIndex);

    //! Splits every element once.
    void RefineUniform();

    //! Second-order elements (10-node tetrahedra, 6-node triangles).
    void MakeSecondOrder();

    const std::shared_ptr<internal::Mesh_NetgenMeshDSImpl>& Impl() const { return myImpl; }

private:
    void Refine (bool theSecondOrder);

private:
    std::shared_ptr<internal::Mesh_NetgenMeshDSImpl> myImpl;
};

} // namespace velto

#endif
