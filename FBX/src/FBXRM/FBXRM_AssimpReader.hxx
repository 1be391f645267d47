#ifndef _FBXRM_AssimpReader_HeaderFile
#define _FBXRM_AssimpReader_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>
#include <functional>
#include <memory>

namespace velto {
namespace internal {

class FBXBase_Model;

//! Reads Collada and DXF content into a scene through assimp's importers.
//! The importer sees the bytes given and nothing else. The scene gets one
//! node per assimp node (local matrices kept), one child node per mesh of
//! a node, polygons and lines, normals, UV set 0, Phong materials (one per
//! vertex colour where the file colours vertices, mapped by polygon) and
//! file textures. The scene is Z up: Collada lengths are in metres (assimp
//! brings the file's unit and up axis into the root transform, and the
//! root turns Y up to Z), so a Z_UP file keeps its coordinates and a Y_UP
//! or X_UP one stands up along Z; DXF lengths are in the unit the header's
//! $INSUNITS names (millimetres without one) and its coordinates as drawn
//! (the importer's turn to Y up is undone). A mesh the importer
//! places under several nodes is converted once and shared. Collada text is
//! checked (and made UTF-8) by FBXRM_ColladaChecker first.
class VELTO_EXPORT FBXRM_AssimpReader
{
public:
    enum Content
    {
        Unknown,
        Collada,
        DXF
    };

    //! What the bytes hold: an XML document with a COLLADA element near its
    //! start, or DXF text opening with a SECTION (comments before it
    //! allowed). Binary DXF is not read by the importer and is Unknown.
    static Content Recognize (const char* theData, size_t theSize);

    //! Millimetres per unit of a DXF drawing, by its header's $INSUNITS
    //! (millimetres without one, unitless or unknown), as Read takes it;
    //! unlike Read, it tells nothing of an unknown unit.
    static double DrawingMillimetres (const char* theData, size_t theSize);

    //! The axes of a DXF entity's own coordinate system in the world, by the
    //! drawing's rule for its extrusion direction theNormal (the arbitrary
    //! axis rule): theAxes[0] x, [1] y, [2] z, each of unit length. False,
    //! with theAxes untouched, for a direction of no length or not finite.
    static bool ObjectAxes (const double theNormal[3], double theAxes[3][3]);

    //! The scene, or empty when the importer refuses the content (the
    //! reason is logged as an ERROR) or theProgress asks to stop.
    //! theIsFileMapping: theData is a read-only mapping of the file, whose
    //! pages may be let go once looked at (FBXRM_AssimpIOSystem::Release).
    //! theIsEmptyAnError false: a drawing the importer refuses for holding
    //! no faces or lines gives no ERROR (the caller has read other 3D data
    //! from it), and its light-weight polylines, if any, are the scene.
    static std::shared_ptr<FBXBase_Model> Read (const char*                         theData,
                                                size_t                              theSize,
                                                Content                             theContent,
                                                const std::function<bool (double)>& theProgress,
                                                bool                                theIsFileMapping  = false,
                                                bool                                theIsEmptyAnError = true);
};

} // namespace internal
} // namespace velto

#endif
