/*
 * Computes the arc between two contact points, either as a point at a fraction theT or as the
 * poles and weights of a rational curve, with derivatives along the spine up to order 2. Both DN
 * overloads start from the same frame, which holds centre, axis, opening angle and oriented
 * normals and decides which support is the start. The point form evaluates the frame directly; the
 * pole form passes it to the kernel's quasi-angular converter and then reverses the result.
 */
#include <AlgoBlend_CircularSection.hxx>

#include <AlgoBlend_PointData.hxx>
#include <AlgoGeom_EvaluationHelper.hxx>

#include <GeomFill_QuasiAngularConvertor.hxx>

#include <algorithm>
#include <cmath>

namespace velto {
namespace internal {

namespace {

//! The frame of the arc with its derivatives along the spine (index = order).
struct AlgoBlend_CircularSection_Frame
{
    int    j = 0, k = 1;      //!< start and end support
    gp_Vec n[2][3];           //!< oriented unit normals
    gp_Pnt centre;
    gp_Vec dcentre[2];        //!< C', C''
    gp_Vec axis[3];           //!< A, A', A''
    // Angle from start to end contact in radians, with its derivatives; entries past the requested
    // order stay zero.
    double theta[3] = {0., 0., 0.};
    double rho[2][3];         //!< |r_i| and its derivatives
};

AlgoBlend_CircularSection_Frame AlgoBlend_CircularSection_MakeFrame (const AlgoBlend_PointData&           thePD,
                                                                     const AlgoBlend_Section::RadiusType* theR,
                                                                     int                                  theOrder)
{
    AlgoBlend_CircularSection_Frame aF;
    const int n = std::min (std::max (theOrder, 0), 2);
    gp_XYZ    aC (0., 0., 0.), aC1 (0., 0., 0.), aC2 (0., 0., 0.);
    for (int i = 0; i < 2; ++i) {
        const AlgoBlend_PointData::SupportData& aB = thePD.Supports[i];
        // Moves the radius sign into the normal so that rho · n equals r · N: r = -2 gives rho = 2
        // and n = -N. The derivatives of r take the same sign because rho = sigma · r.
        const double aSigma = theR[0][i] > 0. ? 1. : -1.;
        for (int d = 0; d <= n; ++d) {
            aF.n[i][d]   = aSigma * aB.UnitNormal[d];
            aF.rho[i][d] = d == 0 ? std::abs (theR[0][i]) : aSigma * theR[d][i];
        }
        const gp_Vec* N = aB.UnitNormal;
        // Each contact offset by r along its normal gives a centre, and the mean of the two is
        // used. The derivatives follow by the product rule.
        aC += aB.Position.XYZ() + theR[0][i] * N[0].XYZ();
        if (n >= 1) {
            aC1 += aB.Derivatives[0].XYZ() + theR[1][i] * N[0].XYZ() + theR[0][i] * N[1].XYZ();
        }
        if (n >= 2) {
            aC2 += aB.Derivatives[1].XYZ() + theR[2][i] * N[0].XYZ() + 2. * theR[1][i] * N[1].XYZ()
                 + theR[0][i] * N[2].XYZ();
        }
    }
    aF.centre     = gp_Pnt (0.5 * aC);
    aF.dcentre[0] = gp_Vec (0.5 * aC1);
    aF.dcentre[1] = gp_Vec (0.5 * aC2);

    aF.j = AlgoBlend_Section::AreSupportsSwapped (thePD, theR) ? 1 : 0;
    aF.k = 1 - aF.j;
    const gp_Vec* nj = aF.n[aF.j];
    const gp_Vec* nk = aF.n[aF.k];

    gp_Vec aW[3];
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfCrossProduct (n, nk, nj, aW);
    // With nearly parallel normals (sine below 1e-7) the cross product has no usable direction, so
    // the spine tangent stands in as the axis.
    if (aW[0].SquareMagnitude() < 1e-14) {
        for (int d = 0; d <= n; ++d) {
            aF.axis[d] = thePD.UnitTangent[d];
        }
    } else {
        AlgoGeom_EvaluationHelper::ComputeDerivativesOfNormalizedVector (n, aW, aF.axis);
    }

    double aCos[3] = {0., 0., 0.}, aSin[3] = {0., 0., 0.};
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfDotProduct (n, nj, nk, aCos);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfDotProduct (n, aF.axis, aW, aSin);
    double c = aCos[0], S = aSin[0];
    // Rounding can push the dot product of unit normals just past -1 or 1. The angle is then set
    // to π or 0 and its derivatives stay zero.
    if (c < -1.) {
        aF.theta[0] = M_PI;
        return aF;
    }
    if (c > 1.) {
        aF.theta[0] = std::asin (0.);
        return aF;
    }
    if (S < -1. || S > 1.) {
        S = S < -1. ? -1. : 1.;
        c = 0.;
    }
    const double aLimit = 0.7071067811865476;
    // Takes the angle from whichever of sine and cosine changes faster there, so the divisor S or
    // c stays near 0.707 or above in size. For c = -0.8 and S = 0.6 the second branch gives π -
    // 0.6435, about 2.498.
    if (std::abs (c) <= aLimit) {
        aF.theta[0] = std::acos (c);
        if (n >= 1) {
            aF.theta[1] = -aCos[1] / S;
        }
        if (n >= 2) {
            aF.theta[2] = -(aCos[2] * S - c * aF.theta[1] * aCos[1]) / (S * S);
        }
    } else {
        aF.theta[0] = c > 0. ? std::asin (S) : M_PI - std::asin (S);
        if (n >= 1) {
            aF.theta[1] = aSin[1] / c;
        }
        if (n >= 2) {
            aF.theta[2] = (aSin[2] * c + S * aF.theta[1] * aSin[1]) / (c * c);
        }
    }
    return aF;
}

} // namespace

double AlgoBlend_CircularSection::MaximalSection (const RadiusType& theRadii) const
{
    return M_PI * std::max (theRadii[0], theRadii[1]);
}

void AlgoBlend_CircularSection::GetMinimalWeight (TColStd_Array1OfReal& theWeights) const
{
    static const double THE_WEIGHTS[7] = {1., 1., 0.992316309353633, 0.976461899693312, 0.992316309353633, 1., 1.};
    // A shorter array is filled to its end; a longer one keeps its values past the seventh.
    for (int i = 0; i < 7 && theWeights.Lower() + i <= theWeights.Upper(); ++i) {
        theWeights (theWeights.Lower() + i) = THE_WEIGHTS[i];
    }
}

bool AlgoBlend_CircularSection::DN (const AlgoBlend_PointData& thePD, const RadiusType* theRadii, double theT,
                                    int theOrder, gp_Pnt& theP, gp_Vec* theV, bool) const
{
    const int n = std::min (std::max (theOrder, 0), 2);
    const AlgoBlend_CircularSection_Frame aF = AlgoBlend_CircularSection_MakeFrame (thePD, theRadii, n);
    const double* rj = aF.rho[aF.j];
    const double* rk = aF.rho[aF.k];

    gp_Vec X[3], XA[3], Y[3];
    for (int d = 0; d <= n; ++d) {
        // X points from the centre to the start contact. Y, built below, is perpendicular to X and
        // the axis on the side of the end contact, so that cos θ · X + sin θ · Y is -n_k.
        X[d] = -aF.n[aF.j][d];
    }
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfCrossProduct (n, X, aF.axis, XA);
    AlgoGeom_EvaluationHelper::ComputeDerivativesOfNormalizedVector (n, XA, Y);

    const double th = aF.theta[0], th1 = aF.theta[1], th2 = aF.theta[2];
    // theT is the fraction of the angle, 0 at the start support and 1 at the end. It is held fixed
    // along the spine, so phi' is theT · θ'.
    const double phi = theT * th, p1 = theT * th1, p2 = theT * th2;
    const double co = std::cos (phi), si = std::sin (phi);
    theP = aF.centre.Translated (rj[0] * co * X[0] + rk[0] * si * Y[0]);
    if (n < 1 || !theV) {
        return true;
    }
    // Order 1 fills theV[0] along the spine and theV[1] along theT. Order 2 adds theV[2] and
    // theV[3], the second derivatives in those directions, and the mixed one in theV[4], so theV
    // then needs five entries.
    theV[0] = aF.dcentre[0] + rj[1] * co * X[0] + rj[0] * (co * X[1] - si * p1 * X[0]) + rk[1] * si * Y[0]
            + rk[0] * (si * Y[1] + co * p1 * Y[0]);
    theV[1] = th * (-rj[0] * si * X[0] + rk[0] * co * Y[0]);
    if (n < 2) {
        return true;
    }
    theV[2] = aF.dcentre[1] + rj[2] * co * X[0] + 2. * rj[1] * (co * X[1] - si * p1 * X[0])
            + rj[0] * (co * X[2] - 2. * si * p1 * X[1] - (co * p1 * p1 + si * p2) * X[0]) + rk[2] * si * Y[0]
            + 2. * rk[1] * (si * Y[1] + co * p1 * Y[0])
            + rk[0] * (si * Y[2] + 2. * co * p1 * Y[1] + (co * p2 - si * p1 * p1) * Y[0]);
    theV[3] = -th * th * (rj[0] * co * X[0] + rk[0] * si * Y[0]);
    theV[4] = th1 * (-rj[0] * si * X[0] + rk[0] * co * Y[0])
            + th * (-rj[1] * si * X[0] - rj[0] * co * p1 * X[0] - rj[0] * si * X[1] + rk[1] * co * Y[0]
                    - rk[0] * si * p1 * Y[0] + rk[0] * co * Y[1]);
    return true;
}

namespace {

template <class Array>
void AlgoBlend_CircularSection_Reverse (Array& theArray)
{
    for (int l = theArray.Lower(), u = theArray.Upper(); l < u; ++l, --u) {
        std::swap (theArray (l), theArray (u));
    }
}

// Copies the first half over the second: of seven weights, 1 to 3 go to 7 to 5 and the middle one
// stays.
void AlgoBlend_CircularSection_Symmetric (TColStd_Array1OfReal& theWeights)
{
    for (int l = theWeights.Lower(), u = theWeights.Upper(); l < u; ++l, --u) {
        theWeights (u) = theWeights (l);
    }
}

} // namespace

bool AlgoBlend_CircularSection::DN (const AlgoBlend_PointData& thePD, const RadiusType* theRadii, int theOrder,
                                    TColgp_Array1OfPnt& thePoles, TColgp_Array1OfVec* theDPoles,
                                    TColgp_Array1OfVec* theD2Poles, TColStd_Array1OfReal& theWeights,
                                    TColStd_Array1OfReal* theDWeights, TColStd_Array1OfReal* theD2Weights) const
{
    int n = std::min (std::max (theOrder, 0), 2);
    // Falls back to the highest order whose output arrays were passed; order 2 without the
    // second-derivative pair is computed as order 1.
    if (n >= 1 && (!theDPoles || !theDWeights)) {
        n = 0;
    }
    if (n >= 2 && (!theD2Poles || !theD2Weights)) {
        n = 1;
    }
    const AlgoBlend_CircularSection_Frame aF = AlgoBlend_CircularSection_MakeFrame (thePD, theRadii, n);
    const AlgoBlend_PointData::SupportData& aBj = thePD.Supports[aF.j];
    const AlgoBlend_PointData::SupportData& aBk = thePD.Supports[aF.k];

    GeomFill_QuasiAngularConvertor aConvertor;
    aConvertor.Init();
    if (n == 0) {
        // The axis is n_k × n_j, about which the arc turns positively from support k to j. The
        // converter therefore starts at k, and the reversals below put the start support j first.
        aConvertor.Section (aBk.Position, aF.centre, aF.axis[0], aF.theta[0], thePoles, theWeights);
    } else if (n == 1) {
        aConvertor.Section (aBk.Position, aBk.Derivatives[0], aF.centre, aF.dcentre[0], aF.axis[0], aF.axis[1],
                            aF.theta[0], aF.theta[1], thePoles, *theDPoles, theWeights, *theDWeights);
    } else {
        aConvertor.Section (aBk.Position, aBk.Derivatives[0], aBk.Derivatives[1], aF.centre, aF.dcentre[0],
                            aF.dcentre[1], aF.axis[0], aF.axis[1], aF.axis[2], aF.theta[0], aF.theta[1],
                            aF.theta[2], thePoles, *theDPoles, *theD2Poles, theWeights, *theDWeights,
                            *theD2Weights);
    }
    AlgoBlend_CircularSection_Reverse (thePoles);
    AlgoBlend_CircularSection_Reverse (theWeights);
    if (n >= 1) {
        AlgoBlend_CircularSection_Reverse (*theDPoles);
        AlgoBlend_CircularSection_Reverse (*theDWeights);
    }
    if (n >= 2) {
        AlgoBlend_CircularSection_Reverse (*theD2Poles);
        AlgoBlend_CircularSection_Reverse (*theD2Weights);
    }
    // Both ends are set to the contacts themselves, because the end at j came from a rotation
    // about the averaged centre and may miss its contact slightly.
    thePoles (thePoles.Lower()) = aBj.Position;
    thePoles (thePoles.Upper()) = aBk.Position;
    AlgoBlend_CircularSection_Symmetric (theWeights);
    if (n >= 1) {
        AlgoBlend_CircularSection_Symmetric (*theDWeights);
    }
    if (n >= 2) {
        AlgoBlend_CircularSection_Symmetric (*theD2Weights);
    }
    return true;
}

} // namespace internal
} // namespace velto
