#ifndef _ACISWGGeom_BSplineSurfaceDriver_HeaderFile
#define _ACISWGGeom_BSplineSurfaceDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <Geom_BSplineSurface.hxx>

namespace velto {
namespace internal {

//! Kernel B-spline surfaces into exact ACIS spline surfaces holding the
//! B-spline.
class VELTO_EXPORT ACISWGGeom_BSplineSurfaceDriver : public ACISWGGeom_GeometryDriver<Geom_BSplineSurface>
{
public:
    using ACISWGGeom_GeometryDriver<Geom_BSplineSurface>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
