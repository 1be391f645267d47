#ifndef _AlgoBlend_Support_HeaderFile
#define _AlgoBlend_Support_HeaderFile

#include <AlgoBlend_HArray1OfIntersection.hxx>
#include <Base_Macro.hxx>

#include <Geom_Curve.hxx>
#include <Geom_Plane.hxx>
#include <Geom_Surface.hxx>
#include <gp_Pln.hxx>
#include <gp_Pnt2d.hxx>

namespace velto {
namespace internal {

//! What a variable blend rests on along one side, cut by section planes: a
//! surface or a curve. The sections are 2D geometry in the plane's own
//! coordinates; the support-side results give the same pieces in the
//! support's parameters.
class VELTO_EXPORT AlgoBlend_Support
{
public:
    AlgoBlend_Support() : myIsSurface (false) {}

    explicit AlgoBlend_Support (const opencascade::handle<Geom_Geometry>& theGeometry)
        : myGeometry (theGeometry), myIsSurface (!theGeometry.IsNull() && theGeometry->IsKind (STANDARD_TYPE (Geom_Surface)))
    {}

    const opencascade::handle<Geom_Geometry>& Geometry() const { return myGeometry; }
    bool IsSurface() const { return myIsSurface; }

    //! Null when the support is of the other kind.
    opencascade::handle<Geom_Surface> Surface() const { return opencascade::handle<Geom_Surface>::DownCast (myGeometry); }
    opencascade::handle<Geom_Curve>   Curve() const { return opencascade::handle<Geom_Curve>::DownCast (myGeometry); }

    //! The section of theSupport by the plane (thePlane and thePln are the
    //! same plane); theElementary widens the tolerance for a surface whose
    //! axis lies almost in the plane. False, the outputs untouched, when the
    //! kernel finds nothing.
    static bool Intersect (const opencascade::handle<Geom_Plane>& thePlane, const gp_Pln& thePln,
                           const AlgoBlend_Support& theSupport, bool theElementary,
                           opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane,
                           opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnSupport);
    static bool Intersect (const opencascade::handle<Geom_Plane>& thePlane, const gp_Pln& thePln,
                           const AlgoBlend_Support& theSupport, bool theElementary,
                           opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane);

    //! The point of the section whose distance from theCentre is closest to
    //! theR (the nearest for 0), with its parameters on the support. False,
    //! theDistance at the largest double, when the section offers none.
    static bool Project (const gp_Pln& thePln, const gp_Pnt2d& theCentre,
                         const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane, gp_Pnt2d& theResult,
                         const AlgoBlend_Support&                                    theSupport,
                         const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnSupport,
                         gp_Pnt2d& theResultOnSupport, double& theDistance, double theR);
    static bool Project (const gp_Pnt2d& theCentre, const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane,
                         gp_Pnt2d& theResult, double& theDistance, double theR);

private:
    static bool project (const gp_Pln* thePln, const gp_Pnt2d& theCentre,
                         const opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane, gp_Pnt2d& theResult,
                         const AlgoBlend_Support*                                    theSupport,
                         const opencascade::handle<AlgoBlend_HArray1OfIntersection>* theOnSupport,
                         gp_Pnt2d* theResultOnSupport, double& theDistance, double theR);

    static bool intersect (const opencascade::handle<Geom_Plane>& thePlane, const gp_Pln& thePln,
                           const AlgoBlend_Support& theSupport, bool theElementary,
                           opencascade::handle<AlgoBlend_HArray1OfIntersection>& theOnPlane,
                           opencascade::handle<AlgoBlend_HArray1OfIntersection>* theOnSupport);

    opencascade::handle<Geom_Geometry> myGeometry;
    bool                               myIsSurface;
};

} // namespace internal
} // namespace velto

#endif
