#ifndef _ACISWGGeom_ToroidalSurfaceDriver_HeaderFile
#define _ACISWGGeom_ToroidalSurfaceDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_ToroidalSurface.hxx>

namespace velto {
namespace internal {

//! Kernel tori into ACIS tori; a left-handed frame gives a negative minor radius.
class VELTO_EXPORT ACISWGGeom_ToroidalSurfaceDriver : public ACISWGGeom_GeometryDriver<Geom_ToroidalSurface>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_ToroidalSurface>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
