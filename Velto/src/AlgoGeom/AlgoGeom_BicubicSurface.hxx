#ifndef _AlgoGeom_BicubicSurface_HeaderFile
#define _AlgoGeom_BicubicSurface_HeaderFile

#include <Base_Allocator.hxx>
#include <Base_Array3D.hxx>
#include <Base_Macro.hxx>

#include <gp_Pnt.hxx>
#include <gp_Vec.hxx>

#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! A piecewise bicubic polynomial surface: a grid of patches between U and V
//! knots, each a polynomial of degree 3 in u and in v per coordinate, in the
//! surface's own parameters. Coefficient k = 4p + q of a patch multiplies
//! u^(3-p) v^(3-q): c[0] is the u^3 v^3 coefficient, c[15] the constant.
//! Evaluation only reads: one object may be evaluated from several threads.
class VELTO_EXPORT AlgoGeom_BicubicSurface
{
public:
    typedef std::vector<double, Base_Allocator<double>> KnotVector;

    //! The coefficient arrays are indexed by U patch, V patch and
    //! coefficient (16). Raises Standard_ConstructionError for fewer than two
    //! knots in a direction or arrays of other extents than the patch counts
    //! and 16.
    AlgoGeom_BicubicSurface (KnotVector theUKnots, KnotVector theVKnots, Base_Array3D<double> theX, Base_Array3D<double> theY,
                             Base_Array3D<double> theZ);

    size_t NbUPatches() const { return myNbUPatches; }
    size_t NbVPatches() const { return myNbVPatches; }

    //! The patch of (u, v): per direction the first whose knot span holds
    //! the parameter (a shared knot belongs to the lower patch); a parameter
    //! outside the knots takes the first or last patch, which extrapolates.
    std::pair<size_t, size_t> FindPatch (double theU, double theV) const;

    gp_Pnt D0 (double theU, double theV) const;
    gp_Vec D1U (double theU, double theV) const;
    gp_Vec D1V (double theU, double theV) const;
    gp_Vec DUV (double theU, double theV) const;

    //! The same for one patch given by its three 16-coefficient arrays.
    static gp_Pnt D0 (const double* theX, const double* theY, const double* theZ, double theU, double theV);
    static gp_Vec D1U (const double* theX, const double* theY, const double* theZ, double theU, double theV);
    static gp_Vec D1V (const double* theX, const double* theY, const double* theZ, double theU, double theV);
    static gp_Vec DUV (const double* theX, const double* theY, const double* theZ, double theU, double theV);

private:
    //! The point or derivative of the orders (0 or 1) at (u, v).
    gp_XYZ eval (double theU, double theV, int theUOrder, int theVOrder) const;
    static gp_XYZ eval (const double* theX, const double* theY, const double* theZ, double theU, double theV, int theUOrder,
                        int theVOrder);

    size_t myNbUPatches;
    size_t myNbVPatches;
    Base_Array3D<double> myX;
    Base_Array3D<double> myY;
    Base_Array3D<double> myZ;
    KnotVector myUKnots;
    KnotVector myVKnots;
};

} // namespace internal
} // namespace velto

#endif
