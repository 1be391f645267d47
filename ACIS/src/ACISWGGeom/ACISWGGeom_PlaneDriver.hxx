#ifndef _ACISWGGeom_PlaneDriver_HeaderFile
#define _ACISWGGeom_PlaneDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_Plane.hxx>

namespace velto {
namespace internal {

//! Kernel planes into ACIS planes; the normal follows X × Y.
class VELTO_EXPORT ACISWGGeom_PlaneDriver : public ACISWGGeom_GeometryDriver<Geom_Plane>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_Plane>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
