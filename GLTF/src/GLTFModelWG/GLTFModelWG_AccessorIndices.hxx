#ifndef _GLTFModelWG_AccessorIndices_HeaderFile
#define _GLTFModelWG_AccessorIndices_HeaderFile

#include <string>

namespace velto {
namespace internal {

//! The accessor ids written for one triangle set; normals and colours are
//! empty when the set has none.
struct GLTFModelWG_AccessorIndices
{
    std::string myIndices;
    std::string myPositions;
    std::string myNormals;
    std::string myColors;
};

} // namespace internal
} // namespace velto

#endif
