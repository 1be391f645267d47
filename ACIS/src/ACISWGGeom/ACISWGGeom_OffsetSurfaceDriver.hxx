#ifndef _ACISWGGeom_OffsetSurfaceDriver_HeaderFile
#define _ACISWGGeom_OffsetSurfaceDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_OffsetSurface.hxx>

namespace velto {
namespace internal {

//! Kernel offset surfaces into ACIS offset surfaces over the converted basis,
//! parametrised like the basis, in the summary form.
class VELTO_EXPORT ACISWGGeom_OffsetSurfaceDriver : public ACISWGGeom_GeometryDriver<Geom_OffsetSurface>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_OffsetSurface>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
