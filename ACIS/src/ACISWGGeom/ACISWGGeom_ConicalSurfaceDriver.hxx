/*
 * Declares the stateless driver that is selected by the type Geom_ConicalSurface and yields a
 * wrapped ACIS cone.
 */
#ifndef _ACISWGGeom_ConicalSurfaceDriver_HeaderFile
#define _ACISWGGeom_ConicalSurfaceDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_ConicalSurface.hxx>

namespace velto {
namespace internal {

//! Kernel cones into ACIS cones.
class VELTO_EXPORT ACISWGGeom_ConicalSurfaceDriver : public ACISWGGeom_GeometryDriver<Geom_ConicalSurface>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_ConicalSurface>::Paste;

    // The result is an ACISWGGeom_Surface rather than a bare cone, because the wrapper also
    // carries the scale of the v parameter.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
