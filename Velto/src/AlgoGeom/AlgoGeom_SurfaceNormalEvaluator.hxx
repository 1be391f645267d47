#ifndef _AlgoGeom_SurfaceNormalEvaluator_HeaderFile
#define _AlgoGeom_SurfaceNormalEvaluator_HeaderFile

#include <AlgoGeom_SurfaceVisitor.hxx>

#include <gp_Dir.hxx>

class Adaptor3d_Surface;
class Geom_Surface;

namespace velto {
namespace internal {

//! The unit normal of any surface at a parameter point, oriented like the
//! parametric normal D1U x D1V, with a flag telling whether one was found.
//! Elementary surfaces get their analytic normal, which is defined also
//! where the derivatives vanish; every other known kind the normalised cross
//! product of its first derivatives. Wrappers are seen through to their
//! basis, an extended surface at its evaluation point.
class VELTO_EXPORT AlgoGeom_SurfaceNormalEvaluator : public AlgoGeom_SurfaceVisitor
{
public:
    //! theNormal is written in every case: when no normal is found it holds
    //! (1, 0, 0) or the direction an analytic rule wrote before giving up.
    static bool Normal (const Geom_Surface& theSurface, double theU, double theV, gp_Dir& theNormal);

    //! The same taking the first derivatives of the generic rule from
    //! theAdaptor, whatever surface the dispatch reaches.
    static bool Normal (const Geom_Surface& theSurface, const Adaptor3d_Surface& theAdaptor, double theU, double theV,
                        gp_Dir& theNormal);

    //! The generic rule at the current parameters.
    void DoVisit (const Geom_Surface& theSurface);

    void operator() (const Geom_Plane& theSurface) override;
    void operator() (const Geom_ToroidalSurface& theSurface) override;
    void operator() (const Geom_ConicalSurface& theSurface) override;
    void operator() (const Geom_CylindricalSurface& theSurface) override;
    void operator() (const Geom_SphericalSurface& theSurface) override;
    void operator() (const Geom_BezierSurface& theSurface) override;
    void operator() (const Geom_BSplineSurface& theSurface) override;
    void operator() (const Geom_SurfaceOfLinearExtrusion& theSurface) override;
    void operator() (const Geom_SurfaceOfRevolution& theSurface) override;
    using AlgoGeom_SurfaceVisitor::VisitEnter;
    using AlgoGeom_SurfaceVisitor::VisitLeave;
    bool VisitEnter (const AlgoGeom_ExtendedSurface& theSurface) override;
    void VisitLeave (const AlgoGeom_ExtendedSurface& theSurface) override;
    void operator() (const AlgoGeom_RollingBallSurface& theSurface) override;

private:
    AlgoGeom_SurfaceNormalEvaluator (const Adaptor3d_Surface* theAdaptor, double theU, double theV);

    const Adaptor3d_Surface* myAdaptor;
    gp_Dir myNormal;
    double myU;
    double myV;
    const double myQueryU;
    const double myQueryV;
    bool myIsFound;
};

} // namespace internal
} // namespace velto

#endif
