/*
 * Builds a bicubic spline surface through a point grid and stores it as power coefficients per
 * patch. The constructor does all the solving: one-dimensional spline solves along the grid lines
 * give the U slopes, V slopes and twists at each node, every patch is then a Hermite interpolant
 * of its four corners, and its local powers are expanded into powers of the global parameters. The
 * accessors only copy that stored solution into a three-dimensional array. The static conversions
 * undo the global expansion and reorder the terms for IGES, needing nothing from an object.
 */
#include <Algo_BicubicSurfaceCoefficientsProvider.hxx>

#include <cmath>

namespace velto {
namespace internal {

namespace {

// The derivative arrays are indexed by the line they bound, so theDU has one row per V value and
// theDV one row per U value; the second index picks the start or the end.
bool Algo_BicubicSurfaceCoefficientsProvider_Shapes (size_t theNbU, size_t theNbV, const Base_Array2D<gp_Pnt>& thePoints,
                                                     const Base_Array2D<gp_Vec>& theDU, const Base_Array2D<gp_Vec>& theDV,
                                                     const Base_Array2D<gp_Vec>& theDUV)
{
    return theNbU >= 2 && theNbV >= 2 && thePoints.Extent1() == theNbU && thePoints.Extent2() == theNbV
        && theDU.Extent1() == theNbV && theDU.Extent2() == 2 && theDV.Extent1() == theNbU && theDV.Extent2() == 2
        && theDUV.Extent1() == 2 && theDUV.Extent2() == 2;
}

// After step i the product equals the binomial of (theN - theK + i) over i, so every division is
// exact. For theN = 3, theK = 2 it goes 1, 2, 3; for theK = 0 the loop is skipped and the result
// is 1.
double Algo_BicubicSurfaceCoefficientsProvider_Binomial (int theN, int theK)
{
    double aResult = 1.;
    for (int i = 1; i <= theK; ++i) {
        aResult = aResult * (theN - theK + i) / i;
    }
    return aResult;
}

// One solve carries all three coordinates, because the spline matrix depends on the parameters
// alone.
typedef std::vector<gp_XYZ, Base_Allocator<gp_XYZ>> Algo_BicubicSurfaceCoefficientsProvider_Values;

//! The slopes at the nodes of the C2 cubic spline through theY with the end
//! slopes given: the tridiagonal system of the interior nodes.
Algo_BicubicSurfaceCoefficientsProvider_Values Algo_BicubicSurfaceCoefficientsProvider_Slopes (
    const Algo_BicubicSurfaceCoefficientsProvider::RealVector& theT, const Algo_BicubicSurfaceCoefficientsProvider_Values& theY,
    const gp_XYZ& theFirst, const gp_XYZ& theLast)
{
    // The parameters must be strictly increasing, since their differences are divisors. Each
    // diagonal entry is then twice the sum of its neighbours in the row, which is why the
    // elimination needs no pivoting.
    const size_t aN = theT.size();
    Algo_BicubicSurfaceCoefficientsProvider_Values aS (aN);
    aS.front() = theFirst;
    aS.back()  = theLast;
    // Two nodes leave no interior unknown: the given end slopes are the whole answer.
    if (aN < 3) {
        return aS;
    }
    // Forward elimination of h_i s_(i-1) + 2 (h_(i-1) + h_i) s_i + h_(i-1) s_(i+1) = r_i.
    std::vector<double> aDiag (aN), anUpper (aN);
    Algo_BicubicSurfaceCoefficientsProvider_Values aRight (aN);
    for (size_t i = 1; i + 1 < aN; ++i) {
        const double aH0 = theT[i] - theT[i - 1];
        const double aH1 = theT[i + 1] - theT[i];
        double aLower = aH1;
        aDiag[i]   = 2. * (aH0 + aH1);
        anUpper[i] = aH0;
        // For parameters 0, 1, 3 and values 0, 1, 9 (the square) this gives 3 * (2 * 1 + 0.5 * 8)
        // = 18. With end slopes 0 and 6 the row becomes 6 s = 18 - 0 - 6, so s = 2, the exact
        // slope.
        aRight[i]  = 3. * (aH1 / aH0 * (theY[i] - theY[i - 1]) + aH0 / aH1 * (theY[i + 1] - theY[i]));
        // The first interior row has the known start slope as its left neighbour, so that term
        // moves to the right side. Later rows remove theirs with the row before, which must
        // already be reduced.
        if (i == 1) {
            aRight[i] -= aLower * theFirst;
        } else {
            const double aFactor = aLower / aDiag[i - 1];
            aDiag[i] -= aFactor * anUpper[i - 1];
            aRight[i] -= aFactor * aRight[i - 1];
        }
        // The last interior row moves the known end slope to the right side. Its upper entry is
        // then cleared, or the back substitution would subtract the same slope again. With three
        // nodes this row is also the first one.
        if (i + 2 == aN) {
            aRight[i] -= anUpper[i] * theLast;
            anUpper[i] = 0.;
        }
    }
    // Runs backwards because each slope needs its right neighbour. Stopping at 1 leaves the given
    // start slope alone and keeps the unsigned index from wrapping.
    for (size_t i = aN - 2; i >= 1; --i) {
        aS[i] = (aRight[i] - anUpper[i] * aS[i + 1]) / aDiag[i];
    }
    return aS;
}

//! The power coefficients (s^0 .. s^3, s from the start) of the cubic with
//! values theY0, theY1 and slopes theM0, theM1 over a width theH.
void Algo_BicubicSurfaceCoefficientsProvider_Hermite (double theH, double (&theA)[4][4])
{
    // Rows are powers, columns are value 0, value 1, slope 0, slope 1. For the square over a width
    // of 2 (values 0 and 4, slopes 0 and 4) row 2 gives 3 - 2 = 1 and row 3 gives -1 + 1 = 0.
    const double aH2 = theH * theH, aH3 = aH2 * theH;
    const double aRows[4][4] = { { 1., 0., 0., 0. },
                                 { 0., 0., 1., 0. },
                                 { -3. / aH2, 3. / aH2, -2. / theH, -1. / theH },
                                 { 2. / aH3, -2. / aH3, 1. / aH2, 1. / aH2 } };
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            theA[i][j] = aRows[i][j];
        }
    }
}

} // namespace

