#ifndef _AlgoBlend_CurveSupport_HeaderFile
#define _AlgoBlend_CurveSupport_HeaderFile

#include <AlgoBlend_SupportV2.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Geom_Curve.hxx>

namespace velto {
namespace internal {

//! A curve support: one parameter, the second held at a fixed value.
class VELTO_EXPORT AlgoBlend_CurveSupport : public AlgoBlend_SupportV2
{
public:
    explicit AlgoBlend_CurveSupport (const boost::intrusive_ptr<Geom_Curve>& theCurve) : myCurve (theCurve) {}

    const boost::intrusive_ptr<Geom_Curve>& BasisGeometry() const { return myCurve; }
    double FixedParameter() const { return 0.; }

    int        Type() const override { return CurveType; }
    int        NbVariables() const override { return 1; }
    DomainType BasisDomain() const override;
    bool       IsPeriodic0 (int theIndex) const override;
    double     Period0 (int theIndex) const override;

    std::shared_ptr<AlgoBlend_SupportV2> Copy() const override;

private:
    boost::intrusive_ptr<Geom_Curve> myCurve;
};

} // namespace internal
} // namespace velto

#endif
