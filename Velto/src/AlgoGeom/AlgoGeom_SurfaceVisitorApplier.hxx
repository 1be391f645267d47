#ifndef _AlgoGeom_SurfaceVisitorApplier_HeaderFile
#define _AlgoGeom_SurfaceVisitorApplier_HeaderFile

#include <Base_Macro.hxx>

class Geom_Surface;

namespace velto {
namespace internal {

class AlgoGeom_SurfaceVisitor;

class VELTO_EXPORT AlgoGeom_SurfaceVisitorApplier
{
public:
    //! Calls the visitor's operation of the first kind theSurface is, testing
    //! B-spline, plane, torus, cone, cylinder, sphere, Bezier, extrusion,
    //! revolution, rectangular trimmed, kernel offset, own offset, extended
    //! and rolling-ball in that order. An own offset surface is entered and
    //! its kernel offset surface applied (itself a wrapper), so a visitor sees
    //! both before the basis. Any other kind calls nothing.
    static void Apply (const Geom_Surface& theSurface, AlgoGeom_SurfaceVisitor& theVisitor);
};

} // namespace internal
} // namespace velto

#endif
