#ifndef _Algo_VarBlendSweepFunction_HeaderFile
#define _Algo_VarBlendSweepFunction_HeaderFile

#include <AlgoBlend_Support.hxx>
#include <Algo_VarBlendSection.hxx>
#include <Base_Macro.hxx>

#include <Adaptor3d_Curve.hxx>
#include <Approx_SweepFunction.hxx>
#include <Geom2d_BSplineCurve.hxx>

namespace velto {
namespace internal {

//! A variable-radius or chamfer blend for the kernel's sweep approximation:
//! at each spine parameter the plane normal to the spine cuts both supports
//! and the chosen section kind builds the cross-section in that plane from
//! the two sections and the law values. A law is read over the normalised
//! spine position mapped onto its own range. Positions only: D1 and D2
//! report failure. Usable once a section kind is set.
class VELTO_EXPORT Algo_VarBlendSweepFunction : public Approx_SweepFunction
{
    DEFINE_STANDARD_RTTIEXT (Algo_VarBlendSweepFunction, Approx_SweepFunction)
public:
    //! Both geometries must be set; a surface or a curve each.
    Algo_VarBlendSweepFunction (const opencascade::handle<Adaptor3d_Curve>& theSpine,
                                const opencascade::handle<Geom_Geometry>&   theSupport1,
                                const opencascade::handle<Geom_Geometry>&   theSupport2);

    const opencascade::handle<Adaptor3d_Curve>&     Spine() const { return mySpine; }
    const AlgoBlend_Support&                        Left() const { return mySupports[0]; }
    const AlgoBlend_Support&                        Right() const { return mySupports[1]; }
    const opencascade::handle<Geom2d_BSplineCurve>& LeftLaw() const { return myLaws[0]; }
    const opencascade::handle<Geom2d_BSplineCurve>& RightLaw() const { return myLaws[1]; }
    const opencascade::handle<VarBlendSection>&     Section() const { return mySection; }

    //! A circle of the law's radius, centred where the offset sections meet.
    void SetCircular (const opencascade::handle<Geom2d_BSplineCurve>& theLaw, bool theSide);
    void SetChamfer (const opencascade::handle<Geom2d_BSplineCurve>& theLaw1,
                     const opencascade::handle<Geom2d_BSplineCurve>& theLaw2);
    void SetRoundChamfer (const opencascade::handle<Geom2d_BSplineCurve>& theLaw1,
                          const opencascade::handle<Geom2d_BSplineCurve>& theLaw2,
                          const opencascade::handle<Geom2d_BSplineCurve>& theRoundingLaw);
    void SetRotatedEllipse (const opencascade::handle<Geom2d_BSplineCurve>& theLaw, bool theStart);
    //! A ball of constant radius around the spine point.
    void SetRollingBall (double theRadius);

    //! The parameter range across the blend (the sections' knots).
    void SetURange (double theFirst, double theLast);

    //! False, the poles untouched, at a degenerate spine point, where a
    //! support is not cut or where the section cannot be built.
    Standard_Boolean D0 (const Standard_Real theParam, const Standard_Real theFirst, const Standard_Real theLast,
                         TColgp_Array1OfPnt& thePoles, TColgp_Array1OfPnt2d& thePoles2d,
                         TColStd_Array1OfReal& theWeights) override;
    Standard_Boolean D1 (const Standard_Real, const Standard_Real, const Standard_Real, TColgp_Array1OfPnt&,
                         TColgp_Array1OfVec&, TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&, TColStd_Array1OfReal&,
                         TColStd_Array1OfReal&) override
    {
        return Standard_False;
    }
    Standard_Boolean D2 (const Standard_Real, const Standard_Real, const Standard_Real, TColgp_Array1OfPnt&,
                         TColgp_Array1OfVec&, TColgp_Array1OfVec&, TColgp_Array1OfPnt2d&, TColgp_Array1OfVec2d&,
                         TColgp_Array1OfVec2d&, TColStd_Array1OfReal&, TColStd_Array1OfReal&,
                         TColStd_Array1OfReal&) override
    {
        return Standard_False;
    }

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
    gp_Pnt BarycentreOfSurf() const override { return myBarycentre; }
    Standard_Real MaximalSection() const override;
    void GetMinimalWeight (TColStd_Array1OfReal& theWeights) const override;

private:
    gp_Pnt                                   myBarycentre;
    opencascade::handle<Adaptor3d_Curve>     mySpine;
    AlgoBlend_Support                        mySupports[2];
    opencascade::handle<Geom2d_BSplineCurve> myLaws[2];
    opencascade::handle<VarBlendSection>     mySection;
    double                                   myUFirst;
    double                                   myULast;
    bool                                     myIsCylinder[2];
};

DEFINE_STANDARD_HANDLE (Algo_VarBlendSweepFunction, Approx_SweepFunction)

} // namespace internal
} // namespace velto

#endif
