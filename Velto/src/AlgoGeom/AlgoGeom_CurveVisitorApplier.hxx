#ifndef _AlgoGeom_CurveVisitorApplier_HeaderFile
#define _AlgoGeom_CurveVisitorApplier_HeaderFile

#include <Base_Macro.hxx>

class Geom_Curve;

namespace velto {
namespace internal {

class AlgoGeom_CurveVisitor;

class VELTO_EXPORT AlgoGeom_CurveVisitorApplier
{
public:
    //! Calls the visitor's operation of the first kind theCurve is, testing
    //! B-spline, line, circle, ellipse, parabola, hyperbola, Bezier, trimmed,
    //! offset, intersection, extended and curve-on-surface in that order; a
    //! wrapper is entered, its basis applied (unless VisitEnter declines),
    //! and left. Any other kind calls nothing.
    static void Apply (const Geom_Curve& theCurve, AlgoGeom_CurveVisitor& theVisitor);
};

} // namespace internal
} // namespace velto

#endif
