/*
 * Checks the bicubic surface approximation and its coefficient provider against two independent
 * references. One is a known bicubic polynomial, which the surface must reproduce; the other is a
 * dense linear system holding all interpolation and continuity conditions, whose solution must
 * match the provider's coefficients. GridData samples a function into the arrays that the
 * approximation expects, and the same object feeds both the tested code and the dense system.
 * Random data covers the cases where no polynomial lies behind the points.
 */
#include <Algo_BicubicSurfaceApproximation.hxx>
#include <Algo_BicubicSurfaceCoefficientsProvider.hxx>

#include <eigen3/Eigen/Dense>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

using velto::internal::Algo_BicubicSurfaceApproximation;
using velto::internal::Algo_BicubicSurfaceCoefficientsProvider;
using velto::internal::Base_Array2D;
using velto::internal::Base_Array3D;

namespace {

typedef Algo_BicubicSurfaceApproximation::RealVector RealVector;
typedef Algo_BicubicSurfaceCoefficientsProvider      Provider;

//! A bicubic polynomial surface: each coordinate sum c[a][b] u^a v^b.
struct Polynomial
{
    double myC[3][4][4];

    Polynomial()
    {
        for (int d = 0; d < 3; ++d) {
            for (int a = 0; a < 4; ++a) {
                for (int b = 0; b < 4; ++b) {
                    // The sine arguments run from 1 to 48 without repeating, so swapped axes,
                    // coordinates or powers show up as errors. The divisor damps the high powers,
                    // down to a seventh for u^3 v^3.
                    myC[d][a][b] = std::sin (1. + d * 16 + a * 4 + b) / (1 + a + b);
                }
            }
        }
    }

    //! The (du, dv) derivative at (u, v).
    gp_XYZ D (double u, double v, int du = 0, int dv = 0) const
    {
        double aR[3] = { 0., 0., 0. };
        for (int d = 0; d < 3; ++d) {
            // Powers below the derivative order vanish, so the loops start at du and dv, which
            // also keeps the exponents of pow from going negative. For du = 2 and a = 3 the factor
            // is 3 * 2 = 6 and u keeps the power 1.
            for (int a = du; a < 4; ++a) {
                for (int b = dv; b < 4; ++b) {
                    double aF = 1.;
                    for (int k = 0; k < du; ++k) aF *= a - k;
                    for (int k = 0; k < dv; ++k) aF *= b - k;
                    aR[d] += myC[d][a][b] * aF * std::pow (u, a - du) * std::pow (v, b - dv);
                }
            }
        }
        return gp_XYZ (aR[0], aR[1], aR[2]);
    }
};

//! Grid data from a point function and its derivatives.
struct GridData
{
    // The points are indexed by U node, then V node. The U tangents have one row per V node and
    // the V tangents one row per U node, with column 0 for the first and column 1 for the last
    // boundary. The twists are indexed by U end, then V end.
    RealVector           myU, myV;
    Base_Array2D<gp_Pnt> myPoints;
    Base_Array2D<gp_Vec> myDU, myDV, myDUV;

    // theF takes u, v and the two derivative orders. It is called once per stored value, so a
    // random function gives unrelated points, tangents and twists.
    GridData (const RealVector& theU, const RealVector& theV, const std::function<gp_XYZ (double, double, int, int)>& theF)
        : myU (theU), myV (theV), myPoints (theU.size(), theV.size()), myDU (theV.size(), 2), myDV (theU.size(), 2), myDUV (2, 2)
    {
        const size_t aNU = theU.size(), aNV = theV.size();
        for (size_t i = 0; i < aNU; ++i) {
            for (size_t j = 0; j < aNV; ++j) {
                myPoints[i][j] = gp_Pnt (theF (theU[i], theV[j], 0, 0));
            }
            myDV[i][0] = gp_Vec (theF (theU[i], theV.front(), 0, 1));
            myDV[i][1] = gp_Vec (theF (theU[i], theV.back(), 0, 1));
        }
        for (size_t j = 0; j < aNV; ++j) {
            myDU[j][0] = gp_Vec (theF (theU.front(), theV[j], 1, 0));
            myDU[j][1] = gp_Vec (theF (theU.back(), theV[j], 1, 0));
        }
        for (int a = 0; a < 2; ++a) {
            for (int b = 0; b < 2; ++b) {
                myDUV[a][b] = gp_Vec (theF (a ? theU.back() : theU.front(), b ? theV.back() : theV.front(), 1, 1));
            }
        }
    }

