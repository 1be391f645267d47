#ifndef _Mesh_NetgenAbaqusWriter_HeaderFile
#define _Mesh_NetgenAbaqusWriter_HeaderFile

#include <Mesh_NetgenBaseWriter.hxx>

namespace velto {

//! Writes a Netgen volume mesh as a Abaqus input file (.inp): nodes, elements and the surface elements.
class VELTO_EXPORT Mesh_NetgenAbaqusWriter : public Mesh_NetgenBaseWriter
{
public:
    Mesh_NetgenAbaqusWriter();
};

} // namespace velto

#endif
