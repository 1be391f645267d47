/*
 * Instantiates the kernel's run-time type data for the tagged single-pcurve representation.
 */
#include <BaseGTopo_CurveOnSurface.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGTopo_CurveOnSurface, BRep_CurveOnSurface)

}
}