    boost::intrusive_ptr<Geom_BSplineSurface> Perform() const
    {
        return Algo_BicubicSurfaceApproximation::Perform (myU, myV, myPoints, myDU, myDV, myDUV);
    }
};

double MaxError (const Geom_BSplineSurface& theSurface, const Polynomial& thePolynomial)
{
    double aU1, aU2, aV1, aV2;
    theSurface.Bounds (aU1, aU2, aV1, aV2);
    double aMax = 0.;
    // The 13 by 13 samples include the boundary. Over U from 1 to 3 the sample i = 6 falls on u =
    // 2, the join of the two-patch surfaces below.
    for (int i = 0; i <= 12; ++i) {
        for (int j = 0; j <= 12; ++j) {
            const double u = aU1 + i * (aU2 - aU1) / 12., v = aV1 + j * (aV2 - aV1) / 12.;
            aMax = std::max (aMax, theSurface.Value (u, v).Distance (gp_Pnt (thePolynomial.D (u, v))));
        }
    }
    return aMax;
}

//! The IGES coefficients of one patch of the polynomial about (u0, v0).
void IgesCoefficients (const Polynomial& thePolynomial, double theU0, double theV0, double (&theOut)[3][16])
{
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            const gp_XYZ aD = thePolynomial.D (theU0, theV0, a, b);
            // Dividing the derivative by a! b! gives the Taylor coefficient, and the expansion of
            // a bicubic polynomial is exact. For a = 3 and b = 1 the divisor is 6 and the slot is
            // 4 * 1 + 3 = 7, as the power of u runs fastest.
            const double aF = std::tgamma (a + 1.) * std::tgamma (b + 1.);
            for (int d = 0; d < 3; ++d) {
                theOut[d][4 * b + a] = aD.Coord (d + 1) / aF;
            }
        }
    }
}

