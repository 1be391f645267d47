#include <AlgoBlend_CurveSupport.hxx>

namespace velto {
namespace internal {

AlgoBlend_SupportV2::DomainType AlgoBlend_CurveSupport::BasisDomain() const
{
    DomainType aDomain;
    aDomain[0][0] = myCurve->FirstParameter();
    aDomain[0][1] = myCurve->LastParameter();
    aDomain[1][0] = aDomain[1][1] = FixedParameter();
    return aDomain;
}

bool AlgoBlend_CurveSupport::IsPeriodic0 (int theIndex) const
{
    return theIndex == 0 && myCurve->IsPeriodic();
}

double AlgoBlend_CurveSupport::Period0 (int theIndex) const
{
    return IsPeriodic0 (theIndex) ? myCurve->Period() : 0.;
}

std::shared_ptr<AlgoBlend_SupportV2> AlgoBlend_CurveSupport::Copy() const
{
    return std::make_shared<AlgoBlend_CurveSupport> (
        boost::intrusive_ptr<Geom_Curve> (opencascade::handle<Geom_Curve>::DownCast (myCurve->Copy()).get()));
}

} // namespace internal
} // namespace velto
