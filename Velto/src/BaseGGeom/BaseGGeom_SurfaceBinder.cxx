/*
 * Defines the runtime type descriptor of the surface binder.
 */
#include <BaseGGeom_SurfaceBinder.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGGeom_SurfaceBinder, BaseGGeom_SurfaceBinder::base_type_copy)

}
}
