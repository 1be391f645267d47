#ifndef _Mesh_NetgenNeutralWriter_HeaderFile
#define _Mesh_NetgenNeutralWriter_HeaderFile

#include <Mesh_NetgenBaseWriter.hxx>

namespace velto {

//! Writes a Netgen volume mesh as a Netgen library's own mesh file (.vol), which Netgen reads back.
class VELTO_EXPORT Mesh_NetgenNeutralWriter : public Mesh_NetgenBaseWriter
{
public:
    Mesh_NetgenNeutralWriter();
};

} // namespace velto

#endif
