#ifndef _AlgoBlend_SurfaceSupport_HeaderFile
#define _AlgoBlend_SurfaceSupport_HeaderFile

#include <AlgoBlend_SupportV2.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Geom_Surface.hxx>

namespace velto {
namespace internal {

//! A surface support; a reversed one turns its normal.
class VELTO_EXPORT AlgoBlend_SurfaceSupport : public AlgoBlend_SupportV2
{
public:
    AlgoBlend_SurfaceSupport (const boost::intrusive_ptr<Geom_Surface>& theSurface, bool theIsReversed)
        : mySurface (theSurface), myIsReversed (theIsReversed) {}

    const boost::intrusive_ptr<Geom_Surface>& Surface() const { return mySurface; }
    const boost::intrusive_ptr<Geom_Surface>& BasisGeometry() const { return mySurface; }
    bool IsReversed() const { return myIsReversed; }

    int        Type() const override { return SurfaceType; }
    int        NbVariables() const override { return 2; }
    DomainType BasisDomain() const override;
    bool       IsPeriodic0 (int theIndex) const override;
    double     Period0 (int theIndex) const override;

    std::shared_ptr<AlgoBlend_SupportV2> Copy() const override;

private:
    boost::intrusive_ptr<Geom_Surface> mySurface;
    bool                               myIsReversed;
};

} // namespace internal
} // namespace velto

#endif
