/*
 * Defines the run-time type record that the wrapper's header declares for the kernel.
 */
#include <Base_HandledObjectTransientWrapper.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (Base_HandledObjectTransientWrapper, Standard_Transient)

}
}
