#ifndef _ACISWGTopo_ProjectedBoundary_HeaderFile
#define _ACISWGTopo_ProjectedBoundary_HeaderFile

#include <Base_Macro.hxx>

class TopoDS_Face;

namespace velto {
namespace internal {

//! What a face on an analytic surface becomes in a file that bounds such
//! faces by their edges alone: readers project the model-space curves onto
//! the surface, where the face had its own parameter-space curves. Edges off
//! the surface then bound another area.
class VELTO_EXPORT ACISWGTopo_ProjectedBoundary
{
public:
    //! The area bounded by the projected edges, less the face's own,
    //! relative to the face's own; 0 for a face on a free-form surface, whose
    //! parameter-space curves are written, and for a face without area; NaN
    //! where the projection changes the area by more than the edges' moves
    //! within their tolerances can, so that it measures nothing.
    static double AreaChange (const TopoDS_Face& theFace);

    //! The face's area, integrated to a relative 1e-9 (the kernel's default
    //! integration is coarser than the changes looked for), over its domain
    //! moved into the first periods of its surface and curves, where the
    //! kernel integrates right; NaN where the integration fails.
    static double Area (const TopoDS_Face& theFace);

    //! The largest tolerance of the face's edges.
    static double EdgeTolerance (const TopoDS_Face& theFace);
};

} // namespace internal
} // namespace velto

#endif
