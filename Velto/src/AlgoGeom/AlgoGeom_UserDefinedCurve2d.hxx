/*
 * Declares an abstract 2D curve whose derived classes supply a single evaluator for point and
 * derivatives, along with intervals, resolution and domain extension. The kernel's D0 to D3 are
 * overridden here and all pass through that evaluator.
 */
#ifndef _AlgoGeom_UserDefinedCurve2d_HeaderFile
#define _AlgoGeom_UserDefinedCurve2d_HeaderFile

#include <Base_Macro.hxx>

#include <GeomAbs_Shape.hxx>
#include <Geom2d_Curve.hxx>
#include <NCollection_Array1.hxx>

#include <array>

namespace velto {
namespace internal {

//! Base of the kit's own 2D curves; see AlgoGeom_UserDefinedCurve. Unlike
//! the 3D base, the one-order DN is left to the derived class.
class VELTO_EXPORT AlgoGeom_UserDefinedCurve2d : public Geom2d_Curve
{
public:
    // theV needs room for theN vectors, and D1 to D3 pass exactly 1, 2 and 3. Entry k - 1 holds
    // the derivative of order k. D1 to D3 read theV only after a true result.
    virtual bool DN (double theU, int theN, gp_Pnt2d& theP, gp_Vec2d* theV) const = 0;

    virtual int NbIntervals (GeomAbs_Shape theContinuity) const = 0;
    virtual void Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const = 0;
    virtual double Resolution (double theTolerance3d) const = 0;
    virtual void DomainExtension (std::array<double, 2>& theExtension) const = 0;

    Standard_Boolean IsCN (const Standard_Integer theN) const override;

    void D0 (const Standard_Real theU, gp_Pnt2d& theP) const override;
    void D1 (const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1) const override;
    void D2 (const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2) const override;
    void D3 (const Standard_Real theU, gp_Pnt2d& theP, gp_Vec2d& theV1, gp_Vec2d& theV2, gp_Vec2d& theV3) const override;

    using Geom2d_Curve::DN;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_UserDefinedCurve2d, Geom2d_Curve)
};

} // namespace internal
} // namespace velto

#endif
