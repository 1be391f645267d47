#include <Base_GeomBinder.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Base_GeomBinder, Base_GeomBinder::base_type_copy)

}
}
