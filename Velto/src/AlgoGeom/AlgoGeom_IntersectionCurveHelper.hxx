#ifndef _AlgoGeom_IntersectionCurveHelper_HeaderFile
#define _AlgoGeom_IntersectionCurveHelper_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_BSplineCurve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <math_Vector.hxx>

#include <utility>

namespace velto {
namespace internal {

class Algo_IntSSPV2Func;
class AlgoGeom_IntersectionCurve;

//! Stateless helpers of intersection curve evaluation and of the point
//! searches that the plane-section evaluation, the rolling-ball surface and
//! the blend supports start from.
class VELTO_EXPORT AlgoGeom_IntersectionCurveHelper
{
public:
    //! The surface under any chain of kernel offset, own offset and extended
    //! surfaces; every offset distance met is added to theOffset.
    static boost::intrusive_ptr<Geom_Surface> GetBasisSurface (const boost::intrusive_ptr<Geom_Surface>& theSurface,
                                                               double&                                   theOffset);

    static boost::intrusive_ptr<Geom_Surface> GetBasisSurface (const boost::intrusive_ptr<Geom_Surface>& theSurface);

    //! The cubic Hermite point on [0, 1] through theP0, theP1 with the end
    //! derivatives theV0, theV1.
    static gp_Pnt InterpolatePoint (const gp_Pnt& theP0, const gp_Pnt& theP1, const gp_Vec& theV0, const gp_Vec& theV1,
                                    double theS);

    //! The same on [theFirst, theLast]; the derivatives are taken with
    //! respect to theT.
    static gp_Pnt InterpolatePoint (const gp_Pnt& theP0, const gp_Pnt& theP1, const gp_Vec& theV0, const gp_Vec& theV1,
                                    double theFirst, double theLast, double theT);

    //! (x, y) with a x + b y = e and c x + d y = f; (0, 0) when the system
    //! has no finite solution, so that a projection step then stays put.
    static std::pair<double, double> SolveLinearSystem (double theA, double theB, double theE,
                                                        double theC, double theD, double theF);

    //! Newton iteration on the four-unknown plane-section system from
    //! theStart (tolerance 1e-7 on each unknown and on the values, at most
    //! 20 iterations). On success the root goes to theSolution; otherwise
    //! theSolution is left as it was.
    static bool SolveNonlinearSystem (const math_Vector& theStart, Algo_IntSSPV2Func& theFunction, math_Vector& theSolution);

    //! Surface parameters of thePoint near theStart. Not precise: one
    //! Gauss-Newton step. Precise: the squared distance minimised from that
    //! step; false when the minimisation does not finish. theOffset collects
    //! the offsets of the surface's layers.
    static bool GetSurfaceParametersAtPoint (const boost::intrusive_ptr<Geom_Surface>& theSurface,
                                             const gp_Pnt&                             thePoint,
                                             const gp_Pnt2d&                           theStart,
                                             gp_Pnt2d&                                 theResult,
                                             double                                    theOffset,
                                             bool                                      theIsPrecise,
                                             double                                    theTolerance);

    //! A parameter of theCurve whose foot point lies at |theA + theB| or
    //! |theA - theB| from thePoint, searched over the whole curve (over the
    //! approximation of a procedural curve). False for an empty curve.
    static bool GlobalSearch (const boost::intrusive_ptr<Geom_Curve>& theCurve,
                              const gp_Pnt&                           thePoint,
                              double                                  theA,
                              double                                  theB,
                              double&                                 theParameter,
                              double                                  theTolerance);

    //! The approximation of an intersection curve: the chart records and
    //! the exact points added where the Hermite cubic between two records
    //! misses the curve, interpolated. Fills the curve's samples and raises
    //! its tolerance.
    static boost::intrusive_ptr<Geom_BSplineCurve> ComputeApproximation (const AlgoGeom_IntersectionCurve& theCurve);
};

} // namespace internal
} // namespace velto

#endif
