/*
 * Declares the stateless driver that is selected by the type Geom_CylindricalSurface and yields a
 * wrapped ACIS cone.
 */
#ifndef _ACISWGGeom_CylindricalSurfaceDriver_HeaderFile
#define _ACISWGGeom_CylindricalSurfaceDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_CylindricalSurface.hxx>

namespace velto {
namespace internal {

//! Kernel cylinders into ACIS cones of half-angle 0.
class VELTO_EXPORT ACISWGGeom_CylindricalSurfaceDriver : public ACISWGGeom_GeometryDriver<Geom_CylindricalSurface>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_CylindricalSurface>::Paste;

    // A left-handed cylinder is accepted too: the helper then turns the cosine to -1 and marks the
    // surface reversed.
    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
