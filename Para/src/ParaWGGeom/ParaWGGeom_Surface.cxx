/*
 * Defines the surface wrapper's destructor and its OCCT run-time type information.
 */
#include <ParaWGGeom_Surface.hxx>

namespace velto {
namespace internal {

ParaWGGeom_Surface::~ParaWGGeom_Surface() = default;

IMPLEMENT_STANDARD_RTTIEXT (ParaWGGeom_Surface, ParaWGGeom_SurfaceBase)

} // namespace internal
} // namespace velto
