#ifndef _ModelProjector_Quad_HeaderFile
#define _ModelProjector_Quad_HeaderFile

#include <ModelProjector_MarkerPoint.hxx>

#include <array>
#include <memory>

namespace velto {
namespace internal {

//! One cell of a marker sheet's quad tree. Corners and sub-quads run
//! bottom-left, bottom-right, top-right, top-left.
struct ModelProjector_Quad
{
    uint64_t                                                 Level = 0;
    std::weak_ptr<ModelProjector_Quad>                       Parent;
    //! Depth to which descendants are split without new information.
    uint64_t                                                 MaxLevel = 3;
    std::array<std::shared_ptr<ModelProjector_MarkerPoint>, 4> Corners;
    std::array<std::shared_ptr<ModelProjector_Quad>, 4>        SubQuads;
};

} // namespace internal
} // namespace velto

#endif
