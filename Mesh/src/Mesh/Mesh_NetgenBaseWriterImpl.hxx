#ifndef _Mesh_NetgenBaseWriterImpl_HeaderFile
#define _Mesh_NetgenBaseWriterImpl_HeaderFile

#include <Base_Macro.hxx>

#include <string>

namespace netgen {
class Mesh;
}

namespace velto {

class Base_String;
class Mesh_NetgenMeshDS;

namespace internal {

//! One volume-mesh format. Netgen's own writers report nothing: the file is
//! created first, so that a path that cannot be written fails before Netgen
//! runs, and checked afterwards.
class VELTO_EXPORT Mesh_NetgenBaseWriterImpl
{
public:
    virtual ~Mesh_NetgenBaseWriterImpl();

    virtual bool WriteFile (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath) const = 0;

protected:
    //! The Netgen mesh of theMesh, or null (logged).
    static const netgen::Mesh* NetgenMesh (const Mesh_NetgenMeshDS& theMesh);

    //! Creates (empties) the file; false, logged, when it cannot be.
    static bool Create (const std::string& thePath);

    //! Whether something was written into the file; false is logged.
    static bool IsWritten (const std::string& thePath);

    //! A one-file writer: theWrite (Netgen mesh, path) runs on a file that
    //! could be created, and must leave something in it.
    template <typename Write>
    static bool WriteChecked (const Mesh_NetgenMeshDS& theMesh, const Base_String& thePath, Write theWrite)
    {
        const netgen::Mesh* aMesh = NetgenMesh (theMesh);
        const std::string   aPath (PathText (thePath));
        if (!aMesh || !Create (aPath)) {
            return false;
        }
        theWrite (*aMesh, aPath);
        return IsWritten (aPath);
    }

    static const char* PathText (const Base_String& thePath);
};

} // namespace internal
} // namespace velto

#endif
