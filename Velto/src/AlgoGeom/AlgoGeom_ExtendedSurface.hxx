#ifndef _AlgoGeom_ExtendedSurface_HeaderFile
#define _AlgoGeom_ExtendedSurface_HeaderFile

#include <AlgoGeom_UserDefinedSurface.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <gp_Pnt2d.hxx>

namespace velto {
namespace internal {

class AlgoGeom_SurfaceAdaptor;

//! A basis surface continued past its parameter bounds, so that
//! intersections, projections and blend contact lines running slightly
//! outside a face's surface can still be computed. A surface of revolution or
//! of linear extrusion (or an offset of an extrusion) is evaluated through a
//! substitute built over an extended profile; another own surface extends
//! itself; any other surface continues linearly: along its boundary
//! derivative outside one bound (a ruled band), bilinearly beyond a corner.
//! A plane, cylinder, cone, sphere or torus is not extended at all.
class VELTO_EXPORT AlgoGeom_ExtendedSurface : public AlgoGeom_UserDefinedSurface
{
public:
    //! The extension factor of the kit, 11.
    static double DefaultExtFactor() { return 11.; }

    //! The extension lengths of any surface, per direction (U first) and end.
    static void DomainExtension (const Geom_Surface& theSurface, std::array<std::array<double, 2>, 2>& theExt);

    //! Rectangular trims and extended surfaces around theSurface are removed;
    //! theFactor goes to the extended profile curves. Raises
    //! Standard_NullObject for a null surface.
    AlgoGeom_ExtendedSurface (const boost::intrusive_ptr<Geom_Surface>& theSurface, double theFactor);

    const boost::intrusive_ptr<Geom_Surface>& BasisSurface() const { return myBasis; }

    //! The surface that evaluates this one, or null for linear continuation.
    const boost::intrusive_ptr<Geom_Surface>& Substitute() const { return mySubstitute; }

    double Factor() const { return myFactor; }

    //! The lengths added before the first and after the last bound, U first.
    const std::array<std::array<double, 2>, 2>& Extension() const { return myExtension; }

    //! Direction 0 is U, 1 is V.
    bool IsExtensible (int theDirection) const;

    //! Each coordinate within its basis bounds widened by 1e-9, or its
    //! direction periodic.
    bool IsInsideBasisDomain (const gp_Pnt2d& theUV) const;

    //! The point clamped to the basis bounds; points closer than 1e-7 to a
    //! bound count as outside. theFlags[0] is set when u was clamped,
    //! theFlags[1] when v was.
    gp_Pnt2d FindEvaluationPoint (double theU, double theV, bool theFlags[2]) const;

    //! Applied to the basis; the substitute, bounds and extension are then
    //! rebuilt from it, so that evaluation follows the change.
    void Transform (const gp_Trsf& theTrsf) override;
    void UReverse() override;
    void VReverse() override;

    //! A new extended surface over the basis's copy, with the same factor.
    opencascade::handle<Geom_Geometry> Copy() const override;

    Standard_Real UReversedParameter (const Standard_Real theU) const override;
    Standard_Real VReversedParameter (const Standard_Real theV) const override;

    //! The extended bounds.
    void Bounds (Standard_Real& theU1, Standard_Real& theU2, Standard_Real& theV1, Standard_Real& theV2) const override;
    Standard_Boolean IsUClosed() const override;
    Standard_Boolean IsVClosed() const override;
    Standard_Boolean IsUPeriodic() const override;
    Standard_Boolean IsVPeriodic() const override;

    //! Inside the basis domain in U: the basis's iso line, extended when V is
    //! extensible; outside: the exact iso curve of this surface.
    opencascade::handle<Geom_Curve> UIso (const Standard_Real theU) const override;
    opencascade::handle<Geom_Curve> VIso (const Standard_Real theV) const override;

    gp_Vec DN (const Standard_Real theU, const Standard_Real theV, const Standard_Integer theNu,
               const Standard_Integer theNv) const override;
    bool DN (double theU, double theV, int theN, gp_Pnt& theP, gp_Vec* theD) const override;

    //! An extended surface is not extended again.
    void DomainExtension (std::array<std::array<double, 2>, 2>& theExtension) const override;

    //! The basis's, capped at C1 in an extensible direction.
    GeomAbs_Shape UContinuity() const override;
    GeomAbs_Shape VContinuity() const override;

    //! As the 3D extended curve: C0 one interval over the extended range; C1
    //! and G1 the basis's with the ends moved out; above C1 in an extensible
    //! direction an interval of its own for each continuation.
    int NbUIntervals (GeomAbs_Shape theContinuity) const override;
    int NbVIntervals (GeomAbs_Shape theContinuity) const override;
    void UIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;
    void VIntervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;
    double UResolution (double theTolerance3d) const override;
    double VResolution (double theTolerance3d) const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_ExtendedSurface, AlgoGeom_UserDefinedSurface)

private:
    void init (const boost::intrusive_ptr<Geom_Surface>& theSurface);
    boost::intrusive_ptr<Geom_Surface> substituteOf (const Geom_Surface& theSurface) const;
    bool continuedDN (double theU, double theV, int theN, gp_Pnt& theP, gp_Vec* theD) const;
    int nbIntervals (int theDirection, GeomAbs_Shape theContinuity) const;
    void intervals (int theDirection, NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const;
    opencascade::handle<Geom_Curve> iso (int theDirection, double theValue) const;
    double bound (int theDirection, int theEnd) const;

    boost::intrusive_ptr<Geom_Surface> mySubstitute;
    boost::intrusive_ptr<Geom_Surface> myBasis;
    double myU1, myU2, myV1, myV2;
    bool myIsUPeriodic, myIsVPeriodic;
    double myFactor;
    std::array<std::array<double, 2>, 2> myExtension;
};

} // namespace internal
} // namespace velto

#endif
