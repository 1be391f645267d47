#ifndef _AlgoBlend_InterCurveAdaptor_HeaderFile
#define _AlgoBlend_InterCurveAdaptor_HeaderFile

#include <AlgoBlend_Support.hxx>
#include <Base_Macro.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Geom2d_Curve.hxx>

namespace velto {
namespace internal {

//! The contact curve of a rolling-ball blend on one support, parametrised
//! like the spine: its point at u lies in the plane normal to the spine at
//! u, on that plane's section of the support, at the distance from the
//! spine point that the radius law gives (its X, the law read over the
//! spine's whole range). Where no section point is found the spine point
//! stands for it. Positions and tangents only.
class VELTO_EXPORT AlgoBlend_InterCurveAdaptor : public Adaptor3d_Curve
{
    DEFINE_STANDARD_RTTIEXT (AlgoBlend_InterCurveAdaptor, Adaptor3d_Curve)
public:
    AlgoBlend_InterCurveAdaptor (const opencascade::handle<Adaptor3d_Curve>& theSpine,
                                 const AlgoBlend_Support&                    theSupport,
                                 const opencascade::handle<Geom2d_Curve>&    theLaw);

    AlgoBlend_InterCurveAdaptor (const opencascade::handle<Adaptor3d_Curve>& theSpine, double theFirst, double theLast,
                                 const AlgoBlend_Support& theSupport, const opencascade::handle<Geom2d_Curve>& theLaw);

    ~AlgoBlend_InterCurveAdaptor() override;

    const opencascade::handle<Adaptor3d_Curve>& Path() const { return mySpine; }
    const AlgoBlend_Support&                    Support() const { return mySupport; }
    const opencascade::handle<Geom2d_Curve>&    Law() const { return myLaw; }

    //! The law's radius at the spine parameter.
    double Radius (double theT) const;

    opencascade::handle<Adaptor3d_Curve> ShallowCopy() const override;
    Standard_Real FirstParameter() const override { return myFirst; }
    Standard_Real LastParameter() const override { return myLast; }
    GeomAbs_Shape Continuity() const override;
    Standard_Integer NbIntervals (const GeomAbs_Shape theS) const override;
    void Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
    //! A new adaptor over the range; the law keeps its scale over the spine.
    opencascade::handle<Adaptor3d_Curve> Trim (const Standard_Real theFirst, const Standard_Real theLast,
                                               const Standard_Real theTol) const override;
    Standard_Boolean IsClosed() const override;
    Standard_Boolean IsPeriodic() const override;
    Standard_Real Period() const override;

    void D0 (const Standard_Real theT, gp_Pnt& theP) const override;
    gp_Pnt Value (const Standard_Real theT) const override;
    void D1 (const Standard_Real theT, gp_Pnt& theP, gp_Vec& theV) const override;
    Standard_Real Resolution (const Standard_Real theR3d) const override;
    GeomAbs_CurveType GetType() const override { return GeomAbs_OtherCurve; }

private:
    opencascade::handle<Adaptor3d_Curve> mySpine;
    AlgoBlend_Support                    mySupport;
    opencascade::handle<Geom2d_Curve>    myLaw;
    double                               myFirst;
    double                               myLast;
    double                               myScale; //!< law parameter per spine parameter
    bool                                 myIsCylinder;
};

DEFINE_STANDARD_HANDLE (AlgoBlend_InterCurveAdaptor, Adaptor3d_Curve)

} // namespace internal
} // namespace velto

#endif
