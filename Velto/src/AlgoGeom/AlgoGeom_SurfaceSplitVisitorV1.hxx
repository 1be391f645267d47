#ifndef _AlgoGeom_SurfaceSplitVisitorV1_HeaderFile
#define _AlgoGeom_SurfaceSplitVisitorV1_HeaderFile

#include <AlgoGeom_SurfaceOfRevolutionHelper.hxx>
#include <AlgoGeom_SurfaceVisitor.hxx>

#include <GeomAdaptor_Curve.hxx>

#include <array>
#include <memory>
#include <utility>

class Geom_Curve;
class Geom_Surface;
class TopoDS_Face;

namespace velto {
class ModelData_Box2d;

namespace internal {

class AlgoGeom_CurveSplitVisitor;

//! The split test of the face mesher's quad tree: for one cell of a face's
//! parameter domain, whether the cell must be split in U and in V for the
//! mesher's chordal and angular deflections. The rules are those of
//! AlgoGeom_SurfaceSplitVisitor, with the face's swept geometry prepared
//! once (the profile or meridian, and the meridian's distances from the
//! axis), stricter guards in the free-form test and a second stage that
//! compares the tangents across the cell.
class VELTO_EXPORT AlgoGeom_SurfaceSplitVisitorV1 : public AlgoGeom_SurfaceVisitor
{
public:
    //! The kernel's null-object and construction errors of the swept
    //! geometry's preparation pass through.
    AlgoGeom_SurfaceSplitVisitorV1 (const TopoDS_Face& theFace, double theChordal, double theAngular);
    ~AlgoGeom_SurfaceSplitVisitorV1() override;

    //! The cell to test, (umin, vmin) to (umax, vmax); clears both flags.
    void SetCurrentDomain (const ModelData_Box2d& theBox);

    //! The free-form test on the current cell.
    void DoVisit (const Geom_Surface& theSurface);

    //! The curve check of the adaptor's curve over theInterval.
    bool CheckSplit (const opencascade::handle<GeomAdaptor_Curve>& theAdaptor, const std::pair<double, double>& theInterval);

    //! The answers, read after Apply.
    bool ToSplitU() const { return myToSplit[0]; }
    bool ToSplitV() const { return myToSplit[1]; }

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
    void operator() (const AlgoGeom_RollingBallSurface& theSurface) override;

private:
    bool arcRule (double theSpan, double theRadius) const;
    bool checkCurve (const Geom_Curve& theCurve, double theFirst, double theLast);
    bool checkCurvature (const gp_Vec& theD, const gp_Vec& theDD, const gp_Dir& theN, double theStep) const;

    opencascade::handle<GeomAdaptor_Curve> myAdaptor;
    AlgoGeom_SurfaceOfRevolutionHelper::SampleVector mySamples;
    std::shared_ptr<AlgoGeom_CurveSplitVisitor> myCurveVisitor;
    double myUMin, myVMin, myUMax, myVMax;
    double myChordal;
    double myAngular;
    std::array<bool, 2> myToSplit;
};

} // namespace internal
} // namespace velto

#endif
