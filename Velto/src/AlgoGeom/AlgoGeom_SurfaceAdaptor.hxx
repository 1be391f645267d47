#ifndef _AlgoGeom_SurfaceAdaptor_HeaderFile
#define _AlgoGeom_SurfaceAdaptor_HeaderFile

#include <AlgoGeom_RefSurfaceAdaptor.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Geom_Surface.hxx>

class GeomAdaptor_Surface;

namespace velto {
namespace internal {

class AlgoGeom_UserDefinedSurface;

//! The kernel's surface adaptor interface over any surface. A kernel surface
//! (a kernel offset surface over an own surface included) gets a kernel
//! adaptor as reference over its whole domain; the kit's own surfaces answer
//! for themselves, their continuity, intervals and resolutions included. On
//! an own surface UTrim and VTrim return a null handle and GetType is
//! GeomAbs_OtherSurface.
class VELTO_EXPORT AlgoGeom_SurfaceAdaptor : public AlgoGeom_RefSurfaceAdaptor
{
public:
    //! Raises Standard_NullObject for a null surface.
    explicit AlgoGeom_SurfaceAdaptor (const boost::intrusive_ptr<Geom_Surface>& theSurface);

    const boost::intrusive_ptr<Geom_Surface>& UDSurface() const { return mySurface; }

    //! True when the surface answers the queries itself.
    bool IsUserDefined() const { return myOwn != nullptr; }

    opencascade::handle<Adaptor3d_Surface> ShallowCopy() const override;

    Standard_Real FirstUParameter() const override;
    Standard_Real LastUParameter() const override;
    Standard_Real FirstVParameter() const override;
    Standard_Real LastVParameter() const override;
    GeomAbs_Shape UContinuity() const override;
    GeomAbs_Shape VContinuity() const override;
    Standard_Integer NbUIntervals (const GeomAbs_Shape theS) const override;
    Standard_Integer NbVIntervals (const GeomAbs_Shape theS) const override;
    void UIntervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
    void VIntervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
    opencascade::handle<Adaptor3d_Surface> UTrim (const Standard_Real theFirst, const Standard_Real theLast,
                                                  const Standard_Real theTol) const override;
    opencascade::handle<Adaptor3d_Surface> VTrim (const Standard_Real theFirst, const Standard_Real theLast,
                                                  const Standard_Real theTol) const override;
    Standard_Boolean IsUClosed() const override;
    Standard_Boolean IsVClosed() const override;
    Standard_Boolean IsUPeriodic() const override;
    Standard_Real UPeriod() const override;
    Standard_Boolean IsVPeriodic() const override;
    Standard_Real VPeriod() const override;
    gp_Pnt Value (const Standard_Real theU, const Standard_Real theV) const override;
    void D0 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP) const override;
    void D1 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V) const override;
    void D2 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
             gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV) const override;
    void D3 (const Standard_Real theU, const Standard_Real theV, gp_Pnt& theP, gp_Vec& theD1U, gp_Vec& theD1V,
             gp_Vec& theD2U, gp_Vec& theD2V, gp_Vec& theD2UV, gp_Vec& theD3U, gp_Vec& theD3V,
             gp_Vec& theD3UUV, gp_Vec& theD3UVV) const override;
    gp_Vec DN (const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
               const Standard_Integer theNv) const override;
    Standard_Real UResolution (const Standard_Real theR3d) const override;
    Standard_Real VResolution (const Standard_Real theR3d) const override;
    GeomAbs_SurfaceType GetType() const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_SurfaceAdaptor, AlgoGeom_RefSurfaceAdaptor)

private:
    //! U1, U2, V1 or V2 of the own surface's Bounds, asked anew.
    double ownBound (int theIndex) const;

    boost::intrusive_ptr<Geom_Surface> mySurface;
    //! The surface when it is an own one, otherwise null.
    const AlgoGeom_UserDefinedSurface* myOwn;
    //! The reference, called without the virtual dispatch.
    const GeomAdaptor_Surface* myKernel;
};

} // namespace internal
} // namespace velto

#endif
