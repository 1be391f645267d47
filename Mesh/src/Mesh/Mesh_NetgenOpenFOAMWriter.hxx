#ifndef _Mesh_NetgenOpenFOAMWriter_HeaderFile
#define _Mesh_NetgenOpenFOAMWriter_HeaderFile

#include <Mesh_NetgenBaseWriter.hxx>

namespace velto {

class Mesh_NetgenOpenFOAMBCProvider;

//! Writes a Netgen volume mesh as the polyMesh of an OpenFOAM (1.5 and
//! later) case: the path names the case folder, the files go to
//! "constant/polyMesh" below it (folders made as needed). Boundary faces are
//! grouped into one patch per boundary condition, named after it (else
//! "patch<N>"), with the provider's description of the condition.
class VELTO_EXPORT Mesh_NetgenOpenFOAMWriter : public Mesh_NetgenBaseWriter
{
public:
    Mesh_NetgenOpenFOAMWriter();

    //! Shared from then on; an empty pointer removes it.
    void SetBCProvider (const std::shared_ptr<Mesh_NetgenOpenFOAMBCProvider>& theProvider);

    //! Writes points, faces, owner and neighbour gzip-compressed (".gz").
    void SetCompression (bool theCompress);
};

} // namespace velto

#endif
