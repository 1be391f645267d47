#ifndef _Algo_VarBlendSweepFunction_HeaderFile
#define _Algo_VarBlendSweepFunction_HeaderFile

#include <AlgoBlend_Support.hxx>
#include <Base_Macro.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Approx_SweepFunction.hxx>
#include <Geom2d_BSplineCurve.hxx>

namespace velto {
namespace internal {

//! The sections of a variable-radius blend for the kernel's sweep
//! approximation: at each spine parameter, the circular arc around the spine
//! point between its nearest points on the two supports (a rational
//! quadratic over the section range). The ball's radius varies as the
//! supports move away from the spine; the section laws travel with the
//! function for those who read them. Sections are evaluated by value only.
class VELTO_EXPORT Algo_VarBlendSweepFunction : public Approx_SweepFunction
{
    DEFINE_STANDARD_RTTIEXT (Algo_VarBlendSweepFunction, Approx_SweepFunction)
public:
    Algo_VarBlendSweepFunction (const opencascade::handle<Adaptor3d_Curve>&     theSpine,
                                const AlgoBlend_Support&                        theLeft,
                                const AlgoBlend_Support&                        theRight,
                                const opencascade::handle<Geom2d_BSplineCurve>& theLeftLaw,
                                const opencascade::handle<Geom2d_BSplineCurve>& theRightLaw);

    const opencascade::handle<Adaptor3d_Curve>&     Spine() const { return mySpine; }
    const AlgoBlend_Support&                        Left() const { return myLeft; }
    const AlgoBlend_Support&                        Right() const { return myRight; }
    const opencascade::handle<Geom2d_BSplineCurve>& LeftLaw() const { return myLeftLaw; }
    const opencascade::handle<Geom2d_BSplineCurve>& RightLaw() const { return myRightLaw; }

    //! The parameter range across the blend (the sections' knots).
    void SetURange (double theFirst, double theLast);

    //! False where a support has no point nearest to the spine point.
    Standard_Boolean D0 (const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                         TColgp_Array1OfPnt& thePoles, TColgp_Array1OfPnt2d& thePoles2d,
                         TColStd_Array1OfReal& theWeights) override;

    Standard_Integer Nb2dCurves() const override { return 0; }
    void SectionShape (Standard_Integer& theNbPoles, Standard_Integer& theNbKnots, Standard_Integer& theDegree) const override;
    void Knots (TColStd_Array1OfReal& theKnots) const override;
    void Mults (TColStd_Array1OfInteger& theMults) const override;
    Standard_Boolean IsRational() const override { return true; }
    Standard_Integer NbIntervals (const GeomAbs_Shape theS) const override;
    void Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
    void SetInterval (const Standard_Real theFirst, const Standard_Real theLast) override;
    void GetTolerance (const Standard_Real theBoundTol, const Standard_Real theSurfTol, const Standard_Real theAngleTol,
                       TColStd_Array1OfReal& theTol3d) const override;
    void SetTolerance (const Standard_Real, const Standard_Real) override {}
    gp_Pnt BarycentreOfSurf() const override;
    Standard_Real MaximalSection() const override;
    void GetMinimalWeight (TColStd_Array1OfReal& theWeights) const override;

private:
    opencascade::handle<Adaptor3d_Curve>     mySpine;
    AlgoBlend_Support                        myLeft;
    AlgoBlend_Support                        myRight;
    opencascade::handle<Geom2d_BSplineCurve> myLeftLaw;
    opencascade::handle<Geom2d_BSplineCurve> myRightLaw;
    double                                   myUFirst;
    double                                   myULast;
    double                                   myFirst;
    double                                   myLast;
};

DEFINE_STANDARD_HANDLE (Algo_VarBlendSweepFunction, Approx_SweepFunction)

} // namespace internal
} // namespace velto

#endif
