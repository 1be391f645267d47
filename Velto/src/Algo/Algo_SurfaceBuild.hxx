#ifndef _Algo_SurfaceBuild_HeaderFile
#define _Algo_SurfaceBuild_HeaderFile

#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! The surface made periodic where it closes within 1e-4, else unchanged:
//! how the surface builders close their results.
opencascade::handle<Geom_Surface> Algo_Surface_ClosePeriodic (const opencascade::handle<Geom_Surface>& theSurface);

} // namespace internal
} // namespace velto

#endif