//! The system of all conditions, one row per condition, solved densely in the
//! least-squares sense: the reference for small grids. Unknown 16p + 15 -
//! (4a + b) is the coefficient of u^a v^b of patch p.
class DenseReference
{
public:
    // Rows() needs both node counts, so they must stay declared before the matrices, because
    // members are initialised in declaration order. The matrices start at zero, and each condition
    // sets only its own columns.
    explicit DenseReference (const GridData& theData)
        : myNU (static_cast<int> (theData.myU.size())), myNV (static_cast<int> (theData.myV.size())),
          myA (Eigen::MatrixXd::Zero (Rows(), 16 * (myNU - 1) * (myNV - 1))), myB (Eigen::MatrixXd::Zero (Rows(), 3)), myRow (0)
    {
        const RealVector& U = theData.myU;
        const RealVector& V = theData.myV;
        const int aLI = myNU - 2, aLJ = myNV - 2;
        const double aU0 = U.front(), aUL = U.back(), aV0 = V.front(), aVL = V.back();
        // The twelve corner conditions come first: U tangent, V tangent and twist at each of the
        // four corners, each tied to the one patch that touches the corner.
        Row (P (0, 0), aU0, aV0, 1, 0, theData.myDU[0][0].XYZ());
        Row (P (aLI, 0), aUL, aV0, 1, 0, theData.myDU[0][1].XYZ());
        Row (P (0, aLJ), aU0, aVL, 1, 0, theData.myDU[myNV - 1][0].XYZ());
        Row (P (aLI, aLJ), aUL, aVL, 1, 0, theData.myDU[myNV - 1][1].XYZ());
        Row (P (0, 0), aU0, aV0, 0, 1, theData.myDV[0][0].XYZ());
        Row (P (aLI, 0), aUL, aV0, 0, 1, theData.myDV[myNU - 1][0].XYZ());
        Row (P (0, aLJ), aU0, aVL, 0, 1, theData.myDV[0][1].XYZ());
        Row (P (aLI, aLJ), aUL, aVL, 0, 1, theData.myDV[myNU - 1][1].XYZ());
        Row (P (0, 0), aU0, aV0, 1, 1, theData.myDUV[0][0].XYZ());
        Row (P (aLI, 0), aUL, aV0, 1, 1, theData.myDUV[1][0].XYZ());
        Row (P (0, aLJ), aU0, aVL, 1, 1, theData.myDUV[0][1].XYZ());
        Row (P (aLI, aLJ), aUL, aVL, 1, 1, theData.myDUV[1][1].XYZ());
        // An inner boundary node belongs to two patches, so its tangent is imposed on both. This
        // repeats what the continuity rows imply, which a least-squares solution tolerates because
        // the rows agree.
        for (int i = 1; i <= myNU - 2; ++i) {
            Row (P (i - 1, 0), U[i], aV0, 0, 1, theData.myDV[i][0].XYZ());
            Row (P (i - 1, aLJ), U[i], aVL, 0, 1, theData.myDV[i][1].XYZ());
            Row (P (i, 0), U[i], aV0, 0, 1, theData.myDV[i][0].XYZ());
            Row (P (i, aLJ), U[i], aVL, 0, 1, theData.myDV[i][1].XYZ());
        }
        for (int j = 1; j <= myNV - 2; ++j) {
            Row (P (0, j - 1), aU0, V[j], 1, 0, theData.myDU[j][0].XYZ());
            Row (P (aLI, j - 1), aUL, V[j], 1, 0, theData.myDU[j][1].XYZ());
            Row (P (0, j), aU0, V[j], 1, 0, theData.myDU[j][0].XYZ());
            Row (P (aLI, j), aUL, V[j], 1, 0, theData.myDU[j][1].XYZ());
        }
        for (int i = 0; i <= aLI; ++i) {
            for (int j = 0; j <= aLJ; ++j) {
                // Bit 0 of c steps along U and bit 1 along V, so c = 2 is the corner (i, j + 1).
                // Every patch has to meet its four corner points, and shared points therefore
                // appear several times.
                for (int c = 0; c < 4; ++c) {
                    Row (P (i, j), U[i + (c & 1)], V[j + (c >> 1)], 0, 0, theData.myPoints[i + (c & 1)][j + (c >> 1)].XYZ());
                }
            }
        }
        for (int k = 1; k <= myNU - 2; ++k) {
            for (int j = 0; j <= aLJ; ++j) {
                Continuity (P (k - 1, j), P (k, j), U[k], true);
            }
        }
        for (int k = 1; k <= myNV - 2; ++k) {
            for (int i = 0; i <= aLI; ++i) {
                Continuity (P (i, k - 1), P (i, k), V[k], false);
            }
        }
        // One factorisation serves the three coordinates, which are the columns of the right side.
        // Beyond a single patch there are more rows than unknowns, hence the QR solver in place of
        // a square one.
        mySolution = myA.colPivHouseholderQr().solve (myB);
    }

    double Coefficient (int theI, int theJ, int theK, int theCoord) const { return mySolution (16 * P (theI, theJ) + theK, theCoord); }

private:
    // Tangents, twists and points add up to 4 NU NV rows, and each patch edge shared by two
    // patches adds 12. A 3 by 2 grid gives 24 + 12 = 36 rows for 32 unknowns. The count has to
    // match the rows written by the constructor exactly.
    int Rows() const { return 4 * myNU * myNV + 12 * (myNU - 2) * (myNV - 1) + 12 * (myNV - 2) * (myNU - 1); }
    // Patches are numbered with U running fastest: with four U nodes, patch (1, 1) is 1 + 1 * 3 =
    // 4.
    int P (int i, int j) const { return i + j * (myNU - 1); }
    // Powers run backwards within a patch, so u^3 v^3 comes first and the constant last. For patch
    // 1, a = 2 and b = 1 the column is 16 + 15 - 9 = 22.
    static int Col (int theP, int a, int b) { return 16 * theP + 15 - (4 * a + b); }
    // The derivative of t^thePower of the given order: power 3, order 2 at t = 2 gives 6 * 2 = 12.
    // The early return matters at t = 0, where a negative exponent would give infinity and, times
    // the zero factor, NaN.
    static double Term (int thePower, int theOrder, double theT)
    {
        if (thePower < theOrder) {
            return 0.;
        }
        double aF = 1.;
        for (int k = 0; k < theOrder; ++k) {
            aF *= thePower - k;
        }
        return aF * std::pow (theT, thePower - theOrder);
    }

