#ifndef _AlgoBlend_SurfaceSupport_HeaderFile
#define _AlgoBlend_SurfaceSupport_HeaderFile

#include <AlgoBlend_SupportV2.hxx>
#include <AlgoGeom_GenExtPG.hxx>
#include <AlgoGeom_SurfaceAdaptor.hxx>
#include <Base_IntrusiveTransient.hxx>

#include <Extrema_ExtPS.hxx>
#include <GeomAdaptor_Surface.hxx>
#include <Geom_Surface.hxx>

#include <memory>
#include <optional>

namespace velto {
namespace internal {

class AlgoBlend_CurveSupport;

//! A surface support; a reversed one turns its normal. A surface defined by
//! a curve (a rolling-ball surface by its spine) takes its projection starts
//! from that curve instead of a sampling grid.
class VELTO_EXPORT AlgoBlend_SurfaceSupport : public AlgoBlend_SupportV2
{
    friend struct AlgoBlend_SupportV2::Helper;

public:
    AlgoBlend_SurfaceSupport (const boost::intrusive_ptr<Geom_Surface>& theSurface, bool theIsReversed);
    ~AlgoBlend_SurfaceSupport() override;

    const boost::intrusive_ptr<Geom_Surface>& Surface() const { return myAdaptor.UDSurface(); }
    bool IsReversed() const { return myIsReversed; }

    //! The surface without extension (an offset of an extended surface gives
    //! the extended surface's basis).
    const boost::intrusive_ptr<Geom_Surface>& BasisGeometry() const;

    //! The support over the curve that defines the surface, or empty.
    const std::shared_ptr<AlgoBlend_CurveSupport>& CurveDefinition() const { return myCurveDef; }

    std::shared_ptr<AlgoBlend_SupportV2> Copy() const override;
    int        Type() const override { return SurfaceType; }
    int        NbVariables() const override { return 2; }
    DomainType Domain() const override;
    DomainType BasisDomain() const override;
    bool       IsPeriodic0 (size_t theIndex) const override;
    double     Period0 (size_t theIndex) const override;

    //! An extended surface answers itself; any other surface from its own
    //! bounds widened by 9.999999999999999e-10, or true in a periodic direction.
    bool IsInsideBasisDomain (const gp_Pnt2d& theUV) const override;

    bool Project (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS, double theMaxDev) override;
    bool FindApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV) override;
    int  ProjectWithApproximation (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS,
                                   double theMaxDev) override;
    void ComputeSupportData (AlgoBlend_PointData& thePD, int theJ, int theOrder) const override;
    void ComputeNormalDerivatives (AlgoBlend_PointData& thePD, int theJ, int theOrder, gp_Vec* theND) const override;
    void Accept (Visitor& theVisitor) const override { theVisitor (*this); }
    bool IsAnalytical() const override;
    void ReInitializeExtrema (int theDensity) override;
    int  ExtremaDensity() const override { return myDensity; }

    class ProjectApproximationFinder;

private:
    //! The best of the grid extrema of theP at distance |theR|.
    bool gridSearch (const gp_Pnt& theP, double theR, gp_Pnt2d& theUV, gp_Pnt& theS);

    AlgoGeom_SurfaceAdaptor                                  myAdaptor;
    std::optional<Extrema_ExtPS>                             myExtrema;
    std::optional<GeomAdaptor_Surface>                       myBasisAdaptor;
    std::optional<AlgoGeom_GenExtPG<AlgoGeom_GenExtPSurfaceTraits>> myGridExtrema;
    int                                                      myDensity;
    std::shared_ptr<AlgoBlend_CurveSupport>                  myCurveDef;
    bool                                                     myIsReversed;
};

} // namespace internal
} // namespace velto

#endif
