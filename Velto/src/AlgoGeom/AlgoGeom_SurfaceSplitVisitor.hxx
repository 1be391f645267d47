#ifndef _AlgoGeom_SurfaceSplitVisitor_HeaderFile
#define _AlgoGeom_SurfaceSplitVisitor_HeaderFile

#include <AlgoGeom_CurveSplitHelper.hxx>
#include <AlgoGeom_SurfaceVisitor.hxx>

#include <GeomAdaptor_Surface.hxx>

#include <array>
#include <memory>

namespace velto {
namespace internal {

class AlgoGeom_CurveSplitVisitor;

//! Whether one cell of a surface's parameter domain must be split in U, in V
//! or in both, for a chordal and an angular deflection: by the arc rule on
//! the radii of elementary and revolved surfaces, by a curve check of the
//! profile or meridian of swept surfaces, and by the normal curvature at
//! five points of the cell on free-form surfaces and offsets. A visitor
//! serves one surface (its adaptor is made at the first evaluation and
//! kept).
class VELTO_EXPORT AlgoGeom_SurfaceSplitVisitor : public AlgoGeom_SurfaceVisitor
{
public:
    typedef std::array<std::array<double, 2>, 2> Cell;

    AlgoGeom_SurfaceSplitVisitor (double theChordal, double theAngular);
    ~AlgoGeom_SurfaceSplitVisitor() override;

    //! The cell to test, ((umin, umax), (vmin, vmax)); clears both flags.
    void SetCurrentDomain (const Cell& theCell);

    //! Directions already known to need a split; the free-form test does not
    //! evaluate them again.
    void SetPrecomputedToSplit (const std::array<bool, 2>& theFlags);

    //! The answer: index 0 for U, 1 for V.
    const std::array<bool, 2>& ToSplit() const { return myToSplit; }

    //! The free-form test on the current cell.
    void DoVisit (const Geom_Surface& theSurface);

    //! The curve check of theCurve over theInterval, with a fresh cache.
    bool CheckSplit (const boost::intrusive_ptr<Geom_Curve>& theCurve, const std::array<double, 2>& theInterval);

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
    bool VisitEnter (const Geom_OffsetSurface& theSurface) override;
    bool VisitEnter (const AlgoGeom_OffsetSurface& theSurface) override;
    void operator() (const AlgoGeom_RollingBallSurface& theSurface) override;

private:
    //! Sets the flag of theDirection by the arc rule on theSpan and theRadius.
    void arcRule (int theDirection, double theSpan, double theRadius);

    opencascade::handle<GeomAdaptor_Surface> myAdaptor;
    std::shared_ptr<AlgoGeom_CurveSplitVisitor> myCurveVisitor;
    Cell myCell;
    double myChordal;
    double myAngular;
    std::array<bool, 2> myToSplit;
};

} // namespace internal
} // namespace velto

#endif
