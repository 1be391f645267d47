/*
 * Defines the runtime type descriptor of the 2D curve binder.
 */
#include <BaseGGeom_PCurveBinder.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGGeom_PCurveBinder, BaseGGeom_PCurveBinder::base_type_copy)

}
}
