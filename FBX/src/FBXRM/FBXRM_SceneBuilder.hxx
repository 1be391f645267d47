#ifndef _FBXRM_SceneBuilder_HeaderFile
#define _FBXRM_SceneBuilder_HeaderFile

#include <FBXBase_Record.hxx>

#include <string>
#include <vector>

namespace velto {
namespace internal {

class FBXBase_Mesh;
class FBXBase_Model;
class FBXBase_PropertySet;

//! Turns the records of an FBX file (version 7.0 and later, binary or
//! text, arrays decoded) into a scene: header and document information,
//! global settings, Definitions templates, the objects the scene classes
//! stand for (nodes, meshes, lines, other attributes by type, materials,
//! file and layered textures) and their connections (object to object and
//! object to property). Objects of other classes (animation, deformers,
//! videos, poses) and their connections are left out.
//!
//! A bad object is a warning, not a failed file: a mesh or line that names
//! missing points loses its polygons or indices, a layer element that does
//! not fit its mesh is dropped. Node links that would give a node a second
//! parent or close a cycle are refused (the first parent stays), with one
//! warning per file.
class VELTO_EXPORT FBXRM_SceneBuilder
{
public:
    explicit FBXRM_SceneBuilder (FBXBase_Model& theModel);

    //! Fills the model; arrays are moved out of the records. theBinaryVersion
    //! is the version word of a binary file, 0 for text. Throws
    //! FBXBase_Error for a file that is not FBX 7 (no version, or an
    //! older one).
    void Build (FBXBase_Record& theRoot, unsigned int theBinaryVersion);

    //! The records under theRoot whose arrays Build takes (the point, index
    //! and layer arrays of meshes and lines, the blend modes and alphas of
    //! layered textures): only these need decoding, the others (animation,
    //! deformers, layers Build does not choose) are never read.
    static std::vector<FBXBase_Record*> ReadArrays (FBXBase_Record& theRoot);

    //! The object name and class of an object record's name value:
    //! "Name\x00\x01Class" in binary files, "Class::Name" in text files.
    static void SplitName (const std::string& theValue, std::string& theClass, std::string& theName);

    //! The "P" records of a Properties70 block into a property set.
    static void ReadProperties (const FBXBase_Record* theBlock, FBXBase_PropertySet& theSet);

private:
    void ReadHeader (const FBXBase_Record& theRoot, unsigned int theBinaryVersion);
    void ReadGlobalSettings (const FBXBase_Record* theBlock);
    void ReadDefinitions (const FBXBase_Record* theBlock);
    void ReadObjects (FBXBase_Record* theBlock);
    void ReadMesh (FBXBase_Record& theRecord, int64_t theId, const std::string& theName);
    void ReadLine (FBXBase_Record& theRecord, int64_t theId, const std::string& theName);
    void ReadConnections (const FBXBase_Record* theBlock);
    void CheckMeshes();

    FBXBase_Model& myModel;
};

} // namespace internal
} // namespace velto

#endif
