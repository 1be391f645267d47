#ifndef _AlgoTolerance_ToleranceProviderHelper_HeaderFile
#define _AlgoTolerance_ToleranceProviderHelper_HeaderFile

#include <Base_Macro.hxx>

#include <Adaptor3d_Curve.hxx>

class TopoDS_Edge;
class TopoDS_Face;
class gp_Pln;

namespace velto {
namespace internal {

//! The measuring primitive of the tolerance providers.
class VELTO_EXPORT AlgoTolerance_ToleranceProviderHelper
{
public:
    //! The largest distance found between the reference curve and the other
    //! one at theNbControl + 1 equally spaced parameters of the reference.
    //! With theSameParameter and equal ranges both are evaluated at the same
    //! parameter; otherwise the ends are compared and the inner points of the
    //! reference projected on the other curve: searched from the parameter at
    //! the same fraction of its range, over the whole curve when that search
    //! fails or ends farther off than the point it started from.
    static double ComputeDeviation (const Adaptor3d_Curve& theReference,
                                    const Adaptor3d_Curve& theOther,
                                    bool                   theSameParameter,
                                    int                    theNbControl);

    //! True when theFace is a plane on which theEdge, a straight line, keeps
    //! no curve of its own (thePlane is then the face's plane where it is
    //! placed): its face-side curve is the line's projection onto the plane,
    //! so the line's and its ends' distances to the plane bound what
    //! measuring that curve finds.
    static bool IsLineOnBarePlane (const TopoDS_Edge& theEdge, const TopoDS_Face& theFace, gp_Pln& thePlane);
};

} // namespace internal
} // namespace velto

#endif