    // Adds one condition on a single patch, stating that its (du, dv) derivative at (u, v) equals
    // theRight. The position is in global parameters, not relative to the patch corner.
    void Row (int theP, double u, double v, int du, int dv, const gp_XYZ& theRight)
    {
        for (int a = 0; a < 4; ++a) {
            for (int b = 0; b < 4; ++b) {
                myA (myRow, Col (theP, a, b)) = Term (a, du, u) * Term (b, dv, v);
            }
        }
        myB.row (myRow++) << theRight.X(), theRight.Y(), theRight.Z();
    }

    void Continuity (int theP, int theQ, double theT, bool theAcrossU)
    {
        // Value, first and second derivative must agree along the whole shared edge, not just at
        // its ends. For this, each of the four powers of the other variable gets its own equation,
        // which makes 3 * 4 = 12 rows. The right side keeps its initial zero.
        for (int anOrder = 0; anOrder < 3; ++anOrder) {
            for (int anOther = 0; anOther < 4; ++anOther) {
                for (int aPower = 0; aPower < 4; ++aPower) {
                    const int a = theAcrossU ? aPower : anOther, b = theAcrossU ? anOther : aPower;
                    myA (myRow, Col (theP, a, b)) = Term (aPower, anOrder, theT);
                    myA (myRow, Col (theQ, a, b)) = -Term (aPower, anOrder, theT);
                }
                ++myRow;
            }
        }
    }

    // The counts come first because the sizes of the matrices are computed from them; myRow is the
    // next row to fill.
    int             myNU, myNV;
    Eigen::MatrixXd myA, myB, mySolution;
    int             myRow;
};

} // namespace

TEST (Algo_BicubicSurfaceTest, SameCoefficientsAsTheDenseSystem)
{
    // The fixed seed makes the engine produce the same sequence in every run. The generator is
    // captured by reference, so each grid continues the sequence with new data.
    std::mt19937 aRandom (11);
    std::uniform_real_distribution<double> aD (-1., 1.);
    const auto aF = [&] (double, double, int, int) { return gp_XYZ (aD (aRandom), aD (aRandom), aD (aRandom)); };
    // The grids give one, two and six patches, with uneven spacing in the larger ones, so both
    // directions of continuity are exercised while the dense matrix stays small.
    for (const auto& aGrid : { std::make_pair (RealVector { 0., 1. }, RealVector { 0., 2. }),
                               std::make_pair (RealVector { 0., 1., 1.5 }, RealVector { -1., 0. }),
                               std::make_pair (RealVector { 0., 0.5, 1.5, 2. }, RealVector { 0., 1., 1.2 }) }) {
        const GridData aData (aGrid.first, aGrid.second, aF);
        const DenseReference aReference (aData);
        const Provider aProvider (aData.myU, aData.myV, aData.myPoints, aData.myDU, aData.myDV, aData.myDUV);
        ASSERT_TRUE (aProvider.IsDone());
        const Base_Array3D<double> aCoeffs[3] = { aProvider.ComputeXCoeffs(), aProvider.ComputeYCoeffs(), aProvider.ComputeZCoeffs() };
        double aMax = 0., aScale = 1.;
        for (int c = 0; c < 3; ++c) {
            for (size_t i = 0; i < aCoeffs[c].Extent1(); ++i) {
                for (size_t j = 0; j < aCoeffs[c].Extent2(); ++j) {
                    for (int k = 0; k < 16; ++k) {
                        // Index k means the same in both results, with descending powers in global
                        // parameters, so the coefficients compare directly without reordering.
                        const double aRef = aReference.Coefficient (static_cast<int> (i), static_cast<int> (j), k, c);
                        aMax   = std::max (aMax, std::abs (aCoeffs[c][i][j][k] - aRef));
                        aScale = std::max (aScale, std::abs (aRef));
                    }
                }
            }
        }
        // The bound is relative to the largest reference coefficient, but never tighter than
        // 1e-10, because aScale starts at 1.
        EXPECT_LT (aMax, 1e-10 * aScale) << aData.myU.size() << " x " << aData.myV.size() << ", largest " << aScale;
    }
}

