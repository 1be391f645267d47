#ifndef _AlgoBlend_SweepFunction_HeaderFile
#define _AlgoBlend_SweepFunction_HeaderFile

#include <AlgoBlend_BlendFunc.hxx>
#include <AlgoBlend_Section.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Approx_SweepFunction.hxx>
#include <Geom2d_Curve.hxx>

#include <array>
#include <memory>

namespace velto {
namespace internal {

//! A rolling-ball blend between two supports for the kernel's sweep
//! approximation: at each spine parameter the blend point is solved from
//! the start guides and handed to the section. The X of radius law i at the
//! spine parameter is the signed radius on support i. One function serves
//! one approximation on one thread: it solves into the blend function's
//! record.
class VELTO_EXPORT AlgoBlend_SweepFunction : public Approx_SweepFunction
{
    DEFINE_STANDARD_RTTIEXT (AlgoBlend_SweepFunction, Approx_SweepFunction)
public:
    typedef std::array<boost::intrusive_ptr<Geom2d_Curve>, 2> LawArray;

    AlgoBlend_SweepFunction (const opencascade::handle<Adaptor3d_Curve>&  theSpine,
                             const std::shared_ptr<AlgoBlend_Section>&    theSection,
                             const std::shared_ptr<AlgoBlend_BlendFunc>&  theFunction,
                             const LawArray&                              theRadiusLaws,
                             const LawArray&                              theStartGuides);

    Standard_Boolean D0 (const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                         TColgp_Array1OfPnt& thePoles, TColgp_Array1OfPnt2d& thePoles2d,
                         TColStd_Array1OfReal& theWeights) override;
    Standard_Boolean D1 (const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                         TColgp_Array1OfPnt& thePoles, TColgp_Array1OfVec& theDPoles, TColgp_Array1OfPnt2d& thePoles2d,
                         TColgp_Array1OfVec2d& theDPoles2d, TColStd_Array1OfReal& theWeights,
                         TColStd_Array1OfReal& theDWeights) override;
    Standard_Boolean D2 (const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                         TColgp_Array1OfPnt& thePoles, TColgp_Array1OfVec& theDPoles, TColgp_Array1OfVec& theD2Poles,
                         TColgp_Array1OfPnt2d& thePoles2d, TColgp_Array1OfVec2d& theDPoles2d,
                         TColgp_Array1OfVec2d& theD2Poles2d, TColStd_Array1OfReal& theWeights,
                         TColStd_Array1OfReal& theDWeights, TColStd_Array1OfReal& theD2Weights) override;

    //! The section at theParam to theOrder; false with only the poles and
    //! weights filled when the contact derivatives cannot be computed.
    bool DN (double theParam, double theFirst, double theLast, int theOrder, TColgp_Array1OfPnt& thePoles,
             TColgp_Array1OfVec* theDPoles, TColgp_Array1OfVec* theD2Poles, TColStd_Array1OfReal& theWeights,
             TColStd_Array1OfReal* theDWeights, TColStd_Array1OfReal* theD2Weights);

    Standard_Integer Nb2dCurves() const override { return 0; }
    void SectionShape (Standard_Integer& theNbPoles, Standard_Integer& theNbKnots, Standard_Integer& theDegree) const override;
    void Knots (TColStd_Array1OfReal& theKnots) const override;
    void Mults (TColStd_Array1OfInteger& theMults) const override;
    Standard_Boolean IsRational() const override;
    Standard_Integer NbIntervals (const GeomAbs_Shape theS) const override;
    void Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape theS) const override;
    void SetInterval (const Standard_Real, const Standard_Real) override {}
    void GetTolerance (const Standard_Real theBoundTol, const Standard_Real theSurfTol, const Standard_Real theAngleTol,
                       TColStd_Array1OfReal& theTol3d) const override;
    void SetTolerance (const Standard_Real, const Standard_Real) override {}
    gp_Pnt BarycentreOfSurf() const override;
    Standard_Real MaximalSection() const override;
    void GetMinimalWeight (TColStd_Array1OfReal& theWeights) const override;

private:
    opencascade::handle<Adaptor3d_Curve> mySpine;
    std::shared_ptr<AlgoBlend_Section>   mySection;
    std::shared_ptr<AlgoBlend_BlendFunc> myFunction;
    LawArray                             myRadiusLaws;
    LawArray                             myStartGuides;
};

DEFINE_STANDARD_HANDLE (AlgoBlend_SweepFunction, Approx_SweepFunction)

} // namespace internal
} // namespace velto

#endif
