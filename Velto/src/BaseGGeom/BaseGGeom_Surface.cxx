/*
 * Defines the runtime type descriptor of the readers' surface wrapper.
 */
#include <BaseGGeom_Surface.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGGeom_Surface, BaseGGeom_Surface::base_type_surface)

}
}
