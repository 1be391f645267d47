#ifndef _AlgoGeom_CurveOnSurface_HeaderFile
#define _AlgoGeom_CurveOnSurface_HeaderFile

#include <AlgoGeom_UserDefinedCurve.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Geom2d_Curve.hxx>
#include <Geom_Surface.hxx>

#include <mutex>

namespace velto {
namespace internal {

class Algo_CurveOnSurfaceAdaptor;

//! The 3D curve C(t) = S(u(t), v(t)) of a pcurve on a surface, evaluated
//! exactly with its derivatives, so that an edge given only by its pcurve can
//! stand wherever a kernel 3D curve is expected. Its parameter is the
//! pcurve's. Evaluation goes through one curve-on-surface adaptor that each
//! object owns; a mutex serialises its use, so one object may be evaluated
//! from several threads. Reverse and Transform must not run while others
//! evaluate.
class VELTO_EXPORT AlgoGeom_CurveOnSurface : public AlgoGeom_UserDefinedCurve
{
public:
    //! Raises Standard_NullObject for a null pcurve or surface.
    AlgoGeom_CurveOnSurface (const boost::intrusive_ptr<Geom2d_Curve>& thePCurve, const boost::intrusive_ptr<Geom_Surface>& theSurface);

    ~AlgoGeom_CurveOnSurface() override;

    const boost::intrusive_ptr<Geom2d_Curve>& PCurve() const { return myPCurve; }
    const boost::intrusive_ptr<Geom_Surface>& Surface() const { return mySurface; }

    //! The surface becomes its transformed copy; evaluation follows it.
    void Transform (const gp_Trsf& theTrsf) override;

    //! A new curve on surface over copies of the pcurve and the surface.
    opencascade::handle<Geom_Geometry> Copy() const override;

    //! The pcurve becomes its reversed copy.
    void Reverse() override;

    Standard_Real ReversedParameter (const Standard_Real theU) const override;
    Standard_Real TransformedParameter (const Standard_Real theU, const gp_Trsf& theTrsf) const override;
    Standard_Real ParametricTransformation (const gp_Trsf& theTrsf) const override;
    Standard_Real FirstParameter() const override;
    Standard_Real LastParameter() const override;
    Standard_Boolean IsClosed() const override;
    Standard_Boolean IsPeriodic() const override;
    Standard_Real Period() const override;

    //! The lower of the surface's and the pcurve's continuity.
    GeomAbs_Shape Continuity() const override;

    gp_Vec DN (const Standard_Real theU, const Standard_Integer theN) const override;

    //! Orders 0 to 2 through the adaptor, order 3 by the chain rule; any
    //! other order evaluates nothing. Always true.
    bool DN (double theU, int theN, gp_Pnt& theP, gp_Vec* theV) const override;

    int NbIntervals (GeomAbs_Shape theContinuity) const override;
    void Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;
    double Resolution (double theTolerance3d) const override;

    //! A curve on a surface is not extended.
    void DomainExtension (std::array<double, 2>& theExtension) const override;

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_CurveOnSurface, AlgoGeom_UserDefinedCurve)

private:
    //! Point and derivatives to order 3 by the chain rule, under the lock.
    void d3 (double theU, gp_Pnt& theP, gp_Vec* theV) const;

    boost::intrusive_ptr<Geom_Surface> mySurface;
    boost::intrusive_ptr<Geom2d_Curve> myPCurve;
    opencascade::handle<Algo_CurveOnSurfaceAdaptor> myAdaptor;
    mutable std::mutex myMutex;
};

} // namespace internal
} // namespace velto

#endif