Algo_BicubicSurfaceCoefficientsProvider::Algo_BicubicSurfaceCoefficientsProvider (
    const RealVector& theU, const RealVector& theV, const Base_Array2D<gp_Pnt>& thePoints,
    const Base_Array2D<gp_Vec>& theDU, const Base_Array2D<gp_Vec>& theDV, const Base_Array2D<gp_Vec>& theDUV)
    : myNbU (static_cast<int> (theU.size())), myNbV (static_cast<int> (theV.size())), myIsDone (false)
{
    // Leaves the solution vectors empty and the flag false, which makes the Compute methods return
    // a default array.
    if (!Algo_BicubicSurfaceCoefficientsProvider_Shapes (theU.size(), theV.size(), thePoints, theDU, theDV, theDUV)) {
        return;
    }
    typedef Algo_BicubicSurfaceCoefficientsProvider_Values Values;
    const size_t aNU = theU.size(), aNV = theV.size();
    Base_Array2D<gp_XYZ> aFU (aNU, aNV), aFV (aNU, aNV), aFUV (aNU, aNV);
    for (size_t j = 0; j < aNV; ++j) {
        Values aY (aNU);
        for (size_t i = 0; i < aNU; ++i) {
            aY[i] = thePoints[i][j].XYZ();
        }
        const Values aS = Algo_BicubicSurfaceCoefficientsProvider_Slopes (theU, aY, theDU[j][0].XYZ(), theDU[j][1].XYZ());
        for (size_t i = 0; i < aNU; ++i) {
            aFU[i][j] = aS[i];
        }
    }
    for (size_t i = 0; i < aNU; ++i) {
        Values aY (aNV);
        for (size_t j = 0; j < aNV; ++j) {
            aY[j] = thePoints[i][j].XYZ();
        }
        const Values aS = Algo_BicubicSurfaceCoefficientsProvider_Slopes (theV, aY, theDV[i][0].XYZ(), theDV[i][1].XYZ());
        for (size_t j = 0; j < aNV; ++j) {
            aFV[i][j] = aS[j];
        }
    }
    // The twists along the first and last V line, then across.
    for (int b = 0; b < 2; ++b) {
        // Here the V slopes are the data being interpolated along U, so the end slopes are the
        // corner twists: the first index of theDUV is the U end, the second the V end.
        const size_t j = b ? aNV - 1 : 0;
        Values aY (aNU);
        for (size_t i = 0; i < aNU; ++i) {
            aY[i] = aFV[i][j];
        }
        const Values aS = Algo_BicubicSurfaceCoefficientsProvider_Slopes (theU, aY, theDUV[0][b].XYZ(), theDUV[1][b].XYZ());
        for (size_t i = 0; i < aNU; ++i) {
            aFUV[i][j] = aS[i];
        }
    }
    for (size_t i = 0; i < aNU; ++i) {
        Values aY (aNV);
        for (size_t j = 0; j < aNV; ++j) {
            aY[j] = aFU[i][j];
        }
        // The end slopes are the twists just found on the two boundary lines, so this pass must
        // come after that one. They are passed by reference into the row being filled, which is
        // harmless because the solve finishes before the row is overwritten.
        const Values aS = Algo_BicubicSurfaceCoefficientsProvider_Slopes (theV, aY, aFUV[i][0], aFUV[i][aNV - 1]);
        for (size_t j = 0; j < aNV; ++j) {
            aFUV[i][j] = aS[j];
        }
    }
    // Each patch: the bicubic Hermite interpolant of its corners, in local
    // powers, then expanded in the global parameters.
    for (RealVector& aSolution : mySolution) {
        aSolution.assign (16 * (aNU - 1) * (aNV - 1), 0.);
    }
    for (size_t i = 0; i + 1 < aNU; ++i) {
        for (size_t j = 0; j + 1 < aNV; ++j) {
            double aAU[4][4], aAV[4][4];
            Algo_BicubicSurfaceCoefficientsProvider_Hermite (theU[i + 1] - theU[i], aAU);
            Algo_BicubicSurfaceCoefficientsProvider_Hermite (theV[j + 1] - theV[j], aAV);
            // Rows follow the Hermite column order in U and columns follow it in V. Entry [2][3],
            // for example, is a U slope of a V slope: the twist at the lower U and upper V corner.
            const gp_XYZ aG[4][4] = { { thePoints[i][j].XYZ(), thePoints[i][j + 1].XYZ(), aFV[i][j], aFV[i][j + 1] },
                                      { thePoints[i + 1][j].XYZ(), thePoints[i + 1][j + 1].XYZ(), aFV[i + 1][j], aFV[i + 1][j + 1] },
                                      { aFU[i][j], aFU[i][j + 1], aFUV[i][j], aFUV[i][j + 1] },
                                      { aFU[i + 1][j], aFU[i + 1][j + 1], aFUV[i + 1][j], aFUV[i + 1][j + 1] } };
            gp_XYZ aLocal[4][4];
            for (int a = 0; a < 4; ++a) {
                for (int b = 0; b < 4; ++b) {
                    gp_XYZ aSum (0., 0., 0.);
                    for (int p = 0; p < 4; ++p) {
                        for (int q = 0; q < 4; ++q) {
                            // The matrix product of the U basis, the corner data and the
                            // transposed V basis, written out term by term.
                            aSum += aG[p][q] * (aAU[a][p] * aAV[b][q]);
                        }
                    }
                    aLocal[a][b] = aSum;
                }
            }
            const double aU0 = theU[i], aV0 = theV[j];
            // U runs fastest: with four U values, patch (1, 2) has index 1 + 2 * 3 = 7 and starts
            // at 112.
            const size_t aBase = 16 * static_cast<size_t> (GetPatchIndex (static_cast<int> (i), static_cast<int> (j)));
            for (int a = 0; a < 4; ++a) {
                for (int b = 0; b < 4; ++b) {
                    gp_XYZ aC (0., 0., 0.);
                    for (int a1 = a; a1 < 4; ++a1) {
                        for (int b1 = b; b1 < 4; ++b1) {
                            // Binomial expansion of (u - u0)^a1 (v - v0)^b1. With u0 = 3, the
                            // square contributes 2 * (-3) = -6 to the power 1 term. A breakpoint
                            // at 0 works too, since pow gives 1 for exponent 0.
                            aC += aLocal[a1][b1] * (Algo_BicubicSurfaceCoefficientsProvider_Binomial (a1, a)
                                                    * Algo_BicubicSurfaceCoefficientsProvider_Binomial (b1, b)
                                                    * std::pow (-aU0, a1 - a) * std::pow (-aV0, b1 - b));
                        }
                    }
                    for (int c = 0; c < 3; ++c) {
                        // Powers are stored in descending order, so the constant sits in slot 15
                        // and u^3 v^3 in slot 0.
                        mySolution[c][aBase + 15 - (4 * a + b)] = aC.Coord (c + 1);
                    }
                }
            }
        }
    }
    myIsDone = true;
}

