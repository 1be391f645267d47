#ifndef _IFCGTopo_FaceSurfaceContext_HeaderFile
#define _IFCGTopo_FaceSurfaceContext_HeaderFile

#include <Base_GDriverContext.hxx>

#include <Standard_Handle.hxx>
#include <Standard_Transient.hxx>

namespace velto {
namespace internal {

//! The context in which a face on a given surface converts its bounds: the
//! face's converted surface, for bound drivers that want to reach it.
class VELTO_EXPORT IFCGTopo_FaceSurfaceContext : public Base_GDriverContext
{
public:
    IFCGTopo_FaceSurfaceContext (Base_GeneratorV2* theGenerator, const opencascade::handle<Standard_Transient>& theSurface)
        : Base_GDriverContext (theGenerator), mySurface (theSurface) {}

    const opencascade::handle<Standard_Transient>& Surface() const { return mySurface; }

private:
    opencascade::handle<Standard_Transient> mySurface;
};

} // namespace internal
} // namespace velto

#endif
