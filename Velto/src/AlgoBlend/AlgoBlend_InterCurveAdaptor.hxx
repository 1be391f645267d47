#ifndef _AlgoBlend_InterCurveAdaptor_HeaderFile
#define _AlgoBlend_InterCurveAdaptor_HeaderFile

#include <AlgoBlend_Support.hxx>
#include <Base_Macro.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Geom2d_Curve.hxx>

namespace velto {
namespace internal {

//! Where a ball centred on the path touches one support: the point of the
//! support nearest to the path's point, at the path's parameter. The law
//! gives the radius as its X over [0, 1] along the path; the nearest point
//! does not depend on it, so it only serves callers that read it back.
//! Derivatives are central differences: the contact of a rolling ball is as
//! smooth as the path and the support, which is all a sweep needs.
class VELTO_EXPORT AlgoBlend_InterCurveAdaptor : public Adaptor3d_Curve
{
    DEFINE_STANDARD_RTTIEXT (AlgoBlend_InterCurveAdaptor, Adaptor3d_Curve)
public:
    AlgoBlend_InterCurveAdaptor (const opencascade::handle<Adaptor3d_Curve>& thePath,
                                 const AlgoBlend_Support&                    theSupport,
                                 const opencascade::handle<Geom2d_Curve>&    theLaw);

    ~AlgoBlend_InterCurveAdaptor() override;

    const opencascade::handle<Adaptor3d_Curve>& Path() const { return myPath; }
    const AlgoBlend_Support&                    Support() const { return mySupport; }
    const opencascade::handle<Geom2d_Curve>&    Law() const { return myLaw; }

    //! The ball's radius at the path parameter.
    double Radius (double theT) const;

    opencascade::handle<Adaptor3d_Curve> ShallowCopy() const override;
    Standard_Real FirstParameter() const override { return myFirst; }
    Standard_Real LastParameter() const override { return myLast; }
    GeomAbs_Shape Continuity() const override;
    Standard_Integer NbIntervals (const GeomAbs_Shape theS) const override;
    void Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
    opencascade::handle<Adaptor3d_Curve> Trim (const Standard_Real theFirst, const Standard_Real theLast,
                                               const Standard_Real theTol) const override;
    Standard_Boolean IsClosed() const override;
    Standard_Boolean IsPeriodic() const override { return false; }

    //! Raises Standard_Failure where the centre has no nearest point.
    void D0 (const Standard_Real theT, gp_Pnt& theP) const override;
    gp_Pnt Value (const Standard_Real theT) const override;
    void D1 (const Standard_Real theT, gp_Pnt& theP, gp_Vec& theV) const override;
    void D2 (const Standard_Real theT, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override;
    void D3 (const Standard_Real theT, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override;
    gp_Vec DN (const Standard_Real theT, const Standard_Integer theN) const override;
    Standard_Real Resolution (const Standard_Real theR3d) const override;
    GeomAbs_CurveType GetType() const override { return GeomAbs_OtherCurve; }

private:
    double Step() const;

    opencascade::handle<Adaptor3d_Curve> myPath;
    AlgoBlend_Support                    mySupport;
    opencascade::handle<Geom2d_Curve>    myLaw;
    double                               myFirst;
    double                               myLast;
    double                               myScale; //!< law parameter per path parameter
    bool                                 myIsCylinder;
    double                               myOrigin; //!< the path parameter at law parameter 0
};

DEFINE_STANDARD_HANDLE (AlgoBlend_InterCurveAdaptor, Adaptor3d_Curve)

} // namespace internal
} // namespace velto

#endif
