#ifndef _AlgoGeom_DeflectionSurfaceSplitter_HeaderFile
#define _AlgoGeom_DeflectionSurfaceSplitter_HeaderFile

#include <AlgoGeom_CurveSplitHelper.hxx>
#include <AlgoGeom_SurfaceVisitor.hxx>
#include <Base_NoAssignment.hxx>

#include <array>

class Geom_Surface;

namespace velto {
namespace internal {

//! Fills a U and a V parameter list for one surface whose tensor product
//! samples it within an angular deflection (there is no chordal criterion):
//! the profile, meridian or spine of swept and rolling-ball surfaces through
//! the curve splitter, a uniform angular subdivision around a revolution, a
//! two-dimensional dichotomy of Bezier and B-spline surfaces, nothing for
//! elementary surfaces. Wrappers add the domain's ends around their basis.
class VELTO_EXPORT AlgoGeom_DeflectionSurfaceSplitter : public AlgoGeom_SurfaceVisitor, public Base_NoAssignment
{
public:
    typedef std::array<std::array<double, 2>, 2> Domain;

    AlgoGeom_DeflectionSurfaceSplitter (AlgoGeom_CurveSplitHelper::ParameterList& theU, AlgoGeom_CurveSplitHelper::ParameterList& theV,
                                        const Domain& theDomain, double theAngular);

    //! Appends to list theIndex (0 U, 1 V) by the append rule against that
    //! direction's domain.
    void PushBack (int theIndex, double theValue);

    //! The dichotomy of every knot patch of a B-spline surface, over the
    //! surface's own range.
    void DoVisit (const Geom_Surface& theSurface);

    //! The dichotomy of one cell.
    void DoVisit (const Geom_Surface& theSurface, const Domain& theCell);

    void operator() (const Geom_Plane& theSurface) override;
    void operator() (const Geom_ToroidalSurface& theSurface) override;
    void operator() (const Geom_ConicalSurface& theSurface) override;
    void operator() (const Geom_CylindricalSurface& theSurface) override;
    void operator() (const Geom_SphericalSurface& theSurface) override;
    void operator() (const Geom_BezierSurface& theSurface) override;
    void operator() (const Geom_BSplineSurface& theSurface) override;
    void operator() (const Geom_SurfaceOfLinearExtrusion& theSurface) override;
    void operator() (const Geom_SurfaceOfRevolution& theSurface) override;
    bool VisitEnter (const Geom_RectangularTrimmedSurface& theSurface) override;
    void VisitLeave (const Geom_RectangularTrimmedSurface& theSurface) override;
    bool VisitEnter (const Geom_OffsetSurface& theSurface) override;
    void VisitLeave (const Geom_OffsetSurface& theSurface) override;
    bool VisitEnter (const AlgoGeom_OffsetSurface& theSurface) override;
    void VisitLeave (const AlgoGeom_OffsetSurface& theSurface) override;
    bool VisitEnter (const AlgoGeom_ExtendedSurface& theSurface) override;
    void VisitLeave (const AlgoGeom_ExtendedSurface& theSurface) override;
    void operator() (const AlgoGeom_RollingBallSurface& theSurface) override;

private:
    void enter();
    void leave();

    //! The curve splitter over theCurve into list theIndex, with a fresh cache.
    void splitCurve (int theIndex, const Geom_Curve& theCurve);

    AlgoGeom_CurveSplitHelper::ParameterList* myLists[2];
    Domain myDomain;
    double myChordal;
    double myAngular;
};

} // namespace internal
} // namespace velto

#endif
