/*
 * Defines the runtime type descriptor of the trimmed-curve binder.
 */
#include <BaseGGeom_TrimmedCurveBinder.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGGeom_TrimmedCurveBinder, BaseGGeom_TrimmedCurveBinder::base_type_copy)

}
}
