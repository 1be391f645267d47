#ifndef _Algo_BicubicSurfaceApproximation_HeaderFile
#define _Algo_BicubicSurfaceApproximation_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Array2D.hxx>
#include <Base_Array3D.hxx>
#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Geom_BSplineSurface.hxx>
#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <vector>

namespace velto {
namespace internal {

//! A grid of bicubic polynomial patches as one B-spline surface of degree
//! 3 x 3: each patch becomes a Bezier patch, neighbours share their boundary
//! poles (averaged where they differ by more than 1e-7), and every
//! breakpoint is a knot (multiplicity 3 inside).
class VELTO_EXPORT Algo_BicubicSurfaceApproximation
{
public:
    typedef std::vector<double, Base_Allocator<double>> RealVector;

    //! Patch coefficients in the layout of the IGES parametric spline surface
    //! (type 114): [i][j][4b + a] is the coefficient of s^a t^b of patch
    //! (i, j), s and t measured from its lower breakpoints. Null for fewer
    //! than two breakpoints in a direction, for coefficient arrays whose
    //! extents are not [nU - 1][nV - 1][16], and for data that the B-spline
    //! construction refuses.
    static boost::intrusive_ptr<Geom_BSplineSurface> Perform (const RealVector& theU, const RealVector& theV,
                                                              const Base_Array3D<double>& theX,
                                                              const Base_Array3D<double>& theY,
                                                              const Base_Array3D<double>& theZ);

    //! Through points at all grid nodes with boundary tangents and corner
    //! twists (shapes as Algo_BicubicSurfaceCoefficientsProvider takes them).
    static boost::intrusive_ptr<Geom_BSplineSurface> Perform (RealVector theU, RealVector theV,
                                                              Base_Array2D<gp_Pnt> thePoints, Base_Array2D<gp_Vec> theDU,
                                                              Base_Array2D<gp_Vec> theDV, Base_Array2D<gp_Vec> theDUV);
};

} // namespace internal
} // namespace velto

#endif
