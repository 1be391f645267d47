#ifndef _FBXUtility_ModelAccumulator_HeaderFile
#define _FBXUtility_ModelAccumulator_HeaderFile

#include <Base_Macro.hxx>

#include <vector>

namespace velto {
namespace internal {

class FBXBase_Line;
class FBXBase_Mesh;
class FBXBase_Model;
class FBXBase_Node;

//! Lists of a scene's nodes and geometry, depth-first from the root (the
//! root first, children in order).
class VELTO_EXPORT FBXUtility_ModelAccumulator
{
public:
    static std::vector<FBXBase_Node*> AccumulateNodes (const FBXBase_Model& theModel);
    //! The meshes that are the first attribute of a node, once per such node.
    static std::vector<FBXBase_Mesh*> AccumulateMeshes (const FBXBase_Model& theModel);
    //! The lines that are the first attribute of a node, once per such node.
    static std::vector<FBXBase_Line*> AccumulateLines (const FBXBase_Model& theModel);
};

} // namespace internal
} // namespace velto

#endif
