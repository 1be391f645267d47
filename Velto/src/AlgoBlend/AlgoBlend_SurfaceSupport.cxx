#include <AlgoBlend_SurfaceSupport.hxx>

namespace velto {
namespace internal {

AlgoBlend_SupportV2::DomainType AlgoBlend_SurfaceSupport::BasisDomain() const
{
    DomainType aDomain;
    mySurface->Bounds (aDomain[0][0], aDomain[0][1], aDomain[1][0], aDomain[1][1]);
    return aDomain;
}

bool AlgoBlend_SurfaceSupport::IsPeriodic0 (int theIndex) const
{
    return theIndex == 0 ? mySurface->IsUPeriodic() : mySurface->IsVPeriodic();
}

double AlgoBlend_SurfaceSupport::Period0 (int theIndex) const
{
    if (!IsPeriodic0 (theIndex)) {
        return 0.;
    }
    return theIndex == 0 ? mySurface->UPeriod() : mySurface->VPeriod();
}

std::shared_ptr<AlgoBlend_SupportV2> AlgoBlend_SurfaceSupport::Copy() const
{
    return std::make_shared<AlgoBlend_SurfaceSupport> (
        boost::intrusive_ptr<Geom_Surface> (opencascade::handle<Geom_Surface>::DownCast (mySurface->Copy()).get()),
        myIsReversed);
}

} // namespace internal
} // namespace velto
