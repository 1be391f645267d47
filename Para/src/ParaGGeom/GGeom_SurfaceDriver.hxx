#ifndef _GGeom_SurfaceDriver_HeaderFile
#define _GGeom_SurfaceDriver_HeaderFile

#include <GGeom_GeomEntityDriver.hxx>

namespace velto {
namespace internal {

//! The base of the drivers of XT surfaces; its Paste applies the surface node's sense: a '-' inverts the wrapper's reversed-sense flag.
class VELTO_EXPORT GGeom_SurfaceDriver : public GGeom_GeomEntityDriver
{
public:
    using GGeom_GeomEntityDriver::Paste;
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

//! Whether the node is a PLANE, CYLINDER, CONE, SPHERE or TORUS.
VELTO_EXPORT bool IsElementarySurface (const Standard_Transient* theNode);

} // namespace internal
} // namespace velto

#endif
