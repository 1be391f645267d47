/*
 * Declares the interface through which an operation on a surface is written once per concrete
 * kind, without type tests in the operation itself. Basic surfaces arrive at a call operator;
 * wrappers arrive at a pair of hooks around the visit of the surface inside. Results are not
 * returned but kept in the derived visitor, which its caller reads afterwards.
 */
#ifndef _AlgoGeom_SurfaceVisitor_HeaderFile
#define _AlgoGeom_SurfaceVisitor_HeaderFile

#include <Base_Macro.hxx>

class Geom_BSplineSurface;
class Geom_BezierSurface;
class Geom_ConicalSurface;
class Geom_CylindricalSurface;
class Geom_OffsetSurface;
class Geom_Plane;
class Geom_RectangularTrimmedSurface;
class Geom_SphericalSurface;
class Geom_SurfaceOfLinearExtrusion;
class Geom_SurfaceOfRevolution;
class Geom_ToroidalSurface;

namespace velto {
namespace internal {

class AlgoGeom_ExtendedSurface;
class AlgoGeom_OffsetSurface;
class AlgoGeom_RollingBallSurface;

//! One operation per kind of surface, kernel and own;
//! AlgoGeom_SurfaceVisitorApplier dispatches. Wrappers (rectangular trimmed,
//! kernel and own offset, extended) are bracketed by VisitEnter and
//! VisitLeave as in AlgoGeom_CurveVisitor. By default it descends.
class VELTO_EXPORT AlgoGeom_SurfaceVisitor
{
public:
    virtual ~AlgoGeom_SurfaceVisitor();

    // Pure, so that a new visitor has to decide on each basic kind, even if the decision is to do
    // nothing.
    virtual void operator() (const Geom_Plane& theSurface) = 0;
    virtual void operator() (const Geom_ToroidalSurface& theSurface) = 0;
    virtual void operator() (const Geom_ConicalSurface& theSurface) = 0;
    virtual void operator() (const Geom_CylindricalSurface& theSurface) = 0;
    virtual void operator() (const Geom_SphericalSurface& theSurface) = 0;
    virtual void operator() (const Geom_BezierSurface& theSurface) = 0;
    virtual void operator() (const Geom_BSplineSurface& theSurface) = 0;
    virtual void operator() (const Geom_SurfaceOfLinearExtrusion& theSurface) = 0;
    virtual void operator() (const Geom_SurfaceOfRevolution& theSurface) = 0;

    // The result tells the applier whether to visit the surface inside. Overriding one overload
    // hides the others in the derived class, hence the using-declaration in the split visitors.
    virtual bool VisitEnter (const Geom_RectangularTrimmedSurface& theSurface);
    virtual void VisitLeave (const Geom_RectangularTrimmedSurface& theSurface);
    virtual bool VisitEnter (const Geom_OffsetSurface& theSurface);
    virtual void VisitLeave (const Geom_OffsetSurface& theSurface);
    virtual bool VisitEnter (const AlgoGeom_OffsetSurface& theSurface);
    virtual void VisitLeave (const AlgoGeom_OffsetSurface& theSurface);
    virtual bool VisitEnter (const AlgoGeom_ExtendedSurface& theSurface);
    virtual void VisitLeave (const AlgoGeom_ExtendedSurface& theSurface);

    // Handled as a basic surface: it has no enter and leave hooks, and the applier does not look
    // inside it.
    virtual void operator() (const AlgoGeom_RollingBallSurface& theSurface) = 0;
};

} // namespace internal
} // namespace velto

#endif
