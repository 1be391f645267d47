#ifndef _AlgoGeom_CurveVisitor_HeaderFile
#define _AlgoGeom_CurveVisitor_HeaderFile

#include <Base_Macro.hxx>

class Geom_BSplineCurve;
class Geom_BezierCurve;
class Geom_Circle;
class Geom_Ellipse;
class Geom_Hyperbola;
class Geom_Line;
class Geom_OffsetCurve;
class Geom_Parabola;
class Geom_TrimmedCurve;

namespace velto {
namespace internal {

class AlgoGeom_CurveOnSurface;
class AlgoGeom_ExtendedCurve;
class AlgoGeom_IntersectionCurve;

//! One operation per kind of 3D curve, kernel and own, for algorithms that
//! treat each kind differently; AlgoGeom_CurveVisitorApplier dispatches.
//! Wrappers (trimmed, offset, extended) are bracketed by VisitEnter and
//! VisitLeave: a visitor sees the wrapper, may decline to descend by
//! returning false from VisitEnter, and otherwise sees the wrapped curve
//! through the ordinary dispatch. By default it descends.
class VELTO_EXPORT AlgoGeom_CurveVisitor
{
public:
    virtual ~AlgoGeom_CurveVisitor();

    virtual void operator() (const Geom_Line& theCurve) = 0;
    virtual void operator() (const Geom_Circle& theCurve) = 0;
    virtual void operator() (const Geom_Ellipse& theCurve) = 0;
    virtual void operator() (const Geom_Parabola& theCurve) = 0;
    virtual void operator() (const Geom_Hyperbola& theCurve) = 0;
    virtual void operator() (const Geom_BezierCurve& theCurve) = 0;
    virtual void operator() (const Geom_BSplineCurve& theCurve) = 0;

    virtual bool VisitEnter (const Geom_TrimmedCurve& theCurve);
    virtual void VisitLeave (const Geom_TrimmedCurve& theCurve);
    virtual bool VisitEnter (const Geom_OffsetCurve& theCurve);
    virtual void VisitLeave (const Geom_OffsetCurve& theCurve);
    virtual bool VisitEnter (const AlgoGeom_ExtendedCurve& theCurve);
    virtual void VisitLeave (const AlgoGeom_ExtendedCurve& theCurve);

    virtual void operator() (const AlgoGeom_IntersectionCurve& theCurve) = 0;
    virtual void operator() (const AlgoGeom_CurveOnSurface& theCurve) = 0;
};

} // namespace internal
} // namespace velto

#endif
