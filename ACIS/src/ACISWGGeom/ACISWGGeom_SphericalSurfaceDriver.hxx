#ifndef _ACISWGGeom_SphericalSurfaceDriver_HeaderFile
#define _ACISWGGeom_SphericalSurfaceDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_SphericalSurface.hxx>

namespace velto {
namespace internal {

//! Kernel spheres into ACIS spheres; a left-handed frame gives a negative radius.
class VELTO_EXPORT ACISWGGeom_SphericalSurfaceDriver : public ACISWGGeom_GeometryDriver<Geom_SphericalSurface>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_SphericalSurface>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
