/*
 * Gives the base writer a newly allocated implementation object that saves in Netgen's own format.
 */
#include <Mesh_NetgenNeutralWriter.hxx>

#include <Base_Allocator.hxx>
#include <Mesh_NetgenNeutralWriterImpl.hxx>

namespace velto {

Mesh_NetgenNeutralWriter::Mesh_NetgenNeutralWriter()
    : Mesh_NetgenBaseWriter (std::allocate_shared<internal::Mesh_NetgenNeutralWriterImpl> (Base_Allocator<internal::Mesh_NetgenNeutralWriterImpl>()))
{}

} // namespace velto
