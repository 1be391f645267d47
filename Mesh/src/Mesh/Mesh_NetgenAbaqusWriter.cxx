/*
 * Binds the public writer to its Abaqus implementation, which the base class calls for each write.
 */
#include <Mesh_NetgenAbaqusWriter.hxx>

#include <Base_Allocator.hxx>
#include <Mesh_NetgenAbaqusWriterImpl.hxx>

namespace velto {

Mesh_NetgenAbaqusWriter::Mesh_NetgenAbaqusWriter()
    : Mesh_NetgenBaseWriter (std::allocate_shared<internal::Mesh_NetgenAbaqusWriterImpl> (Base_Allocator<internal::Mesh_NetgenAbaqusWriterImpl>()))
{}

} // namespace velto
