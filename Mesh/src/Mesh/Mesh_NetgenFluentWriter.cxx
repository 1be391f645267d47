/*
 * Gives the base writer a newly allocated Fluent implementation object; the class adds no state of
 * its own.
 */
#include <Mesh_NetgenFluentWriter.hxx>

#include <Base_Allocator.hxx>
#include <Mesh_NetgenFluentWriterImpl.hxx>

namespace velto {

Mesh_NetgenFluentWriter::Mesh_NetgenFluentWriter()
    : Mesh_NetgenBaseWriter (std::allocate_shared<internal::Mesh_NetgenFluentWriterImpl> (Base_Allocator<internal::Mesh_NetgenFluentWriterImpl>()))
{}

} // namespace velto
