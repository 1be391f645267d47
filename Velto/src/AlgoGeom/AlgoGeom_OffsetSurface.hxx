#ifndef _AlgoGeom_OffsetSurface_HeaderFile
#define _AlgoGeom_OffsetSurface_HeaderFile

#include <AlgoGeom_UserDefinedSurface.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <GeomAdaptor_Surface.hxx>
#include <Geom_OffsetSurface.hxx>

namespace velto {
namespace internal {

//! The kit's offset surface: a kernel offset surface does the evaluation, and
//! the basis is kept as it was given, so that an own basis (an extended
//! surface, say) still reports its domain extension through the offset.
//! Continuity, intervals and resolutions come from a kernel adaptor loaded
//! once with the kernel offset surface.
class VELTO_EXPORT AlgoGeom_OffsetSurface : public AlgoGeom_UserDefinedSurface
{
public:
    //! The kernel offset surface is built with its C1 check of the basis,
    //! which raises Standard_ConstructionError for a C0 basis.
    AlgoGeom_OffsetSurface (const boost::intrusive_ptr<Geom_Surface>& theBasis, double theOffset);

    //! The basis as given.
    const boost::intrusive_ptr<Geom_Surface>& BasisSurface() const { return myBasis; }

    //! The kernel offset surface that evaluates this one.
    const boost::intrusive_ptr<Geom_OffsetSurface>& OffsetSurface() const { return myOffset; }

    double Offset() const;

    void Transform (const gp_Trsf& theTrsf) override;

    //! A new offset surface over the kernel offset's basis with the same
    //! offset; the given basis is shared with this one, not copied.
    opencascade::handle<Geom_Geometry> Copy() const override;

    void UReverse() override;
    Standard_Real UReversedParameter (const Standard_Real theU) const override;
    void VReverse() override;
    Standard_Real VReversedParameter (const Standard_Real theV) const override;
    void Bounds (Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const override;
    Standard_Boolean IsUClosed() const override;
    Standard_Boolean IsVClosed() const override;
    Standard_Boolean IsUPeriodic() const override;
    Standard_Boolean IsVPeriodic() const override;

    //! Through AlgoGeom_OffsetSurfaceHelper::DN, which agrees with D1 to D3.
    gp_Vec DN (const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
               const Standard_Integer theNv) const override;
    bool DN (double theU, double theV, int theN, gp_Pnt& theP, gp_Vec* theD) const override;

    //! The given basis's extension when it is an own surface, otherwise 0.
    void DomainExtension (std::array<std::array<double, 2>, 2>& theExtension) const override;

    GeomAbs_Shape UContinuity() const override;
    GeomAbs_Shape VContinuity() const override;
    int NbUIntervals (GeomAbs_Shape theContinuity) const override;
    int NbVIntervals (GeomAbs_Shape theContinuity) const override;
    void UIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;
    void VIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;
    double UResolution (double theTolerance3d) const override;
    double VResolution (double theTolerance3d) const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_OffsetSurface, AlgoGeom_UserDefinedSurface)

private:
    boost::intrusive_ptr<Geom_Surface> myBasis;
    boost::intrusive_ptr<Geom_OffsetSurface> myOffset;
    GeomAdaptor_Surface myAdaptor;
};

} // namespace internal
} // namespace velto

#endif
