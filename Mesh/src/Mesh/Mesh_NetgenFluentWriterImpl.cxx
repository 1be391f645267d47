#include <Mesh_NetgenFluentWriterImpl.hxx>

// Declared here for the same reason as the Abaqus writer.
namespace netgen {
void WriteFluentFormat (const Mesh& theMesh, const std::string& theFileName);
}

namespace velto {
namespace internal {

bool Mesh_NetgenFluentWriterImpl::WriteFile (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath) const
{
    return WriteChecked (theMesh, thePath, [] (const netgen::Mesh& theNetgenMesh, const std::string& thePathText) {
        netgen::WriteFluentFormat (theNetgenMesh, thePathText);
    });
}

} // namespace internal
} // namespace velto
