#ifndef _GLTFModelWG_ITSConverter_HeaderFile
#define _GLTFModelWG_ITSConverter_HeaderFile

#include <GLTFModelWG_AccessorIndices.hxx>
#include <ModelData_IndexedTriangleSet.hxx>

#include <cstddef>
#include <memory>

namespace velto {
namespace internal {

class GLTFBase_BufferBuilder;

//! Writes one triangle set into the buffer: indices, positions (divided by
//! the scale), and the normals and colours it has for every vertex, each an
//! accessor in a buffer view of its own.
class VELTO_EXPORT GLTFModelWG_ITSConverter
{
public:
    //! Null when nothing was written: no vertices, or (with a WARNING)
    //! vertices without triangles, indices that leave the set's arrays,
    //! coordinates that are not finite, or a failing buffer. Triangles of
    //! no area are left out, as the STL writer leaves them out, and added
    //! to theNbNoArea for the writer to tell.
    static std::shared_ptr<GLTFModelWG_AccessorIndices> Convert (const ModelData_IndexedTriangleSet& theSet,
                                                                 GLTFBase_BufferBuilder&             theBuilder,
                                                                 double                              theScale,
                                                                 size_t&                             theNbNoArea);
};

} // namespace internal
} // namespace velto

#endif
