/*
 * Supplies the checks around a Netgen write: a mesh must exist, the file must open, and afterwards
 * it must not be empty. WriteChecked runs them in that order, and each logs its own failure.
 */
#include <Mesh_NetgenBaseWriterImpl.hxx>

#include <Base_Logger.hxx>
#include <Base_String.hxx>
#include <Mesh_NetgenMeshDS.hxx>
#include <Mesh_NetgenMeshDSImpl.hxx>

#include <boost/filesystem/operations.hpp>

#include <fstream>

namespace velto {
namespace internal {

Mesh_NetgenBaseWriterImpl::~Mesh_NetgenBaseWriterImpl()
{}

// The pointer is borrowed from theMesh's data and must not be deleted or kept beyond it.
const netgen::Mesh* Mesh_NetgenBaseWriterImpl::NetgenMesh (const Mesh_NetgenMeshDS& theMesh)
{
    const netgen::Mesh* aMesh = theMesh.Impl() ? theMesh.Impl()->myMesh.get() : nullptr;
    if (!aMesh) {
        VELTO_LOG_ERROR ("Volume mesh writer: the mesh data holds no Netgen mesh");
    }
    return aMesh;
}

const char* Mesh_NetgenBaseWriterImpl::PathText (const Base_String& thePath)
{
    return thePath.Data();
}

bool Mesh_NetgenBaseWriterImpl::Create (const std::string& thePath)
{
    // Truncating matters for IsWritten: old content would otherwise pass for new output. The
    // stream closes on return, before Netgen opens the path.
    std::ofstream aFile (thePath, std::ios::out | std::ios::trunc | std::ios::binary);
    if (!aFile.is_open()) {
        VELTO_LOG_ERROR ("Volume mesh writer: cannot create the file " << thePath);
        return false;
    }
    return true;
}

bool Mesh_NetgenBaseWriterImpl::IsWritten (const std::string& thePath)
{
    // With an error code, file_size reports a missing file here instead of throwing.
    boost::system::error_code anError;
    const boost::uintmax_t aSize = boost::filesystem::file_size (thePath, anError);
    if (anError || aSize == 0) {
        VELTO_LOG_ERROR ("Volume mesh writer: nothing was written to " << thePath);
        return false;
    }
    return true;
}

} // namespace internal
} // namespace velto
