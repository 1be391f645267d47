#ifndef _Mesh_NetgenBaseWriter_HeaderFile
#define _Mesh_NetgenBaseWriter_HeaderFile

#include <Base_Macro.hxx>

#include <memory>

namespace velto {

class Base_String;
class Mesh_NetgenMeshDS;

namespace internal {
class Mesh_NetgenBaseWriterImpl;
}

//! A writer of Netgen volume meshes in a solver format. Writers hold no
//! state of a write and can be reused; copies share the implementation.
class VELTO_EXPORT Mesh_NetgenBaseWriter
{
public:
    //! Writes theMesh to thePath (UTF-8); false, with an error logged, when
    //! there is no Netgen mesh or the file cannot be written. What Netgen
    //! prints on the standard output meanwhile is discarded.
    bool WriteFile (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath) const;

    const std::shared_ptr<internal::Mesh_NetgenBaseWriterImpl>& Impl() const { return myImpl; }

protected:
    explicit Mesh_NetgenBaseWriter (const std::shared_ptr<internal::Mesh_NetgenBaseWriterImpl>& theImpl);

private:
    std::shared_ptr<internal::Mesh_NetgenBaseWriterImpl> myImpl;
};

} // namespace velto

#endif
