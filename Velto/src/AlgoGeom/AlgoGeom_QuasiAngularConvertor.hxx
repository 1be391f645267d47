#ifndef _AlgoGeom_QuasiAngularConvertor_HeaderFile
#define _AlgoGeom_QuasiAngularConvertor_HeaderFile

#include <Base_Macro.hxx>

#include <NCollection_Array1.hxx>
#include <gp_Mat.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>
#include <gp_XYZ.hxx>
#include <math_Matrix.hxx>

namespace velto {
namespace internal {

//! A circular arc (first point, centre, unit axis, angle) as the 7 poles and
//! weights of a rational curve of degree 6 in the quasi-angular
//! parametrisation, with the derivatives of poles and weights with respect
//! to a parameter the arc depends on. Output arrays are indexed 1 to 7.
class VELTO_EXPORT AlgoGeom_QuasiAngularConvertor
{
public:
    AlgoGeom_QuasiAngularConvertor();

    void Section (const gp_Pnt& theFirst, const gp_Pnt& theCenter, const gp_Vec& theDir, double theAngle,
                  NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<double>& theWeights);

    void Section (const gp_Pnt& theFirst, const gp_Vec& theDFirst, const gp_Pnt& theCenter, const gp_Vec& theDCenter,
                  const gp_Vec& theDir, const gp_Vec& theDDir, double theAngle, double theDAngle,
                  NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                  NCollection_Array1<double>& theWeights, NCollection_Array1<double>& theDWeights);

    void Section (const gp_Pnt& theFirst, const gp_Vec& theDFirst, const gp_Vec& theD2First, const gp_Pnt& theCenter,
                  const gp_Vec& theDCenter, const gp_Vec& theD2Center, const gp_Vec& theDir, const gp_Vec& theDDir,
                  const gp_Vec& theD2Dir, double theAngle, double theDAngle, double theD2Angle,
                  NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>& theDPoles,
                  NCollection_Array1<gp_Vec>& theD2Poles, NCollection_Array1<double>& theWeights,
                  NCollection_Array1<double>& theDWeights, NCollection_Array1<double>& theD2Weights);

    //! The common routine of the three orders; derivative pointers may be
    //! null above the order asked.
    void SectionN (int theOrder, const gp_Pnt& theFirst, const gp_Vec* theDFirst, const gp_Vec* theD2First,
                   const gp_Pnt& theCenter, const gp_Vec* theDCenter, const gp_Vec* theD2Center, const gp_Vec& theDir,
                   const gp_Vec* theDDir, const gp_Vec* theD2Dir, double theAngle, double theDAngle, double theD2Angle,
                   NCollection_Array1<gp_Pnt>& thePoles, NCollection_Array1<gp_Vec>* theDPoles,
                   NCollection_Array1<gp_Vec>* theD2Poles, NCollection_Array1<double>& theWeights,
                   NCollection_Array1<double>* theDWeights, NCollection_Array1<double>* theD2Weights);

    //! Entry (k, j): the k-th Bernstein coefficient of degree 6 on [-1, 1]
    //! of t^(j-1).
    const math_Matrix& Matrix() const { return myMatrix; }

private:
    math_Matrix myMatrix;
};

//! The outer product: entry (i, j) = a_i b_j.
VELTO_EXPORT gp_Mat TensorProduct (const gp_XYZ& theA, const gp_XYZ& theB);

} // namespace internal
} // namespace velto

#endif
