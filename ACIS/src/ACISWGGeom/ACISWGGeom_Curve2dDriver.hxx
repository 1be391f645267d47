#ifndef _ACISWGGeom_Curve2dDriver_HeaderFile
#define _ACISWGGeom_Curve2dDriver_HeaderFile

#include <ACISWGGeom_GeometryDriver.hxx>

#include <BaseGGeom_PCurve.hxx>

namespace velto {
namespace internal {

//! 2D B-splines on a surface into ACIS pcurves over explicit parameter
//! curves that refer to the surface's ACIS definition.
class VELTO_EXPORT ACISWGGeom_Curve2dDriver : public ACISWGGeom_GeometryDriver<BaseGGeom_PCurve>
{
public:
    using ACISWGGeom_GeometryDriver<BaseGGeom_PCurve>::Paste;

    void Paste (const opencascade::handle<Standard_Transient>& theSource,
                opencascade::handle<Standard_Transient>&       theResult,
                Base_GeneratorV2*                              theGenerator) const override;
};

} // namespace internal
} // namespace velto

#endif
