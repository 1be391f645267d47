#ifndef _ACISWGGeom_SurfaceOfRevolutionDriver_HeaderFile
#define _ACISWGGeom_SurfaceOfRevolutionDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_SurfaceOfRevolution.hxx>

namespace velto {
namespace internal {

//! Kernel surfaces of revolution into ACIS rotation surfaces, whose u runs
//! along the profile and v about the axis, in the summary form.
class VELTO_EXPORT ACISWGGeom_SurfaceOfRevolutionDriver : public ACISWGGeom_GeometryDriver<Geom_SurfaceOfRevolution>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_SurfaceOfRevolution>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
