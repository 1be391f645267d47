#ifndef _AlgoGeom_UserDefinedSurface_HeaderFile
#define _AlgoGeom_UserDefinedSurface_HeaderFile

#include <Base_Macro.hxx>

#include <GeomAbs_Shape.hxx>
#include <Geom_Surface.hxx>
#include <NCollection_Array1.hxx>

#include <array>

namespace velto {
namespace internal {

//! Base of the kit's own surfaces; see AlgoGeom_UserDefinedCurve. The
//! derivative array of order n holds, in this order, D1U, D1V (n >= 1), D2U,
//! D2V, D2UV (n >= 2), D3U, D3V, D3UUV, D3UVV (n >= 3): the argument order of
//! the kernel's D1 to D3.
class VELTO_EXPORT AlgoGeom_UserDefinedSurface : public Geom_Surface
{
public:
    //! The point at (theU, theV) and, for theN >= 1, the derivatives up to
    //! order theN in the array order above; false when the order is not
    //! supported. Called with theN from 0 to 3.
    virtual bool DN (double theU, double theV, int theN, gp_Pnt& theP, gp_Vec* theD) const = 0;

    //! How far the domain may be continued, per direction (U first) and per
    //! end (start first); 0 where it may not.
    virtual void DomainExtension (std::array<std::array<double, 2>, 2>& theExtension) const = 0;

    virtual GeomAbs_Shape UContinuity() const = 0;
    virtual GeomAbs_Shape VContinuity() const = 0;

    virtual int NbUIntervals (GeomAbs_Shape theContinuity) const = 0;
    virtual int NbVIntervals (GeomAbs_Shape theContinuity) const = 0;

    //! NbUIntervals + 1 increasing parameters from the array's lower index.
    virtual void UIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const = 0;
    virtual void VIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const = 0;

    virtual double UResolution (double theTolerance3d) const = 0;
    virtual double VResolution (double theTolerance3d) const = 0;

    //! The lower of UContinuity and VContinuity.
    GeomAbs_Shape Continuity() const override;

    //! True when UContinuity is at least C0, C1, C2, C3 or CN for |theN| =
    //! 0, 1, 2, 3 or more.
    Standard_Boolean IsCNu (const Standard_Integer theN) const override;
    Standard_Boolean IsCNv (const Standard_Integer theN) const override;

    //! Routed through the array entry; on a false result the derivative
    //! outputs keep what they held.
    void D0 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const override;
    void D1 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
             gp_Vec& theD1U, gp_Vec& theD1V) const override;
    void D2 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
             gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override;
    void D3 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP,
             gp_Vec& theD1U, gp_Vec& theD1V, gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV,
             gp_Vec& theD3U, gp_Vec& theD3V, gp_Vec& theD3UUV, gp_Vec& theD3UVV) const override;

    using Geom_Surface::DN;

    //! Exact iso curves (AlgoGeom_IsoCurve) over this surface: they evaluate
    //! through the surface's own evaluators, so they follow whatever the
    //! derived class defines, its extension included.
    opencascade::handle<Geom_Curve> UIso (const Standard_Real theU) const override;
    opencascade::handle<Geom_Curve> VIso (const Standard_Real theV) const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_UserDefinedSurface, Geom_Surface)
};

} // namespace internal
} // namespace velto

#endif