TEST (Algo_BicubicSurfaceTest, FromCoefficients)
{
    const Polynomial aP;
    // Too few breakpoints, or arrays that do not fit them: no surface.
    EXPECT_FALSE (Algo_BicubicSurfaceApproximation::Perform (RealVector { 0. }, RealVector { 0., 1. }, Base_Array3D<double>(),
                                                             Base_Array3D<double>(), Base_Array3D<double>()));
    // Two breakpoints in each direction make one patch, while this array holds two along U.
    const Base_Array3D<double> aWrong (2, 1, 16);
    EXPECT_FALSE (Algo_BicubicSurfaceApproximation::Perform (RealVector { 0., 1. }, RealVector { 0., 1. }, aWrong, aWrong, aWrong));

    // One patch over [1, 3] x [-1, 0.5]: the polynomial itself.
    Base_Array3D<double> aX (1, 1, 16), aY (1, 1, 16), aZ (1, 1, 16);
    double aCoefs[3][16];
    // The coefficients are taken about the lower corner (1, -1) of the patch, as the approximation
    // expects them relative to the start of each interval.
    IgesCoefficients (aP, 1., -1., aCoefs);
    std::copy_n (aCoefs[0], 16, aX[0][0]);
    std::copy_n (aCoefs[1], 16, aY[0][0]);
    std::copy_n (aCoefs[2], 16, aZ[0][0]);
    boost::intrusive_ptr<Geom_BSplineSurface> aSurface =
        Algo_BicubicSurfaceApproximation::Perform (RealVector { 1., 3. }, RealVector { -1., 0.5 }, aX, aY, aZ);
    ASSERT_TRUE (aSurface);
    // A single cubic span has four poles, and its end knots carry the multiplicity degree + 1 = 4.
    EXPECT_EQ (aSurface->NbUPoles(), 4);
    EXPECT_EQ (aSurface->NbVPoles(), 4);
    EXPECT_EQ (aSurface->UMultiplicity (1), 4);
    EXPECT_LT (MaxError (*aSurface, aP), 1e-12);

    // Two patches along U that agree on U = 2: 7 x 4 poles, (4, 3, 4).
    Base_Array3D<double> aX2 (2, 1, 16), aY2 (2, 1, 16), aZ2 (2, 1, 16);
    for (int i = 0; i < 2; ++i) {
        // Each patch is expanded about its own corner, u = 1 and then u = 2, so the coefficients
        // differ although both describe the same polynomial.
        IgesCoefficients (aP, 1. + i, -1., aCoefs);
        std::copy_n (aCoefs[0], 16, aX2[i][0]);
        std::copy_n (aCoefs[1], 16, aY2[i][0]);
        std::copy_n (aCoefs[2], 16, aZ2[i][0]);
    }
    aSurface = Algo_BicubicSurfaceApproximation::Perform (RealVector { 1., 2., 3. }, RealVector { -1., 0.5 }, aX2, aY2, aZ2);
    ASSERT_TRUE (aSurface);
    // The multiplicities 4 + 3 + 4 add up to 11, and taking off degree + 1 leaves 7 poles. The
    // inner multiplicity of 3 means that the patches share just one row of poles.
    EXPECT_EQ (aSurface->NbUPoles(), 7);
    EXPECT_EQ (aSurface->NbVPoles(), 4);
    EXPECT_EQ (aSurface->UMultiplicity (2), 3);
    EXPECT_LT (MaxError (*aSurface, aP), 1e-11);

    // A second patch lifted by 1 in z: its shared row is the mean; a lift
    // of 5e-8 keeps the later patch's poles.
    for (const double aLift : { 1., 5e-8 }) {
        // A fresh copy for each lift keeps the first change out of the second round.
        Base_Array3D<double> aLifted = aZ2;
        // Slot 0 is the constant term, so this moves the whole second patch and opens a step along
        // u = 2.
        aLifted[1][0][0] += aLift;
        aSurface = Algo_BicubicSurfaceApproximation::Perform (RealVector { 1., 2., 3. }, RealVector { -1., 0.5 }, aX2, aY2, aLifted);
        ASSERT_TRUE (aSurface);
        const double anExpected = aP.D (2., -1.).Z() + (aLift > 1e-7 ? aLift / 2. : aLift);
        // U pole 4 is the shared row, and V pole 1 puts it at the corner (2, -1). A lift of 1 must
        // show as 0.5 there, a lift of 5e-8 in full; the tolerance is fine enough to tell 5e-8
        // from its half.
        EXPECT_NEAR (aSurface->Pole (4, 1).Z(), anExpected, 1e-12) << aLift;
    }
}

