#ifndef _FBXBase_LayerElementMaterial_HeaderFile
#define _FBXBase_LayerElementMaterial_HeaderFile

#include <FBXBase_LayerElement.hxx>

namespace velto {
namespace internal {

class FBXBase_SurfaceMaterial;

//! Materials of a mesh's polygons. Files keep only the index array (an
//! index into the materials of the node that carries the mesh); reading
//! fills the direct array with the materials of the first node carrying the
//! mesh, and writing connects the direct array's materials through the
//! nodes, so both directions agree on what an index means.
class VELTO_EXPORT FBXBase_LayerElementMaterial : public FBXBase_LayerElement
{
public:
    size_t DirectCount() const override { return myDirect.size(); }

    const std::vector<FBXBase_SurfaceMaterial*>& DirectArray() const { return myDirect; }
    std::vector<FBXBase_SurfaceMaterial*>&       DirectArray() { return myDirect; }

private:
    std::vector<FBXBase_SurfaceMaterial*> myDirect;
};

} // namespace internal
} // namespace velto

#endif
