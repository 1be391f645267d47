#ifndef _FBXRM_AssimpReader_HeaderFile
#define _FBXRM_AssimpReader_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <functional>
#include <memory>

namespace velto {
namespace internal {

class FBXBase_Model;

//! Reads Collada content into a scene through assimp's importer. The
//! importer sees the bytes given and nothing else. The scene gets one
//! node per assimp node (local matrices kept), one child node per mesh of
//! a node, polygons and lines, normals, UV set 0, Phong materials (one per
//! vertex colour where the file colours vertices, mapped by polygon) and
//! file textures. The scene is Z up: Collada lengths are in metres (assimp
//! brings the file's unit and up axis into the root transform, and the
//! root turns Y up to Z), so a Z_UP file keeps its coordinates and a Y_UP
//! or X_UP one stands up along Z. A mesh the importer
//! places under several nodes is converted once and shared. Collada text is
//! checked (and made UTF-8) by FBXRM_ColladaChecker first.
class VELTO_EXPORT FBXRM_AssimpReader
{
public:
    enum Content
    {
        Unknown,
        Collada
    };

    //! What the bytes hold: an XML document with a COLLADA element near its
    //! start (UTF-8 or UTF-16), or Unknown. DXF drawings are read by the
    //! DXF library's own reader, never here.
    static Content Recognize (const char* theData, size_t theSize);

    //! The scene, or empty when the importer refuses the content (the
    //! reason is logged as an ERROR) or theProgress asks to stop.
    //! theIsFileMapping: theData is a read-only mapping of the file, whose
    //! pages may be let go once looked at (FBXRM_AssimpIOSystem::Release).
    static std::shared_ptr<FBXBase_Model> Read (const char*                         theData,
                                                size_t                              theSize,
                                                Content                             theContent,
                                                const std::function<bool (double)>& theProgress,
                                                bool                                theIsFileMapping = false);
};

} // namespace internal
} // namespace velto

#endif