TEST (Algo_BicubicSurfaceTest, CoefficientLayout)
{
    Provider::Coefficients anIn;
    for (int k = 0; k < 16; ++k) {
        // Each entry holds its own index, so the output shows directly where every value came
        // from.
        anIn[k] = k;
    }
    const Provider::Coefficients anOut = Provider::TransposeCoeffMatrix (anIn);
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            // The input has descending powers with v fastest, the output ascending powers with u
            // fastest. The coefficient of u, a = 1 and b = 0, thus moves from slot 11 to slot 1.
            EXPECT_EQ (anOut[4 * b + a], 15 - (4 * a + b));
        }
    }
    // About the origin only the order changes.
    EXPECT_EQ (Provider::ConvertToIGESCoefs (anIn.data(), 0., 0.), anOut);
}

TEST (Algo_BicubicSurfaceTest, FromPointsReproducesPolynomials)
{
    const Polynomial aP;
    const auto aF = [&aP] (double u, double v, int du, int dv) { return aP.D (u, v, du, dv); };
    // Two by two nodes: the Hermite patch.
    const GridData aHermite (RealVector { 0.5, 2. }, RealVector { -1., 1. }, aF);
    boost::intrusive_ptr<Geom_BSplineSurface> aSurface = aHermite.Perform();
    ASSERT_TRUE (aSurface);
    // Four points, four tangents in each direction and four twists make 16 conditions for the 16
    // coefficients, so the polynomial is the only solution.
    EXPECT_LT (MaxError (*aSurface, aP), 1e-9);
    // Four by three nodes, unevenly spaced.
    const GridData aGrid (RealVector { 0., 0.7, 1.1, 2. }, RealVector { -1., 0.2, 1. }, aF);
    aSurface = aGrid.Perform();
    ASSERT_TRUE (aSurface);
    // Three spans along U give 3 * 3 + 1 = 10 poles and two along V give 7, as neighbouring
    // patches share one row of poles.
    EXPECT_EQ (aSurface->NbUPoles(), 10);
    EXPECT_EQ (aSurface->NbVPoles(), 7);
    EXPECT_LT (MaxError (*aSurface, aP), 1e-8);

    // Data of the wrong shapes: no system, no surface.
    GridData aBad = aGrid;
    // The grid has three V nodes, so the U tangents need three rows; two rows must be rejected by
    // the approximation and the provider alike.
    aBad.myDU = Base_Array2D<gp_Vec> (2, 2);
    EXPECT_FALSE (aBad.Perform());
    EXPECT_FALSE (Provider (aBad.myU, aBad.myV, aBad.myPoints, aBad.myDU, aBad.myDV, aBad.myDUV).IsDone());
    EXPECT_FALSE (Algo_BicubicSurfaceApproximation::Perform (RealVector { 0. }, aGrid.myV, aGrid.myPoints, aGrid.myDU, aGrid.myDV, aGrid.myDUV));
}

