/*
 * Defines the runtime type descriptor of the 2D curve wrapper.
 */
#include <BaseGGeom_PCurve.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGGeom_PCurve, Standard_Transient)

}
}