Algo_BicubicSurfaceCoefficientsProvider::~Algo_BicubicSurfaceCoefficientsProvider() = default;

bool Algo_BicubicSurfaceCoefficientsProvider::IsDone() const
{
    return myIsDone;
}

Base_Array3D<double> Algo_BicubicSurfaceCoefficientsProvider::Compute (int theCoordinate) const
{
    return myIsDone ? ConvertEigenVectorToBaseArr (mySolution[theCoordinate]) : Base_Array3D<double>();
}

Base_Array3D<double> Algo_BicubicSurfaceCoefficientsProvider::ComputeXCoeffs() const { return Compute (0); }
Base_Array3D<double> Algo_BicubicSurfaceCoefficientsProvider::ComputeYCoeffs() const { return Compute (1); }
Base_Array3D<double> Algo_BicubicSurfaceCoefficientsProvider::ComputeZCoeffs() const { return Compute (2); }

Base_Array3D<double> Algo_BicubicSurfaceCoefficientsProvider::ConvertEigenVectorToBaseArr (const RealVector& theSolution) const
{
    Base_Array3D<double> anArray (static_cast<size_t> (myNbU - 1), static_cast<size_t> (myNbV - 1), 16);
    for (int i = 0; i + 1 < myNbU; ++i) {
        for (int j = 0; j + 1 < myNbV; ++j) {
            for (int k = 0; k < 16; ++k) {
                // Reads by the same patch index the constructor wrote with; theSolution must hold
                // 16 values for each patch of this object's grid.
                anArray[i][j][k] = theSolution[16 * GetPatchIndex (i, j) + k];
            }
        }
    }
    return anArray;
}

