/*
 * Passes Netgen's own Save to WriteChecked as a callback, so the callback itself returns no
 * status.
 */
#include <Mesh_NetgenNeutralWriterImpl.hxx>

#include <meshing.hpp>

namespace velto {
namespace internal {

bool Mesh_NetgenNeutralWriterImpl::WriteFile (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath) const
{
    return WriteChecked (theMesh, thePath, [] (const netgen::Mesh& theNetgenMesh, const std::string& thePathText) {
        theNetgenMesh.Save (thePathText);
    });
}

} // namespace internal
} // namespace velto
