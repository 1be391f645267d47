#ifndef _IFCWGGeom_SurfaceDriverContext_HeaderFile
#define _IFCWGGeom_SurfaceDriverContext_HeaderFile

#include <Base_GDriverContext.hxx>

#include <Bnd_Box2d.hxx>

#include <boost/noncopyable.hpp>

namespace velto {
namespace internal {

//! The context of a face's surface request: the box of the face's outer
//! wire in the surface's parameters, for the surfaces that are written
//! only as far as the face reaches (cones, extrusions, revolutions).
class IFCWGGeom_SurfaceDriverContext : public Base_GDriverContext, private boost::noncopyable
{
public:
    IFCWGGeom_SurfaceDriverContext (Base_GeneratorV2* theGenerator, const Bnd_Box2d& theBounds)
    : Base_GDriverContext (theGenerator), FaceBounds (theBounds)
    {}

    Bnd_Box2d FaceBounds;
};

} // namespace internal
} // namespace velto

#endif
