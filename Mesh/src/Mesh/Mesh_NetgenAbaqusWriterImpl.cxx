#include <Mesh_NetgenAbaqusWriterImpl.hxx>

// Netgen's writer, declared here rather than through its header, which
// brings the whole meshing library's interface (and a using-directive for
// the standard namespace) into the translation unit.
namespace netgen {
void WriteAbaqusFormat (const Mesh& theMesh, const std::string& theFileName);
}

namespace velto {
namespace internal {

bool Mesh_NetgenAbaqusWriterImpl::WriteFile (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath) const
{
    return WriteChecked (theMesh, thePath, [] (const netgen::Mesh& theNetgenMesh, const std::string& thePathText) {
        netgen::WriteAbaqusFormat (theNetgenMesh, thePathText);
    });
}

} // namespace internal
} // namespace velto
