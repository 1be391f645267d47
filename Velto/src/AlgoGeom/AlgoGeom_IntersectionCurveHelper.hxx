#ifndef _AlgoGeom_IntersectionCurveHelper_HeaderFile
#define _AlgoGeom_IntersectionCurveHelper_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_Surface.hxx>
#include <math_Vector.hxx>

namespace velto {
namespace internal {

class Algo_IntSSPV2Func;

//! Stateless helpers of intersection curve evaluation.
class VELTO_EXPORT AlgoGeom_IntersectionCurveHelper
{
public:
    //! The surface under any chain of kernel offset, own offset and extended
    //! surfaces; every offset distance met is added to theOffset.
    static boost::intrusive_ptr<Geom_Surface> GetBasisSurface (const boost::intrusive_ptr<Geom_Surface>& theSurface,
                                                               double&                                   theOffset);

    static boost::intrusive_ptr<Geom_Surface> GetBasisSurface (const boost::intrusive_ptr<Geom_Surface>& theSurface);

    //! Newton iteration on the four-unknown plane-section system from
    //! theStart (tolerance 1e-7 on each unknown and on the values, at most
    //! 20 iterations). On success the root goes to theSolution; otherwise
    //! theSolution is left as it was.
    static bool SolveNonlinearSystem (const math_Vector& theStart, Algo_IntSSPV2Func& theFunction, math_Vector& theSolution);
};

} // namespace internal
} // namespace velto

#endif
