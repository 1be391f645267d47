#ifndef _ACISWGGeom_SurfaceOfLinearExtrusionDriver_HeaderFile
#define _ACISWGGeom_SurfaceOfLinearExtrusionDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_SurfaceOfLinearExtrusion.hxx>

namespace velto {
namespace internal {

//! Kernel surfaces of linear extrusion into ACIS sum surfaces: the basis curve
//! plus a straight line, in the summary form.
class VELTO_EXPORT ACISWGGeom_SurfaceOfLinearExtrusionDriver : public ACISWGGeom_GeometryDriver<Geom_SurfaceOfLinearExtrusion>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_SurfaceOfLinearExtrusion>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
