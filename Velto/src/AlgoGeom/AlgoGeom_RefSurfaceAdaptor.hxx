/*
 * Declares a surface adaptor that stands in for another one and holds it by handle. The public
 * queries are virtual overrides, so a subclass can replace some of them and leave the others to
 * the reference. Subclasses set the protected handle, and the forwarding methods read it through
 * ref() on each call, so replacing it redirects the later queries at once.
 */
#ifndef _AlgoGeom_RefSurfaceAdaptor_HeaderFile
#define _AlgoGeom_RefSurfaceAdaptor_HeaderFile

#include <Base_Macro.hxx>

#include <Adaptor3d_Surface.hxx>

namespace velto {
namespace internal {

//! A surface adaptor that answers every query from another surface adaptor,
//! its reference; the base of AlgoGeom_SurfaceAdaptor, which sets the
//! reference for kernel surfaces only. Without a reference every query
//! raises Standard_NoSuchObject.
class VELTO_EXPORT AlgoGeom_RefSurfaceAdaptor : public Adaptor3d_Surface
{
public:
    // Unlike ref(), this does not raise: the handle may be null, which lets a caller test for a
    // reference before it queries. It is returned by reference, so it shows a later change of
    // myRef.
    const opencascade::handle<Adaptor3d_Surface>& Ref() const { return myRef; }

    Standard_Real FirstUParameter() const override;
    Standard_Real LastUParameter() const override;
    Standard_Real FirstVParameter() const override;
    Standard_Real LastVParameter() const override;
    GeomAbs_Shape UContinuity() const override;
    GeomAbs_Shape VContinuity() const override;
    // The count and the bounds belong together: ask for both with the same continuity, or the
    // array may have the wrong length.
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
    // Value, D0 to D3 and DN are forwarded one by one and do not call each other; overriding one
    // leaves the others on the reference.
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
    // Decides which of the geometry accessors below may be called.
    GeomAbs_SurfaceType GetType() const override;
    gp_Pln Plane() const override;
    gp_Cylinder Cylinder() const override;
    gp_Cone Cone() const override;
    gp_Sphere Sphere() const override;
    gp_Torus Torus() const override;
    Standard_Integer UDegree() const override;
    Standard_Integer NbUPoles() const override;
    Standard_Integer VDegree() const override;
    Standard_Integer NbVPoles() const override;
    Standard_Integer NbUKnots() const override;
    Standard_Integer NbVKnots() const override;
    Standard_Boolean IsURational() const override;
    Standard_Boolean IsVRational() const override;
    opencascade::handle<Geom_BezierSurface> Bezier() const override;
    opencascade::handle<Geom_BSplineSurface> BSpline() const override;
    gp_Ax1 AxeOfRevolution() const override;
    gp_Dir Direction() const override;
    opencascade::handle<Adaptor3d_Curve> BasisCurve() const override;
    opencascade::handle<Adaptor3d_Surface> BasisSurface() const override;
    Standard_Real OffsetValue() const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_RefSurfaceAdaptor, Adaptor3d_Surface)

protected:
    // Protected, so that only subclasses create one; the object starts with a null reference.
    AlgoGeom_RefSurfaceAdaptor() {}

    // The checked access to the reference: it raises Standard_NoSuchObject for a null handle and
    // otherwise returns the object without a copy.
    const Adaptor3d_Surface& ref() const;

    // A counted handle: the referenced adaptor is shared, lives at least as long as it is held
    // here, and shows changes made to it elsewhere.
    opencascade::handle<Adaptor3d_Surface> myRef;
};

} // namespace internal
} // namespace velto

#endif
