#ifndef _Mesh_NetgenOpenFOAMWriterImpl_HeaderFile
#define _Mesh_NetgenOpenFOAMWriterImpl_HeaderFile

#include <Mesh_NetgenBaseWriterImpl.hxx>

#include <memory>

namespace velto {

class Mesh_NetgenOpenFOAMBCProvider;

namespace internal {

//! The OpenFOAM polyMesh of a tetrahedral mesh. Internal faces come first,
//! in upper-triangular order (by owner, then neighbour; owner below
//! neighbour, normal from owner to neighbour), then the boundary faces
//! grouped by boundary condition, in ascending order, normals pointing out.
//! Only the points that elements use are written.
class VELTO_EXPORT Mesh_NetgenOpenFOAMWriterImpl : public Mesh_NetgenBaseWriterImpl
{
public:
    bool WriteFile (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath) const override;

public:
    std::shared_ptr<Mesh_NetgenOpenFOAMBCProvider> myProvider;
    bool                                           myIsCompressed = false;
};

} // namespace internal
} // namespace velto

#endif
