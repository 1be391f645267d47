#include <Mesh_NetgenBaseWriter.hxx>

#include <Mesh_NetgenBaseWriterImpl.hxx>
#include <Mesh_NetgenRunLock.hxx>
#include <stream_suppressor.hxx>

#include <iostream>

namespace velto {

Mesh_NetgenBaseWriter::Mesh_NetgenBaseWriter (const std::shared_ptr<internal::Mesh_NetgenBaseWriterImpl>& theImpl)
    : myImpl (theImpl)
{}

bool Mesh_NetgenBaseWriter::WriteFile (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath) const
{
    // A write reads the mesh while no meshing run or refinement changes
    // Netgen's shared state.
    const internal::Mesh_NetgenRunLock aLock;
    const internal::stream_suppressor  aSilencer (std::cout);
    return myImpl->WriteFile (theMesh, thePath);
}

} // namespace velto
