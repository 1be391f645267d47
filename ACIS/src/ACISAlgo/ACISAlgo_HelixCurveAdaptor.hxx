#ifndef _ACISAlgo_HelixCurveAdaptor_HeaderFile
#define _ACISAlgo_HelixCurveAdaptor_HeaderFile

#include <ACISGeom_HelixData.hxx>
#include <Base_Macro.hxx>

#include <Adaptor3d_Curve.hxx>

#include <memory>

namespace velto {
namespace internal {

//! A helix evaluated in closed form, for the kernel's approximation tools.
//! Trimmed copies share the evaluator, which never changes once built.
class VELTO_EXPORT ACISAlgo_HelixCurveAdaptor : public Adaptor3d_Curve
{
public:
    //! P(t) = O + (R1 + tau t) cos t X + (R2 + tau t) sin t Y + p t A, with
    //! p the axial advance and tau the radial growth per radian.
    class VELTO_EXPORT Evaluator
    {
    public:
        virtual ~Evaluator() {}

        virtual gp_Pnt D0 (double theT) const;
        virtual void   D1 (double theT, gp_Pnt& theP, gp_Vec& theV1) const;
        virtual void   D2 (double theT, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const;
        virtual void   D3 (double theT, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const;
        virtual gp_Vec DN (double theT, int theN) const;

        const ACISGeom_HelixData& Data() const { return myData; }

    protected:
        Evaluator (const ACISGeom_HelixData& theData, double theAdvance, double theGrowth);

    private:
        ACISGeom_HelixData myData;
        gp_XYZ             myOrigin, myAxis, myX, myY;
        double             myAdvance;
        double             myGrowth;
    };

    ACISAlgo_HelixCurveAdaptor (const std::shared_ptr<const Evaluator>& theEvaluator, double theFirst, double theLast);

    opencascade::handle<Adaptor3d_Curve> ShallowCopy() const override;

    double FirstParameter() const override { return myFirst; }
    double LastParameter() const override { return myLast; }
    GeomAbs_Shape Continuity() const override { return GeomAbs_CN; }
    int NbIntervals (const GeomAbs_Shape) const override { return 1; }
    void Intervals (TColStd_Array1OfReal& theT, const GeomAbs_Shape) const override;
    opencascade::handle<Adaptor3d_Curve> Trim (const double theFirst, const double theLast, const double) const override;
    bool IsClosed() const override { return false; }
    bool IsPeriodic() const override { return false; }
    gp_Pnt Value (const double theT) const override { return myEvaluator->D0 (theT); }
    void D0 (const double theT, gp_Pnt& theP) const override { theP = myEvaluator->D0 (theT); }
    void D1 (const double theT, gp_Pnt& theP, gp_Vec& theV) const override { myEvaluator->D1 (theT, theP, theV); }
    void D2 (const double theT, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2) const override
    {
        myEvaluator->D2 (theT, theP, theV1, theV2);
    }
    void D3 (const double theT, gp_Pnt& theP, gp_Vec& theV1, gp_Vec& theV2, gp_Vec& theV3) const override
    {
        myEvaluator->D3 (theT, theP, theV1, theV2, theV3);
    }
    gp_Vec DN (const double theT, const int theN) const override { return myEvaluator->DN (theT, theN); }
    double Resolution (const double theR3d) const override;
    GeomAbs_CurveType GetType() const override { return GeomAbs_OtherCurve; }

private:
    std::shared_ptr<const Evaluator> myEvaluator;
    double                           myFirst;
    double                           myLast;
};

//! A helix on a cylinder: no radial growth.
class VELTO_EXPORT ACISAlgo_HelixCurveAdaptor_CylinderEvaluator : public ACISAlgo_HelixCurveAdaptor::Evaluator
{
public:
    explicit ACISAlgo_HelixCurveAdaptor_CylinderEvaluator (const ACISGeom_HelixData& theData);
};

//! A helix on a cone: the radius grows by the taper per turn.
class VELTO_EXPORT ACISAlgo_HelixCurveAdaptor_ConeEvaluator : public ACISAlgo_HelixCurveAdaptor::Evaluator
{
public:
    explicit ACISAlgo_HelixCurveAdaptor_ConeEvaluator (const ACISGeom_HelixData& theData);
};

} // namespace internal
} // namespace velto

#endif
