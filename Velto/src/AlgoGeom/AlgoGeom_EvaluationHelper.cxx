/*
 * Turns curve and surface evaluation into one array layout, then applies the product, quotient and
 * chain rules to such arrays. The curve overloads share one template, while the surface overload
 * fixes the slot order that ComputeDerivativesOnSurface reads and SurfaceDSize counts. The
 * derivative routines climb order by order and some reuse results already written, so an output
 * array must not overlap the inputs. No state is kept between calls.
 */
#include <AlgoGeom_EvaluationHelper.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Curve.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>
#include <gp_Pnt2d.hxx>
#include <gp_Vec.hxx>
#include <gp_Vec2d.hxx>

namespace velto {
namespace internal {

namespace {

template <typename Curve, typename Pnt, typename Vec>
bool AlgoGeom_EvaluationHelper_CurveDN (const Curve& theC, double theU, int theN, Pnt& theP, Vec* theV)
{
    // Order 0 leaves theV untouched, so it may be null there; order n fills theV[0] to theV[n-1].
    switch (theN) {
        case 0: theC.D0 (theU, theP); return true;
        case 1: theC.D1 (theU, theP, theV[0]); return true;
        case 2: theC.D2 (theU, theP, theV[0], theV[1]); return true;
        case 3: theC.D3 (theU, theP, theV[0], theV[1], theV[2]); return true;
        default: return false;
    }
}

} // namespace

bool AlgoGeom_EvaluationHelper::DN (const Geom2d_Curve& theC, double theU, int theN, gp_Pnt2d& theP, gp_Vec2d* theV)
{
    return AlgoGeom_EvaluationHelper_CurveDN (theC, theU, theN, theP, theV);
}

bool AlgoGeom_EvaluationHelper::DN (const Geom_Curve& theC, double theU, int theN, gp_Pnt& theP, gp_Vec* theV)
{
    return AlgoGeom_EvaluationHelper_CurveDN (theC, theU, theN, theP, theV);
}

// At order 2 theV needs five slots and at order 3 nine. The pure second derivatives come before
// the mixed one, so Suv is theV[4], not theV[3].
bool AlgoGeom_EvaluationHelper::DN (const Geom_Surface& theS, const gp_Pnt2d& theUV, int theN, gp_Pnt& theP, gp_Vec* theV)
{
    const double aU = theUV.X();
    const double aV = theUV.Y();
    switch (theN) {
        case 0: theS.D0 (aU, aV, theP); return true;
        case 1: theS.D1 (aU, aV, theP, theV[0], theV[1]); return true;
        case 2: theS.D2 (aU, aV, theP, theV[0], theV[1], theV[2], theV[3], theV[4]); return true;
        case 3:
            theS.D3 (aU, aV, theP, theV[0], theV[1], theV[2], theV[3], theV[4], theV[5], theV[6], theV[7], theV[8]);
            return true;
        default: return false;
    }
}

// From |A|^2 = A . A the derivative is A . A' / |A|. With A = (3, 4) and A' = (1, 0) it is 3 / 5 =
// 0.6. A must have non-zero length.
double AlgoGeom_EvaluationHelper::ComputeDerivativesOfVectorModulus (const gp_Vec2d* theA)
{
    return theA[0].Dot (theA[1]) / theA[0].Magnitude();
}

double AlgoGeom_EvaluationHelper::ComputeDerivativesOfVectorModulus (const gp_Vec* theA)
{
    return theA[0].Dot (theA[1]) / theA[0].Magnitude();
}

void AlgoGeom_EvaluationHelper::ComputeDerivativesOfVectorModulus (int theN, const gp_Vec* theA, double* theOut)
{
    const double aM = theA[0].Magnitude();
    theOut[0] = aM;
    if (theN >= 1) {
        theOut[1] = theA[0].Dot (theA[1]) / aM;
    }
    if (theN >= 2) {
        // Differentiating m m' = A . A' gives m'^2 + m m'' = A' . A' + A . A'', solved here for
        // m'', so theOut[1] must be filled first.
        theOut[2] = (theA[0].Dot (theA[2]) + theA[1].Dot (theA[1]) - theOut[1] * theOut[1]) / aM;
    }
}

void AlgoGeom_EvaluationHelper::ComputeDerivativesOfDotProduct (int theN, const gp_Vec* theA, const gp_Vec* theB, double* theOut)
{
    theOut[0] = theA[0].Dot (theB[0]);
    if (theN >= 1) {
        theOut[1] = theA[1].Dot (theB[0]) + theA[0].Dot (theB[1]);
    }
    if (theN >= 2) {
        theOut[2] = theA[2].Dot (theB[0]) + 2. * theA[1].Dot (theB[1]) + theA[0].Dot (theB[2]);
    }
}

void AlgoGeom_EvaluationHelper::ComputeDerivativesOfCrossProduct (int theN, const gp_Vec* theA, const gp_Vec* theB, gp_Vec* theOut)
{
    theOut[0] = theA[0].Crossed (theB[0]);
    if (theN >= 1) {
        // The operands keep their order in each term, because swapping them would flip the sign.
        theOut[1] = theA[1].Crossed (theB[0]) + theA[0].Crossed (theB[1]);
    }
    if (theN >= 2) {
        theOut[2] = theA[2].Crossed (theB[0]) + 2. * theA[1].Crossed (theB[1]) + theA[0].Crossed (theB[2]);
    }
}

void AlgoGeom_EvaluationHelper::ComputeDerivativesOfNormalizedVector (int theN, const gp_Vec* theA, gp_Vec* theOut)
{
    if (theN < 0) {
        return;
    }
    // The result is the product of A and aH = 1 / |A|, differentiated order by order; A must have
    // non-zero length.
    const double aH = 1. / theA[0].Magnitude();
    theOut[0] = theA[0] * aH;
    if (theN < 1) {
        return;
    }
    const double aH2 = aH * aH;
    // The derivative of 1 / |A| is -(A . A') / |A|^3; theOut[0] already holds one of the divisions
    // by |A|.
    const double aDH = -theA[1].Dot (theOut[0]) * aH2;
    theOut[1] = theA[1] * aH + theA[0] * aDH;
    if (theN < 2) {
        return;
    }
    // Product rule on aDH = -(n . A') aH^2, with n the unit vector: the terms differentiate A', n
    // and aH^2 in turn.
    const double aD2H = -theOut[0].Dot (theA[2]) * aH2 - aH2 * theOut[1].Dot (theA[1]) - 2. * aH * aDH * theOut[0].Dot (theA[1]);
    theOut[2] = theA[2] * aH + 2. * theA[1] * aDH + theA[0] * aD2H;
}

void AlgoGeom_EvaluationHelper::ComputeDerivativesOnSurface (int theN, const gp_Vec2d* theW, const gp_Vec* theS, gp_Vec* theOut)
{
    if (theN <= 0) {
        return;
    }
    const double aU1 = theW[0].X(), aV1 = theW[0].Y();
    const gp_Vec& aSu = theS[0];
    const gp_Vec& aSv = theS[1];
    theOut[0] = aSu * aU1 + aSv * aV1;
    if (theN < 2) {
        return;
    }
    const double aU2 = theW[1].X(), aV2 = theW[1].Y();
    const gp_Vec& aSuu = theS[2];
    const gp_Vec& aSvv = theS[3];
    const gp_Vec& aSuv = theS[4];
    // Chain rule. With u' = 1, v' = 2 and u'' = v'' = 0 it gives Suu + 4 Suv + 4 Svv.
    theOut[1] = aSuu * (aU1 * aU1) + aSuv * (2. * aU1 * aV1) + aSvv * (aV1 * aV1) + aSu * aU2 + aSv * aV2;
    if (theN < 3) {
        return;
    }
    const double aU3 = theW[2].X(), aV3 = theW[2].Y();
    const gp_Vec& aSuuu = theS[5];
    const gp_Vec& aSvvv = theS[6];
    const gp_Vec& aSuuv = theS[7];
    const gp_Vec& aSuvv = theS[8];
    theOut[2] = aSuuu * (aU1 * aU1 * aU1) + aSuuv * (3. * aU1 * aU1 * aV1) + aSuvv * (3. * aU1 * aV1 * aV1)
              + aSvvv * (aV1 * aV1 * aV1) + aSuu * (3. * aU1 * aU2) + aSuv * (3. * (aU2 * aV1 + aU1 * aV2))
              + aSvv * (3. * aV1 * aV2) + aSu * aU3 + aSv * aV3;
}

size_t AlgoGeom_EvaluationHelper::SurfaceDSize (int theN)
{
    switch (theN) {
        case 0: return 0;
        case 1: return 2;
        case 2: return 5;
        default: return 9;
    }
}

} // namespace internal
} // namespace velto
