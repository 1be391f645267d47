#include <Base_Geom2dBinder.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Base_Geom2dBinder, Base_Geom2dBinder::base_type_copy)

}
}
