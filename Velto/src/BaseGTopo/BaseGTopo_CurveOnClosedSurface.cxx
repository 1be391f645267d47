/*
 * Instantiates the kernel's run-time type data for the tagged seam representation.
 */
#include <BaseGTopo_CurveOnClosedSurface.hxx>

namespace velto {
namespace internal {

IMPLEMENT_STANDARD_RTTIEXT (BaseGTopo_CurveOnClosedSurface, BRep_CurveOnClosedSurface)

}
}
