#ifndef _AlgoSplitter_BSplineBoundedHoleSewer_HeaderFile
#define _AlgoSplitter_BSplineBoundedHoleSewer_HeaderFile

#include <AlgoSplitter_Hole.hxx>

namespace velto {
namespace internal {

//! Caps a hole bounded by B-spline edges with one face on a plate surface
//! approximated by a B-spline; the wire's edges and vertices take the cap's
//! tolerance, which their other faces see too.
class VELTO_EXPORT AlgoSplitter_BSplineBoundedHoleSewer
{
public:
    static TopoDS_Shell Sew (const AlgoSplitter_BSplineBoundedHole& theHole);
};

} // namespace internal
} // namespace velto

#endif
