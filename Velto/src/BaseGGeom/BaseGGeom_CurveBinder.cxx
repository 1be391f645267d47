/*
 * Defines the runtime type descriptor of the curve binder.
 */
#include <BaseGGeom_CurveBinder.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGGeom_CurveBinder, BaseGGeom_CurveBinder::base_type_copy)

}
}
