#ifndef _AlgoGeom_IntersectionCurve_HeaderFile
#define _AlgoGeom_IntersectionCurve_HeaderFile

#include <AlgoBlend_PointData.hxx>
#include <AlgoBlend_SupportV2.hxx>
#include <AlgoGeom_CurveOnSurface.hxx>
#include <AlgoGeom_ProceduralCurve.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Geom_Surface.hxx>
#include <gp_Pnt.hxx>

#include <array>
#include <cstdint>
#include <utility>
#include <vector>

namespace velto {
namespace internal {

//! The exact intersection curve of two surfaces as history-free B-rep files
//! describe it: the two surfaces, a chart of points on both with a base
//! parameter and scale, and two end limits. Evaluated on a B-spline
//! approximation made at construction through the exact plane sections.
class VELTO_EXPORT AlgoGeom_IntersectionCurve : public AlgoGeom_ProceduralCurve
{
public:
    //! How the chart gives the curve parameter.
    struct ChartDataType
    {
        double BaseParameter = 0.;
        double BaseScale     = 1.;
        double ChordalError  = 1e-7;
        double AngularError  = 1e-12;
    };

    //! One end of a curve: kind 0 none, 1 limit, 2 terminator, 3 boundary,
    //! 4 help; Count of the two points set.
    struct LimitDataType
    {
        int16_t Kind  = 0;
        int16_t Count = 0;
        gp_Pnt  Points[2];
    };

    typedef std::array<LimitDataType, 2>                                LimitArray;
    typedef std::array<std::pair<boost::intrusive_ptr<Geom_Surface>, bool>, 2> SurfaceArray;
    typedef std::vector<gp_Pnt>                                         PointVector;

    //! Builds the complete curve with its approximation. Throws
    //! std::exception when the chart cannot be made (fewer than two
    //! records, points off the surfaces, a failed section).
    AlgoGeom_IntersectionCurve (const ChartDataType& theChart, const PointVector& thePoints, const LimitArray& theLimits,
                                const SurfaceArray& theSurfaces, bool theSense);

    const boost::intrusive_ptr<Geom_Surface>& Surface (int theIndex) const { return mySurfaces[theIndex]; }
    const ChartDataType&                      Chart() const { return myChart; }
    const LimitArray&                         Limits() const { return myLimits; }
    const AlgoBlend_PointDataVec&             ChartRecords() const { return myChartVec; }
    const AlgoBlend_PointDataVec::base_type&   Samples() const { return mySamples; }
    const AlgoBlend_SupportV2Pair&            Supports() const { return mySupports; }
    const std::array<double, 2>&              Offsets() const { return myOffsets; }
    const std::array<boost::intrusive_ptr<Geom_Surface>, 2>& WorkSurfaces() const { return myWorkSurfaces; }
    const std::array<boost::intrusive_ptr<AlgoGeom_CurveOnSurface>, 2>& CurvesOnSurfaces() const { return myCOS; }
    const boost::intrusive_ptr<Geom_Curve>& Curve3d() const { return myCurve3d; }
    double Tolerance() const { return myTolerance; }
    bool   Sense() const { return mySense; }
    bool   IsBlendBound() const { return myIsBlendBound; }
    //! The reversed flag of support theIndex when it is a surface support.
    bool   IsSupportReversed (int theIndex) const;

    void Transform (const gp_Trsf& theTrsf) override;
    opencascade::handle<Geom_Geometry> Copy() const override;
    void Reverse() override;
    Standard_Real ReversedParameter (const Standard_Real theU) const override;
    Standard_Real TransformedParameter (const Standard_Real theU, const gp_Trsf& theTrsf) const override;
    Standard_Real ParametricTransformation (const gp_Trsf& theTrsf) const override;
    Standard_Real FirstParameter() const override;
    Standard_Real LastParameter() const override;
    Standard_Boolean IsClosed() const override;
    Standard_Boolean IsPeriodic() const override;
    GeomAbs_Shape Continuity() const override;

    using AlgoGeom_ProceduralCurve::DN;
    bool DN (double theU, int theN, gp_Pnt& theP, gp_Vec* theV) const override;

    int NbIntervals (GeomAbs_Shape theContinuity) const override;
    void Intervals (NCollection_Array1<double>& theParams, GeomAbs_Shape theContinuity) const override;
    double Resolution (double theTolerance) const override;
    void DomainExtension (std::array<double, 2>& theExtension) const override;

    using AlgoGeom_ProceduralCurve::ComputeApproximation;
    opencascade::handle<Geom_Curve> ComputeApproximation() const override;
    opencascade::handle<Geom_Curve> ComputeApproximation (double theFirst, double theLast) const override;

    //! The chart parametrisation: supports, tangents, parameters and first
    //! derivatives of every chart record.
    void ComputeChartVec();

    //! The curve interpolated through the chart records.
    boost::intrusive_ptr<Geom_Curve> InterpolateCurve3d();

    //! The scale correction at chart record theI; false where it does not
    //! apply (tangent record, last record, record without supports).
    bool ComputeF (size_t theI, double& theFactor) const;

    //! Whether theU hits a chart record (copied into theRecord); otherwise
    //! theRecord is initialised at theU and theIndex is the record before.
    bool Locate (double theU, AlgoBlend_PointData& theRecord, int& theIndex) const;

    //! The curve at public parameter theU to order theN into theRecord.
    int DoDN (double theU, int theN, AlgoBlend_PointData& theRecord) const;

    //! The exact point at chart parameter theU between two chart records.
    bool ComputeSSPIntersection (double theU, const AlgoBlend_PointData& theR0, const AlgoBlend_PointData& theR1,
                                 AlgoBlend_PointData& theResult, bool theWithDerivatives) const;

    //! Curves on both surfaces over [theFirst, theLast]; a side on a plane,
    //! or one that fails, gets none.
    void ComputeCOS (double theFirst, double theLast) const;

    //! The largest distance between the curve and its curves on surfaces
    //! over theCount evenly spaced parameters of theRange.
    double ComputeDeviation (const std::array<double, 2>& theRange, int theCount) const;

    //! Raised by the approximation's refinement.
    void RaiseTolerance (double theValue) const;
    //! The sample records are filled by the approximation.
    AlgoBlend_PointDataVec::base_type& ChangeSamples() const { return mySamples; }

    DEFINE_STANDARD_RTTIEXT (AlgoGeom_IntersectionCurve, AlgoGeom_ProceduralCurve)

protected:
    //! An empty curve for subclasses that evaluate themselves.
    AlgoGeom_IntersectionCurve();

private:
    void ConstructBlendBound();

    mutable AlgoBlend_PointDataVec::base_type                      mySamples;
    mutable double                                                myTolerance;
    ChartDataType                                                 myChart;
    LimitArray                                                    myLimits;
    AlgoBlend_SupportV2Pair                                       mySupports;
    std::array<double, 2>                                         myOffsets;
    std::array<boost::intrusive_ptr<Geom_Surface>, 2>             mySurfaces;
    std::array<boost::intrusive_ptr<Geom_Surface>, 2>             myWorkSurfaces;
    AlgoBlend_PointDataVec                                        myChartVec;
    mutable std::array<boost::intrusive_ptr<AlgoGeom_CurveOnSurface>, 2> myCOS;
    double                                                        myFirst;
    double                                                        myLast;
    double                                                        myIsoParameter;
    bool                                                          myIsApproxReversed;
    boost::intrusive_ptr<Geom_Curve>                              myCurve3d;
    mutable bool                                                  mySense;
    bool                                                          myIsBlendBound;
};

} // namespace internal
} // namespace velto

#endif
