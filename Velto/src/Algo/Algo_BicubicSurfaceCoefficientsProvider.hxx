#ifndef _Algo_BicubicSurfaceCoefficientsProvider_HeaderFile
#define _Algo_BicubicSurfaceCoefficientsProvider_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Array2D.hxx>
#include <Base_Array3D.hxx>
#include <Base_Macro.hxx>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <array>
#include <vector>

namespace velto {
namespace internal {

//! The coefficients of the piecewise bicubic surface through a grid of
//! points with given boundary tangents and corner twists, the pieces joined
//! with continuous first and second derivatives. These conditions determine
//! the bicubic spline interpolant uniquely; it is computed as a tensor
//! product of cubic spline interpolations (tridiagonal systems along the
//! grid lines), so time and memory grow with the number of nodes only.
//!
//! Shapes: points nU x nV ([i][j] at (U_i, V_j)); du nV x 2 (d/du at U_0 and
//! U_last); dv nU x 2 (d/dv at V_0 and V_last); duv 2 x 2 (corner twists).
//! Data of other shapes, or fewer than two values in U or V, give no system
//! (IsDone false).
class VELTO_EXPORT Algo_BicubicSurfaceCoefficientsProvider
{
public:
    typedef std::vector<double, Base_Allocator<double>> RealVector;
    typedef std::array<double, 16>                      Coefficients;

    Algo_BicubicSurfaceCoefficientsProvider (const RealVector& theU, const RealVector& theV,
                                             const Base_Array2D<gp_Pnt>& thePoints, const Base_Array2D<gp_Vec>& theDU,
                                             const Base_Array2D<gp_Vec>& theDV, const Base_Array2D<gp_Vec>& theDUV);
    ~Algo_BicubicSurfaceCoefficientsProvider();

    bool IsDone() const;

    //! Extents [nU - 1][nV - 1][16]; element [i][j][k] is the coefficient of
    //! u^a v^b (global parameters) of patch (i, j) with k = 15 - (4a + b).
    Base_Array3D<double> ComputeXCoeffs() const;
    Base_Array3D<double> ComputeYCoeffs() const;
    Base_Array3D<double> ComputeZCoeffs() const;

    //! A solution vector (16 values per patch, patch by GetPatchIndex) laid out per patch.
    Base_Array3D<double> ConvertEigenVectorToBaseArr (const RealVector& theSolution) const;

    //! Every patch re-expanded about its lower breakpoints in the IGES
    //! type 114 order (index 4b + a for s^a t^b).
    static Base_Array3D<double> ConvertToIGESCoeffs (Base_Array3D<double> theCoeffs, RealVector theU, RealVector theV);

    //! One patch given in global parameters (provider order) re-expanded
    //! about (theUStart, theVStart), in IGES order. The V value comes first.
    static Coefficients ConvertToIGESCoefs (const double* theCoeffs, double theVStart, double theUStart);

    //! out[15 - 4i - j] = in[i + 4j].
    static Coefficients TransposeCoeffMatrix (Coefficients theIn);

    int GetPatchIndex (int theI, int theJ) const { return theI + theJ * (myNbU - 1); }

private:
    Algo_BicubicSurfaceCoefficientsProvider (const Algo_BicubicSurfaceCoefficientsProvider&) = delete;
    Algo_BicubicSurfaceCoefficientsProvider& operator= (const Algo_BicubicSurfaceCoefficientsProvider&) = delete;

    Base_Array3D<double> Compute (int theCoordinate) const;

    int        myNbU;
    int        myNbV;
    bool       myIsDone;
    RealVector mySolution[3]; //!< 16 coefficients per patch and coordinate

};

} // namespace internal
} // namespace velto

#endif
