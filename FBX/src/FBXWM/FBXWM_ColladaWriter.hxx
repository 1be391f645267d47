#ifndef _FBXWM_ColladaWriter_HeaderFile
#define _FBXWM_ColladaWriter_HeaderFile

#include <Base_Macro.hxx>

#include <ostream>
#include <string>

namespace velto {
class Base_ProgressStatus;

namespace internal {

class FBXBase_Model;

//! Writes a scene as Collada through assimp's exporter: the node tree with
//! local matrices under a root whose uniform scale is the scene unit in
//! metres (the exporter writes it as the document's unit), polygons fanned
//! into triangles and split by material, lines, normals, UV set 0, Phong
//! materials with their diffuse file texture named (no image is written
//! beside the file), author and comment as the document's contributor.
class VELTO_EXPORT FBXWM_ColladaWriter
{
public:
    //! False (the reason logged) when the exporter fails or the stream does.
    //! The scene is made before the exporter writes it: once theStatus is
    //! canceled then (Ctrl+C), nothing is written and the answer is false.
    //! The exporter's own work cannot be stopped.
    bool Write (const FBXBase_Model& theModel, std::ostream& theStream, const Base_ProgressStatus* theStatus = nullptr);
};

} // namespace internal
} // namespace velto

#endif
