#ifndef _AlgoGeom_UserDefinedCurve_HeaderFile
#define _AlgoGeom_UserDefinedCurve_HeaderFile

#include <Base_Macro.hxx>

#include <GeomAbs_Shape.hxx>
#include <Geom_Curve.hxx>
#include <NCollection_Array1.hxx>

#include <array>

namespace velto {
namespace internal {

//! Base of the kit's own 3D curves. The kernel evaluates one derivative
//! order per call and computes intervals and resolution only for its own
//! kinds; an own curve writes its evaluation once, in the array entry DN,
//! and answers intervals, resolution and its allowed domain extension itself.
class VELTO_EXPORT AlgoGeom_UserDefinedCurve : public Geom_Curve
{
public:
    //! The point at theU and, for theN >= 1, the first theN derivatives into
    //! theV[0..theN-1]; false when the order is not supported. Called with
    //! theN from 0 to 3.
    virtual bool DN (double theU, int theN, gp_Pnt& theP, gp_Vec* theV) const = 0;

    virtual int NbIntervals (GeomAbs_Shape theContinuity) const = 0;

    //! NbIntervals + 1 increasing parameters from the array's lower index.
    virtual void Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const = 0;

    virtual double Resolution (double theTolerance3d) const = 0;

    //! How far the domain may be continued at its start and at its end
    //! (0 where it may not).
    virtual void DomainExtension (std::array<double, 2>& theExtension) const = 0;

    //! From Continuity(): C0 and G1 allow order 0, C1 and G2 order 1, C2
    //! order 2, C3 order 3, CN every order.
    Standard_Boolean IsCN (const Standard_Integer theN) const override;

    //! Routed through the array entry; on a false result the derivative
    //! outputs keep what they held.
    void D0 (const Standard_Real theU, gp_Pnt& theP) const override;
    void D1 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1) const override;
    void D2 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
    void D3 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override;

    //! Order 0 gives the point as a vector, 1 to 3 the last derivative of
    //! D1 to D3, any other order the null vector.
    gp_Vec DN (const Standard_Real theU, const Standard_Integer theN) const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_UserDefinedCurve, Geom_Curve)
};

//! Continuity to the highest order it guarantees, shared by the curve bases.
VELTO_EXPORT bool AlgoGeom_IsCN (GeomAbs_Shape theContinuity, int theN);

} // namespace internal
} // namespace velto

#endif
