#ifndef _Algo_CurveOnSurfaceAdaptor_HeaderFile
#define _Algo_CurveOnSurfaceAdaptor_HeaderFile

#include <Base_IntrusiveTransient.hxx>
#include <Base_Macro.hxx>

#include <Adaptor2d_Curve2d.hxx>
#include <Adaptor3d_CurveOnSurface.hxx>
#include <Adaptor3d_Surface.hxx>
#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! The 3D curve of a pcurve on a surface. Unlike the kernel's curve-on-surface
//! adaptor it counts as periodic when the pcurve is periodic or closed, or
//! when the pcurve runs exactly once around a closed direction of the
//! surface; and a parameter outside the pcurve's range is wrapped back into
//! it, so that a range computed on a periodic edge can be evaluated.
class VELTO_EXPORT Algo_CurveOnSurfaceAdaptor : public Adaptor3d_Curve
{
public:
    //! The surface through the kit's surface adaptor, the whole pcurve.
    Algo_CurveOnSurfaceAdaptor (const boost::intrusive_ptr<Geom2d_Curve>& theCurve,
                                const boost::intrusive_ptr<Geom_Surface>& theSurface);

    Algo_CurveOnSurfaceAdaptor (const opencascade::handle<Geom2d_Curve>& theCurve,
                                const opencascade::handle<Geom_Surface>& theSurface);

    //! The kernel's surface adaptor over the surface's bounds, the pcurve
    //! over [theFirst, theLast]. A null surface raises Standard_NullObject.
    Algo_CurveOnSurfaceAdaptor (const opencascade::handle<Geom2d_Curve>& theCurve,
                                const opencascade::handle<Geom_Surface>& theSurface,
                                double                                   theFirst,
                                double                                   theLast);

    Algo_CurveOnSurfaceAdaptor (const opencascade::handle<Adaptor2d_Curve2d>& theCurve,
                                const opencascade::handle<Adaptor3d_Surface>& theSurface);

    //! An adaptor of its own over shallow copies of the pcurve and surface
    //! adaptors, with the same range and periodicity (kernel algorithms copy
    //! adaptors before evaluating them in parallel).
    opencascade::handle<Adaptor3d_Curve> ShallowCopy() const override;

    //! Recomputes the range and the periodicity from the wrapped adaptors.
    void Init();

    //! Reverses the pcurve when it is held by a kernel 2D curve adaptor;
    //! the periodicity is kept.
    void Reverse();

    //! The parameter at which theT is evaluated: theT itself when the pcurve
    //! is closed or theT lies in the range widened by 1e-9, otherwise theT
    //! brought into the range by its length.
    double AdjustParameter (double theT) const;

    const opencascade::handle<Adaptor2d_Curve2d>& GetCurve() const { return myCOS.GetCurve(); }
    const opencascade::handle<Adaptor3d_Surface>& GetSurface() const { return myCOS.GetSurface(); }

    Standard_Real FirstParameter() const override;
    Standard_Real LastParameter() const override;
    GeomAbs_Shape Continuity() const override;
    Standard_Integer NbIntervals (const GeomAbs_Shape theS) const override;
    void Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
    Standard_Boolean IsClosed() const override;
    Standard_Boolean IsPeriodic() const override;
    Standard_Real Period() const override;
    gp_Pnt Value (const Standard_Real theU) const override;
    void D0 (const Standard_Real theU, gp_Pnt& theP) const override;
    void D1 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV) const override;
    void D2 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
    void D3 (const Standard_Real theU, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override;
    gp_Vec DN (const Standard_Real theU, const Standard_Integer theN) const override;
    Standard_Real Resolution (const Standard_Real theR3d) const override;
    GeomAbs_CurveType GetType() const override;
    gp_Lin Line() const override;
    gp_Circ Circle() const override;
    gp_Elips Ellipse() const override;
    gp_Hypr Hyperbola() const override;
    gp_Parab Parabola() const override;
    Standard_Integer Degree() const override;
    Standard_Boolean IsRational() const override;
    Standard_Integer NbPoles() const override;
    Standard_Integer NbKnots() const override;
    opencascade::handle<Geom_BezierCurve> Bezier() const override;
    opencascade::handle<Geom_BSplineCurve> BSpline() const override;

    DEFINE_STANDARD_RTTIEXT (Algo_CurveOnSurfaceAdaptor, Adaptor3d_Curve)

private:
    Adaptor3d_CurveOnSurface myCOS;
    double                   myFirst;
    double                   myLast;
    double                   myPeriod;
    bool                     myIsPeriodic;
    bool                     myIsPCurveClosed;
};

} // namespace internal
} // namespace velto

#endif
