/*
 * Anchors the surface wrapper's destructor and the type information its DownCast calls need.
 */
#include <ACISWGGeom_Surface.hxx>

namespace velto {
namespace internal {

ACISWGGeom_Surface::~ACISWGGeom_Surface() = default;

IMPLEMENT_STANDARD_RTTIEXT (ACISWGGeom_Surface, ACISWGGeom_SurfaceBase)

} // namespace internal
} // namespace velto
