#ifndef _Mesh_NetgenFluentWriter_HeaderFile
#define _Mesh_NetgenFluentWriter_HeaderFile

#include <Mesh_NetgenBaseWriter.hxx>

namespace velto {

//! Writes a Netgen volume mesh as a Fluent mesh file (.msh).
class VELTO_EXPORT Mesh_NetgenFluentWriter : public Mesh_NetgenBaseWriter
{
public:
    Mesh_NetgenFluentWriter();
};

} // namespace velto

#endif
