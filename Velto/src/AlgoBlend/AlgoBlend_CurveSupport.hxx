/*
 * Declares the blend support that has a single variable, the curve parameter, and fits it into the
 * two-parameter interface of AlgoBlend_SupportV2. The const methods describe the curve and fill
 * point data, while the projection methods are non-const because they build and reuse search tools
 * held as members. An instance therefore must not serve projections from several threads at once;
 * Copy gives each thread its own.
 */
#ifndef _AlgoBlend_CurveSupport_HeaderFile
#define _AlgoBlend_CurveSupport_HeaderFile

#include <AlgoBlend_SupportV2.hxx>
#include <AlgoGeom_CurveAdaptor.hxx>
#include <AlgoGeom_GenExtPG.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Extrema_ExtPC.hxx>
#include <GeomAdaptor_Curve.hxx>
#include <Geom_Curve.hxx>

#include <optional>

namespace velto {
namespace internal {

class AlgoGeom_ExtendedCurve;

//! A curve support: one parameter, the second held at a fixed value. The
//! curve is held as an extended curve that is not continued (factor 0).
class VELTO_EXPORT AlgoBlend_CurveSupport : public AlgoBlend_SupportV2
{
    // ReInitializeExtrema passes this object to Helper, which needs access to the private members.
    friend struct AlgoBlend_SupportV2::Helper;

public:
    explicit AlgoBlend_CurveSupport (const boost::intrusive_ptr<Geom_Curve>& theCurve);
    ~AlgoBlend_CurveSupport() override;

    //! The extended curve solved on.
    const boost::intrusive_ptr<Geom_Curve>& Curve() const { return myAdaptor.UDCurve(); }

    //! The basis curve of the extended curve.
    const boost::intrusive_ptr<Geom_Curve>& BasisGeometry() const;

    // The Y value that Project and FindApproximation write into theUV; the constructor sets it to
    // 0.
    double FixedParameter() const { return mySecond; }

    std::shared_ptr<AlgoBlend_SupportV2> Copy() const override;
    int        Type() const override { return CurveType; }
    int        NbVariables() const override { return 1; }
    DomainType Domain() const override;
    DomainType BasisDomain() const override;
    bool       IsPeriodic0 (size_t theIndex) const override;
    double     Period0 (size_t theIndex) const override;
    bool       IsInsideBasisDomain (const gp_Pnt2d& theUV) const override;

    bool Project (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS, double theMaxDev) override;
    bool FindApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV) override;
    // Refines the start value in theUV. Project accepts the result only when this returns 0.
    int  ProjectWithApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS,
                                   double theMaxDev) override;
    void ComputeSupportData (AlgoBlend_PointData& thePD, int theJ, int theOrder) const override;
    void ComputeNormalDerivatives (AlgoBlend_PointData& thePD, int theJ, int theOrder, gp_Vec* theND) const override;
    void Accept (Visitor& theVisitor) const override { theVisitor (*this); }
    bool IsAnalytical() const override;
    void ReInitializeExtrema (int theDensity) override;
    int  ExtremaDensity() const override { return myDensity; }

private:
    // Picks a start parameter from the grid's solutions; returns false and leaves theUV alone if
    // there is no grid or no solution.
    bool gridSearch (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV);

    double                                                   mySecond;
    AlgoGeom_CurveAdaptor                                    myAdaptor;
    // Stays empty until the first projection on a line or conic.
    std::optional<Extrema_ExtPC>                             myExtrema;
    // Must live as long as myExtrema, which refers to it.
    std::optional<GeomAdaptor_Curve>                         myBasisAdaptor;
    std::optional<AlgoGeom_GenExtPG<AlgoGeom_GenExtPCurveTraits>> myGridExtrema;
    // Highest grid density requested so far, 0 before any request.
    int                                                      myDensity;
};

} // namespace internal
} // namespace velto

#endif
