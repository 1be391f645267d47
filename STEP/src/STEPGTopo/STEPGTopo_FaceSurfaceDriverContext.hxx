#ifndef _STEPGTopo_FaceSurfaceDriverContext_HeaderFile
#define _STEPGTopo_FaceSurfaceDriverContext_HeaderFile

#include <Base_GDriverContext.hxx>

namespace velto {
namespace internal {

class STEPSchema_FaceSurface;

//! The context in which the bounds of one face are converted: the oriented
//! edges below it attach their curves in that face's parameter space.
class VELTO_EXPORT STEPGTopo_FaceSurfaceDriverContext : public Base_GDriverContext
{
public:
    STEPGTopo_FaceSurfaceDriverContext (Base_GeneratorV2* theGenerator, const STEPSchema_FaceSurface* theFace)
        : Base_GDriverContext (theGenerator), myFace (theFace) {}

    //! The face being built; its address keys the pcurves made for it.
    const STEPSchema_FaceSurface* Face() const { return myFace; }

private:
    STEPGTopo_FaceSurfaceDriverContext (const STEPGTopo_FaceSurfaceDriverContext&) = delete;
    STEPGTopo_FaceSurfaceDriverContext& operator= (const STEPGTopo_FaceSurfaceDriverContext&) = delete;

    const STEPSchema_FaceSurface* myFace;
};

} // namespace internal
} // namespace velto

#endif