Base_Array3D<double> Algo_BicubicSurfaceCoefficientsProvider::ConvertToIGESCoeffs (Base_Array3D<double> theCoeffs,
                                                                                  RealVector theU, RealVector theV)
{
    Base_Array3D<double> aResult (theCoeffs.Extent1(), theCoeffs.Extent2(), 16);
    for (size_t i = 0; i < theCoeffs.Extent1(); ++i) {
        for (size_t j = 0; j < theCoeffs.Extent2(); ++j) {
            // The V breakpoint goes before the U one, against the index order. Only lower
            // breakpoints are read, so the last value of each vector is unused.
            const Coefficients aPatch = ConvertToIGESCoefs (theCoeffs[i][j], theV[j], theU[i]);
            std::copy (aPatch.begin(), aPatch.end(), aResult[i][j]);
        }
    }
    return aResult;
}

Algo_BicubicSurfaceCoefficientsProvider::Coefficients Algo_BicubicSurfaceCoefficientsProvider::ConvertToIGESCoefs (
    const double* theCoeffs, double theVStart, double theUStart)
{
    Coefficients aShifted;
    for (int a = 0; a < 4; ++a) {
        for (int b = 0; b < 4; ++b) {
            double aD = 0.;
            for (int a1 = a; a1 < 4; ++a1) {
                for (int b1 = b; b1 < 4; ++b1) {
                    // Substitutes u = s + u0, the reverse of the constructor's shift, hence the
                    // positive signs. For u^2 - 6u + 9 about 3 the constant becomes 9 - 18 + 9 =
                    // 0.
                    aD += Algo_BicubicSurfaceCoefficientsProvider_Binomial (a1, a) * Algo_BicubicSurfaceCoefficientsProvider_Binomial (b1, b)
                        * std::pow (theUStart, a1 - a) * std::pow (theVStart, b1 - b) * theCoeffs[15 - (4 * a1 + b1)];
                }
            }
            aShifted[15 - (4 * a + b)] = aD;
        }
    }
    return TransposeCoeffMatrix (aShifted);
}

Algo_BicubicSurfaceCoefficientsProvider::Coefficients Algo_BicubicSurfaceCoefficientsProvider::TransposeCoeffMatrix (Coefficients theIn)
{
    Coefficients anOut;
    for (int i = 0; i < 4; ++i) {
        for (int j = 0; j < 4; ++j) {
            // Reverses the order and swaps the two powers in one step. The s^1 t^0 term arrives in
            // slot 11, which is i = 3, j = 2, and leaves in slot 15 - 12 - 2 = 1, its IGES place.
            anOut[15 - 4 * i - j] = theIn[i + 4 * j];
        }
    }
    return anOut;
}

} // namespace internal
} // namespace velto
