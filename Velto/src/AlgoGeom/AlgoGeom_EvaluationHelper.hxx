#ifndef _AlgoGeom_EvaluationHelper_HeaderFile
#define _AlgoGeom_EvaluationHelper_HeaderFile

#include <Base_Macro.hxx>

#include <cstddef>

class Geom2d_Curve;
class Geom_Curve;
class Geom_Surface;
class gp_Pnt;
class gp_Pnt2d;
class gp_Vec;
class gp_Vec2d;

namespace velto {
namespace internal {

//! Evaluation of any curve or surface in the array form of the kit's own
//! geometry, and derivatives of expressions built from vector functions
//! whose derivatives are known. A vector function is given as an array of
//! its value (element 0) and its derivatives by increasing order; scalar
//! results are written in the same order. Nothing allocates; the caller's
//! arrays must be large enough for the order asked.
class VELTO_EXPORT AlgoGeom_EvaluationHelper
{
public:
    //! The point and the first theN derivatives (theV[0..theN-1]) through the
    //! curve's virtual D0 to D3; false, and nothing evaluated, for an order
    //! outside 0 to 3.
    static bool DN (const Geom2d_Curve& theC, double theU, int theN, gp_Pnt2d& theP, gp_Vec2d* theV);
    static bool DN (const Geom_Curve& theC, double theU, int theN, gp_Pnt& theP, gp_Vec* theV);

    //! The surface's point and derivatives up to order theN in the order D1U,
    //! D1V, D2U, D2V, D2UV, D3U, D3V, D3UUV, D3UVV.
    static bool DN (const Geom_Surface& theS, const gp_Pnt2d& theUV, int theN, gp_Pnt& theP, gp_Vec* theV);

    //! First derivative of the length of A.
    static double ComputeDerivativesOfVectorModulus (const gp_Vec2d* theA);
    static double ComputeDerivativesOfVectorModulus (const gp_Vec* theA);

    //! The length of A and its derivatives up to min(theN, 2).
    static void ComputeDerivativesOfVectorModulus (int theN, const gp_Vec* theA, double* theOut);

    //! A . B and its derivatives up to min(theN, 2).
    static void ComputeDerivativesOfDotProduct (int theN, const gp_Vec* theA, const gp_Vec* theB, double* theOut);

    //! A x B and its derivatives up to min(theN, 2), A always on the left.
    static void ComputeDerivativesOfCrossProduct (int theN, const gp_Vec* theA, const gp_Vec* theB, gp_Vec* theOut);

    //! A / |A| and its derivatives up to min(theN, 2); nothing for theN < 0.
    static void ComputeDerivativesOfNormalizedVector (int theN, const gp_Vec* theA, gp_Vec* theOut);

    //! The first min(theN, 3) derivatives of C(t) = S(u(t), v(t)) from the
    //! parameter-plane derivatives theW ((u', v'), (u'', v''), (u''', v'''))
    //! and the surface derivative array theS; nothing for theN <= 0.
    static void ComputeDerivativesOnSurface (int theN, const gp_Vec2d* theW, const gp_Vec* theS, gp_Vec* theOut);

    //! The number of derivative vectors of a surface evaluated to order
    //! theN: 0, 2, 5, and 9 for any other order.
    static size_t SurfaceDSize (int theN);
};

} // namespace internal
} // namespace velto

#endif
