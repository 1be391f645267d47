/*
 * Counts the hand-out before returning Result(), whether or not that is null.
 */
#include <Base_CountBinder.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Base_CountBinder, Base_Binder)

opencascade::handle<Standard_Transient> Base_CountBinder::ShareResult()
{
    incrementShareCount();
    return Result();
}

}
}
