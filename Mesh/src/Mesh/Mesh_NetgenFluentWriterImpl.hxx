/*
 * Declares the Fluent form of WriteFile, which succeeds only if Netgen's export and the later pass
 * over the node section both succeed.
 */
#ifndef _Mesh_NetgenFluentWriterImpl_HeaderFile
#define _Mesh_NetgenFluentWriterImpl_HeaderFile

#include <Mesh_NetgenBaseWriterImpl.hxx>

namespace velto {
namespace internal {

class VELTO_EXPORT Mesh_NetgenFluentWriterImpl : public Mesh_NetgenBaseWriterImpl
{
public:
    bool WriteFile (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath) const override;
};

} // namespace internal
} // namespace velto

#endif
