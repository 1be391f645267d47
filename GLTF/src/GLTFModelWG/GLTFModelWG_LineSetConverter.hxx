#ifndef _GLTFModelWG_LineSetConverter_HeaderFile
#define _GLTFModelWG_LineSetConverter_HeaderFile

#include <GLTFModelWG_AccessorIndices.hxx>
#include <ModelData_PolyLineSet.hxx>

#include <memory>

namespace velto {
namespace internal {

class GLTFBase_BufferBuilder;

//! Polyline sets are not written: the writer's meshes hold triangles only.
class VELTO_EXPORT GLTFModelWG_LineSetConverter
{
public:
    //! Always null.
    static std::shared_ptr<GLTFModelWG_AccessorIndices> Convert (const ModelData_PolyLineSet& theSet,
                                                                 GLTFBase_BufferBuilder&      theBuilder,
                                                                 double                       theScale);
};

} // namespace internal
} // namespace velto

#endif
