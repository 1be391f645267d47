/*
 * Evaluates points, first derivatives and the mixed derivative of a grid of bicubic patches. The
 * member forms search the knots for the patch that holds (u, v) and hand its three coefficient
 * rows to the static forms, which can also be called directly with bare arrays. Both paths end in
 * the same double sum, run once per coordinate with the derivative orders as arguments. Parameters
 * go into the powers unshifted, so the coefficients of a patch must be written in the surface's
 * global u and v, not relative to the patch's first knot.
 */
#include <AlgoGeom_BicubicSurface.hxx>

#include <Standard_ConstructionError.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// The patch of theValue among theKnots: the first span that holds it, the
// first or the last span outside.
size_t AlgoGeom_BicubicSurface_Span (const AlgoGeom_BicubicSurface::KnotVector& theKnots, double theValue)
{
    // Needs at least two knots, which the constructor ensures; with none, the unsigned subtraction
    // would wrap round.
    const size_t aNbSpans = theKnots.size() - 1;
    for (size_t i = 0; i < aNbSpans; ++i) {
        // Both ends count as inside and the lowest index wins: with knots 0, 1, 2 the value 1
        // gives span 0, not 1.
        if (theKnots[i] <= theValue && theValue <= theKnots[i + 1]) {
            return i;
        }
    }
    // With knots 0, 1, 2 the value -0.5 gives span 0 and 3 gives span 1. A NaN fails each
    // comparison and ends in the last span.
    return theValue < theKnots.front() ? 0 : aNbSpans - 1;
}

// Sum of c[4p + q] * dp(u) * dq(v) over p, q = 0..3, where dp and dq are the
// derivatives of u^(3-p) and v^(3-q) of the orders asked (0 or 1).
double AlgoGeom_BicubicSurface_Eval (const double* theC, double theU, double theV, int theUOrder, int theVOrder)
{
    double aU[4], aV[4];   // the terms of u^(3-p), v^(3-q) or of their derivatives
    for (int k = 0; k < 4; ++k) {
        const int anExp = 3 - k;
        // For order 1 at u = 2 the terms are 12, 4, 1, 0. The constant's derivative is set apart
        // because 0 * pow (0, -1) would be NaN at u = 0.
        aU[k] = theUOrder == 0 ? std::pow (theU, anExp) : (anExp == 0 ? 0. : anExp * std::pow (theU, anExp - 1));
        aV[k] = theVOrder == 0 ? std::pow (theV, anExp) : (anExp == 0 ? 0. : anExp * std::pow (theV, anExp - 1));
    }
    double aSum = 0.;
    for (int p = 0; p < 4; ++p) {
        for (int q = 0; q < 4; ++q) {
            // Coefficient 6, for example, has p = 1 and q = 2 and multiplies u^2 v.
            aSum += theC[4 * p + q] * aU[p] * aV[q];
        }
    }
    return aSum;
}

} // namespace

// The patch counts are read from the knot arguments before these are moved from. Members are
// initialized in declaration order, so the counts must stay declared ahead of the knot vectors.
AlgoGeom_BicubicSurface::AlgoGeom_BicubicSurface (KnotVector theUKnots, KnotVector theVKnots, Base_Array3D<double> theX,
                                                  Base_Array3D<double> theY, Base_Array3D<double> theZ)
    : myNbUPatches (theUKnots.size() < 2 ? 0 : theUKnots.size() - 1), myNbVPatches (theVKnots.size() < 2 ? 0 : theVKnots.size() - 1),
      myX (std::move (theX)), myY (std::move (theY)), myZ (std::move (theZ)), myUKnots (std::move (theUKnots)),
      myVKnots (std::move (theVKnots))
{
    if (myNbUPatches == 0 || myNbVPatches == 0) {
        throw Standard_ConstructionError ("AlgoGeom_BicubicSurface: fewer than two knots in a direction");
    }
    for (const Base_Array3D<double>* anArray : { &myX, &myY, &myZ }) {
        // The evaluation reads sixteen values through a bare pointer without a bounds check, so a
        // shorter third extent has to be refused here.
        if (anArray->Extent1() != myNbUPatches || anArray->Extent2() != myNbVPatches || anArray->Extent3() != 16) {
            throw Standard_ConstructionError ("AlgoGeom_BicubicSurface: coefficient arrays do not match the patches");
        }
    }
}

std::pair<size_t, size_t> AlgoGeom_BicubicSurface::FindPatch (double theU, double theV) const
{
    return { AlgoGeom_BicubicSurface_Span (myUKnots, theU), AlgoGeom_BicubicSurface_Span (myVKnots, theV) };
}

gp_XYZ AlgoGeom_BicubicSurface::eval (double theU, double theV, int theUOrder, int theVOrder) const
{
    const std::pair<size_t, size_t> aPatch = FindPatch (theU, theV);
    return eval (myX[aPatch.first][aPatch.second], myY[aPatch.first][aPatch.second], myZ[aPatch.first][aPatch.second], theU, theV,
                 theUOrder, theVOrder);
}

gp_XYZ AlgoGeom_BicubicSurface::eval (const double* theX, const double* theY, const double* theZ, double theU, double theV,
                                      int theUOrder, int theVOrder)
{
    return gp_XYZ (AlgoGeom_BicubicSurface_Eval (theX, theU, theV, theUOrder, theVOrder),
                   AlgoGeom_BicubicSurface_Eval (theY, theU, theV, theUOrder, theVOrder),
                   AlgoGeom_BicubicSurface_Eval (theZ, theU, theV, theUOrder, theVOrder));
}

gp_Pnt AlgoGeom_BicubicSurface::D0 (double theU, double theV) const { return gp_Pnt (eval (theU, theV, 0, 0)); }
gp_Vec AlgoGeom_BicubicSurface::D1U (double theU, double theV) const { return gp_Vec (eval (theU, theV, 1, 0)); }
gp_Vec AlgoGeom_BicubicSurface::D1V (double theU, double theV) const { return gp_Vec (eval (theU, theV, 0, 1)); }
gp_Vec AlgoGeom_BicubicSurface::DUV (double theU, double theV) const { return gp_Vec (eval (theU, theV, 1, 1)); }

// No knot search takes place: the caller's choice of patch stands even outside its span. At a
// shared knot this lets the upper patch be evaluated, where the member form would take the lower
// one.
gp_Pnt AlgoGeom_BicubicSurface::D0 (const double* theX, const double* theY, const double* theZ, double theU, double theV)
{
    return gp_Pnt (eval (theX, theY, theZ, theU, theV, 0, 0));
}

gp_Vec AlgoGeom_BicubicSurface::D1U (const double* theX, const double* theY, const double* theZ, double theU, double theV)
{
    return gp_Vec (eval (theX, theY, theZ, theU, theV, 1, 0));
}

gp_Vec AlgoGeom_BicubicSurface::D1V (const double* theX, const double* theY, const double* theZ, double theU, double theV)
{
    return gp_Vec (eval (theX, theY, theZ, theU, theV, 0, 1));
}

gp_Vec AlgoGeom_BicubicSurface::DUV (const double* theX, const double* theY, const double* theZ, double theU, double theV)
{
    return gp_Vec (eval (theX, theY, theZ, theU, theV, 1, 1));
}

} // namespace internal
} // namespace velto
