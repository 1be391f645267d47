#ifndef _ModelProjector_MarkerPoint_HeaderFile
#define _ModelProjector_MarkerPoint_HeaderFile

#include <gp_Pnt2d.hxx>

#include <cstdint>
#include <memory>

namespace velto {
namespace internal {

//! One sample of a marker point sheet: the side of the outline its (u, v)
//! position lies on, and weak links to its nearest neighbours along quad
//! edges (the quads own the points, so links must not).
struct ModelProjector_MarkerPoint
{
    //! The sign class of view · normal at a surface point.
    enum MarkerType : int32_t
    {
        OnBoundary = 0,
        Negative   = 1,
        Positive   = 2,
        Undefined  = 3
    };

    ModelProjector_MarkerPoint() = default;
    explicit ModelProjector_MarkerPoint (const gp_Pnt2d& thePoint) : Point (thePoint) {}

    MarkerType                                Type = Undefined;
    std::weak_ptr<ModelProjector_MarkerPoint> Top;
    std::weak_ptr<ModelProjector_MarkerPoint> Left;
    std::weak_ptr<ModelProjector_MarkerPoint> Right;
    std::weak_ptr<ModelProjector_MarkerPoint> Bottom;
    gp_Pnt2d                                  Point;
};

} // namespace internal
} // namespace velto

#endif