TEST (Algo_BicubicSurfaceTest, AnyDataGivesTheC2Interpolant)
{
    // Random data: the surface meets every point, boundary tangent and
    // corner twist, and is C2 across the inner grid lines.
    std::mt19937 aRandom (3);
    std::uniform_real_distribution<double> aD (-1., 1.);
    const auto aF = [&] (double, double, int, int) { return gp_XYZ (aD (aRandom), aD (aRandom), aD (aRandom)); };
    // The function ignores its arguments, so points, tangents and twists are unrelated. Only the
    // conditions themselves can be checked, not a distance to a known surface.
    const GridData aData (RealVector { 0., 1., 1.5, 3., 4. }, RealVector { 0., 0.5, 2., 2.5 }, aF);
    const boost::intrusive_ptr<Geom_BSplineSurface> aSurface = aData.Perform();
    ASSERT_TRUE (aSurface);
    for (size_t i = 0; i < aData.myU.size(); ++i) {
        for (size_t j = 0; j < aData.myV.size(); ++j) {
            EXPECT_LT (aSurface->Value (aData.myU[i], aData.myV[j]).Distance (aData.myPoints[i][j]), 1e-9);
        }
        gp_Pnt aP;
        gp_Vec aDU, aDV;
        aSurface->D1 (aData.myU[i], aData.myV.front(), aP, aDU, aDV);
        // Column 0 holds the V tangents at the first V node, which is why the derivative is
        // evaluated at myV.front().
        EXPECT_LT ((aDV - aData.myDV[i][0]).Magnitude(), 1e-8);
    }
    for (size_t j = 0; j < aData.myV.size(); ++j) {
        gp_Pnt aP;
        gp_Vec aDU, aDV;
        aSurface->D1 (aData.myU.back(), aData.myV[j], aP, aDU, aDV);
        // Column 1 belongs to the last U node, so this loop covers the opposite kind of boundary.
        EXPECT_LT ((aDU - aData.myDU[j][1]).Magnitude(), 1e-8);
    }
    // The twist index [0][1] means first U and last V, a mixed corner that would reveal swapped
    // indices.
    const gp_Vec aTwist = aSurface->DN (aData.myU.front(), aData.myV.back(), 1, 1);
    EXPECT_LT ((aTwist - aData.myDUV[0][1]).Magnitude(), 1e-7);
    // Second derivatives agree on both sides of an inner knot.
    const double aKnot = aData.myU[2], aV = 1.2;
    // LocalDN evaluates the polynomial of the named knot span, which allows both one-sided values
    // at the knot. Knot numbers start at 1, so u = 1.5 is knot 3 and the spans 2 to 3 and 3 to 4
    // lie on either side of it; v = 1.2 lies between V knots 2 and 3.
    const gp_Vec aLeft  = aSurface->LocalDN (aKnot, aV, 2, 3, 2, 3, 2, 0);
    const gp_Vec aRight = aSurface->LocalDN (aKnot, aV, 3, 4, 2, 3, 2, 0);
    EXPECT_LT ((aLeft - aRight).Magnitude(), 1e-7 * (1. + aLeft.Magnitude()));
}

TEST (Algo_BicubicSurfaceTest, LargeGrids)
{
    const Polynomial aP;
    RealVector aU, aV;
    // Thirty nodes each way make 841 patches with 13456 unknowns per coordinate. The dense system
    // would need 23088 rows here, so the known polynomial serves as the reference.
    for (int i = 0; i < 30; ++i) {
        aU.push_back (i * 0.1);
        aV.push_back (i * 0.07 - 1.);
    }
    const GridData aData (aU, aV, [&aP] (double u, double v, int du, int dv) { return aP.D (u, v, du, dv); });
    const boost::intrusive_ptr<Geom_BSplineSurface> aSurface = aData.Perform();
    ASSERT_TRUE (aSurface);
    // The polynomial satisfies every condition on the grid, so the error shows only how rounding
    // builds up across the many patches.
    EXPECT_LT (MaxError (*aSurface, aP), 1e-8);
}
